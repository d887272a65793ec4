// The processor-load counter behind the clock panel's CPU mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cpu_load.h"
#include "runtime/display_locale.h"

namespace orvane {

// Starts the statistic. Failures are silent: readings are then 0.
void OpenCpuCounter(CpuLoad& cpu);
// The load in percent since the previous reading, 0 when nothing could be read.
std::int16_t ReadCpuUsage(CpuLoad& cpu);
void CloseCpuCounter(CpuLoad& cpu);

// "CPU使用率  007  %" for a reading of 7.
std::string CpuUsageText(std::int32_t cpuValue, const DisplayLocale& locale);
// The right end of the clock bar, in twips, in CPU mode.
std::int32_t CpuBarEnd(std::int32_t cpuValue);

}  // namespace orvane
