#include "strip/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "strip/strip_frame.h"

namespace orvane {
namespace {

// The lines over the labels: a see-through layer that mouse presses pass through.
class FrontLines final : public QWidget {
public:
    explicit FrontLines(PictureBox* box) : QWidget(box), box_(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(box->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        box_->PaintLines(painter, true);
    }

private:
    PictureBox* box_;
};

}  // namespace

QColor ToQColor(std::int32_t packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), background_(Packed(kPictureBackground)) {
    setObjectName("Picture1");
    // The box fills all it covers, so nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(kPictureBox.left, kPictureBox.top, kPictureBox.width, kPictureBox.height);
    for (int i = 0; i < kLineCount; ++i) {
        const LineDesign& design = kLines[i];
        lines_[i] = {design.x1, design.x2, design.y, Packed(design.colour)};
    }
    frontLines_ = new FrontLines(this);
}

void PictureBox::SetBackground(std::int32_t colour) {
    if (colour == background_) return;
    background_ = colour;
    update();
}

// Each change repaints only the pixels of the one line it touches, in the layer that draws the
// line; a change that changes nothing repaints nothing.
void PictureBox::SetLineColour(LineId id, std::int32_t colour) {
    StripLine& line = lines_[static_cast<int>(id)];
    if (colour == line.colour) return;
    line.colour = colour;
    if (line.visible) LayerOf(id)->update(Pixels(line));
}

void PictureBox::SetLineX2(LineId id, int x2) {
    StripLine& line = lines_[static_cast<int>(id)];
    const QRect before = Pixels(line);
    line.x2 = x2;
    const QRect after = Pixels(line);
    if (line.visible && after != before) LayerOf(id)->update(before.united(after));
}

void PictureBox::SetLineVisible(LineId id, bool visible) {
    StripLine& line = lines_[static_cast<int>(id)];
    if (visible == line.visible) return;
    line.visible = visible;
    LayerOf(id)->update(Pixels(line));
}

QWidget* PictureBox::LayerOf(LineId id) {
    return kLines[static_cast<int>(id)].overLabels ? frontLines_ : static_cast<QWidget*>(this);
}

// A line covers the pixels from its left end up to, not including, its right end, so a line whose
// ends meet has no length.
QRect PictureBox::Pixels(const StripLine& line) {
    return QRect(std::min(line.x1, line.x2), line.y, std::abs(line.x2 - line.x1), 1);
}

void PictureBox::PaintLines(QPainter& painter, bool overLabels) const {
    for (int i = kLineCount - 1; i >= 0; --i) {
        const StripLine& line = lines_[i];
        if (!line.visible || kLines[i].overLabels != overLabels) continue;
        painter.fillRect(Pixels(line), ToQColor(line.colour));
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(background_));
    PaintLines(painter, false);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit Pressed(event->globalPosition().toPoint(), mapTo(window(), event->position().toPoint()));
}

// Qt delivers the second press of a double-click as this event only. Only the primary button
// double-clicks; for the others it is one more press, which drags.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    emit DoubleClicked();
}

}  // namespace orvane
