// A panel label: transparent, its text from the left edge, cut off at its box; a press on it stays
// with it; a screen reader reads its text and its tool tip.
#pragma once

#include <QLabel>

#include "strip/strip_design.h"

namespace orvane {

class StripLabel final : public QLabel {
    Q_OBJECT

public:
    // QLabel itself gives a screen reader its text as the name (and tells it of each change) and its
    // tool tip as the description.
    StripLabel(const LabelDesign& design, QWidget* parent);

    // Sets the text when it differs from the one shown: a tick that leaves it as it was neither
    // lays the label out again nor repaints it.
    void ShowText(const QString& text);

signals:
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace orvane
