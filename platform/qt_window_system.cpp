#include "platform/qt_window_system.h"

#include <QWindow>

#include "platform/map_nudge.h"
#include "platform/window_mover.h"
#include "platform/x11_window.h"

namespace orvane {
namespace {

// Weston's X window manager neither shows a tool window where it asks nor lets a window move itself.
bool UnderWeston() { return X11WindowManagerName() == "Weston WM"; }

}  // namespace

bool QtWindowSystem::SetOpacity(QWindow* window, std::uint8_t alpha) {
    if (window == nullptr) return false;
    window->setOpacity(alpha / 255.0);
    return true;
}

bool QtWindowSystem::ClearOpacity(QWindow* window) {
    if (window == nullptr) return false;
    window->setOpacity(1.0);
    return true;
}

void QtWindowSystem::SetStaysOnTop(QWindow* window, bool onTop) {
    if (window == nullptr) return;
    // The QWindow's flags change in place; QWidget::setWindowFlag would hide a shown window.
    window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (onTop && window->isVisible()) window->raise();
}

void QtWindowSystem::BeginMove(QWindow* window, MovePress press) {
    if (window == nullptr || WindowMover::Of(window) != nullptr) return;
    // Qt can be left with a wrong place (0, 0 under openbox) for a window that a reparenting window
    // manager has just framed; the move, and the place the strip saves, start from where it really is.
    if (window->position() != press.windowOrigin) window->setPosition(press.windowOrigin);
    new WindowMover(window, press, UnderWeston() ? WindowMover::Mover::kWindowManager : WindowMover::Mover::kWindow);
}

QPoint QtWindowSystem::PlaceOf(QWindow* window) {
    if (window == nullptr) return {};
    return X11PlaceOf(window).value_or(window->position());
}

bool QtWindowSystem::ShowsToolWindowsWhereAsked() { return !UnderWeston(); }

void QtWindowSystem::SetOnAllWorkspaces(QWindow* window) { AskForAccessoryHints(window); }

void QtWindowSystem::SeeMapped(QWindow* window) { NudgeWindowManagerUntilExposed(window); }

}  // namespace orvane
