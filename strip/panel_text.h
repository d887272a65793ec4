// A panel text laid out once, for every paint that shows it and for its shadow too.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QStaticText>
#include <QString>
#include <variant>

class QPainter;

namespace orvane {

// Most panel texts are digits, Latin letters, kana and kanji in a font without positioning rules,
// whose glyphs then stand one after the other as the font's character map and advances give them:
// those are laid out from the font's cached glyphs and advances, many times faster than shaping
// them, which the clock's and the free memory's texts would otherwise cost on every change. A text
// shaping could change (a mark, right-to-left or complex script, a control, a character the font
// lacks or one its substitutions start from) or a font with positioning rules takes Qt's full text
// layout. Both draw the same pixels.
class PanelText {
public:
    PanelText() = default;
    PanelText(const QString& text, const QFont& font);

    // Draws the text with its top-left corner at the painter's origin, in the painter's pen; a text
    // that takes the full layout takes the painter's font.
    void Draw(QPainter& painter) const;

    // The text was laid out from the font's glyphs and advances, unshaped.
    bool Unshaped() const { return std::holds_alternative<QGlyphRun>(layout_); }

private:
    // Nothing yet, the glyphs unshaped, or Qt's layout of the text.
    std::variant<std::monostate, QGlyphRun, QStaticText> layout_;
};

}  // namespace orvane
