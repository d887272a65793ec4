/*
 * Derives the strip's painted colour and width from stored settings.
 */
#include "settings/strip_state.h"

#include "runtime/colour.h"

namespace orvane {

std::int32_t BackgroundColour(const Background& background) {
    return Rgb(ToInt16(background.red), ToInt16(background.green), background.blue);
}

// Only 1 is mini; a grayed 2 gives kNormal.
StripWidth WidthFor(std::int16_t miniSize) { return miniSize == 1 ? StripWidth::kMini : StripWidth::kNormal; }

}  // namespace orvane
