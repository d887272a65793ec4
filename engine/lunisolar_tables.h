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

struct NewMoonTable {
    // Successive new moons, moved by one place, up or down, where the day of term[0] came
    // before the day of nm[0] or on or after the day of nm[1].
    std::array<double, 6> nm{};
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

// The three tables, built for the local midnight jd.
struct LunisolarTables {
    TermTable terms;
    NewMoonTable newMoons;
    MonthTable months;
};
LunisolarTables BuildTables(double jd);

// The row whose month holds the whole day.
int DayRow(const MonthTable& months, double day);

}  // namespace orvane
