// The tables of the strip's short series from which a day's moon age is counted: the principal
// solar terms of the quarter that holds the day and the new moons around them.
#pragma once

#include <array>

namespace orvane {

struct TermTable {
    // term[0]: the last multiple of 90 degrees before the day; term[1..4]: the next four
    // principal terms (multiples of 30 degrees).
    std::array<double, 5> term{};
};

struct NewMoonTable {
    // Successive new moons, moved by one place, up or down, where the day of term[0] came
    // before the day of nm[0] or on or after the day of nm[1].
    std::array<double, 6> nm{};
};

TermTable FindTerms(double jd);
NewMoonTable FindNewMoons(const TermTable& terms);

// The two tables, built for the local midnight jd.
struct LunisolarTables {
    TermTable terms;
    NewMoonTable newMoons;
};
LunisolarTables BuildTables(double jd);

}  // namespace orvane
