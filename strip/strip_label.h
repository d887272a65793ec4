// A panel label: transparent, its text from the left edge, cut off at its box; a press on it stays
// with it; a screen reader reads its text and its tool tip.
#pragma once

#include <QLabel>

#include "strip/strip_design.h"

namespace orvane {

class StripLabel final : public QLabel {
    Q_OBJECT

public:
    StripLabel(const LabelDesign& design, const QFont& font, QWidget* parent);

    // Sets the text and the name a screen reader announces.
    void SetCaption(const QString& text);

signals:
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace orvane
