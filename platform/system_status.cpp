/*
 * Each query goes to the borrowed probe or clock; no reading is kept between calls.
 */
#include "platform/system_status.h"

namespace orvane {

SystemStatus::SystemStatus(MemoryProbe& memory, const Clock& clock) : memory_(memory), clock_(clock) {}

MemoryStatus SystemStatus::ReadMemoryStatus() {
    const MemoryFigures figures = memory_.Read();
    return MemoryStatus{figures.loadPercent, figures.availableBytes};
}

// Unqualified, the name would find this member, not the free function.
CivilDateTime SystemStatus::UtcNow() const { return orvane::UtcNow(clock_); }

}  // namespace orvane
