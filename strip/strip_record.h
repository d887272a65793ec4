// The state of the strip window, shared by all of its panels and operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/system_status.h"
#include "runtime/loose_value.h"

namespace orvane {

struct StripRecord {
    std::int32_t CpuValue = 0;     // last CPU usage reading, percent
    std::int16_t ThemeClicks = 0;  // double-clicks counted by the theme cycle
    LooseValue ColorR;             // background red
    LooseValue ColorG;             // background green
    std::int16_t ColorB = 0;       // background blue
    LooseValue BarR;               // colour of both bars
    LooseValue BarG;
    std::int16_t BarB = 0;
    std::array<std::string, 31> Kaomoji;  // face texts of the hourly chime; entry 0 stays empty
    std::int16_t KaomojiIndex = 0;        // the face of the next chime
    std::int16_t InfoMode = 0;
    std::int16_t CpuMode = 0;             // 0: the clock; any other value: CPU usage
    double MoonDayCount = 0;
    double MoonAgeValue = 0;
    std::string MoonPhaseText;
    MemoryStatus MemStatus;               // the last memory status
};

}  // namespace orvane
