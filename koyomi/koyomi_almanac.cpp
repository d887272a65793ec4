/*
 * Finds what falls on a civil day by looking its date up in the almanac of its year. The lookups
 * share the one almanac that AlmanacOf holds, so walking days in order builds each year once,
 * while alternating between two years rebuilds at every change. Moments are turned into a local
 * date and minute separately, without the almanac.
 */
#include "koyomi/koyomi_almanac.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "koyomi/koyomi_arguments.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr int kMinutesPerDay = 1440;

// The terms come first because the rest derives from them: the holidays take the days of the terms
// at 0 and 180 degrees, the seasonal days the whole list.
YearAlmanac AlmanacFor(int year) {
    YearAlmanac almanac{year, SolarTermDaysOfYear(year), {}, {}};
    almanac.holidays = NationalHolidaysOfYear(year, DayOfTermAt(almanac.terms, 0), DayOfTermAt(almanac.terms, 180));
    almanac.seasonalDays = SeasonalDaysOfYear(almanac.terms);
    return almanac;
}

}  // namespace

// The reference is to the single kept almanac, so a call for another year replaces what an earlier
// reference shows.
const YearAlmanac& AlmanacOf(int year) {
    // The outputs walk the days in order, so the last year asked for is the one asked again.
    static std::optional<YearAlmanac> kept;
    if (!kept || kept->year != year) {
        kept = AlmanacFor(year);
    }
    return *kept;
}

std::optional<SolarTermDay> SolarTermDayOf(const KoyomiDay& day) {
    const std::vector<SolarTermDay>& terms = AlmanacOf(static_cast<int>(day.date.year())).terms;
    const auto found =
        std::find_if(terms.begin(), terms.end(), [&](const SolarTermDay& term) { return term.date == day.date; });
    if (found == terms.end()) {
        return std::nullopt;
    }
    return *found;
}

// The cheap lookup by day comes first, so a day without a term costs no search for a moment.
std::optional<SolarTerm> SolarTermOf(const KoyomiDay& day) {
    const std::optional<SolarTermDay> term = SolarTermDayOf(day);
    if (!term) {
        return std::nullopt;
    }
    return SolarTermOfYear(static_cast<int>(day.date.year()), term->longitude);
}

std::optional<std::string_view> HolidayOf(const KoyomiDay& day) {
    const std::vector<NationalHoliday>& holidays = AlmanacOf(static_cast<int>(day.date.year())).holidays;
    const auto found = std::find_if(holidays.begin(), holidays.end(),
                                    [&](const NationalHoliday& holiday) { return holiday.date == day.date; });
    if (found == holidays.end()) {
        return std::nullopt;
    }
    return found->name;
}

std::vector<std::string_view> SeasonalDaysOf(const KoyomiDay& day) {
    std::vector<std::string_view> names;
    for (const SeasonalDay& seasonal : AlmanacOf(static_cast<int>(day.date.year())).seasonalDays) {
        if (seasonal.date == day.date) {
            names.push_back(seasonal.name);
        }
    }
    return names;
}

LocalMinute LocalMinuteOf(double moment) {
    const double wholeDay = Floor(moment);
    // At 23:59:40 the product is about 1439.67, which rounds to 1440; the cap makes it 1439, shown
    // as 23:59 instead of 24:00.
    const int minutes =
        std::min(static_cast<int>(std::lround((moment - wholeDay) * kMinutesPerDay)), kMinutesPerDay - 1);
    return {LocalDayOf(moment), minutes / 60, minutes % 60};
}

std::string LocalMinuteText(double moment) {
    const LocalMinute local = LocalMinuteOf(moment);
    char time[16];  // "HH:MM", with room for any two ints so no text can be cut
    std::snprintf(time, sizeof time, "%02d:%02d", local.hour, local.minute);
    return IsoDateText(local.date) + " " + time;
}

}  // namespace orvane
