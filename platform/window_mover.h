// A move of one window by the mouse, attached to that window alone, from the press until every
// button is up.
#pragma once

#include <QObject>

#include "platform/window_system.h"

class QWindow;

namespace orvane {

// It starts only once the pointer has gone the drag distance with a button held: a window
// manager's move takes the pointer at once, and would swallow the second press of a double-click.
// Then it is the window manager's move where it has one for the left button, and otherwise (bare X
// servers, the other buttons) the window follows the mouse itself, the point under the cursor at the
// press staying under it. It deletes itself when the move ends.
class WindowMover final : public QObject {
public:
    WindowMover(QWindow* window, MovePress press);

    // The move under way on the window, or null.
    static WindowMover* Of(const QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QPoint cursor, Qt::MouseButtons buttons);
    void Finish();

    QWindow* window_;
    MovePress press_;
    bool following_ = false;
};

}  // namespace orvane
