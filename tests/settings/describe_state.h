// The strip's state in one line, field by field in the settings file's order, for tests to compare.
#pragma once

#include <string>

#include "runtime/number_text.h"
#include "runtime/twips.h"
#include "settings/strip_state.h"

namespace orvane::testing {

// Joins labelled fields into one string, so a failed comparison shows which field differs; top and
// left go from pixels to twips, 534 giving 8010.
inline std::string Describe(const StripState& state) {
    // Split below lowest byte first: 6015013 gives 37,200,91. The last shift has no mask, so bits
    // above the 24th would show in the third number.
    const std::int32_t shown = state.shownColour;
    const StripOptions& options = state.options;
    // Indexed by the number behind state.width, so the order must follow its values 0 to 2.
    const char* const widths[] = {"design", "normal", "mini"};
    return "R=" + state.background.red.AsText() + " G=" + state.background.green.AsText() +
           " B=" + NumText(state.background.blue) + " paint=" + NumText(shown & 255) + "," +
           NumText((shown >> 8) & 255) + "," + NumText(shown >> 16) + " info=" + NumText(state.infoMode) +
           " top=" + NumText(PixelsToTwips(state.place.top)) + " left=" + NumText(PixelsToTwips(state.place.left)) +
           " cpu=" + NumText(state.cpuMode) + " alpha=" + NumText(options.alpha) +
           " shadows=" + NumText(options.shadows) + " mini=" + NumText(options.miniSize) +
           " topmost=" + NumText(options.topMost) + " width=" + widths[static_cast<int>(state.width)];
}

}  // namespace orvane::testing
