/*
 * Takes a CpuLoad from start through readings to stop, and turns a reading into the panel's text
 * and bar end.
 */
#include "strip/cpu_counter.h"

#include "runtime/number_format.h"

namespace orvane {

void OpenCpuCounter(CpuLoad& cpu) { cpu.Start(); }

std::int16_t ReadCpuUsage(CpuLoad& cpu) { return static_cast<std::int16_t>(cpu.CpuLoadPercent()); }

void CloseCpuCounter(CpuLoad& cpu) { cpu.Stop(); }

std::string CpuUsageText(std::int32_t cpuValue, const DisplayLocale& locale) {
    return "CPU使用率  " + FormatNumber(cpuValue, "000", locale) + "  %";
}

// A reading of 50 ends the bar at 1620 twips.
std::int32_t CpuBarEnd(std::int32_t cpuValue) {
    return cpuValue * 30 + 120;
}

}  // namespace orvane
