/*
 * Works out what the clock panel shows at one tick: its text, the bar's right end, the next period
 * and, at times, a new bar colour. TickClockPanel tries CPU mode first, so that mode silences the
 * chime, and fills the frame from the small functions below it. The face drawn at the end of a
 * tick stays in state.faceIndex, where a later chime finds it.
 */
#include "strip/clock_panel.h"

#include <cstdio>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "strip/kaomoji.h"
#include "strip/random_colour.h"
#include "texts/calendar_texts.h"

namespace orvane {

ClockTick TickClockPanel(StripState& state, const Clock& clock, CpuLoad& cpu, RandomSource& random,
                         const DisplayLocale& locale) {
    ClockTick tick{{}, std::nullopt, 1000};
    if (state.cpuMode != 0) {
        tick.intervalMs = 250;
        const std::int32_t percent = cpu.CpuLoadPercent();
        tick.panel = {CpuUsageText(percent), CpuBarEnd(percent)};
    } else if (MinuteOf(TimeOfDay(clock)) == 0) {
        // The hourly chime holds the whole first minute, with the same face and no re-roll.
        tick.panel = {ChimeText(TimeOfDay(clock), FaceText(state.faceIndex), locale),
                      SecondsBarEnd(SecondOf(TimeOfDay(clock)))};
        // Leaving here also skips the colour draw, so second 0 of an hour keeps the old bar
        // colour.
        return tick;
    } else {
        tick.panel.text = state.options.miniSize != 0 ? MiniClockLine(Now(clock), state.freeBytes, locale)
                                                      : DateLineText(clock, locale);
        tick.panel.barEnd = SecondsBarEnd(SecondOf(TimeOfDay(clock)));
        if (SecondOf(TimeOfDay(clock)) == 0) tick.barColour = NewBarColour(random);
    }
    state.faceIndex = RerollFace(random);
    return tick;
}

int MinuteOf(double timeOfDay) { return ToCivil(timeOfDay).minute; }

int SecondOf(double timeOfDay) { return ToCivil(timeOfDay).second; }

std::string ChimeText(double timeOfDay, std::string_view face, const DisplayLocale& locale) {
    return FormatDate(timeOfDay, "hh", locale) + "時になりました" + std::string(face);
}

std::string DateLineText(const Clock& clock, const DisplayLocale& locale) {
    std::string text = "Date  " + FormatDate(Today(clock), "yyyy/mm/dd dddd", locale);
    return text + " " + TimeText(TimeOfDay(clock), locale);
}

// Writing 2760.0 keeps the division fractional: second 30 gives about 1455.48, where a
// whole-number step of 44 would give 1440.
float SecondsBarEnd(int second) { return static_cast<float>(120 + second * (2760.0 / 62)); }

std::int32_t NewBarColour(RandomSource& random) {
    // Separate statements fix the order of the draws, which C++ leaves open for function
    // arguments.
    const double red = RandomComponent(random);
    const double green = RandomComponent(random);
    const double blue = RandomComponent(random);
    return Rgb(ToInt16(red), ToInt16(green), ToInt16(blue));
}

std::string CpuUsageText(std::int32_t percent) {
    char digits[16];
    // Pads to at least three digits; 16 bytes hold any 32-bit value with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(percent));
    return std::string("CPU使用率  ") + digits + "  %";
}

float CpuBarEnd(std::int32_t percent) { return static_cast<float>(percent * 30 + 120); }

}  // namespace orvane
