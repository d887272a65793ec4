// What only the X server and its window manager can tell or do for one window.
#pragma once

#include <QPoint>
#include <optional>
#include <string>

class QWindow;

namespace orvane {

// Asks an EWMH window manager to treat the window as a desktop accessory: shown on every
// workspace (_NET_WM_DESKTOP 0xFFFFFFFF), left out of taskbars, window lists and pagers
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER), and of the class "orvane", "Orvane"
// (WM_CLASS) that the desktop file names. Sets the properties for a window not yet mapped and sends
// the client messages to the root window for one the window manager already manages. Does nothing
// off X11 or without a native window.
void AskForAccessoryHints(QWindow* window);

// A property change on the root window, which wakes a window manager waiting for events there; it
// changes nothing else (an empty append to a property of the program's own).
void NudgeX11WindowManager();

// The name an EWMH window manager gives itself (_NET_WM_NAME of the window that
// _NET_SUPPORTING_WM_CHECK names); empty off X11 or without one.
std::string X11WindowManagerName();

// Where the X server has the window's top-left corner on the screen; nothing off X11 or without a
// native window.
std::optional<QPoint> X11PlaceOf(QWindow* window);

}  // namespace orvane
