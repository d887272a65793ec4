#include "strip/cpu_counter.h"

#include "runtime/number_text.h"

namespace orvane {

void OpenCpuCounter(CpuCounter& counter, DynDataRegistry& registry) {
    registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StartSrv", &counter.hStartSrv);
    registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StartStat", &counter.hStartStat);
    // With RegDataSize still 0 the first query fails and only learns the size the second one uses;
    // the data of both is never looked at.
    DWORD buffer = 0;
    DWORD type = 0;
    registry.RegQueryValueExA(counter.hStartSrv, "KERNEL", nullptr, &type, reinterpret_cast<BYTE*>(&buffer),
                              &counter.RegDataSize);
    type = 0;
    registry.RegQueryValueExA(counter.hStartStat, "KERNEL\\CPUUsage", nullptr, &type,
                              reinterpret_cast<BYTE*>(&buffer), &counter.RegDataSize);
    registry.RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StatData", &counter.hStatData);
}

std::int16_t ReadCpuUsage(CpuCounter& counter, DynDataRegistry& registry) {
    DWORD buffer = 0;
    DWORD type = 0;
    // A failed query leaves the buffer at 0, and so the reading.
    registry.RegQueryValueExA(counter.hStatData, "KERNEL\\CPUUsage", nullptr, &type,
                              reinterpret_cast<BYTE*>(&buffer), &counter.RegDataSize);
    return static_cast<std::int16_t>(buffer & 0xFFFFu);
}

void CloseCpuCounter(const CpuCounter& counter, DynDataRegistry& registry) {
    registry.RegCloseKey(counter.hStatData);
    registry.RegCloseKey(counter.hStartStat);
    registry.RegCloseKey(counter.hStartSrv);
}

std::string CpuUsageText(std::int32_t cpuValue, const DisplayLocale& locale) {
    return "CPU使用率  " + FormatNumber(cpuValue, "000", locale) + "  %";
}

std::int32_t CpuBarEnd(std::int32_t cpuValue) {
    return cpuValue * 30 + 120;
}

}  // namespace orvane
