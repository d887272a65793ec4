// The UTC clock, injected so that tests can set any moment.
#pragma once

#include <chrono>

namespace orvane {

class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemUtcClock final : public UtcClock {
public:
    // The system clock counts UTC.
    std::chrono::system_clock::time_point UtcNow() const override;
};

}  // namespace orvane
