#include "runtime/clock.h"

#include <cmath>
#include <ctime>

namespace orvane {

// Whole seconds, as the clock shows them: a fraction would round the display up early.
ClockReading SystemClock::Read() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t utc = now.tv_sec;
    return ClockReading{utc, utc + zone_.OffsetAt(utc)};
}

double Now(const Clock& clock) { return DateValueFromSeconds(clock.Read().local); }
double Today(const Clock& clock) { return std::floor(Now(clock)); }
double TimeOfDay(const Clock& clock) {
    const double now = Now(clock);
    return now - std::floor(now);
}
CivilDateTime UtcNow(const Clock& clock) { return CivilFromSeconds(clock.Read().utc); }

}  // namespace orvane
