/*
 * Paints a tiny push button by hand from its pressed and focus state, leaving clicks to
 * QPushButton and keeping each mouse press from travelling on to the parent widget.
 */
#include "strip/strip_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gothic_font.h"

namespace orvane {
namespace {

QFont ButtonFont() {
    QFont font = GothicFont(8.25);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

StripButton::StripButton(const char* name, const PixelBox& box, const QString& caption, const QString& toolTip,
                         QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setGeometry(box.left, box.top, box.width, box.height);
    setFont(ButtonFont());
    setToolTip(toolTip);
    // A button without a caption would be nameless to screen readers, so its tool tip stands in.
    setAccessibleName(caption.isEmpty() ? toolTip : caption);
    setAccessibleDescription(toolTip);
}

void StripButton::SetLeft(int left) { move(left, y()); }

// A classic raised button: light top and left edges, dark bottom and right, sunk while pressed.
void StripButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    const bool down = isDown();
    painter.fillRect(box, QColor(192, 192, 192));
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.fillRect(box.left(), box.top(), box.width(), 1, light);
    painter.fillRect(box.left(), box.top(), 1, box.height(), light);
    // bottom() is the last row inside, 10 for a height of 11; drawn later, the dark edges take the
    // corners they share with the light ones.
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, dark);
    painter.fillRect(box.right(), box.top(), 1, box.height(), dark);
    // Inset by one pixel to spare the bevel, and filled before the caption, which it would
    // otherwise cover.
    if (hasFocus()) painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(176, 176, 176));
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(box.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
}

void StripButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    // The base class ignores buttons other than the left, so accepting must come after it.
    event->accept();
}

void StripButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QPushButton::mouseDoubleClickEvent(event);
    event->accept();
}

}  // namespace orvane
