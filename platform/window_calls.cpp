#include "platform/window_calls.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWindow>

namespace orvane {
namespace {

constexpr char kExStyleProperty[] = "orvaneExStyle";
constexpr char kLastPressProperty[] = "orvaneLastPress";
constexpr char kMouseFollowName[] = "orvaneMouseFollow";

class PressWatch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
            watched->setProperty(kLastPressProperty, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        return false;
    }
};

// Moves a window with the mouse until every button is up: the stand-in for the move loop
// where the window manager has none for us (bare X servers, other buttons than the left).
// The point of the window under the cursor stays under it.
class MouseFollow final : public QObject {
public:
    MouseFollow(QWindow* window, QPoint cursor)
        : QObject(window), window_(window), cursorStart_(cursor), windowStart_(window->position()) {
        setObjectName(kMouseFollowName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::NoButton) {
                Finish();
            } else if (event->type() == QEvent::MouseMove) {
                window_->setPosition(windowStart_ + (mouse->globalPosition().toPoint() - cursorStart_));
            }
        }
        return false;  // the widgets still see their mouse events
    }

private:
    void Finish() {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWindow* window_;
    QPoint cursorStart_;
    QPoint windowStart_;
};

}  // namespace

QtWindowCalls::QtWindowCalls() : pressWatch_(std::make_unique<PressWatch>()) {
    QCoreApplication::instance()->installEventFilter(pressWatch_.get());
}

QtWindowCalls::~QtWindowCalls() = default;

LONG QtWindowCalls::GetWindowLongA(HWND window, int index) {
    if (window == nullptr || index != GWL_EXSTYLE) return 0;
    return window->property(kExStyleProperty).toInt();
}

LONG QtWindowCalls::SetWindowLongA(HWND window, int index, LONG newLong) {
    if (window == nullptr || index != GWL_EXSTYLE) return 0;
    const LONG previous = GetWindowLongA(window, index);
    window->setProperty(kExStyleProperty, static_cast<int>(newLong));
    // As on Windows, a window that stops being layered is drawn opaque again.
    if ((previous & WS_EX_LAYERED) != 0 && (newLong & WS_EX_LAYERED) == 0) window->setOpacity(1.0);
    return previous;
}

BOOL QtWindowCalls::SetLayeredWindowAttributes(HWND window, COLORREF /*key*/, BYTE alpha, DWORD flags) {
    if (window == nullptr || (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return 0;
    // Colour keys are not supported: the strip only ever asks for an alpha.
    if ((flags & LWA_ALPHA) == 0) return 0;
    window->setOpacity(alpha / 255.0);
    return 1;
}

BOOL QtWindowCalls::SetWindowPos(HWND window, std::intptr_t insertAfter, int /*x*/, int /*y*/, int /*cx*/,
                                 int /*cy*/, UINT flags) {
    if (window == nullptr || (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) return 0;
    if (insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) return 0;
    // The QWindow's flags change in place; QWidget::setWindowFlag would hide a shown window.
    window->setFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
    if (insertAfter == HWND_TOPMOST && window->isVisible()) window->raise();
    return 1;
}

// Nothing in the program takes an explicit grab. The grab a press makes is given up by the
// window manager's move itself, and our own move needs it to keep the mouse events coming.
BOOL QtWindowCalls::ReleaseCapture() { return 1; }

LRESULT QtWindowCalls::SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (window == nullptr || message != WM_NCLBUTTONDOWN || wParam != HTCAPTION) return 0;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    const bool following = window->findChild<QObject*>(kMouseFollowName, Qt::FindDirectChildrenOnly) != nullptr;
    if (buttons == Qt::NoButton || following) return 0;
    // The window manager's move follows the left button only; under a window manager that has
    // no move for us (startSystemMove gives false) and for the other buttons we move it ourselves.
    if (buttons == Qt::LeftButton && window->startSystemMove()) return 0;
    const QVariant pressed = window->property(kLastPressProperty);
    new MouseFollow(window, pressed.isValid() ? pressed.toPoint() : QCursor::pos(window->screen()));
    return 0;
}

}  // namespace orvane
