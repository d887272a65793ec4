/*
 * Turns calendar days into iCalendar text, one VEVENT at a time, with libical building and
 * serialising each. The frame is an empty VCALENDAR cut before its closing line, so a caller
 * writes the head, then the events of each day, then the tail. Events share one builder that sets
 * UID, stamp, dates and texts; holidays and 雑節 add a category on top of it. The stamp is settled
 * once by IcsStampSeconds and passed in, so the text depends on the arguments alone and no state
 * is kept between calls.
 */
#include "koyomi/koyomi_ics.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <libical/ical.h>

#include "koyomi/koyomi_almanac.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"

namespace orvane {
namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Takes ownership of the raw pointer at once, so a later throw still frees the component. A null
// result from libical becomes an exception, so the callers below need no check of their own.
Component NewComponent(icalcomponent* component) {
    if (component == nullptr) {
        throw std::runtime_error(std::string("iCalendar: ") + icalerror_strerror(icalerrno));
    }
    return {component, &icalcomponent_free};
}

// libical does the folding, the escaping and the CRLF line ends.
std::string IcalText(icalcomponent* component) {
    // The _r variant returns a buffer that belongs to the caller, hence the copy into a string and
    // the explicit free below.
    char* text = icalcomponent_as_ical_string_r(component);
    if (text == nullptr) {
        throw std::runtime_error(std::string("iCalendar: ") + icalerror_strerror(icalerrno));
    }
    std::string result(text);
    icalmemory_free_buffer(text);
    return result;
}

// Starting from the null date marks the value as a date without a time, which makes DTSTART and
// DTEND all-day values.
icaltimetype DateOf(std::chrono::year_month_day date) {
    icaltimetype time = icaltime_null_date();
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return time;
}

// The last second of 9999, past which a DTSTAMP's four digits of the year do not reach.
constexpr std::int64_t kLastStampSeconds = 253402300799;

// The 0 says that this is a time and not a bare date; with the UTC zone it is written with a final
// Z.
icaltimetype StampOf(std::int64_t seconds) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, icaltimezone_get_utc_timezone());
}

// Zero padding keeps month and day at two digits: 5 January 2027 gives "20270105".
std::string DateDigits(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

// A transparent all-day event on the day: it shows in the calendar without making the day busy.
// An empty description is left out.
Component AllDayEvent(std::chrono::year_month_day date, const std::string& kind, std::int64_t stampSeconds,
                      const std::string& summary, const std::string& description) {
    Component event = NewComponent(icalcomponent_new_vevent());
    // Built from the day and the kind only, not from the stamp, so a calendar program can
    // recognise the same event in a file made later. Two events of one day must therefore differ
    // in kind.
    const std::string uid = DateDigits(date) + "-" + kind + "@orvane";
    // Adding a property hands it to the component, which frees it with itself.
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(StampOf(stampSeconds)));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstart(DateOf(date)));
    // DTEND is exclusive, so a one-day event ends on the following day. Counting in sys_days
    // carries over month and year ends: 2027-12-31 gives 2028-01-01.
    const std::chrono::year_month_day next{std::chrono::sys_days{date} + std::chrono::days{1}};
    icalcomponent_add_property(event.get(), icalproperty_new_dtend(DateOf(next)));
    icalcomponent_add_property(event.get(), icalproperty_new_summary(summary.c_str()));
    if (!description.empty()) {
        icalcomponent_add_property(event.get(), icalproperty_new_description(description.c_str()));
    }
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

// An event named after its day, of a kind that calendar programs can show or hide as one: 祝日
// or 雑節.
std::string CategorisedEvent(std::chrono::year_month_day date, const std::string& kind, std::int64_t stampSeconds,
                             std::string_view name, const char* category) {
    Component event = AllDayEvent(date, kind, stampSeconds, std::string(name), "");
    icalcomponent_add_property(event.get(), icalproperty_new_categories(category));
    return IcalText(event.get());
}

}  // namespace

IcsCalendarFrame IcsFrame(const char* calendarName) {
    Component calendar = NewComponent(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Orvane//orvane-koyomi//JA"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // An X- property is created with its value alone; its name has to be set separately.
    icalproperty* name = icalproperty_new_x(calendarName);
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    const std::string text = IcalText(calendar.get());
    // Searching from the back finds the closing line even if the calendar's name held the same
    // words. The tail keeps its line end.
    const std::size_t end = text.rfind("END:VCALENDAR");
    return {text.substr(0, end), text.substr(end)};
}

std::int64_t IcsStampSeconds(const char* sourceDateEpoch, std::int64_t now) {
    if (sourceDateEpoch == nullptr) {
        return now;
    }
    const std::string_view text(sourceDateEpoch);
    std::int64_t seconds = -1;
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 and only the
    // comparison of `end` refuses it. A minus sign is accepted, hence the check for negative
    // values; 0 passes.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || seconds < 0 ||
        seconds > kLastStampSeconds) {
        throw std::runtime_error("SOURCE_DATE_EPOCH is no count of seconds since 1970: \"" + std::string(text) + "\"");
    }
    return seconds;
}

std::string IcsEvents(const KoyomiDay& day, std::int64_t stampSeconds) {
    const LunisolarResult& old = day.old;
    const std::string oldDate = OldMonthText(day) + "/" + std::to_string(old.oldDay);
    const std::string description = "旧暦：" + std::to_string(old.oldYear) + "年" + OldMonthText(day) + "月" +
                                    std::to_string(old.oldDay) + "日 " + old.rokuyo + "\n日の干支：" +
                                    old.daySexagenary + "\n月齢：" + NumText(RoundTo(old.moonAge, 2)) + "（午前0時）";
    // The temporary component lives until the end of the full expression, so the pointer from
    // get() stays valid while IcalText reads it. For day 1 of leap month 5 the summary ends in
    // "旧閏5/1".
    std::string events =
        IcalText(AllDayEvent(day.date, "day", stampSeconds, old.rokuyo + " 旧" + oldDate, description).get());
    if (const std::optional<SolarTerm> term = SolarTermOf(day)) {
        const std::string name(SolarTermName(term->longitude));
        const std::string termDescription = name + "：太陽黄経" + std::to_string(term->longitude) + "度\n時刻：" +
                                            LocalMinuteText(term->moment) + "（日本時間）";
        events += IcalText(AllDayEvent(day.date, "term", stampSeconds, name, termDescription).get());
    }
    if (const std::optional<std::string_view> holiday = HolidayOf(day)) {
        // Goes through the public function, so a holiday reads the same here and in a file of
        // holidays alone.
        events += IcsHolidayEvent({day.date, *holiday}, stampSeconds);
    }
    // A second 雑節 on one day (a 社日 on the day of 彼岸入り or 彼岸明け) needs a UID of its own.
    const std::vector<std::string_view> seasonalDays = SeasonalDaysOf(day);
    for (std::size_t i = 0; i < seasonalDays.size(); ++i) {
        // The first keeps the plain kind and the number starts at 2: index 1 gives "zassetsu2".
        events += CategorisedEvent(day.date, i == 0 ? "zassetsu" : "zassetsu" + std::to_string(i + 1), stampSeconds,
                                   seasonalDays[i], "雑節");
    }
    return events;
}

std::string IcsHolidayEvent(const NationalHoliday& holiday, std::int64_t stampSeconds) {
    return CategorisedEvent(holiday.date, "holiday", stampSeconds, holiday.name, "祝日");
}

}  // namespace orvane
