// What a civil day holds beside its lunisolar date: the solar term that falls on it. The terms
// are found once for a whole civil year and kept while the outputs ask for its days, so a walk
// over centuries searches each term once, and every output shows the same moment for it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/solar_terms.h"
#include "koyomi/koyomi_day.h"

namespace orvane {

// The 24 solar terms of the civil year, in order, from 小寒 to 冬至.
const std::vector<SolarTerm>& SolarTermsOf(int year);

// The solar term that falls on the day, if any.
std::optional<SolarTerm> SolarTermOf(const KoyomiDay& day);

// The local civil day and the time of day of a moment, to the nearest minute but never carried
// past midnight, so that the day shown is always the day on which the moment falls.
struct LocalMinute {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
};
LocalMinute LocalMinuteOf(double moment);

// "2027-06-21 23:10".
std::string LocalMinuteText(double moment);

}  // namespace orvane
