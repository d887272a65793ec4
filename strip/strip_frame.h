// What the strip shows: the panels' texts and bars, the background with its gradient, the shadows
// and the width. The panels and the themes fill it in; the strip window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/strip_state.h"
#include "strip/strip_design.h"

namespace orvane {

struct PanelFrame {
    std::string text;
    // The bar's right end in twips, where its rounding rules are stated; the shadow bar's with it.
    // Nothing until the panel's first tick: both bars end where they were designed to.
    std::optional<float> barEnd;
};

// A packed colour from the design table.
constexpr std::int32_t Packed(DesignColour colour) { return colour.red + 256 * colour.green + 65536 * colour.blue; }

using GradientColours = std::array<std::int32_t, kGradientLines.size()>;

constexpr GradientColours DesignGradient() {
    GradientColours colours{};
    for (std::size_t i = 0; i < kGradientLines.size(); ++i) {
        colours[i] = Packed(kLines[static_cast<int>(kGradientLines[i])].colour);
    }
    return colours;
}

struct StripFrame {
    PanelFrame clock{kClockCaption, std::nullopt};
    PanelFrame info{kInfoCaption, std::nullopt};
    // Both bars' colour; their shadows stay black.
    std::int32_t clockBarColour = Packed(kLines[static_cast<int>(LineId::kClockBar)].colour);
    std::int32_t infoBarColour = Packed(kLines[static_cast<int>(LineId::kInfoBar)].colour);
    std::int32_t background = Packed(kPictureBackground);
    // The gradient lines in the order of kGradientLines.
    GradientColours gradient = DesignGradient();
    bool shadows = true;
    StripWidth width = StripWidth::kDesign;
};

}  // namespace orvane
