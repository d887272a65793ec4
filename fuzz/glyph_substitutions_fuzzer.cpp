// Any bytes as a font's substitution table: the reader stays inside them and marks glyphs or
// gives up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "strip/glyph_substitutions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::GlyphsSubstitutionsStartFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
