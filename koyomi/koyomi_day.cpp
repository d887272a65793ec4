#include "koyomi/koyomi_day.h"

#include "engine/lunisolar_months.h"
#include "engine/lunisolar_quarter.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

// The days of a walk converted with what their quarter and their solstice year hold, each found
// once: the short series' tables of the quarter, and the months of the solstice year.
class Walk {
public:
    LunisolarResult DateOf(std::chrono::year_month_day date) {
        const std::chrono::sys_days day{date};
        if (!quarter_ || !QuarterHolds(*quarter_, MomentOfDay(date))) {
            quarter_ = QuarterOf(MomentOfDay(date));
        }
        if (!solsticeYear_ || !SolsticeYearHolds(*solsticeYear_, day)) {
            solsticeYear_ = SolsticeYearHolding(day);
        }
        return LunisolarDateFrom(quarter_->tables, *solsticeYear_, date);
    }

private:
    std::optional<LunisolarQuarter> quarter_;
    std::optional<SolsticeYear> solsticeYear_;
};

}  // namespace

KoyomiDay KoyomiDayOf(std::chrono::year_month_day date) {
    const LunisolarResult old = LunisolarDateOf(date);
    return {date, old, old.inLeapMonth};
}

void ForEachKoyomiDay(std::chrono::year_month_day first, std::chrono::year_month_day last,
                      const std::function<void(const KoyomiDay&)>& each) {
    Walk walk;
    for (std::chrono::sys_days d{first}; d <= std::chrono::sys_days{last}; d += std::chrono::days{1}) {
        const LunisolarResult old = walk.DateOf(std::chrono::year_month_day{d});
        each({std::chrono::year_month_day{d}, old, old.inLeapMonth});
    }
}

std::string OldMonthText(const KoyomiDay& day) {
    return (day.leapMonth ? "閏" : "") + std::to_string(day.old.oldMonth);
}

}  // namespace orvane
