/*
 * Formats days and years as plain text and returns it; nothing is printed here. DayLines and
 * TsvLine take a day already converted to its lunisolar date and add what the almanac lookups find
 * for it, while TermLines and HolidayLines go through the lists of a whole year. DayLines takes
 * its first three lines from the shared text functions, which work from a date value, but TsvLine
 * writes its fields from the day itself. No state is kept between calls.
 */
#include "koyomi/koyomi_output.h"

#include <charconv>
#include <cstdio>

#include "koyomi/koyomi_almanac.h"
#include "koyomi/koyomi_arguments.h"
#include "koyomi/koyomi_today_mark.h"
#include "runtime/date_value.h"
#include "texts/calendar_texts.h"
#include "texts/moon_age_texts.h"

namespace orvane {
namespace {

// DayLines finds the date by this label, so it must stay the same as the one OldCalendarText
// writes.
constexpr std::string_view kDateLineLead = "旧暦：";

double DateValueOf(std::chrono::year_month_day date) {
    return DateValueFromCivil(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                              static_cast<int>(static_cast<unsigned>(date.day())));
}

// The month carries its own leap mark, so a leap fifth month gives "閏月：はい（閏5月）" and an ordinary
// one "閏月：いいえ（5月）".
std::string LeapMonthLine(const KoyomiDay& day) {
    const std::string month = OldMonthText(day) + "月";
    return day.leapMonth ? "閏月：はい（" + month + "）" : "閏月：いいえ（" + month + "）";
}

// "節気：夏至（6月21日 23:10）".
std::string SolarTermLine(const SolarTerm& term) {
    const LocalMinute local = LocalMinuteOf(term.moment);
    // 月 and 日 take three bytes each in UTF-8, so a text such as "12月31日 23:10" needs 17 bytes with
    // its terminator.
    char moment[32];
    std::snprintf(moment, sizeof moment, "%u月%u日 %02d:%02d", static_cast<unsigned>(local.date.month()),
                  static_cast<unsigned>(local.date.day()), local.hour, local.minute);
    return "節気：" + std::string(SolarTermName(term.longitude)) + "（" + moment + "）";
}

// The shortest text that reads back as the same number (for a double; an int's digits).
template <typename Number>
void AppendNumber(std::string& text, Number value) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars writes no terminator, hence the append up to its end pointer, and it ignores the
    // locale, so the decimal point is always a dot.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

std::string DayLines(const KoyomiDay& day, const DisplayLocale& locale, bool markDate) {
    const double dateValue = DateValueOf(day.date);
    std::string dateLine = OldCalendarText(dateValue, locale);
    if (markDate) {
        // "旧暦：2009年05月25日 大安 …": the date runs from after the colon to the first blank.
        const std::size_t start = dateLine.find(kDateLineLead) + kDateLineLead.size();
        // Positions are in bytes, as is the label's size: the three characters of 旧暦： take nine.
        // Without a blank, end would be npos and the rest of the line would be marked.
        const std::size_t end = dateLine.find(' ', start);
        // ReverseVideo returns a new string before replace starts, so the view into dateLine is no
        // longer needed when the line changes.
        dateLine.replace(start, end - start, ReverseVideo(std::string_view(dateLine).substr(start, end - start)));
    }
    std::string lines = dateLine + "\n" + OldCalendarMoonText(dateValue, locale) + "\n" +
                        MoonAgeSimpleCaption(dateValue) + "\n" + LeapMonthLine(day) + "\n";
    if (const std::optional<SolarTerm> term = SolarTermOf(day)) {
        lines += SolarTermLine(*term) + "\n";
    }
    if (const std::optional<std::string_view> holiday = HolidayOf(day)) {
        lines += "祝日：" + std::string(*holiday) + "\n";
    }
    for (const std::string_view seasonal : SeasonalDaysOf(day)) {
        lines += "雑節：" + std::string(seasonal) + "\n";
    }
    return lines;
}

// Every line has 13 columns. A day without a holiday, solar term or 雑節 still gets the tab and an
// empty field, so that a reader can find each column by its position.
std::string TsvLine(const KoyomiDay& day) {
    // Built in place: the walk makes one line for each of its days.
    const LunisolarResult& old = day.old;
    std::string line = IsoDateText(day.date);
    line.reserve(128);
    const auto field = [&line](std::string_view text) {
        line += '\t';
        line += text;
    };
    const auto number = [&line](auto value) {
        line += '\t';
        AppendNumber(line, value);
    };
    number(old.oldYear);
    number(old.oldMonth);
    field(day.leapMonth ? "1" : "0");
    number(old.oldDay);
    field(old.rokuyo);
    field(old.daySexagenary);
    number(old.moonAge);
    number(old.illumination);
    number(old.phaseIndex);
    field(HolidayOf(day).value_or(""));
    // Only the term's name goes into the line, not its moment as in DayLines.
    const std::optional<SolarTermDay> term = SolarTermDayOf(day);
    field(term ? SolarTermName(term->longitude) : "");
    line += '\t';
    // Several names on one day share the last column, with ・ before each but the first, so they
    // add no columns.
    bool first = true;
    for (const std::string_view name : SeasonalDaysOf(day)) {
        line += first ? "" : "・";
        line += name;
        first = false;
    }
    line += '\n';
    return line;
}

std::string TermLines(int year) {
    std::string lines;
    for (const SolarTerm& term : SolarTermsOfYear(year)) {
        lines += LocalMinuteText(term.moment) + " " + std::string(SolarTermName(term.longitude)) + "\n";
    }
    return lines;
}

// The dates come first in ISO form, year before month before day.
std::string HolidayLines(int year) {
    std::string lines;
    for (const NationalHoliday& holiday : AlmanacOf(year).holidays) {
        lines += IsoDateText(holiday.date) + " " + std::string(holiday.name) + "\n";
    }
    return lines;
}

}  // namespace orvane
