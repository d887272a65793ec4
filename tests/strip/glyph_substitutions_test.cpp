// Which glyphs a substitution table may replace, read from small tables built here.
#include "strip/glyph_substitutions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {
namespace {

// One feature with one lookup of one subtable, whose coverage lists glyphs (format 1) or, with
// `range`, the glyphs from the first to the last listed (format 2).
struct Feature {
    const char* tag;
    std::uint16_t lookupType;
    std::vector<std::uint16_t> coverage;
    bool range = false;
    bool extension = false;  // wrapped in an extension lookup (type 7)
};

void Put16(std::string& bytes, std::size_t value) {
    bytes += static_cast<char>(value >> 8 & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
}

std::string Subtable(const Feature& feature) {
    std::string coverage;
    Put16(coverage, feature.range ? 2 : 1);
    if (feature.range) {
        Put16(coverage, 1);
        Put16(coverage, feature.coverage.front());
        Put16(coverage, feature.coverage.back());
        Put16(coverage, 0);
    } else {
        Put16(coverage, feature.coverage.size());
        for (const std::uint16_t glyph : feature.coverage) Put16(coverage, glyph);
    }
    std::string subtable;
    Put16(subtable, 1);  // format
    Put16(subtable, 6);  // the coverage, right after this header
    Put16(subtable, 0);  // what the subtable holds beside it, not read
    return subtable + coverage;
}

std::string Gsub(const std::vector<Feature>& features) {
    std::string featureList;
    Put16(featureList, features.size());
    std::string featureTables;
    for (std::size_t i = 0; i < features.size(); ++i) {
        featureList += features[i].tag;
        Put16(featureList, 2 + 6 * features.size() + featureTables.size());
        Put16(featureTables, 0);
        Put16(featureTables, 1);
        Put16(featureTables, i);
    }
    featureList += featureTables;

    std::string lookupList;
    Put16(lookupList, features.size());
    std::string lookups;
    for (const Feature& feature : features) {
        Put16(lookupList, 2 + 2 * features.size() + lookups.size());
        Put16(lookups, feature.extension ? 7 : feature.lookupType);
        Put16(lookups, 0);
        Put16(lookups, 1);
        Put16(lookups, 8);  // the subtable, right after this header
        if (feature.extension) {
            Put16(lookups, 1);
            Put16(lookups, feature.lookupType);
            Put16(lookups, 0);
            Put16(lookups, 8);  // 32-bit offset from the extension subtable
        }
        lookups += Subtable(feature);
    }
    lookupList += lookups;

    std::string table;
    Put16(table, 1);
    Put16(table, 0);
    Put16(table, 10);                       // an empty script list
    Put16(table, 12);                       // the feature list after it
    Put16(table, 12 + featureList.size());  // the lookup list after that
    Put16(table, 0);
    return table + featureList + lookupList;
}

std::vector<int> Marked(const std::optional<std::vector<bool>>& marked) {
    std::vector<int> glyphs;
    for (std::size_t glyph = 0; glyph < marked->size(); ++glyph) {
        if ((*marked)[glyph]) glyphs.push_back(static_cast<int>(glyph));
    }
    return glyphs;
}

TEST(GlyphSubstitutionsTest, MarksWhatTheAppliedFeaturesStartFrom) {
    const struct {
        const char* what;
        std::vector<Feature> features;
        std::vector<int> marked;
    } cases[] = {
        {"no features", {}, {}},
        {"a ligature", {{"ccmp", 4, {9, 5}}}, {5, 9}},
        {"a range", {{"liga", 1, {3, 6}, true}}, {3, 4, 5, 6}},
        {"vertical forms and widths only when asked", {{"vert", 1, {7}}, {"fwid", 1, {8}}, {"ss03", 1, {2}}}, {}},
        {"beside one applied", {{"vert", 1, {7}}, {"locl", 2, {4}}}, {4}},
        {"in an extension", {{"calt", 3, {12}, false, true}}, {12}},
    };
    for (const auto& c : cases) {
        const auto marked = GlyphsSubstitutionsStartFrom(Gsub(c.features));
        ASSERT_TRUE(marked.has_value()) << c.what;
        EXPECT_EQ(Marked(marked), c.marked) << c.what;
    }
}

TEST(GlyphSubstitutionsTest, AFontWithoutTheTableMarksNothing) {
    const auto marked = GlyphsSubstitutionsStartFrom("");
    ASSERT_TRUE(marked.has_value());
    EXPECT_TRUE(Marked(marked).empty());
}

TEST(GlyphSubstitutionsTest, RulesOnTheGlyphsAroundOrUnreadableTablesMarkAll) {
    const std::string table = Gsub({{"ccmp", 4, {9, 5}}});
    EXPECT_FALSE(GlyphsSubstitutionsStartFrom(Gsub({{"liga", 6, {1}}})).has_value()) << "chained";
    EXPECT_FALSE(GlyphsSubstitutionsStartFrom(Gsub({{"liga", 5, {1}}})).has_value()) << "contextual";
    EXPECT_FALSE(GlyphsSubstitutionsStartFrom(Gsub({{"liga", 6, {1}, false, true}})).has_value()) << "in an extension";
    for (std::size_t length = 1; length < table.size(); ++length) {
        EXPECT_FALSE(GlyphsSubstitutionsStartFrom(table.substr(0, length)).has_value()) << length;
    }
    std::string variations = table;
    variations[3] = 1;  // version 1.1 with feature variations
    variations.insert(10, std::string("\0\0\0\x20", 4));
    EXPECT_FALSE(GlyphsSubstitutionsStartFrom(variations).has_value());
}

}  // namespace
}  // namespace orvane
