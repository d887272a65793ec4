// The processor-load counter behind the clock panel's CPU mode.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dyn_data_registry.h"
#include "runtime/display_locale.h"

namespace orvane {

// The strip's registry handles (0 until opened, and for good when opening fails) and the
// data size every query is handed and leaves behind.
struct CpuCounter {
    HKEY hStartSrv = 0;
    HKEY hStartStat = 0;
    HKEY hStatData = 0;
    DWORD RegDataSize = 0;
};

// Opens the keys and starts the statistic. Failures are silent: readings are then 0.
void OpenCpuCounter(CpuCounter& counter, DynDataRegistry& registry);
// The load in percent since the previous reading, 0 when nothing could be read.
std::int16_t ReadCpuUsage(CpuCounter& counter, DynDataRegistry& registry);
void CloseCpuCounter(const CpuCounter& counter, DynDataRegistry& registry);

// "CPU使用率  007  %" for a reading of 7.
std::string CpuUsageText(std::int32_t cpuValue, const DisplayLocale& locale);
// The right end of the clock bar, in twips, in CPU mode.
std::int32_t CpuBarEnd(std::int32_t cpuValue);

}  // namespace orvane
