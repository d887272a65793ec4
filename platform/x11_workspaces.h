// The X11 side of a window shown on every workspace.
#pragma once

class QWindow;

namespace orvane {

// Asks an EWMH window manager to show the window on every workspace (_NET_WM_DESKTOP 0xFFFFFFFF):
// the property for a window not yet mapped, and the client message to the root window for one the
// window manager already manages. Does nothing off X11 or without a native window.
void AskForAllWorkspaces(QWindow* window);

}  // namespace orvane
