// The months of the lunisolar calendar (旧暦): each begins on the local civil day of a new moon and
// takes its number from the principal solar terms (the multiples of 30 degrees of the Sun's
// longitude) whose days fall in it.
//
// The month that holds the winter solstice (冬至) is month 11. From one such month to the next
// there are 12 months or 13; of 13, the first after month 11 that holds no principal term is the
// leap month and repeats the number before it, and the others go on by one. Wherever each month
// holds one principal term this is the rule that the terms name the months (the equinoxes' in 2
// and 8, the summer solstice's in 5) and that a month without a term is leap; where a month holds
// two and another none (late 2033) that rule has no single answer, and the winter solstice's
// month, which the almanac makers keep as 11, settles it (閏11 in 2033).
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
