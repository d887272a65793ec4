#include "engine/leap_month.h"

#include "engine/lunisolar_date.h"

namespace orvane {

bool IsLeapMonth(std::chrono::year_month_day date) {
    const LunisolarResult day = LunisolarDateOf(date);
    const std::chrono::sys_days dayBeforeMonth = std::chrono::sys_days{date} - std::chrono::days{day.gOldDay};
    return LunisolarDateOf(dayBeforeMonth).gOldMonth == day.gOldMonth;
}

}  // namespace orvane
