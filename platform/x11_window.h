// What only the X server and its window manager can tell or do for one window.
#pragma once

#include <QPoint>
#include <optional>

class QWindow;

namespace orvane {

// Asks an EWMH window manager to show the window on every workspace (_NET_WM_DESKTOP 0xFFFFFFFF):
// the property for a window not yet mapped, and the client message to the root window for one the
// window manager already manages. Does nothing off X11 or without a native window.
void AskForAllWorkspaces(QWindow* window);

// Where the X server has the window's top-left corner on the screen; nothing off X11 or without a
// native window.
std::optional<QPoint> X11PlaceOf(QWindow* window);

}  // namespace orvane
