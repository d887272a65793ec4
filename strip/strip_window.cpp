#include "strip/strip_window.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/twips.h"
#include "settings/settings_dialog.h"
#include "settings/settings_file.h"
#include "settings/settings_flow.h"
#include "strip/clock_panel.h"
#include "strip/cpu_counter.h"
#include "strip/info_panel.h"
#include "strip/kaomoji.h"
#include "strip/reachable_place.h"
#include "texts/calendar_texts.h"
#include "texts/moon_age_texts.h"

namespace orvane {

StripWindow::StripWindow(const StripServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      services_(services),
      timeTimer_(1000, this),
      memoTimer_(500, this) {
    setObjectName("frm_time");
    setWindowTitle(kStripTitle);
    setAccessibleName(QApplication::applicationDisplayName());
    // A tool window does not end the program when it closes unless told to; this one is the program.
    setAttribute(Qt::WA_QuitOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(kStripBackground.red, kStripBackground.green, kStripBackground.blue));
    setPalette(colours);
    setAutoFillBackground(true);
    move(TwipsToPixels(kStripDesignBox.left), TwipsToPixels(kStripDesignBox.top));
    resize(TwipsToPixels(kStripDesignBox.width), TwipsToPixels(kStripDesignBox.height));

    // Children are made back to front, so each lies under the ones made after it.
    picture_ = new PictureBox(this);
    lblAki2_ = new StripLabel(kLabels[0], picture_);
    lblAki_ = new StripLabel(kLabels[1], picture_);
    lblTime2_ = new StripLabel(kLabels[2], picture_);
    lblTime_ = new StripLabel(kLabels[3], picture_);
    picture_->FrontLineLayer()->raise();
    cmdTrans_ = new StripButton("cmd_Trans", kTransButtonBox, QString(),
                                QString::fromUtf8("クリックで透明化/透明化終了"), picture_);
    cmdAction_ = new StripButton("cmd_Action", kActionButtonBox, "x", QString::fromUtf8("終了"), this);

    connect(picture_, &PictureBox::DoubleClicked, this, &StripWindow::CycleTheme);
    connect(picture_, &PictureBox::Pressed, this, &StripWindow::StartDrag);
    connect(lblTime_, &StripLabel::DoubleClicked, this, &StripWindow::ToggleCpuMode);
    connect(lblAki_, &StripLabel::DoubleClicked, this, &StripWindow::StepInfoMode);
    connect(cmdTrans_, &QPushButton::clicked, this, &StripWindow::RunSettings);
    connect(cmdAction_, &QPushButton::clicked, this, &StripWindow::ShutDown);
    connect(&timeTimer_, &TickTimer::Tick, this, &StripWindow::TickTime);
    connect(&memoTimer_, &TickTimer::Tick, this, &StripWindow::TickMemo);

    // The window handle exists from here on, as the window calls of start-up need it.
    create();
    WatchScreens();
}

QWindow* StripWindow::Handle() const { return windowHandle(); }

void StripWindow::Load() {
    OpenCpuCounter(services_.cpu);
    services_.settings.gShadow = 1;
    services_.settings.gTopMost = 0;
    // The recovery point: whatever fails while the file is read and applied, the steps done stay
    // done and start-up goes on below. The gradient follows only a file applied whole.
    try {
        if (LoadSettings(services_.settingsFiles.load, services_.settings, *this) == LoadResult::Applied) ApplyGradient();
    } catch (...) {
    }
    FillKaomoji(record_.Kaomoji);
    record_.KaomojiIndex = FirstFacePick(services_.random);
    // A place saved on a screen that is gone or smaller would leave the strip, and its close button,
    // out of reach on every start.
    KeepReachable();
    timeTimer_.Start();
    memoTimer_.Start();
}

void StripWindow::ShutDown() {
    ClearWindowAlpha();
    const SettingsSnapshot state = {record_.ColorR, record_.ColorG, record_.ColorB, picture_->Background(),
                                    record_.InfoMode, StripTop(), StripLeft(), record_.CpuMode};
    // The program ends even when the file cannot be written.
    try {
        SaveSettings(services_.settingsFiles, state, services_.settings);
    } catch (...) {
    }
    CloseCpuCounter(services_.cpu);
    timeTimer_.Stop();
    memoTimer_.Stop();
    close();
}

void StripWindow::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void StripWindow::KeepReachable() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->geometry());
    const QPoint now = Place();
    const StripShape shape = {QRect(now, size()), cmdTrans_->geometry(), cmdAction_->geometry()};
    const QPoint place = ReachablePlace(shape, screens);
    if (place != now) move(place);
}

// A screen removed or resized while the strip runs can take it out of reach as a saved place can.
// Qt settles its windows on the screens that are left first, so the check runs after that.
void StripWindow::WatchScreens() {
    const auto check = [this] { QTimer::singleShot(0, this, &StripWindow::KeepReachable); };
    const auto watch = [this, check](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, check);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
    connect(qApp, &QGuiApplication::screenAdded, this, check);
    connect(qApp, &QGuiApplication::screenRemoved, this, check);
}

void StripWindow::showEvent(QShowEvent* event) {
    // A desktop accessory belongs on every workspace.
    services_.windowSystem.SetOnAllWorkspaces(Handle());
    QWidget::showEvent(event);
}

void StripWindow::RunSettings() { RunSettingsFlow(services_.settings, *this); }

void StripWindow::ShowSettingsDialog() {
    SettingsDialog dialog(services_.settings, *this, this);
    dialog.exec();
    // A window manager that minimised the dialog may have taken its parent, the strip, with it.
    if (isMinimized()) showNormal();
}

void StripWindow::TickTime() {
    const Clock& clock = services_.clock;
    if (record_.CpuMode != 0) {
        timeTimer_.SetInterval(250);
        record_.CpuValue = ReadCpuUsage(services_.cpu);
        SetClockText(CpuUsageText(record_.CpuValue, services_.locale));
        SetTimeBarEnd(static_cast<float>(CpuBarEnd(record_.CpuValue)));
    } else {
        timeTimer_.SetInterval(1000);
        // The hourly chime holds the whole first minute, with the same face and no re-roll.
        if (MinuteOf(TimeOfDay(clock)) == 0) {
            SetClockText(ChimeText(TimeOfDay(clock), record_.Kaomoji[record_.KaomojiIndex], services_.locale));
            SetTimeBarEnd(SecondsBarEnd(SecondOf(TimeOfDay(clock))));
            return;
        }
        if (services_.settings.gMiniSize != 0) {
            SetClockText(MiniClockLine(Now(clock), record_.MemStatus.availableBytes, services_.locale));
        } else {
            SetClockText(DateLineText(clock, services_.locale));
        }
        SetTimeBarEnd(SecondsBarEnd(SecondOf(TimeOfDay(clock))));
        if (SecondOf(TimeOfDay(clock)) == 0) {
            const std::int32_t colour = NewBarColour(record_, services_.random);
            picture_->SetLineColour(LineId::Time, colour);
            picture_->SetLineColour(LineId::Memo, colour);
        }
    }
    record_.KaomojiIndex = RerollFace(services_.random);
}

void StripWindow::TickMemo() {
    const Clock& clock = services_.clock;
    record_.MemStatus = services_.system.ReadMemoryStatus();
    switch (record_.InfoMode) {
        case 0:
            SetInfoText(FreeMemoryText(record_.MemStatus.availableBytes));
            break;
        case 1: {
            const MoonAgeSimpleReading reading = MoonAgeSimpleCaption(Now(clock));
            record_.MoonDayCount = reading.moonDayCount;
            record_.MoonAgeValue = reading.moonAgeValue;
            record_.MoonPhaseText = reading.moonPhaseText;
            SetInfoText(reading.caption);
            break;
        }
        case 2: {
            const MoonAgeMeanReading reading = MoonAgeMeanCaption(Now(clock), services_.locale);
            record_.MoonAgeValue = reading.moonAgeValue;
            record_.MoonPhaseText = reading.moonPhaseText;
            SetInfoText(reading.caption);
            break;
        }
        case 3:
            SetInfoText(OldCalendarText(Now(clock), services_.locale));
            break;
        case 4:
            SetInfoText(OldCalendarMoonText(Now(clock), services_.locale));
            break;
        default:
            SetInfoText(LastTimeText(clock, services_.system, services_.locale));
            break;
    }
    SetMemoBarEnd(static_cast<float>(MemoryBarEnd(record_.MemStatus.loadPercent)));
}

void StripWindow::ApplyGradient() { ColourLines(StartUpLineSet(record_)); }

void StripWindow::ColourLines(LineSet set) {
    for (int line = 0; line < kGradientLineCount; ++line) {
        picture_->SetLineColour(kGradientLines[line], LineColour(set, line, record_));
    }
}

void StripWindow::CycleTheme() {
    const Theme theme = NextTheme(record_, services_.random);
    picture_->SetBackground(theme.background);
    ColourLines(theme.lines);
}

void StripWindow::StartDrag(QPoint pointer, QPoint pointInWindow) {
    services_.windowSystem.BeginMove(Handle(), MovePress{pointer, pointer - pointInWindow});
}

void StripWindow::ToggleCpuMode() { record_.CpuMode = record_.CpuMode == 0 ? 1 : 0; }

void StripWindow::StepInfoMode() {
    const InfoModeStep step = NextInfoMode(record_.InfoMode);
    record_.InfoMode = step.infoMode;
    memoTimer_.SetInterval(step.intervalMs);
}

void StripWindow::SetClockText(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    lblTime_->ShowText(caption);
    lblTime2_->ShowText(caption);
}

void StripWindow::SetInfoText(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    lblAki_->ShowText(caption);
    lblAki2_->ShowText(caption);
}

void StripWindow::SetTimeBarEnd(float x2) {
    picture_->SetLineX2(LineId::Time, x2);
    picture_->SetLineX2(LineId::Time2, x2);
}

void StripWindow::SetMemoBarEnd(float x2) {
    picture_->SetLineX2(LineId::Memo, x2);
    picture_->SetLineX2(LineId::Memo2, x2);
}

// Until the strip is shown its place is the widget's alone; the window takes it on at the show.
QPoint StripWindow::Place() const { return isVisible() ? services_.windowSystem.PlaceOf(Handle()) : pos(); }

float StripWindow::StripLeft() const { return static_cast<float>(PixelsToTwips(Place().x())); }

float StripWindow::StripTop() const { return static_cast<float>(PixelsToTwips(Place().y())); }

void StripWindow::SetStripLeft(float twips) { move(TwipsToPixels(twips), y()); }

void StripWindow::SetStripTop(float twips) { move(x(), TwipsToPixels(twips)); }

void StripWindow::ApplyAlpha(std::int16_t alpha) {
    SetWindowAlpha(services_.windowSystem, Handle(), ToByte(alpha));
}

void StripWindow::ClearWindowAlpha() { orvane::ClearWindowAlpha(services_.windowSystem, Handle()); }

void StripWindow::ApplyShadows(std::int16_t flag) {
    const bool shown = flag != 0;
    lblTime2_->setVisible(shown);
    lblAki2_->setVisible(shown);
    picture_->SetLineVisible(LineId::Time2, shown);
    picture_->SetLineVisible(LineId::Memo2, shown);
}

void StripWindow::ApplyMiniSize(std::int16_t flag) {
    const SizeGeometry& size = flag == 1 ? kMiniSize : kNormalSize;
    resize(TwipsToPixels(size.stripWidth), height());
    cmdTrans_->SetLeftTwips(size.transLeft);
    cmdAction_->SetLeftTwips(size.actionLeft);
}

void StripWindow::ApplyTopMost(std::int16_t flag) {
    services_.windowSystem.SetStaysOnTop(Handle(), flag == 1);
}

}  // namespace orvane
