// The strip: its state, its two panels' timers, and what the user's actions on its window do.
#pragma once

#include <QObject>
#include <optional>

#include "settings/strip_state.h"
#include "strip/month_popup.h"
#include "strip/strip_frame.h"
#include "strip/strip_menu.h"
#include "strip/strip_services.h"
#include "strip/strip_window.h"
#include "strip/tick_timer.h"

namespace orvane {

class Strip final : public QObject {
    Q_OBJECT

public:
    explicit Strip(const StripServices& services);

    // Start-up, run once before the window is first shown; it ends by starting the timers.
    void Load();
    // The click of cmd_Action, and every other ending on purpose: opaque, settings saved, counter
    // closed, window closed. Runs once, however many endings come.
    void ShutDown();
    // What a save would write now, from what the strip last knew, without a call to the window
    // system, which may be gone; nothing once the shut-down has saved.
    std::optional<StripState> UnsavedState() const;
    // The click of cmd_Trans: the settings dialog, then what it changed.
    void RunSettings();
    // Moves the strip where its buttons and background show, when they do not on any screen now.
    void KeepReachable();

    // The ticks of the clock panel and the info panel. A tick that fails keeps the panel's last
    // text and bar, and the failure is logged once until a tick of that panel works again.
    void TickClock();
    void TickInfo();

    // Colours the seven gradient lines from the background's components. A line whose colour does
    // not convert, and every line after it, keeps its colour; the ConversionError goes to the caller.
    void ApplyGradient();
    // Shows the state and the panels' last frames.
    void Draw();
    // Translucent for an alpha of 1 to 255; opaque for 0 and for what no window can take.
    void ApplyTranslucency();

    StripState& State() { return state_; }
    const StripFrame& Frame() const { return frame_; }
    StripWindow& Window() { return window_; }
    // Null until the menu first opens it.
    MonthPopup* Calendar() const { return calendar_; }
    TickTimer& ClockTimer() { return clockTimer_; }
    TickTimer& InfoTimer() { return infoTimer_; }

private:
    // Where the window really stands.
    QPoint Place() const;
    void WatchScreens();
    void CycleTheme();
    void ToggleCpuMode();
    void StepInfoMode();
    void ApplyTopMost();
    // The menu at `place`, made the first time; its items go through the window's intents.
    void ShowMenu(QPoint place);
    // The month calendar opened on today beside the strip, made the first time; or closed.
    void ToggleCalendar();
    // Qt takes the window's place from the window manager's notices, and a notice it reads late,
    // while the window manager frames the window, gives the frame's place before it was placed: Qt
    // then keeps a place the window is not at, and a screen reader's hit test misses the strip.
    // Told the window system's place again, Qt follows.
    void LearnPlace();
    // Unseen, the strip sleeps: no timer runs. Seen again, both panels show the present at once and
    // the timers go on from the next whole interval. The first CPU reading after a sleep covers it.
    void SetSeen(bool seen);

    StripServices services_;
    StripState state_;
    StripFrame frame_;
    StripWindow window_;
    TickTimer clockTimer_;
    TickTimer infoTimer_;
    bool clockFailing_ = false;
    bool infoFailing_ = false;
    bool shutDown_ = false;
    bool asleep_ = false;
    StripMenu* menu_ = nullptr;       // made when first asked for
    MonthPopup* calendar_ = nullptr;  // made when first asked for
    // A mode the user changed, whose panel's next text is spoken.
    bool announceClock_ = false;
    bool announceInfo_ = false;
};

}  // namespace orvane
