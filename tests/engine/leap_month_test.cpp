#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/leap_month.h"
#include "engine/lunisolar_date.h"

namespace orvane {
namespace {

using namespace std::chrono;

std::string Text(year_month_day date) {
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(unsigned{date.month()}) + "-" +
           std::to_string(unsigned{date.day()});
}

// Where the conversion's leap row and the month numbers agree, and the three months of
// 1700-2300 where the leap row marks a month that does not repeat the number before it.
TEST(IsLeapMonth, MonthsThatRepeatTheNumberBefore) {
    struct Case {
        year_month_day date;
        int month;
        bool leapRow;  // the conversion's own flag, unchanged
        bool leap;
    };
    const Case cases[] = {
        {2009y / 6 / 23, 5, true, true},    // the first day of leap 5
        {2009y / 7 / 21, 5, true, true},    // its last day
        {2009y / 7 / 22, 6, false, false},  // the month after it
        {2023y / 3 / 22, 2, true, true},    {2033y / 8 / 25, 7, true, true},
        {1700y / 3 / 21, 2, true, false},    // straight after month 1
        {2224y / 3 / 21, 2, true, false},    // straight after month 1
        {2033y / 12 / 22, 11, true, false},  // straight after month 10
        {2034y / 1 / 19, 11, true, false},   // the last day of that month
        {1756y / 12 / 22, 11, true, true},
    };
    for (const Case& c : cases) {
        const LunisolarResult old = LunisolarDateOf(c.date);
        EXPECT_EQ(old.oldMonth, c.month) << Text(c.date);
        EXPECT_EQ(old.inLeapMonth, c.leapRow) << Text(c.date);
        EXPECT_EQ(IsLeapMonth(c.date), c.leap) << Text(c.date);
    }
}

}  // namespace
}  // namespace orvane
