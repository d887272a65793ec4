// Picture1: the strip's background box, which paints its colour and its one-pixel lines. Lines take
// no mouse input: a press on one reaches the box.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "strip/strip_design.h"

namespace orvane {

struct StripLine {
    int x1, x2, y;        // pixels, in the box's own coordinates
    std::int32_t colour;  // packed as Rgb packs it
    bool visible = true;
};

class PictureBox final : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    std::int32_t Background() const { return background_; }
    void SetBackground(std::int32_t colour);

    const StripLine& Line(LineId id) const { return lines_[static_cast<int>(id)]; }
    void SetLineColour(LineId id, std::int32_t colour);
    void SetLineX2(LineId id, int x2);
    void SetLineVisible(LineId id, bool visible);

    // The layer that draws the lines lying over the box's child controls; whoever places the
    // children stacks it over the labels.
    QWidget* FrontLineLayer() const { return frontLines_; }

    // Paints the lines of one layer, back to front.
    void PaintLines(QPainter& painter, bool overLabels) const;

signals:
    // A press on the box: the pointer on the screen and its point in the strip window.
    void Pressed(QPoint pointer, QPoint pointInWindow);
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The pixels a line covers, in the box's coordinates, and the layer that draws it.
    static QRect Pixels(const StripLine& line);
    QWidget* LayerOf(LineId id);

    std::int32_t background_;
    std::array<StripLine, kLineCount> lines_;
    QWidget* frontLines_;
};

// A packed colour as Qt's.
QColor ToQColor(std::int32_t packed);

}  // namespace orvane
