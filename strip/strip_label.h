// A panel label: transparent, its text from the left edge, cut off at its box; a press on it stays
// with it; a screen reader reads its text and its card.
#pragma once

#include <QLabel>
#include <functional>
#include <string>
#include <string_view>

#include "strip/panel_text.h"
#include "strip/strip_design.h"

namespace orvane {

class StripLabel final : public QLabel {
    Q_OBJECT

public:
    // QLabel itself tells a screen reader of each change of its text, which is the name.
    StripLabel(const LabelDesign& design, QWidget* parent);

    // The card shown when the pointer rests on the label, which a screen reader reads as its
    // description, made each time it is asked for; without one, or when it cannot be made, the
    // tool tip alone. `card` gives UTF-8.
    void SetCard(std::function<std::string()> card);
    QString Card() const;

    // Sets the text, given in UTF-8, when it differs from the one shown: a tick that leaves it as it
    // was neither converts it, lays the label out again nor repaints it.
    void ShowText(std::string_view utf8);

    // Shows the text another label shows, drawn from that label's layout: a shadow's text is not
    // laid out a second time.
    void ShowTextOf(const StripLabel& other);

signals:
    void DoubleClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Draws the text from its layout, made at most once per text, where QLabel would lay the text out
    // again at every paint.
    void paintEvent(QPaintEvent* event) override;

private:
    std::string utf8_;  // the text shown, as it was given
    PanelText layout_;
    std::function<std::string()> card_;
};

}  // namespace orvane
