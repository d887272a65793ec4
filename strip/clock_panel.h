// The clock panel: the date and time, the hourly chime, the compact line of mini size or the
// processor load, with the seconds bar (or the load bar) under it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "probes/cpu_load.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "runtime/random.h"
#include "settings/strip_state.h"
#include "strip/strip_frame.h"

namespace orvane {

struct ClockTick {
    PanelFrame panel;
    std::optional<std::int32_t> barColour;  // a minute start: both bars take this new colour
    int intervalMs;                         // the clock's tick period from this tick on
};

// One tick. In CPU mode the load is read (then only) and shown at 250 ms; otherwise, at 1000 ms,
// the chime holds the first minute of every hour, mini size shows the compact line with the free
// memory state.freeBytes holds, and the date line shows the rest of the time. Every tick but the
// chime's re-rolls the face; the clock is read afresh for each value.
ClockTick TickClockPanel(StripState& state, const Clock& clock, CpuLoad& cpu, RandomSource& random,
                         const DisplayLocale& locale);

// The minute and the second of a time of day.
int MinuteOf(double timeOfDay);
int SecondOf(double timeOfDay);

// "09時になりました" followed by the face text.
std::string ChimeText(double timeOfDay, std::string_view face, const DisplayLocale& locale);

// "Date  2009/06/17 水曜日 17:05:30": the clock is read for the date and again for the time.
std::string DateLineText(const Clock& clock, const DisplayLocale& locale);

// The seconds bar's right end in twips: 120 + s x (2760 / 62) in double precision, kept as a single.
// No length at second 0; about 2746.45 at second 59.
float SecondsBarEnd(int second);

// Draws red, green and blue, in that order, each 1 to 255, and packs them.
std::int32_t NewBarColour(RandomSource& random);

// "CPU使用率  007  %" for a reading of 7. Four times a second in CPU mode: the three digits are
// written directly, 0-9 as the locale-aware format writes them in every locale.
std::string CpuUsageText(std::int32_t percent);
// The right end of the clock bar, in twips, in CPU mode: no length at 0 %, 3120 at 100 %.
float CpuBarEnd(std::int32_t percent);

}  // namespace orvane
