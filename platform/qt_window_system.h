// The window system over Qt's windows: opacity and the stay-on-top hint are the QWindow's, a move
// follows the mouse itself (Weston's X window manager makes it), and the workspaces are asked of the
// X window manager.
#pragma once

#include "platform/window_system.h"

namespace orvane {

class QtWindowSystem final : public WindowSystem {
public:
    bool SetOpacity(QWindow* window, std::uint8_t alpha) override;
    bool ClearOpacity(QWindow* window) override;
    void SetStaysOnTop(QWindow* window, bool onTop) override;
    // A move starts once the mouse has gone the drag distance, so a press that is half a
    // double-click moves nothing; one begun with no button held ends at the first mouse event.
    // A second move of a window while one is under way is ignored.
    void BeginMove(QWindow* window, MovePress press) override;
    // The X server's answer where there is one, else Qt's idea.
    QPoint PlaceOf(QWindow* window) override;
    bool ShowsToolWindowsWhereAsked() override;
    void SetOnAllWorkspaces(QWindow* window) override;
    void SeeMapped(QWindow* window) override;
};

}  // namespace orvane
