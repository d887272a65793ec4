/*
 * Compares the month numbers of two separate conversions.
 */
#include "engine/leap_month.h"

#include "engine/lunisolar_date.h"

namespace orvane {

bool IsLeapMonth(std::chrono::year_month_day date) {
    const LunisolarResult day = LunisolarDateOf(date);
    // Going back oldDay days, not oldDay - 1, reaches the previous month's last day.
    const std::chrono::sys_days dayBeforeMonth = std::chrono::sys_days{date} - std::chrono::days{day.oldDay};
    return LunisolarDateOf(dayBeforeMonth).oldMonth == day.oldMonth;
}

}  // namespace orvane
