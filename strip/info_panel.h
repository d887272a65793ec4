// The info panel's plain logic: the mode cycle, the free-memory and time-left texts, the memory bar.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system_status.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"

namespace orvane {

struct InfoModeStep {
    std::int16_t infoMode;
    int intervalMs;  // the new interval of Tmr_memo
};

// The double-click on the panel: 0..4 step on at 1000 ms; 5 and any other value return to 0 at 250 ms.
InfoModeStep NextInfoMode(std::int16_t infoMode);

// Mode 0: "Free Memory ： 123456789 Byte(約 117MB)".
std::string FreeMemoryText(std::int64_t availableBytes);

// Mode 5: the time left until local midnight and the UTC date and time, read afresh from both clocks.
std::string LastTimeText(const Clock& clock, const SystemStatus& system, const DisplayLocale& locale);

// The right end of the memory-load bar, in twips.
std::int64_t MemoryBarEnd(std::int64_t memoryLoad);

}  // namespace orvane
