#include "settings/settings_line.h"

#include <utility>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/twips.h"

namespace orvane {

// Commas separate fields, and so does a line end (CR LF, LF or CR); a line end right after another
// one or at the start adds no field, so blank lines carry none.
std::optional<SettingsFields> SplitFields(std::string_view head, bool whole) {
    SettingsFields fields;
    std::size_t count = 0;
    std::string field;
    bool openedByComma = false;
    const auto take = [&] {
        fields[count++] = std::move(field);
        field.clear();
    };
    for (const char c : head) {
        if (c == ',') {
            take();
            openedByComma = true;
        } else if (c == '\r' || c == '\n') {
            if (!field.empty() || openedByComma) take();
            openedByComma = false;
        } else {
            field += c;
            continue;
        }
        if (count == kSettingsFieldCount) return fields;
    }
    if (whole && (!field.empty() || openedByComma)) take();
    if (count < kSettingsFieldCount) return std::nullopt;
    return fields;
}

LoadResult Apply(const SettingsFields& field, StripState& state) {
    try {
        state.background.red = LooseValue::Text(field[0]);
        state.background.green = LooseValue::Text(field[1]);
        state.background.blue = ToInt16(field[2]);
        state.shownColour = BackgroundColour(state.background);
        state.infoMode = ToInt16(field[3]);
        state.place.top = TwipsToPixels(ToSingle(field[4]));
        state.place.left = TwipsToPixels(ToSingle(field[5]));
        state.cpuMode = ToInt16(field[6]);
        if (const std::int16_t alpha = ToInt16(field[7]); alpha != 0) {
            // The state keeps even an alpha the window cannot take; it stays opaque then.
            state.options.alpha = alpha;
            if (alpha < 0 || alpha > 255) return LoadResult::kBadField;
        }
        state.options.shadows = ToInt16(field[8]);
        state.options.miniSize = ToInt16(field[9]);
        state.width = WidthFor(state.options.miniSize);
        state.options.topMost = ToInt16(field[10]);
    } catch (const ConversionError&) {
        return LoadResult::kBadField;
    }
    return LoadResult::kApplied;
}

std::string SettingsLine(const StripState& state) {
    std::string line;
    if (state.shownColour == Rgb(0, 0, 0)) {
        line = "0,0,0";
    } else if (state.shownColour == Rgb(128, 128, 255)) {
        line = "128,128,255";
    } else if (state.background.red.IsUnset() && state.background.green.IsUnset()) {
        // No file gave the strip its colour: it shows the design's navy, or a colour set since.
        line = NumText(state.shownColour & 0xFF) + "," + NumText((state.shownColour >> 8) & 0xFF) + "," +
               NumText((state.shownColour >> 16) & 0xFF);
    } else {
        const Background& background = state.background;
        const LooseValue red = background.red.HoldsNumber() ? background.red : LooseValue::Number(0);
        const LooseValue green = background.green.HoldsNumber() ? background.green : LooseValue::Number(128);
        line = red.AsText() + "," + green.AsText() + "," + NumText(background.blue);
    }
    const StripOptions& options = state.options;
    for (const std::string& value :
         {NumText(state.infoMode), NumText(PixelsToTwips(state.place.top)), NumText(PixelsToTwips(state.place.left)),
          NumText(state.cpuMode), NumText(options.alpha), NumText(options.shadows), NumText(options.miniSize),
          NumText(options.topMost)}) {
        line += "," + value;
    }
    return line + "\r\n";
}

}  // namespace orvane
