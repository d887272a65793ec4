// A move of one window by the mouse, attached to that window alone, from the press until every
// button is up.
#pragma once

#include <QObject>

#include "platform/window_system.h"

class QWindow;

namespace orvane {

// It starts only once the pointer has gone the drag distance with a button held, so a press that is
// half of a double-click moves nothing. Then the window follows the mouse itself, for every button and
// with or without a window manager, the point under the cursor at the press staying under it: a window
// manager's own move would take the pointer from where it is once the drag distance is gone, and the
// strip would slip by that much. A window manager that does not let a window move itself (Weston's)
// is handed the move there instead. It deletes itself when the move ends.
class WindowMover final : public QObject {
    Q_OBJECT

public:
    enum class Mover { kWindow, kWindowManager };

    WindowMover(QWindow* window, MovePress press, Mover mover);

    // The move under way on the window, or null.
    static WindowMover* Of(const QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QPoint cursor);
    void Finish();

    QWindow* window_;
    MovePress press_;
    Mover mover_;
    bool following_ = false;
};

}  // namespace orvane
