// Which glyphs a font's substitution table (OpenType GSUB) may replace when it shapes a line of
// horizontal text with the features a shaper applies unasked.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Indexed by glyph: true where a single, multiple, alternate or ligature substitution starts from
// that glyph. A glyph no entry marks comes out of shaping as the font's character map gave it. An
// empty table (the font has none) marks nothing. Nothing at all when the table holds rules that
// look at the glyphs around (contextual or chained lookups) or cannot be read: then any glyph may
// change.
std::optional<std::vector<bool>> GlyphsSubstitutionsStartFrom(std::string_view gsub);

}  // namespace orvane
