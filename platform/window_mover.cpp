#include "platform/window_mover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace orvane {
namespace {

constexpr char kMoverName[] = "orvaneWindowMover";

}  // namespace

WindowMover::WindowMover(QWindow* window, MovePress press, Mover mover)
    : QObject(window), window_(window), press_(press), mover_(mover) {
    setObjectName(kMoverName);
    window->installEventFilter(this);
}

WindowMover* WindowMover::Of(const QWindow* window) {
    return window->findChild<WindowMover*>(kMoverName, Qt::FindDirectChildrenOnly);
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton) {
            Finish();
        } else if (event->type() == QEvent::MouseMove) {
            Follow(mouse->globalPosition().toPoint());
        }
    }
    return false;  // the widgets still see their mouse events
}

void WindowMover::Follow(QPoint cursor) {
    if (!following_) {
        const int distance = QGuiApplication::styleHints()->startDragDistance();
        if ((cursor - press_.pointer).manhattanLength() < distance) return;
        following_ = true;
        // Weston's own move counts from where the button went down, so the point under the
        // pointer stays under it; it ends at the release.
        if (mover_ == Mover::kWindowManager && window_->startSystemMove()) {
            Finish();
            return;
        }
    }
    window_->setPosition(press_.windowOrigin + (cursor - press_.pointer));
}

void WindowMover::Finish() {
    window_->removeEventFilter(this);
    // No longer the move under way, even before it is deleted.
    setObjectName(QString());
    deleteLater();
}

}  // namespace orvane
