/*
 * Builds the text for one civil day, either as lines to read or as a tab-separated record.
 * DayLines converts the date to a date value for the calendar and moon texts, but takes the
 * leap-month line from LunisolarDateOf; TsvLine draws its fields after the date from that one
 * result.
 */
#include "app/koyomi_output.h"

#include <charconv>

#include "app/koyomi_arguments.h"
#include "engine/lunisolar_date.h"
#include "runtime/date_value.h"
#include "texts/calendar_texts.h"
#include "texts/moon_age_texts.h"

namespace orvane {
namespace {

double DateValueOf(std::chrono::year_month_day date) {
    return DateValueFromCivil(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                              static_cast<int>(static_cast<unsigned>(date.day())));
}

// For lunisolar month 5 this gives 閏月：いいえ（5月）, and 閏月：はい（閏5月） when the month is a leap one.
std::string LeapMonthLine(const LunisolarResult& old) {
    const std::string month = std::to_string(old.oldMonth) + "月";
    return old.inLeapMonth ? "閏月：はい（閏" + month + "）" : "閏月：いいえ（" + month + "）";
}

// The shortest text that reads back as the same double.
std::string ShortestText(double value) {
    char text[32];
    // std::to_chars writes no terminating null, so the string is built from the end it returns.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

std::string DayLines(std::chrono::year_month_day date, const DisplayLocale& locale) {
    const double day = DateValueOf(date);
    return OldCalendarText(day, locale) + "\n" + OldCalendarMoonText(day, locale) + "\n" +
           MoonAgeSimpleCaption(day).caption + "\n" + LeapMonthLine(LunisolarDateOf(date)) + "\n";
}

std::string TsvLine(std::chrono::year_month_day date) {
    const LunisolarResult old = LunisolarDateOf(date);
    std::string line = IsoDateText(date);
    // The order of this list is the order of the columns; scripts that read them by position
    // depend on it. The tab goes before each field because the date already stands in the line.
    for (const std::string& field : {std::to_string(old.oldYear), std::to_string(old.oldMonth),
                                     std::string(old.inLeapMonth ? "1" : "0"), std::to_string(old.oldDay),
                                     old.rokuyo, old.daySexagenary, ShortestText(old.moonAge),
                                     ShortestText(old.illumination), std::to_string(old.phaseIndex)}) {
        line += '\t';
        line += field;
    }
    line += '\n';
    return line;
}

}  // namespace orvane
