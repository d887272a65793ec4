#include "settings/never_minimised.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orvane {
namespace {

class Unminimiser final : public QObject {
public:
    explicit Unminimiser(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            // After the window manager has finished minimising, or it undoes the restore.
            QTimer::singleShot(0, window_, [window = window_] { window->showNormal(); });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void KeepFromMinimising(QWidget* window) { new Unminimiser(window); }

}  // namespace orvane
