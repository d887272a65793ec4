/*
 * Nudges the X11 window manager once a second until the window is exposed. A helper object watches
 * the window's events and owns the timer, so deleting the helper ends both.
 */
#include "platform/map_nudge.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "platform/x11_window.h"

namespace orvane {
namespace {

class MapNudge final : public QObject {
public:
    // The window is the parent, so a helper whose window is never exposed is destroyed with it.
    explicit MapNudge(QWindow* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] { NudgeX11WindowManager(); });
        timer_.start(1000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Deletion waits for the event loop, because this object is still handling the event. The
        // false lets the Expose go on to the window.
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) deleteLater();
        return false;
    }

private:
    QWindow* window_;
    QTimer timer_;
};

}  // namespace

void NudgeWindowManagerUntilExposed(QWindow* window) {
    if (window != nullptr && !window->isExposed()) new MapNudge(window);
}

}  // namespace orvane
