#include "strip/strip_label.h"

#include <QMouseEvent>

#include "strip/twips.h"

namespace orvane {

StripLabel::StripLabel(const LabelDesign& design, const QFont& font, QWidget* parent) : QLabel(parent) {
    setObjectName(design.name);
    setGeometry(TwipsToPixels(design.box.left), TwipsToPixels(design.box.top), TwipsToPixels(design.box.width),
                TwipsToPixels(design.box.height));
    setFont(font);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(design.text.red, design.text.green, design.text.blue));
    setPalette(colours);
    setToolTip(QString::fromUtf8(design.toolTip));
    SetCaption(QString::fromUtf8(design.caption));
}

void StripLabel::SetCaption(const QString& text) {
    setText(text);
    setAccessibleName(text);
}

void StripLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void StripLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit DoubleClicked();
}

}  // namespace orvane
