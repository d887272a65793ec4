#include "strip/strip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "runtime/conversions.h"
#include "settings/settings_dialog.h"
#include "settings/settings_file.h"
#include "strip/clock_panel.h"
#include "strip/day_card.h"
#include "strip/info_panel.h"
#include "strip/kaomoji.h"
#include "strip/reachable_place.h"
#include "strip/strip_menu_items.h"
#include "strip/themes.h"

namespace orvane {
namespace {

bool TakesAlpha(std::int16_t alpha) { return alpha >= 1 && alpha <= 255; }

// What a screen reader says of a new theme: its background colour, red, green and blue.
const QString kThemeAnnouncement = QStringLiteral("背景色 %1, %2, %3");

}  // namespace

// A tool window keeps out of taskbars of its own accord; an ordinary one is asked to with the
// accessory's hints when it is shown.
Strip::Strip(const StripServices& services)
    : services_(services),
      window_(services.windowSystem.ShowsToolWindowsWhereAsked() ? Qt::Tool : Qt::Window),
      clockTimer_(1000, this),
      infoTimer_(500, this) {
    WindowSystem& windows = services_.windowSystem;
    connect(&window_, &StripWindow::ThemeWanted, this, &Strip::CycleTheme);
    connect(&window_, &StripWindow::DragWanted, this,
            [this, &windows](MovePress press) { windows.BeginMove(window_.Handle(), press); });
    connect(&window_, &StripWindow::CpuModeWanted, this, &Strip::ToggleCpuMode);
    connect(&window_, &StripWindow::NextInfoModeWanted, this, &Strip::StepInfoMode);
    connect(&window_, &StripWindow::SettingsWanted, this, &Strip::RunSettings);
    connect(&window_, &StripWindow::CloseWanted, this, &Strip::ShutDown);
    // Kept as the window moves, for a save when the window system is gone.
    connect(&window_, &StripWindow::Moved, this, [this] {
        const QPoint place = Place();
        state_.place = {place.x(), place.y()};
    });
    // A desktop accessory belongs on every workspace.
    connect(&window_, &StripWindow::Shown, this, [this, &windows] {
        windows.SetOnAllWorkspaces(window_.Handle());
        windows.SeeMapped(window_.Handle());
    });
    connect(&window_, &StripWindow::SeenChanged, this, &Strip::SetSeen);
    connect(&window_, &StripWindow::MenuWanted, this, &Strip::ShowMenu);
    window_.SetCards(
        [this](const std::string& toolTip) { return DayCardText(toolTip, Now(services_.clock), services_.locale); });
    connect(&window_, &StripWindow::SeenChanged, this, [this](bool seen) {
        if (seen) LearnPlace();
    });
    connect(&clockTimer_, &TickTimer::Tick, this, &Strip::TickClock);
    connect(&infoTimer_, &TickTimer::Tick, this, &Strip::TickInfo);
    WatchScreens();
}

void Strip::Load() {
    services_.cpu.Start();
    const QString& file = services_.settingsFiles.load;
    // Whatever fails while the file is read, the fields read before stay and start-up goes on.
    const LoadResult result = LoadSettings(file, state_);
    if (result == LoadResult::kTooFewFields) {
        qWarning("orvane: %s holds fewer than eleven settings; none is taken", qUtf8Printable(file));
    } else if (result == LoadResult::kBadField) {
        qWarning("orvane: a setting in %s does not convert; it and those after it are not taken", qUtf8Printable(file));
    }
    window_.move(state_.place.left, state_.place.top);
    // The gradient follows only a file read whole.
    if (result == LoadResult::kApplied) {
        try {
            ApplyGradient();
        } catch (const ConversionError&) {
            qWarning("orvane: the background colour in %s leaves no room for its gradient", qUtf8Printable(file));
        }
    }
    Draw();
    state_.faceIndex = FirstFacePick(services_.random);
    // A place saved on a screen that is gone or smaller would leave the strip, and its close button,
    // out of reach on every start.
    KeepReachable();
    // Only now that its place and size are settled; the window calls below need it.
    window_.MakeNativeWindow(result == LoadResult::kApplied && state_.options.topMost == 1);
    if (TakesAlpha(state_.options.alpha)) services_.windowSystem.SetOpacity(window_.Handle(), state_.options.alpha);
    clockTimer_.Start();
    infoTimer_.Start();
}

void Strip::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    services_.windowSystem.ClearOpacity(window_.Handle());
    const QPoint place = Place();
    state_.place = {place.x(), place.y()};
    // The program ends even when the file cannot be written.
    if (!SaveSettings(services_.settingsFiles, state_)) {
        qWarning("orvane: the settings could not be saved to %s", qUtf8Printable(services_.settingsFiles.save));
    }
    services_.cpu.Stop();
    clockTimer_.Stop();
    infoTimer_.Stop();
    window_.close();
}

std::optional<StripState> Strip::UnsavedState() const {
    if (shutDown_) return std::nullopt;
    return state_;
}

void Strip::RunSettings() {
    services_.windowSystem.SetStaysOnTop(window_.Handle(), false);  // the dialog must come up above the strip
    // The mini size shows on the strip as soon as the dialog takes it.
    const auto miniSizeTaken = [this] {
        state_.width = WidthFor(state_.options.miniSize);
        Draw();
    };
    SettingsDialog dialog(state_.options, Place(), miniSizeTaken, &window_, services_.showMessage);
    dialog.exec();
    // However it closed, the focus comes back to the strip rather than to whatever window the
    // window manager picks; a window manager that minimised the dialog may have taken its parent,
    // the strip, with it.
    window_.BringToFront();
    // However the dialog was closed.
    ApplyTranslucency();
    Draw();
    ApplyTopMost();
}

void Strip::KeepReachable() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->geometry());
    const QPoint now = Place();
    const QPoint place = ReachablePlace(window_.Shape(now), screens);
    if (place != now) window_.move(place);
}

// A screen removed or resized while the strip runs can take it out of reach as a saved place can.
// Qt settles its windows on the screens that are left first, so the check runs after that.
void Strip::WatchScreens() {
    const auto check = [this] { QTimer::singleShot(0, this, &Strip::KeepReachable); };
    const auto watch = [this, check](QScreen* screen) { connect(screen, &QScreen::geometryChanged, this, check); };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
    connect(qApp, &QGuiApplication::screenAdded, this, check);
    connect(qApp, &QGuiApplication::screenRemoved, this, check);
}

void Strip::TickClock() {
    try {
        const ClockTick tick =
            TickClockPanel(state_, ClockSnapshot(services_.clock), services_.cpu, services_.random, services_.locale);
        clockTimer_.SetInterval(tick.intervalMs);
        frame_.clock = tick.panel;
        if (tick.barColour) frame_.clockBarColour = frame_.infoBarColour = *tick.barColour;
        clockFailing_ = false;
        if (announceClock_) window_.Announce(QString::fromStdString(frame_.clock.text));
        announceClock_ = false;
    } catch (const std::exception& error) {
        if (!clockFailing_) qWarning("orvane: the clock panel keeps its last text: %s", error.what());
        clockFailing_ = true;
    }
    Draw();
}

void Strip::TickInfo() {
    try {
        frame_.info = TickInfoPanel(state_, ClockSnapshot(services_.clock), services_.memory, services_.locale);
        infoFailing_ = false;
        if (announceInfo_) window_.Announce(QString::fromStdString(frame_.info.text));
        announceInfo_ = false;
    } catch (const std::exception& error) {
        if (!infoFailing_) qWarning("orvane: the info panel keeps its last text: %s", error.what());
        infoFailing_ = true;
    }
    Draw();
}

void Strip::SetSeen(bool seen) {
    if (!seen) {
        // Before start-up has started the timers, and after shut-down, there is nothing to stop.
        if (!clockTimer_.IsActive()) return;
        asleep_ = true;
        clockTimer_.Stop();
        infoTimer_.Stop();
        return;
    }
    if (!asleep_) return;
    asleep_ = false;
    // The info panel first: the compact clock line shows the memory it reads.
    TickInfo();
    TickClock();
    clockTimer_.Start();
    infoTimer_.Start();
}

void Strip::ApplyGradient() { ColourLines(frame_.gradient, StartUpLineSet(state_.background), state_.background); }

void Strip::Draw() {
    frame_.background = state_.shownColour;
    frame_.shadows = state_.options.shadows != 0;
    frame_.width = state_.width;
    window_.Draw(frame_);
}

void Strip::CycleTheme() {
    const Theme theme = NextTheme(state_, services_.random);
    state_.shownColour = theme.background;
    ColourLines(frame_.gradient, theme.lines, state_.background);
    Draw();
    const QColor colour = ToQColor(theme.background);
    window_.Announce(kThemeAnnouncement.arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

// The panels' new texts come with their next ticks, which speak them.
void Strip::ToggleCpuMode() {
    state_.cpuMode = state_.cpuMode == 0 ? 1 : 0;
    announceClock_ = true;
}

void Strip::StepInfoMode() {
    const InfoModeStep step = NextInfoMode(state_.infoMode);
    state_.infoMode = step.infoMode;
    infoTimer_.SetInterval(step.intervalMs);
    announceInfo_ = true;
}

void Strip::ShowMenu(QPoint place) {
    if (menu_ == nullptr) {
        menu_ = new StripMenu(&window_);
        connect(menu_, &StripMenu::CalendarWanted, this, &Strip::ToggleCalendar);
        connect(menu_, &StripMenu::InfoModeWanted, this, [this](int infoMode) {
            for (int steps = InfoModeSteps(state_.infoMode, infoMode); steps > 0; --steps) {
                emit window_.NextInfoModeWanted();
            }
        });
        connect(menu_, &StripMenu::CpuModeWanted, &window_, &StripWindow::CpuModeWanted);
        connect(menu_, &StripMenu::ThemeWanted, &window_, &StripWindow::ThemeWanted);
        connect(menu_, &StripMenu::SettingsWanted, &window_, &StripWindow::SettingsWanted);
        connect(menu_, &StripMenu::CloseWanted, &window_, &StripWindow::CloseWanted);
    }
    menu_->Tick(state_.infoMode, state_.cpuMode);
    menu_->popup(place);
}

void Strip::ToggleCalendar() {
    if (calendar_ != nullptr && calendar_->isVisible()) {
        calendar_->close();
        return;
    }
    if (calendar_ == nullptr) calendar_ = new MonthPopup(services_.locale, &window_);
    const CivilDateTime today = ToCivil(Today(services_.clock));
    calendar_->Open(QDate(today.year, today.month, today.day), QRect(Place(), window_.size()), *window_.screen());
}

// Until the strip is shown its place is the widget's alone; the window takes it on at the show.
QPoint Strip::Place() const {
    return window_.isVisible() ? services_.windowSystem.PlaceOf(window_.Handle()) : window_.pos();
}

void Strip::ApplyTranslucency() {
    if (TakesAlpha(state_.options.alpha)) {
        services_.windowSystem.SetOpacity(window_.Handle(), static_cast<std::uint8_t>(state_.options.alpha));
    } else {
        services_.windowSystem.ClearOpacity(window_.Handle());
    }
}

void Strip::LearnPlace() {
    const QPoint place = Place();
    if (window_.pos() != place) window_.move(place);
}

void Strip::ApplyTopMost() { services_.windowSystem.SetStaysOnTop(window_.Handle(), state_.options.topMost == 1); }

}  // namespace orvane
