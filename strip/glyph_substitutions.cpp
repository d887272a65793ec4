#include "strip/glyph_substitutions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvane {
namespace {

// Features a shaper applies to horizontal left-to-right text only when asked: vertical forms,
// widths, Japanese glyph variants, figure styles, small capitals, stylistic sets and variants.
// Every other feature counts as applied.
bool AppliedOnlyWhenAsked(std::string_view tag) {
    static constexpr std::array<std::string_view, 54> kTags = {
        "aalt", "afrc", "c2pc", "c2sc", "case", "cswh", "dlig", "expt", "fwid", "halt", "hist",
        "hkna", "hlig", "hojo", "hwid", "ital", "jp04", "jp78", "jp83", "jp90", "lnum", "nalt", "nlck",
        "onum", "ordn", "ornm", "palt", "pcap", "pnum", "pwid", "qwid", "ruby", "salt", "sinf",
        "smcp", "smpl", "subs", "sups", "swsh", "titl", "tnum", "trad", "twid", "unic", "valt", "zero",
        "vert", "vhal", "vjmo", "vkna", "vkrn", "vpal", "vrt2", "vrtr"};
    if (std::find(kTags.begin(), kTags.end(), tag) != kTags.end()) return true;
    // Stylistic sets ss01-ss20 and character variants cv01-cv99.
    const auto digits = [&] { return tag[2] >= '0' && tag[2] <= '9' && tag[3] >= '0' && tag[3] <= '9'; };
    return (tag.starts_with("ss") || tag.starts_with("cv")) && digits();
}

// Big-endian reads that fail, rather than reach past the table, on an offset a broken font gives.
class Table {
public:
    explicit Table(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint16_t> U16(std::size_t at) const {
        if (at > bytes_.size() || bytes_.size() - at < 2) return std::nullopt;
        return static_cast<std::uint16_t>(Byte(at) << 8 | Byte(at + 1));
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        const auto high = U16(at);
        const auto low = U16(at + 2);
        if (!high || !low) return std::nullopt;
        return static_cast<std::uint32_t>(*high) << 16 | *low;
    }
    std::string_view Tag(std::size_t at) const {
        if (at > bytes_.size() || bytes_.size() - at < 4) return {};
        return bytes_.substr(at, 4);
    }

private:
    unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::string_view bytes_;
};

// Marks what the substitutions of a table start from, giving up on what it cannot tell or read.
// Every record read spends one step of a budget no real font comes near: offsets may point many
// records at the same data, and a broken or hostile font must not make that endless.
class Marker {
public:
    explicit Marker(std::string_view gsub) : table_(gsub) {}

    std::vector<bool>& Marked() { return marked_; }

    bool MarkLookup(std::size_t lookupList, std::uint16_t index) {
        if (index < done_.size() && done_[index]) return true;
        const auto offset = table_.U16(lookupList + 2 + 2 * std::size_t{index});
        if (!offset || !Spend()) return false;
        const std::size_t lookup = lookupList + *offset;
        const auto type = table_.U16(lookup);
        const auto subtables = table_.U16(lookup + 4);
        if (!type || !subtables) return false;
        for (std::size_t i = 0; i < *subtables; ++i) {
            const auto subtable = table_.U16(lookup + 6 + 2 * i);
            if (!subtable || !MarkSubtable(*type, lookup + *subtable)) return false;
        }
        if (index >= done_.size()) done_.resize(std::size_t{index} + 1);
        done_[index] = true;
        return true;
    }

    const Table& Bytes() const { return table_; }
    bool Spend() { return budget_-- > 0; }

private:
    // Single, multiple, alternate and ligature substitutions all begin with their format and the
    // coverage of the glyph they start from; an extension points on to one. Contextual, chained
    // and unknown types fail.
    bool MarkSubtable(std::uint16_t type, std::size_t at) {
        if (type == 7) {
            const auto realType = table_.U16(at + 2);
            const auto offset = table_.U32(at + 4);
            if (!realType || !offset || *realType == 7) return false;
            return MarkSubtable(*realType, at + *offset);
        }
        if (type < 1 || type > 4) return false;
        const auto coverage = table_.U16(at + 2);
        return coverage && MarkCoverage(at + *coverage);
    }

    bool MarkCoverage(std::size_t at) {
        const auto format = table_.U16(at);
        const auto count = table_.U16(at + 2);
        if (!format || !count || (*format != 1 && *format != 2)) return false;
        for (std::size_t i = 0; i < *count; ++i) {
            if (!Spend()) return false;
            const auto first = table_.U16(*format == 1 ? at + 4 + 2 * i : at + 4 + 6 * i);
            const auto last = *format == 1 ? first : table_.U16(at + 6 + 6 * i);
            if (!first || !last) return false;
            if (*first > *last) continue;
            if (*last >= marked_.size()) marked_.resize(std::size_t{*last} + 1);
            std::fill(marked_.begin() + *first, marked_.begin() + *last + 1, true);
        }
        return true;
    }

    Table table_;
    std::vector<bool> marked_;
    std::vector<bool> done_;  // lookups already marked, by index
    long budget_ = 1 << 16;
};

}  // namespace

std::optional<std::vector<bool>> GlyphsSubstitutionsStartFrom(std::string_view gsub) {
    if (gsub.empty()) return std::vector<bool>();
    Marker marker(gsub);
    const Table& table = marker.Bytes();
    const auto minor = table.U16(2);
    const auto featureList = table.U16(6);
    const auto lookupList = table.U16(8);
    if (!minor || !featureList || !lookupList) return std::nullopt;
    // Version 1.1 may swap a feature's lookups under conditions (font variations).
    if (*minor != 0) {
        const auto variations = table.U32(10);
        if (!variations || *variations != 0) return std::nullopt;
    }
    const auto features = table.U16(*featureList);
    if (!features) return std::nullopt;
    for (std::size_t i = 0; i < *features; ++i) {
        const std::size_t record = *featureList + 2 + 6 * i;
        const std::string_view tag = table.Tag(record);
        const auto offset = table.U16(record + 4);
        if (tag.empty() || !offset || !marker.Spend()) return std::nullopt;
        if (AppliedOnlyWhenAsked(tag)) continue;
        const std::size_t feature = *featureList + *offset;
        const auto lookups = table.U16(feature + 2);
        if (!lookups) return std::nullopt;
        for (std::size_t k = 0; k < *lookups; ++k) {
            const auto index = table.U16(feature + 4 + 2 * k);
            if (!index || !marker.Spend() || !marker.MarkLookup(*lookupList, *index)) return std::nullopt;
        }
    }
    return std::move(marker.Marked());
}

}  // namespace orvane
