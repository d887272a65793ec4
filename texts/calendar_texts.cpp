#include "texts/calendar_texts.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/lunisolar_date.h"
#include "runtime/conversions.h"
#include "runtime/date_format.h"
#include "runtime/date_value.h"
#include "runtime/number_format.h"
#include "runtime/number_text.h"

namespace orvane {
namespace {

// The conversion depends on the civil date alone and costs far more than the texts made from it,
// so the result of the last date asked for is kept until another date is asked for, whichever way
// the clock went.
const LunisolarResult& LunisolarDateAt(double now) {
    thread_local std::optional<std::pair<std::chrono::year_month_day, LunisolarResult>> last;
    const CivilDateTime civil = ToCivil(now);
    const std::chrono::year_month_day date = std::chrono::year{civil.year} / civil.month / civil.day;
    if (!last || last->first != date) last.emplace(date, LunisolarDateOf(date));
    return last->second;
}

}  // namespace

std::string OldCalendarText(double now, const DisplayLocale& locale) {
    const LunisolarResult& old = LunisolarDateAt(now);
    const int imperialYear = 660 + ToCivil(now).year;
    return "旧暦：" + FormatNumber(old.oldYear, "0000", locale) + "年" + FormatNumber(old.oldMonth, "00", locale) +
           "月" + FormatNumber(old.oldDay, "00", locale) + "日 " + old.rokuyo + " " + old.daySexagenary + " 皇紀" +
           NumText(imperialYear) + "年";
}

std::string OldCalendarMoonText(double now, const DisplayLocale& locale) {
    const LunisolarResult& old = LunisolarDateAt(now);
    return "旧暦：" + FormatNumber(old.oldMonth, "00", locale) + "月" + FormatNumber(old.oldDay, "00", locale) + "日 " +
           old.rokuyo + " 月：" + NumText(RoundTo(old.moonAge, 2)) + " 輝：" + NumText(RoundTo(old.illumination, 2)) +
           " 相：" + NumText(old.phaseIndex);
}

std::string MiniClockLine(double now, std::int64_t freeBytes, const DisplayLocale& locale) {
    const LunisolarResult& old = LunisolarDateAt(now);
    const double freeMebibytes = Floor(static_cast<double>(freeBytes) / 1024 / 1024);
    // The slash between month and day is a plain one, not the locale's date separator.
    return FormatDate(now, "mm/dd ddd", locale) + " " + FormatDate(now, "hh:mm", locale) +
           " M:" + NumText(RoundTo(old.moonAge, 1)) + " O:" + FormatNumber(old.oldMonth, "00", locale) + "/" +
           FormatNumber(old.oldDay, "00", locale) + " F:" + StrText(freeMebibytes) + "M";
}

}  // namespace orvane
