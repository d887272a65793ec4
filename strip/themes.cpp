#include "strip/themes.h"

#include <limits>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "strip/random_colour.h"

namespace orvane {
namespace {

// Grey levels of the fixed sets; the lavender sets have a blue of 255.
constexpr std::array<std::int32_t, kGradientLineCount> kBlack = {110, 60, 60, 40, 40, 20, 20};
constexpr std::array<std::int32_t, kGradientLineCount> kLavenderAtStartUp = {188, 148, 148, 138, 138, 128, 128};
constexpr std::array<std::int32_t, kGradientLineCount> kLavenderInCycle = {188, 158, 158, 138, 138, 128, 128};
constexpr std::array<std::int32_t, kGradientLineCount> kOffsets = {50, 40, 40, 30, 30, 10, 10};

// ColorB is a 16-bit integer, so its sum with the offset must stay one.
std::int16_t AddToInt16(std::int16_t value, std::int32_t offset) {
    const std::int32_t sum = value + offset;
    if (sum > std::numeric_limits<std::int16_t>::max()) throw ConversionError("blue component overflow");
    return static_cast<std::int16_t>(sum);
}

}  // namespace

std::int32_t BackgroundColour(const StripRecord& record) {
    return Rgb(ToInt16(record.ColorR), ToInt16(record.ColorG), record.ColorB);
}

std::int32_t LineColour(LineSet set, int line, const StripRecord& record) {
    switch (set) {
        case LineSet::Black:
            return Rgb(kBlack[line], kBlack[line], kBlack[line]);
        case LineSet::LavenderAtStartUp:
            return Rgb(kLavenderAtStartUp[line], kLavenderAtStartUp[line], 255);
        case LineSet::LavenderInCycle:
            return Rgb(kLavenderInCycle[line], kLavenderInCycle[line], 255);
        case LineSet::Offset:
            break;
    }
    const std::int32_t offset = kOffsets[line];
    return Rgb(ToInt16(record.ColorR.AsNumber() + offset), ToInt16(record.ColorG.AsNumber() + offset),
               AddToInt16(record.ColorB, offset));
}

LineSet StartUpLineSet(const StripRecord& record) {
    const std::int32_t background = BackgroundColour(record);
    if (background == Rgb(0, 0, 0)) return LineSet::Black;
    if (background == Rgb(128, 128, 255)) return LineSet::LavenderAtStartUp;
    return LineSet::Offset;
}

Theme NextTheme(StripRecord& record, RandomSource& random) {
    if (record.ThemeClicks == 10) {
        ++record.ThemeClicks;
        return {Rgb(0, 0, 0), LineSet::Black};
    }
    if (record.ThemeClicks == 20) {
        record.ThemeClicks = 0;
        return {Rgb(128, 128, 255), LineSet::LavenderInCycle};
    }
    record.ColorR = LooseValue::Number(RandomComponent(random));
    record.ColorG = LooseValue::Number(RandomComponent(random));
    record.ColorB = static_cast<std::int16_t>(RandomComponent(random));
    ++record.ThemeClicks;
    return {BackgroundColour(record), LineSet::Offset};
}

}  // namespace orvane
