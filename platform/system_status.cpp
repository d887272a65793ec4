#include "platform/system_status.h"

#include <chrono>

namespace orvane {

SystemStatus::SystemStatus(MemoryProbe& memory, const UtcClock& utc) : memory_(memory), utc_(utc) {}

MemoryStatus SystemStatus::ReadMemoryStatus() {
    const MemoryFigures figures = memory_.Read();
    return MemoryStatus{figures.loadPercent, figures.availableBytes};
}

CivilDateTime SystemStatus::UtcNow() const {
    using namespace std::chrono;
    // Cut, not rounded: the clock shows the second that has begun.
    const auto now = floor<seconds>(utc_.UtcNow());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss clock{now - day};
    return CivilDateTime{static_cast<int>(date.year()),
                         static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())),
                         static_cast<int>(clock.hours().count()),
                         static_cast<int>(clock.minutes().count()),
                         static_cast<int>(clock.seconds().count())};
}

}  // namespace orvane
