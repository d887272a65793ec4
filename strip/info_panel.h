// The info panel: one of six modes of text, stepped by a double-click, over the memory-load bar.
#pragma once

#include <cstdint>
#include <string>

#include "probes/memory_probe.h"
#include "runtime/clock.h"
#include "runtime/display_locale.h"
#include "settings/strip_state.h"
#include "strip/strip_frame.h"

namespace orvane {

// One tick: the memory is read in every mode (and kept in state.freeBytes for the compact clock
// line), the text of state.infoMode is made afresh, and the bar follows the memory load.
PanelFrame TickInfoPanel(StripState& state, const Clock& clock, MemoryProbe& memory, const DisplayLocale& locale);

struct InfoModeStep {
    std::int16_t infoMode;
    int intervalMs;  // the info panel's new tick period
};

// The double-click on the panel: 0..4 step on at 1000 ms; 5 and any other value return to 0 at 250 ms.
InfoModeStep NextInfoMode(std::int16_t infoMode);

// Mode 0: "Free Memory ： 123456789 Byte(約 117MB)".
std::string FreeMemoryText(std::int64_t availableBytes);

// Mode 5: the time left until local midnight and the UTC date and time, read afresh from both clocks.
std::string LastTimeText(const Clock& clock, const DisplayLocale& locale);

// The right end of the memory-load bar, in twips.
float MemoryBarEnd(std::int64_t memoryLoad);

}  // namespace orvane
