// The lunisolar tables of a whole quarter, for walks over many days.
//
// A day's conversion builds its tables from searches that start at the day itself, and where a
// search starts shows in the last bits of what it finds: the tables of two days of one quarter
// can differ in the last bits of a new moon (by up to 0.15 s on 1700-2300, near the spring
// equinox), and so in those of a moon age. A quarter's tables are the ones its first day builds,
// whatever day asks for them, so that a walk gives each day the same result wherever it began.
#pragma once

#include "engine/lunisolar_tables.h"

namespace orvane {

struct LunisolarQuarter {
    LunisolarTables tables;
    // The first and last whole days whose own conversion anchors on the quarter's solstice or
    // equinox: the days the tables hold.
    double firstDay = 0;
    double lastDay = 0;
};

// The quarter that holds the whole day `day` (a local midnight).
LunisolarQuarter QuarterOf(double day);

bool QuarterHolds(const LunisolarQuarter& quarter, double day);

}  // namespace orvane
