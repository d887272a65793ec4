// The months of the lunisolar calendar (旧暦): each begins on the local civil day of a new moon and
// takes its number from the principal solar terms (the multiples of 30 degrees of the Sun's
// longitude) whose days fall in it.
//
// The months that hold 春分, 夏至, 秋分 and 冬至 are months 2, 5, 8 and 11, and the months between go on
// by one; of the four months of a quarter that has four, the first after its first month that holds
// no principal term is the leap month and repeats the number before it. Where a quarter has two
// months or five, no numbering gives all four of those months their numbers (1700, 2033 and 2224 in
// 1700-2300): the solstice year from one month 11 to the next is then numbered from its month 11,
// and of 13 months the first after month 11 that holds no principal term is leap, as the almanac
// makers recommend for 2033 (閏11).
#pragma once

#include <chrono>
#include <vector>

namespace orvane {

struct LunarMonth {
    std::chrono::sys_days firstDay;
    int year = 0;    // the lunisolar year: the civil year of its months 1 to 10
    int number = 0;  // 1..12
    bool leap = false;
};

// The months from the one that holds the winter solstice of civil year `year` - 1 to the last
// before the one that holds that of `year`.
struct SolsticeYear {
    std::vector<LunarMonth> months;
    std::chrono::sys_days end;  // the first day of the next month 11
};

SolsticeYear SolsticeYearOf(int year);

// The solstice year that holds the day.
SolsticeYear SolsticeYearHolding(std::chrono::sys_days day);

bool SolsticeYearHolds(const SolsticeYear& solsticeYear, std::chrono::sys_days day);

// The month that holds a day the solstice year holds.
const LunarMonth& MonthHolding(const SolsticeYear& solsticeYear, std::chrono::sys_days day);

}  // namespace orvane
