#include "koyomi/koyomi_day.h"

#include "engine/leap_month.h"
#include "engine/lunisolar_quarter.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

// The days of a walk converted with the tables of their quarter, built once for each quarter.
class QuarterWalk {
public:
    LunisolarResult DateOf(std::chrono::year_month_day date) {
        const double day = MomentOfDay(date);
        if (!quarter_ || !QuarterHolds(*quarter_, day)) {
            quarter_ = QuarterOf(day);
        }
        return LunisolarDateFrom(quarter_->tables, date);
    }

private:
    std::optional<LunisolarQuarter> quarter_;
};

}  // namespace

KoyomiDay KoyomiDayOf(std::chrono::year_month_day date) { return {date, LunisolarDateOf(date), IsLeapMonth(date)}; }

void ForEachKoyomiDay(std::chrono::year_month_day first, std::chrono::year_month_day last,
                      const std::function<void(const KoyomiDay&)>& each) {
    using std::chrono::days;
    const std::chrono::sys_days end{last};
    QuarterWalk walk;
    QuarterWalk lookBack;  // to days before a month that the walk has not just passed
    std::optional<KoyomiDay> before;
    for (std::chrono::sys_days d{first}; d <= end; d += days{1}) {
        KoyomiDay day{std::chrono::year_month_day{d}, walk.DateOf(std::chrono::year_month_day{d}), false};
        const bool sameMonth =
            before && day.old.oldMonth == before->old.oldMonth && day.old.oldDay == before->old.oldDay + 1;
        if (sameMonth) {
            day.leapMonth = before->leapMonth;
        } else {
            // As IsLeapMonth judges: whether the month repeats the number of the day before its
            // first day, as a rule the day the walk has just left.
            const std::chrono::sys_days dayBeforeMonth = d - days{day.old.oldDay};
            const int monthBefore = before && dayBeforeMonth == d - days{1}
                                        ? before->old.oldMonth
                                        : lookBack.DateOf(std::chrono::year_month_day{dayBeforeMonth}).oldMonth;
            day.leapMonth = monthBefore == day.old.oldMonth;
        }
        each(day);
        before = std::move(day);
    }
}

std::string OldMonthText(const KoyomiDay& day) {
    return (day.leapMonth ? "閏" : "") + std::to_string(day.old.oldMonth);
}

}  // namespace orvane
