#include "platform/window_calls.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVariant>
#include <QWindow>

namespace orvane {
namespace {

constexpr char kExStyleProperty[] = "orvaneExStyle";
constexpr char kLastPressProperty[] = "orvaneLastPress";         // where the pointer was
constexpr char kPressOriginProperty[] = "orvanePressOrigin";      // where the window was
constexpr char kWindowMoveName[] = "orvaneWindowMove";

// Notes each press on a top-level window, and puts right Qt's idea of where that window is: Qt can be
// left with a wrong place (0, 0 under openbox) for a window that a reparenting window manager has just
// framed, and a move, or the place the strip saves, would start from there. The press itself tells
// the truth: its global point less its point in the window.
class PressWatch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint global = press->globalPosition().toPoint();
        const QPoint origin = global - press->position().toPoint();
        window->setProperty(kLastPressProperty, global);
        window->setProperty(kPressOriginProperty, origin);
        if (window->parent() == nullptr && window->position() != origin) window->setPosition(origin);
        return false;
    }
};

// A move by the mouse, from the press until every button is up. It starts only once the pointer has
// gone the drag distance with a button held: a window manager's move takes the pointer at once, and
// would swallow the second press of a double-click. Then it is the window manager's move where it has
// one for the left button, and otherwise (bare X servers, the other buttons) the window follows the
// mouse itself, the point under the cursor at the press staying under it.
class WindowMove final : public QObject {
public:
    WindowMove(QWindow* window, QPoint pressed, QPoint windowStart)
        : QObject(window), window_(window), pressed_(pressed), windowStart_(windowStart) {
        setObjectName(kWindowMoveName);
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
                Follow(mouse->globalPosition().toPoint(), mouse->buttons());
            }
        }
        return false;  // the widgets still see their mouse events
    }

private:
    void Follow(QPoint cursor, Qt::MouseButtons buttons) {
        if (!following_) {
            if ((cursor - pressed_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) return;
            if (buttons == Qt::LeftButton && window_->startSystemMove()) {
                Finish();
                return;
            }
            following_ = true;
        }
        window_->setPosition(windowStart_ + (cursor - pressed_));
    }

    void Finish() {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWindow* window_;
    QPoint pressed_;
    QPoint windowStart_;
    bool following_ = false;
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
    const bool moving = window->findChild<QObject*>(kWindowMoveName, Qt::FindDirectChildrenOnly) != nullptr;
    if (QGuiApplication::mouseButtons() == Qt::NoButton || moving) return 0;
    const QVariant pressed = window->property(kLastPressProperty);
    if (pressed.isValid()) {
        new WindowMove(window, pressed.toPoint(), window->property(kPressOriginProperty).toPoint());
    } else {
        new WindowMove(window, QCursor::pos(window->screen()), window->position());
    }
    return 0;
}

}  // namespace orvane
