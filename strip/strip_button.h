// One of the strip's two tiny push buttons (6 x 11 pixels): drawn by hand, since no widget
// style fits a bevel and a caption into that; a press with any button stays with it.
#pragma once

#include <QPushButton>

#include "strip/strip_design.h"

namespace orvane {

class StripButton final : public QPushButton {
    Q_OBJECT

public:
    StripButton(const char* name, const TwipsBox& box, const QString& caption, const QString& toolTip,
                QWidget* parent);

    // Moves the button's left edge, in twips.
    void SetLeftTwips(double left);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// "ＭＳ Ｐゴシック" 8.25 pt, shown in IPAPGothic where the Windows font is missing.
QFont ButtonFont();
// The labels' font: IPAPGothic at 10 pixels, fully hinted and not anti-aliased. Its line is 11 pixels,
// the labels' height, and the panels' longest texts (the time left with the UTC time, the compact clock
// line, an English weekday with AM/PM) still fit their boxes; at 11 pixels they would be cut.
QFont LabelFont();

}  // namespace orvane
