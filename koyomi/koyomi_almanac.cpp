#include "koyomi/koyomi_almanac.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "koyomi/koyomi_arguments.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr int kMinutesPerDay = 1440;

struct YearTerms {
    int year = 0;
    std::vector<SolarTerm> terms;
};

}  // namespace

const std::vector<SolarTerm>& SolarTermsOf(int year) {
    // The outputs walk the days in order, so the last year asked for is the one asked again.
    static std::optional<YearTerms> kept;
    if (!kept || kept->year != year) {
        kept = YearTerms{year, SolarTermsOfYear(year)};
    }
    return kept->terms;
}

std::optional<SolarTerm> SolarTermOf(const KoyomiDay& day) {
    const std::vector<SolarTerm>& terms = SolarTermsOf(static_cast<int>(day.date.year()));
    const auto found = std::find_if(terms.begin(), terms.end(),
                                    [&](const SolarTerm& term) { return LocalDayOf(term.moment) == day.date; });
    if (found == terms.end()) {
        return std::nullopt;
    }
    return *found;
}

LocalMinute LocalMinuteOf(double moment) {
    const double wholeDay = Floor(moment);
    const int minutes = std::min(static_cast<int>(std::lround((moment - wholeDay) * kMinutesPerDay)), kMinutesPerDay - 1);
    return {LocalDayOf(moment), minutes / 60, minutes % 60};
}

std::string LocalMinuteText(double moment) {
    const LocalMinute local = LocalMinuteOf(moment);
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", local.hour, local.minute);
    return IsoDateText(local.date) + " " + time;
}

}  // namespace orvane
