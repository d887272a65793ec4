// Stand-in for advapi32's registry calls on HKEY_DYN_DATA, holding only the processor
// statistic under PerfStats, fed from /proc/stat.
#pragma once

#include <cstdint>
#include <map>

#include "platform/win32_types.h"
#include "probes/cpu_load_sampler.h"

namespace orvane {

// Key handles are 32-bit integers, as the strip keeps them; 0 is never a valid handle.
using HKEY = std::int32_t;
inline constexpr HKEY HKEY_DYN_DATA = static_cast<HKEY>(0x80000006u);
inline constexpr DWORD REG_BINARY = 3;

class DynDataRegistry {
public:
    explicit DynDataRegistry(CpuLoadSampler sampler = CpuLoadSampler());

    // Opens "PerfStats\StartSrv", "PerfStats\StartStat" or "PerfStats\StatData" under
    // HKEY_DYN_DATA. On failure *result becomes 0.
    LONG RegOpenKeyA(HKEY key, const char* subKey, HKEY* result);

    // *dataSize is the room in `data`; afterwards it is the size of the value. Too little room
    // fails with ERROR_MORE_DATA and writes nothing into `data`; enough room writes exactly the
    // value's bytes and never more. A successful read of "KERNEL\CPUUsage" under StartStat
    // starts the statistic; under StatData it gives the load since the previous reading.
    LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                          DWORD* dataSize);

    LONG RegCloseKey(HKEY key);

private:
    enum class Key { StartSrv, StartStat, StatData };

    DWORD ReadValue(Key key);

    CpuLoadSampler sampler_;
    bool statisticStarted_ = false;
    std::map<HKEY, Key> open_;
    HKEY lastHandle_ = 0;
};

}  // namespace orvane
