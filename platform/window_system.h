// What the strip asks of the window system, in its own terms: opacity, staying on top, a move by
// the mouse, the true place, every workspace. Qt's windows carry it out; tests record it.
#pragma once

#include <QPoint>
#include <cstdint>

class QWindow;

namespace orvane {

// The press that starts a move: where the pointer was on the screen, and where the window's
// top-left corner was at that moment (the pointer less its point in the window). The press is the
// truth about the window's place, even where Qt's own idea of it is stale.
struct MovePress {
    QPoint pointer;
    QPoint windowOrigin;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The window's opacity, alpha / 255. False when the window cannot take it (no window).
    virtual bool SetOpacity(QWindow* window, std::uint8_t alpha) = 0;
    // Fully opaque again, as a window that was never translucent. False without a window.
    virtual bool ClearOpacity(QWindow* window) = 0;
    // In the window manager's top band, or back in the normal one; place and size stay.
    virtual void SetStaysOnTop(QWindow* window, bool onTop) = 0;
    // Moves the window with the mouse from the press until every button is up.
    virtual void BeginMove(QWindow* window, MovePress press) = 0;
    // Where the window's top-left corner stands on the screen. Qt's own idea of it can lag behind a
    // window manager that has just framed the window.
    virtual QPoint PlaceOf(QWindow* window) = 0;
    // Whether a tool window shows at the place it asks for. Weston's X window manager shows one
    // near the screen's top-left corner whatever its place, and tells the X server its place in
    // the frame rather than on the screen; it shows an ordinary window where it asks.
    virtual bool ShowsToolWindowsWhereAsked() = 0;
    // Shown on every workspace of the desktop, where the window manager has workspaces.
    virtual void SetOnAllWorkspaces(QWindow* window) = 0;
    // Sees that the window manager maps a window just shown, even one that is still starting.
    virtual void SeeMapped(QWindow* window) = 0;
};

}  // namespace orvane
