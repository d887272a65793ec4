#include "platform/system_status.h"

#include <chrono>

namespace orvane {

SystemStatus::SystemStatus(MemoryProbe& memory, const UtcClock& utc) : memory_(memory), utc_(utc) {}

void SystemStatus::GlobalMemoryStatus(MEMORYSTATUS* status) {
    if (status == nullptr) return;
    const MemoryFigures figures = memory_.Read();
    *status = MEMORYSTATUS{};
    status->dwLength = sizeof(MEMORYSTATUS);
    status->dwMemoryLoad = figures.loadPercent;
    status->dwTotalPhys = figures.totalBytes;
    status->dwAvailPhys = figures.availableBytes;
}

void SystemStatus::GetSystemTime(SYSTEMTIME* time) const {
    if (time == nullptr) return;
    using namespace std::chrono;
    const auto now = floor<milliseconds>(utc_.UtcNow());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss clock{now - day};
    time->wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time->wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time->wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
    time->wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    time->wHour = static_cast<WORD>(clock.hours().count());
    time->wMinute = static_cast<WORD>(clock.minutes().count());
    time->wSecond = static_cast<WORD>(clock.seconds().count());
    time->wMilliseconds = static_cast<WORD>(clock.subseconds().count());
}

}  // namespace orvane
