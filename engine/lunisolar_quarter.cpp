#include "engine/lunisolar_quarter.h"

#include "engine/solar_term_search.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr std::int16_t kQuarterStep = 90;

// The solstice or equinox a day's conversion anchors on, judged as its first search judges it.
double AnchorOf(double day) { return SolarTermLongitudeAt(day, kQuarterStep); }

// The first whole days from `day` on that anchor on `anchor`, and that anchor otherwise. Started
// from the day of a crossing that a search found within about a second, each takes a step or two.
double FirstDayOn(double day, double anchor) {
    while (AnchorOf(day) != anchor) {
        day += 1;
    }
    return day;
}

double FirstDayPast(double day, double anchor) {
    while (AnchorOf(day) == anchor) {
        day += 1;
    }
    return day;
}

}  // namespace

LunisolarQuarter QuarterOf(double day) {
    const SolarTermSearch anchor = PrevSolarTerm(day, kQuarterStep);
    const double first = FirstDayOn(Floor(anchor.moment), anchor.solarTermLongitude);
    LunisolarQuarter quarter;
    quarter.tables = BuildTables(first);
    quarter.firstDay = first;
    // Term 3 is the next solstice or equinox, where the next quarter begins.
    quarter.lastDay = FirstDayPast(Floor(quarter.tables.terms.term[3]), anchor.solarTermLongitude) - 1;
    return quarter;
}

bool QuarterHolds(const LunisolarQuarter& quarter, double day) {
    return quarter.firstDay <= day && day <= quarter.lastDay;
}

}  // namespace orvane
