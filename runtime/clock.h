// The system clock, read in whole seconds, injected so that tests can set any moment.
#pragma once

#include <cstdint>

#include "runtime/date_value.h"
#include "runtime/local_zone.h"

namespace orvane {

// One moment as two clocks show it, each in seconds from 1970-01-01 00:00:00 of its own: 64 bits
// reach every date the calendar covers, where a count of nanoseconds would wrap in 2262.
struct ClockReading {
    std::int64_t utc = 0;
    std::int64_t local = 0;  // utc plus the offset of the local time zone at that moment
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading Read() const = 0;
};

// The system's clock in the local time zone, whose changes it follows from the next reading on.
class SystemClock final : public Clock {
public:
    ClockReading Read() const override;

private:
    mutable LocalZone zone_;
};

// One reading of another clock, kept: whatever a tick derives from the time then comes from one
// moment, read once, rather than from a reading (and a look at the time zone) for each value.
class ClockSnapshot final : public Clock {
public:
    explicit ClockSnapshot(const Clock& clock) : reading_(clock.Read()) {}
    ClockReading Read() const override { return reading_; }

private:
    ClockReading reading_;
};

double Now(const Clock& clock);        // the local date and time as a date value
double Today(const Clock& clock);      // the local date alone (whole days)
double TimeOfDay(const Clock& clock);  // the local time alone (the fraction)
CivilDateTime UtcNow(const Clock& clock);

}  // namespace orvane
