#include "runtime/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/date_value.h"

namespace orvane {

// Whole seconds, as the clock shows them: a fraction would round the display up early.
double SystemClock::LocalNow() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateValueFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                              local.tm_sec);
}

double Now(const Clock& clock) { return clock.LocalNow(); }
double Today(const Clock& clock) { return std::floor(clock.LocalNow()); }
double TimeOfDay(const Clock& clock) {
    const double now = clock.LocalNow();
    return now - std::floor(now);
}

}  // namespace orvane
