#include "settings/settings_line.h"

#include <utility>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"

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

LoadResult ApplyFields(const SettingsFields& field, SettingsValues& values, SettingsTarget& strip) {
    try {
        const LooseValue red = LooseValue::Text(field[0]);
        const LooseValue green = LooseValue::Text(field[1]);
        strip.SetColorR(red);
        strip.SetColorG(green);
        const std::int16_t blue = ToInt16(field[2]);
        strip.SetColorB(blue);
        strip.PaintPicture(Rgb(ToInt16(red), ToInt16(green), blue));
        strip.SetInfoMode(ToInt16(field[3]));
        strip.SetStripTop(ToSingle(field[4]));
        strip.SetStripLeft(ToSingle(field[5]));
        strip.SetCpuMode(ToInt16(field[6]));
        if (const std::int16_t alpha = ToInt16(field[7]); alpha != 0) {
            // gAlpha keeps even an alpha the window refuses (outside 0..255, a ConversionError).
            values.gAlpha = alpha;
            strip.ApplyAlpha(alpha);
        }
        values.gShadow = ToInt16(field[8]);
        strip.ApplyShadows(values.gShadow);
        values.gMiniSize = ToInt16(field[9]);
        strip.ApplyMiniSize(values.gMiniSize);
        values.gTopMost = ToInt16(field[10]);
        strip.ApplyTopMost(values.gTopMost);
    } catch (const ConversionError&) {
        return LoadResult::BadField;
    }
    return LoadResult::Applied;
}

std::string SettingsLine(const SettingsSnapshot& strip, const SettingsValues& values) {
    std::string line;
    if (strip.shownColour == Rgb(0, 0, 0)) {
        line = "0,0,0";
    } else if (strip.shownColour == Rgb(128, 128, 255)) {
        line = "128,128,255";
    } else {
        const LooseValue red = strip.colorR.HoldsNumber() ? strip.colorR : LooseValue::Number(0);
        const LooseValue green = strip.colorG.HoldsNumber() ? strip.colorG : LooseValue::Number(128);
        line = red.AsText() + "," + green.AsText() + "," + NumText(strip.colorB);
    }
    for (const std::string& value :
         {NumText(strip.infoMode), NumText(strip.top), NumText(strip.left), NumText(strip.cpuMode),
          NumText(values.gAlpha), NumText(values.gShadow), NumText(values.gMiniSize), NumText(values.gTopMost)}) {
        line += "," + value;
    }
    return line + "\r\n";
}

}  // namespace orvane
