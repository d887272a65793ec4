#include "strip/strip_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWindow>

#include "runtime/twips.h"

namespace orvane {

StripWindow::StripWindow(Qt::WindowType type) : QWidget(nullptr, type | Qt::FramelessWindowHint) {
    setObjectName("frm_time");
    setWindowTitle(kStripTitle);
    setAccessibleName(QApplication::applicationDisplayName());
    // A tool window does not end the program when it closes unless told to; this one is the program.
    setAttribute(Qt::WA_QuitOnClose);
    // A desk accessory is rarely the active window; its tool tips and cards show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(kStripBackground.red, kStripBackground.green, kStripBackground.blue));
    setPalette(colours);
    setAutoFillBackground(true);
    setGeometry(kStripDesignBox.left, kStripDesignBox.top, kStripDesignBox.width, kStripDesignBox.height);

    // Children are made back to front, so each lies under the ones made after it.
    picture_ = new PictureBox(this);
    infoShadow_ = new StripLabel(kLabels[0], picture_);
    info_ = new StripLabel(kLabels[1], picture_);
    clockShadow_ = new StripLabel(kLabels[2], picture_);
    clock_ = new StripLabel(kLabels[3], picture_);
    picture_->FrontLineLayer()->raise();
    settingsButton_ = new StripButton("cmd_Trans", kTransButtonBox, QString(),
                                      QString::fromUtf8("クリックで透明化/透明化終了"), picture_);
    closeButton_ = new StripButton("cmd_Action", kActionButtonBox, "x", QString::fromUtf8("終了"), this);
    // The shadows copy their panels' texts: drawing, which a screen reader would read a second time.
    HideFromScreenReaders(infoShadow_);
    HideFromScreenReaders(clockShadow_);
    announcer_ = new Announcer(this);

    connect(picture_, &PictureBox::DoubleClicked, this, &StripWindow::ThemeWanted);
    connect(picture_, &PictureBox::Pressed, this, [this](QPoint pointer, QPoint pointInWindow) {
        emit DragWanted(MovePress{pointer, pointer - pointInWindow});
    });
    connect(clock_, &StripLabel::DoubleClicked, this, &StripWindow::CpuModeWanted);
    connect(info_, &StripLabel::DoubleClicked, this, &StripWindow::NextInfoModeWanted);
    connect(settingsButton_, &QPushButton::clicked, this, &StripWindow::SettingsWanted);
    connect(closeButton_, &QPushButton::clicked, this, &StripWindow::CloseWanted);
}

void StripWindow::MakeNativeWindow(bool staysOnTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, staysOnTop);
    // New flags count a tool window out of the program's end again; this one is the program.
    setAttribute(Qt::WA_QuitOnClose);
    create();
    windowHandle()->installEventFilter(this);
}

void StripWindow::Draw(const StripFrame& frame) {
    DrawPanel(frame.clock, clock_, clockShadow_, LineId::kClockBar, LineId::kClockBarShadow);
    DrawPanel(frame.info, info_, infoShadow_, LineId::kInfoBar, LineId::kInfoBarShadow);
    picture_->SetLineColour(LineId::kClockBar, frame.clockBarColour);
    picture_->SetLineColour(LineId::kInfoBar, frame.infoBarColour);
    picture_->SetBackground(frame.background);
    for (std::size_t line = 0; line < kGradientLines.size(); ++line) {
        picture_->SetLineColour(kGradientLines[line], frame.gradient[line]);
    }
    clockShadow_->setVisible(frame.shadows);
    infoShadow_->setVisible(frame.shadows);
    picture_->SetLineVisible(LineId::kClockBarShadow, frame.shadows);
    picture_->SetLineVisible(LineId::kInfoBarShadow, frame.shadows);
    if (frame.width != StripWidth::kDesign) {
        const SizeGeometry& size = frame.width == StripWidth::kMini ? kMiniSize : kNormalSize;
        // Every tick draws the whole frame; the geometry changes only with the size.
        if (width() != size.stripWidth) resize(size.stripWidth, height());
        if (settingsButton_->x() != size.transLeft) settingsButton_->SetLeft(size.transLeft);
        if (closeButton_->x() != size.actionLeft) closeButton_->SetLeft(size.actionLeft);
    }
}

// A panel's text goes to its shadow label at once, laid out once for both, and a bar's right end to
// its shadow bar.
void StripWindow::DrawPanel(const PanelFrame& panel, StripLabel* label, StripLabel* shadow, LineId bar,
                            LineId shadowBar) {
    label->ShowText(panel.text);
    shadow->ShowTextOf(*label);
    if (panel.barEnd) {
        const int end = TwipsToPixels(*panel.barEnd);
        picture_->SetLineX2(bar, end);
        picture_->SetLineX2(shadowBar, end);
    }
}

void StripWindow::SetCards(const std::function<std::string(const std::string& toolTip)>& card) {
    for (StripLabel* label : {clock_, clockShadow_, info_, infoShadow_}) {
        label->SetCard([card, toolTip = label->toolTip().toStdString()] { return card(toolTip); });
    }
}

void StripWindow::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

StripShape StripWindow::Shape(QPoint place) const {
    return {QRect(place, size()), settingsButton_->geometry(), closeButton_->geometry()};
}

void StripWindow::showEvent(QShowEvent* event) {
    emit Shown();
    QWidget::showEvent(event);
}

void StripWindow::moveEvent(QMoveEvent* event) {
    emit Moved();
    QWidget::moveEvent(event);
}

// The window is exposed while it is mapped; an unmapped window gets an expose event that says it is
// not, and a mapped one again one that says it is.
bool StripWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle()) return false;
    switch (event->type()) {
        case QEvent::Expose:
            if (windowHandle()->isExposed() != seen_) {
                seen_ = !seen_;
                emit SeenChanged(seen_);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: FollowRightButton(static_cast<const QMouseEvent&>(*event)); break;
        default: break;
    }
    return false;  // the widgets still see their events
}

// Seen on the window, before any widget, so that a right-click on a label or a button opens the
// menu as one on the background does. Qt's own menu event comes with the press, too early to tell
// a click from a drag.
void StripWindow::FollowRightButton(const QMouseEvent& event) {
    const QPoint pointer = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonPress) {
        if (event.button() == Qt::RightButton && event.buttons() == Qt::RightButton) {
            rightPress_ = pointer;
        } else {
            rightPress_.reset();  // another button joined in
        }
    } else if (rightPress_ && event.type() == QEvent::MouseMove) {
        if ((pointer - *rightPress_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
            rightPress_.reset();
        }
    } else if (rightPress_ && event.type() == QEvent::MouseButtonRelease && event.button() == Qt::RightButton) {
        rightPress_.reset();
        emit MenuWanted(pointer);
    }
}

// Qt 6.4's X11 platform gives no menu event for Shift+F10, only the key.
void StripWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        emit MenuWanted(KeyMenuPlace());
        return;
    }
    QWidget::keyPressEvent(event);
}

// The Menu key. The event a right press brings is left alone: the release decides.
void StripWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) emit MenuWanted(KeyMenuPlace());
}

QPoint StripWindow::KeyMenuPlace() const { return mapToGlobal(QPoint(0, height())); }

void StripWindow::closeEvent(QCloseEvent* event) {
    emit CloseWanted();
    QWidget::closeEvent(event);
}

}  // namespace orvane
