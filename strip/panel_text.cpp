#include "strip/panel_text.h"

#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "strip/glyph_substitutions.h"

namespace orvane {
namespace {

// A font drawn without shaping: itself as a raw font, the glyphs its substitutions may replace and
// where the first line's baseline lies.
struct UnshapedFont {
    QRawFont raw;
    std::vector<bool> substituted;
    qreal baseline;
};

// Nothing for a font whose positioning (kerning, marks), layout morphing or spacing would move
// glyphs, or whose substitutions look at the glyphs around.
std::optional<UnshapedFont> MakeUnshapedFont(const QFont& font) {
    if (font.letterSpacing() != 0 || font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase ||
        font.underline() || font.overline() || font.strikeOut()) {
        return std::nullopt;
    }
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return std::nullopt;
    for (const char* table : {"GPOS", "kern", "morx", "mort"}) {
        if (!raw.fontTable(table).isEmpty()) return std::nullopt;
    }
    const QByteArray gsub = raw.fontTable("GSUB");
    std::optional<std::vector<bool>> substituted =
        GlyphsSubstitutionsStartFrom(std::string_view(gsub.constData(), static_cast<std::size_t>(gsub.size())));
    if (!substituted) return std::nullopt;
    // A line's top includes the leading; the baseline lies the ascent below it.
    return UnshapedFont{raw, std::move(*substituted), raw.ascent() + std::max<qreal>(0, raw.leading())};
}

// The strip has one panel font: a list finds it at once, where a font equal to the one asked for
// is most often a copy of it.
const std::optional<UnshapedFont>& UnshapedFontOf(const QFont& font) {
    thread_local std::list<std::pair<QFont, std::optional<UnshapedFont>>> fonts;
    for (const auto& [known, unshaped] : fonts) {
        if (known == font) return unshaped;
    }
    return fonts.emplace_back(font, MakeUnshapedFont(font)).second;
}

// A character that shaping leaves as the character map's glyph, at its advance after the one
// before: left to right or neutral, in a script that needs no shaping, no mark, control, format
// character or separator but the plain space.
bool NeedsNoShaping(QChar c) {
    // Most of each text: printable ASCII, all of it such.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) return true;
    switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: break;
        default: return false;
    }
    if (c.isMark() || c.isSurrogate() || c == QChar::ObjectReplacementCharacter) return false;
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        case QChar::Separator_Space: return c == u' ';
        default: break;
    }
    switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON: return true;
        default: return false;
    }
}

std::optional<QGlyphRun> UnshapedRun(const QString& text, const QFont& font) {
    const std::optional<UnshapedFont>& unshaped = UnshapedFontOf(font);
    if (!unshaped || !std::all_of(text.begin(), text.end(), NeedsNoShaping)) return std::nullopt;
    const QList<quint32> glyphs = unshaped->raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size()) return std::nullopt;
    for (const quint32 glyph : glyphs) {
        if (glyph == 0 || (glyph < unshaped->substituted.size() && unshaped->substituted[glyph])) return std::nullopt;
    }
    const QList<QPointF> advances = unshaped->raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, unshaped->baseline));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(unshaped->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

}  // namespace

PanelText::PanelText(const QString& text, const QFont& font) {
    if (std::optional<QGlyphRun> glyphs = UnshapedRun(text, font)) {
        layout_ = std::move(*glyphs);
        return;
    }
    QStaticText& layout = layout_.emplace<QStaticText>(text);
    layout.setTextFormat(Qt::PlainText);
}

void PanelText::Draw(QPainter& painter) const {
    if (const auto* glyphs = std::get_if<QGlyphRun>(&layout_)) painter.drawGlyphRun(QPointF(0, 0), *glyphs);
    if (const auto* layout = std::get_if<QStaticText>(&layout_)) painter.drawStaticText(0, 0, *layout);
}

}  // namespace orvane
