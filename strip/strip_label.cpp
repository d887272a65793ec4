#include "strip/strip_label.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <exception>

#include "platform/gothic_font.h"
#include "strip/screen_reader.h"

namespace orvane {

namespace {

// The card in the strip's Japanese font, its lines as they are.
QString CardHtml(const QString& card) {
    return "<div style=\"white-space:pre; font-family:'" + GothicFont(9).families().join("','") + "'\">" +
           card.toHtmlEscaped() + "</div>";
}

// IPAPGothic at 10 pixels, fully hinted and not anti-aliased. Its line is 11 pixels, the labels'
// height, and the panels' longest texts (the time left with the UTC time, the compact clock line, an
// English weekday with AM/PM) still fit their boxes; at 11 pixels they would be cut.
QFont PanelFont() {
    QFont font("IPAPGothic");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    // Whole-pixel strokes without grey edges keep small kanji apart over the gradient rows.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

StripLabel::StripLabel(const LabelDesign& design, QWidget* parent) : QLabel(parent) {
    InstallScreenReaderView();
    setObjectName(design.name);
    // Of a fixed size, a label whose text changes asks no layout of its parent again.
    setGeometry(design.box.left, design.box.top, design.box.width, design.box.height);
    setFixedSize(design.box.width, design.box.height);
    setFont(PanelFont());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(design.text.red, design.text.green, design.text.blue));
    setPalette(colours);
    setToolTip(QString::fromUtf8(design.toolTip));
    ShowText(design.caption);
}

void StripLabel::ShowText(std::string_view utf8) {
    if (utf8 == utf8_) return;
    utf8_ = utf8;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    layout_ = PanelText(text, font());
    setText(text);
}

void StripLabel::ShowTextOf(const StripLabel& other) {
    if (other.utf8_ == utf8_) return;
    utf8_ = other.utf8_;
    // A copy shares the layout.
    layout_ = other.layout_;
    setText(other.text());
}

void StripLabel::SetCard(std::function<std::string()> card) { card_ = std::move(card); }

QString StripLabel::Card() const {
    if (!card_) return toolTip();
    try {
        return QString::fromStdString(card_());
    } catch (const std::exception& error) {
        qWarning("orvane: the panel's card cannot be made: %s", error.what());
        return toolTip();
    }
}

bool StripLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && card_) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), CardHtml(Card()), this, rect());
        return true;
    }
    return QLabel::event(event);
}

void StripLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout_.Draw(painter);
}

void StripLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Only the primary button double-clicks; for the others it is one more press.
void StripLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace orvane
