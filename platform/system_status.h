// The memory status and the UTC clock, in the strip's terms, over injected probes.
#pragma once

#include <cstdint>

#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/date_value.h"

namespace orvane {

// 64-bit: machines have far more than 2 GiB free.
struct MemoryStatus {
    std::int64_t loadPercent = 0;  // physical memory in use, 0..100
    std::int64_t availableBytes = 0;
};

class SystemStatus {
public:
    SystemStatus(MemoryProbe& memory, const Clock& clock);

    MemoryStatus ReadMemoryStatus();
    // The current UTC date and time, to the whole second.
    CivilDateTime UtcNow() const;

private:
    MemoryProbe& memory_;
    const Clock& clock_;
};

}  // namespace orvane
