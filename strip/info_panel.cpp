#include "strip/info_panel.h"

#include "runtime/conversions.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "runtime/number_text.h"

namespace orvane {

InfoModeStep NextInfoMode(std::int16_t infoMode) {
    if (infoMode >= 0 && infoMode <= 4) return {static_cast<std::int16_t>(infoMode + 1), 1000};
    return {0, 250};
}

std::string FreeMemoryText(std::int64_t availableBytes) {
    const double mebibytes = Floor(static_cast<double>(availableBytes) / 1024.0 / 1024.0);
    return "Free Memory ：" + StrText(availableBytes) + " Byte(約" + StrText(mebibytes) + "MB)";
}

std::string LastTimeText(const Clock& clock, const SystemStatus& system, const DisplayLocale& locale) {
    const CivilDateTime local = ToCivil(TimeOfDay(clock));
    // A second of 60 carries into the minute: at 10:20:00 the time left is 13:40:00.
    const double left = TimeFromParts(23 - local.hour, 59 - local.minute, 60 - local.second);
    const CivilDateTime utc = system.UtcNow();
    // Only the time left follows the locale's separators; the UTC part keeps plain ones.
    return "LastTime " + FormatDate(left, "hh:mm:ss", locale) + " GMT " + FormatNumber(utc.year, "0000", locale) +
           "/" + FormatNumber(utc.month, "00", locale) + "/" + FormatNumber(utc.day, "00", locale) + " " +
           FormatNumber(utc.hour, "00", locale) + ":" + FormatNumber(utc.minute, "00", locale) + ":" +
           FormatNumber(utc.second, "00", locale);
}

std::int64_t MemoryBarEnd(std::int64_t memoryLoad) {
    return 32 * memoryLoad + 3600;
}

}  // namespace orvane
