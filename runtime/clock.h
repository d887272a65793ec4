// The local clock, injected so that tests can set any moment.
#pragma once

namespace orvane {

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time as a date value.
    virtual double LocalNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double LocalNow() const override;
};

double Now(const Clock& clock);
double Today(const Clock& clock);      // the local date alone (whole days)
double TimeOfDay(const Clock& clock);  // the local time alone (the fraction)

}  // namespace orvane
