// A panel label: transparent, its text from the left edge, cut off at its box; a press on it stays
// with it; a screen reader reads its text and its tool tip.
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

#include "strip/panel_text.h"
#include "strip/strip_design.h"

namespace orvane {

class StripLabel final : public QLabel {
    Q_OBJECT

public:
    // QLabel itself gives a screen reader its text as the name (and tells it of each change) and its
    // tool tip as the description.
    StripLabel(const LabelDesign& design, QWidget* parent);

    // Sets the text, given in UTF-8, when it differs from the one shown: a tick that leaves it as it
    // was neither converts it, lays the label out again nor repaints it.
    void ShowText(std::string_view utf8);

    // Shows the text another label shows, drawn from that label's layout: a shadow's text is not
    // laid out a second time.
    void ShowTextOf(const StripLabel& other);

signals:
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Draws the text from its layout, made at most once per text, where QLabel would lay the text out
    // again at every paint.
    void paintEvent(QPaintEvent* event) override;

private:
    std::string utf8_;  // the text shown, as it was given
    PanelText layout_;
};

}  // namespace orvane
