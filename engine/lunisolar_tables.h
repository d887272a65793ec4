// The tables one lunisolar conversion builds: the principal solar terms of the quarter that
// holds the day, the new moons around them and the months they make.
#pragma once

#include <array>

namespace orvane {

struct TermTable {
    // term[0]: the last multiple of 90 degrees before the day; term[1..4]: the next four
    // principal terms (multiples of 30 degrees).
    std::array<double, 5> term{};
    int firstMonth = 0;  // the number of the month that holds term[0]: 2, 5, 8 or 11
};

enum class Anchoring { kKept, kShiftedDown, kShiftedUp };

struct NewMoonTable {
    std::array<double, 6> nm{};  // successive new moons, nm[0] on or before the day of term[0]
    Anchoring anchoring = Anchoring::kKept;
};

struct MonthRow {
    int number = 0;       // 1..12; a leap month repeats the number before it
    double firstDay = 0;  // the whole day on which the month begins
};

struct MonthTable {
    std::array<MonthRow, 6> rows{};
    int leapRow = -1;  // the row made the leap month, -1 when none
};

TermTable FindTerms(double jd);
NewMoonTable FindNewMoons(const TermTable& terms);
MonthTable BuildMonthTable(const TermTable& terms, const NewMoonTable& newMoons);

// The row whose month holds the whole day.
int DayRow(const MonthTable& months, double day);

}  // namespace orvane
