/*
 * Supplies the current moment from the standard library's system clock.
 */
#include "probes/utc_clock.h"

namespace orvane {

std::chrono::system_clock::time_point SystemUtcClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

}  // namespace orvane
