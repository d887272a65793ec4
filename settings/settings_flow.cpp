#include "settings/settings_flow.h"

#include <cstdint>

#include "runtime/conversions.h"

namespace orvane {
namespace {

// A place read from a hand-edited file can lie beyond the Int32 range; the dialog then keeps the last one.
std::int32_t PlaceOrKeep(float twips, std::int32_t kept) {
    try {
        return ToInt32(static_cast<double>(twips));
    } catch (const ConversionError&) {
        return kept;
    }
}

}  // namespace

void RunSettingsFlow(SettingsValues& values, SettingsTarget& strip) {
    strip.ApplyTopMost(0);  // the dialog must come up above the strip
    values.gStripLeft = PlaceOrKeep(strip.StripLeft(), values.gStripLeft);
    values.gStripTop = PlaceOrKeep(strip.StripTop(), values.gStripTop);

    strip.ShowSettingsDialog();

    // The dialog stores only 0 or 60..255; anything else came from a hand-edited file and leaves the
    // strip opaque rather than failing.
    if (values.gAlpha >= 1 && values.gAlpha <= 255) {
        strip.ApplyAlpha(values.gAlpha);
    } else {
        strip.ClearWindowAlpha();
    }
    strip.ApplyShadows(values.gShadow);
    strip.ApplyTopMost(values.gTopMost);
}

}  // namespace orvane
