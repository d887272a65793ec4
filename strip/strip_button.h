// One of the strip's two tiny push buttons (6 x 11 pixels): drawn by hand, since no widget
// style fits a bevel and a caption into that; a press with any button stays with it.
#pragma once

#include <QPushButton>

#include "strip/strip_design.h"

namespace orvane {

class StripButton final : public QPushButton {
    Q_OBJECT

public:
    StripButton(const char* name, const PixelBox& box, const QString& caption, const QString& toolTip, QWidget* parent);

    // Moves the button's left edge.
    void SetLeft(int left);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace orvane
