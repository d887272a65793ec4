#include "engine/solar_terms.h"

#include <array>
#include <cstdint>

#include "engine/calendar_arithmetic.h"
#include "engine/solar_term_search.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr std::int16_t kTermStep = 15;

// Days from a term to a moment that lies past the next term and before the one after it: two
// terms are 14.7 (near perihelion) to 15.8 days apart, so this lands over a day away from both.
constexpr double kIntoNextInterval = 17;

constexpr std::array<std::string_view, 24> kNames = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄",
};

}  // namespace

SolarTerm SolarTermAtOrBefore(double moment) {
    const SolarTermSearch search = PrevSolarTerm(moment, kTermStep);
    return {search.moment, static_cast<int>(search.solarTermLongitude)};
}

SolarTerm NextSolarTerm(const SolarTerm& term) {
    return SolarTermAtOrBefore(term.moment + kIntoNextInterval);
}

std::optional<SolarTerm> SolarTermOnDay(double day) {
    // The last crossing before the next midnight; a term at that midnight belongs to the next day.
    const SolarTerm term = SolarTermAtOrBefore(day + 1);
    if (Floor(term.moment) != day) {
        return std::nullopt;
    }
    return term;
}

std::vector<SolarTerm> SolarTermsOfYear(int year) {
    const double first = JulianDay(static_cast<std::int16_t>(year), 1, 1, 0, 0, 0);
    const double next = JulianDay(static_cast<std::int16_t>(year + 1), 1, 1, 0, 0, 0);
    std::vector<SolarTerm> terms;
    SolarTerm term = SolarTermAtOrBefore(first);
    if (Floor(term.moment) < first) {
        term = NextSolarTerm(term);
    }
    for (; Floor(term.moment) < next; term = NextSolarTerm(term)) {
        terms.push_back(term);
    }
    return terms;
}

std::string_view SolarTermName(int longitude) {
    return kNames[static_cast<std::size_t>(longitude / kTermStep) % kNames.size()];
}

}  // namespace orvane
