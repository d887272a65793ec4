/*
 * Makes one frame of the info panel and works out the step to its next mode. TickInfoPanel reads
 * the memory once, and that reading feeds the state, the bar and the free-memory text, while
 * ModeText picks the text for state.infoMode. NextInfoMode only returns the new mode and period;
 * storing them is left to its caller.
 */
#include "strip/info_panel.h"

#include "runtime/conversions.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "runtime/number_text.h"
#include "texts/calendar_texts.h"
#include "texts/moon_age_texts.h"

namespace orvane {
namespace {

std::string ModeText(const StripState& state, const Clock& clock, const DisplayLocale& locale) {
    switch (state.infoMode) {
        case 0: return FreeMemoryText(state.freeBytes);
        case 1: return MoonAgeSimpleCaption(Now(clock));
        case 2: return MoonAgeMeanCaption(Now(clock), locale);
        case 3: return OldCalendarText(Now(clock), locale);
        case 4: return OldCalendarMoonText(Now(clock), locale);
        // Mode 5 and any stray value land here, in step with NextInfoMode, which sends both back
        // to 0.
        default: return LastTimeText(clock, locale);
    }
}

}  // namespace

PanelFrame TickInfoPanel(StripState& state, const Clock& clock, MemoryProbe& memory, const DisplayLocale& locale) {
    const MemoryFigures figures = memory.Read();
    // Must come before ModeText, which prints state.freeBytes in mode 0; otherwise that text would
    // lag one tick behind the bar.
    state.freeBytes = figures.availableBytes;
    return {ModeText(state, clock, locale), MemoryBarEnd(figures.loadPercent)};
}

InfoModeStep NextInfoMode(std::int16_t infoMode) {
    if (infoMode >= 0 && infoMode <= 4) return {static_cast<std::int16_t>(infoMode + 1), 1000};
    return {0, 250};
}

std::string FreeMemoryText(std::int64_t availableBytes) {
    // Rounded down, not to the nearest: 123456789 bytes are about 117.74 and show as 117.
    const double mebibytes = Floor(static_cast<double>(availableBytes) / 1024.0 / 1024.0);
    return "Free Memory ：" + StrText(availableBytes) + " Byte(約" + StrText(mebibytes) + "MB)";
}

std::string LastTimeText(const Clock& clock, const DisplayLocale& locale) {
    const CivilDateTime local = ToCivil(TimeOfDay(clock));
    // A second of 60 carries into the minute: at 10:20:00 the time left is 13:40:00.
    const double left = TimeFromParts(23 - local.hour, 59 - local.minute, 60 - local.second);
    const CivilDateTime now = UtcNow(clock);
    // Only the time left follows the locale's separators; the UTC part keeps plain ones.
    return "LastTime " + FormatDate(left, "hh:mm:ss", locale) + " GMT " + FormatNumber(now.year, "0000", locale) + "/" +
           FormatNumber(now.month, "00", locale) + "/" + FormatNumber(now.day, "00", locale) + " " +
           FormatNumber(now.hour, "00", locale) + ":" + FormatNumber(now.minute, "00", locale) + ":" +
           FormatNumber(now.second, "00", locale);
}

// A load of 0 gives 3600 twips, 50 gives 5200 and 100 gives 6800.
float MemoryBarEnd(std::int64_t memoryLoad) { return static_cast<float>(32 * memoryLoad + 3600); }

}  // namespace orvane
