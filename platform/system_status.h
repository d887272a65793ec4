// Stand-ins for kernel32's GlobalMemoryStatus and GetSystemTime, over injected probes.
#pragma once

#include <cstdint>

#include "platform/win32_types.h"
#include "probes/memory_probe.h"
#include "probes/utc_clock.h"

namespace orvane {

// Windows' layout, each field widened from 32 to 64 bits so that more than 2 GiB
// free shows its true figure instead of -1 or a wrapped number.
struct MEMORYSTATUS {
    std::int64_t dwLength = 0;
    std::int64_t dwMemoryLoad = 0;  // percent of physical memory in use
    std::int64_t dwTotalPhys = 0;
    std::int64_t dwAvailPhys = 0;
    // Nothing in the program reads these; they stay 0.
    std::int64_t dwTotalPageFile = 0;
    std::int64_t dwAvailPageFile = 0;
    std::int64_t dwTotalVirtual = 0;
    std::int64_t dwAvailVirtual = 0;
};

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;  // 0 = Sunday
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

class SystemStatus {
public:
    SystemStatus(MemoryProbe& memory, const UtcClock& utc);

    // Fills the whole record, dwLength included; a null record is left alone.
    void GlobalMemoryStatus(MEMORYSTATUS* status);
    // The current UTC date and time; a null record is left alone.
    void GetSystemTime(SYSTEMTIME* time) const;

private:
    MemoryProbe& memory_;
    const UtcClock& utc_;
};

}  // namespace orvane
