// Keeps a shown window from being lost by a window manager that is still starting.
#pragma once

class QWindow;

namespace orvane {

// Openbox can read a map request while it starts and then wait for a further event before it
// handles it, so a window shown at that moment stays unmapped for good. Until the window is first
// exposed, a property change on the root window each second gives the window manager that event.
void NudgeWindowManagerUntilExposed(QWindow* window);

}  // namespace orvane
