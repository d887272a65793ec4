#include "engine/lunisolar_months.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solar_terms.h"

namespace orvane {
namespace {

using namespace std::chrono;

std::string Text(sys_days day) {
    const year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), unsigned{date.month()},
                  unsigned{date.day()});
    return text;
}

std::string Text(const LunarMonth& month) {
    return Text(month.firstDay) + " " + std::to_string(month.year) + "/" + (month.leap ? "閏" : "") +
           std::to_string(month.number);
}

std::vector<std::string> MonthsFrom(sys_days first, sys_days last) {
    std::vector<std::string> months;
    SolsticeYear solsticeYear = SolsticeYearHolding(first);
    for (sys_days day = first; day <= last; day += days{1}) {
        if (!SolsticeYearHolds(solsticeYear, day)) {
            solsticeYear = SolsticeYearHolding(day);
        }
        const LunarMonth& month = MonthHolding(solsticeYear, day);
        if (month.firstDay == day) {
            months.push_back(Text(month));
        }
    }
    return months;
}

// Months where the day of a new moon or of a principal term decides the numbering.
TEST(LunisolarMonths, NumberedByTheTrueNewMoonsAndTerms) {
    struct Case {
        sys_days first, last;
        std::vector<std::string> months;
    };
    const Case cases[] = {
        // The new moon at 23:58 begins month 2 on the 26th.
        {2017y / 2 / 1, 2017y / 3 / 31, {"2017-02-26 2017/2", "2017-03-28 2017/3"}},
        // The month from 08-25 holds no principal term and the one from 11-22 holds two (小雪 and
        // 冬至), so no numbering puts both the autumn equinox in month 8 and the winter solstice in
        // month 11: the winter solstice keeps month 11, and the first month after it without a
        // term, from 12-22, is leap 11.
        {2033y / 7 / 1,
         2034y / 3 / 31,
         {"2033-07-26 2033/7", "2033-08-25 2033/8", "2033-09-23 2033/9", "2033-10-23 2033/10", "2033-11-22 2033/11",
          "2033-12-22 2033/閏11", "2034-01-20 2033/12", "2034-02-19 2034/1", "2034-03-20 2034/2"}},
        // 春分 on 03-21, the day of the new moon: the month from 02-19 holds no term and is leap 1.
        {1795y / 1 / 1,
         1795y / 4 / 30,
         {"1795-01-21 1795/1", "1795-02-19 1795/閏1", "1795-03-21 1795/2", "1795-04-19 1795/3"}},
        // The month from 1851-12-23 holds no term, but the quarter from the winter solstice's month to
        // the vernal equinox's has three months, so it is no leap; the quarter after has four, and
        // its month without a term, from 03-21, is leap 2.
        {1851y / 11 / 1,
         1852y / 4 / 30,
         {"1851-11-23 1851/11", "1851-12-23 1851/12", "1852-01-21 1852/1", "1852-02-20 1852/2", "1852-03-21 1852/閏2",
          "1852-04-19 1852/3"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthsFrom(c.first, c.last), c.months) << Text(c.first);
    }
}

}  // namespace
}  // namespace orvane
