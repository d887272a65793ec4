// Names of a day in the traditional cycles.
#pragma once

#include <string>

namespace orvane {

// The sexagenary name of a Julian day (positive): a stem character followed by a branch
// character. Its callers pass a whole day.
std::string DaySexagenary(double jd);

// The day's stem, 1 (甲) to 10 (癸), as DaySexagenary names it.
int DayStem(double jd);

// The rokuyo name of a lunisolar month and day, both positive.
std::string Rokuyo(int oldMonth, int oldDay);

}  // namespace orvane
