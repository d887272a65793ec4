// The calendar as iCalendar (RFC 5545): for every civil day an all-day event with its
// lunisolar date, and one on the day of each solar term, holiday and 雑節. Written piece by piece, so that a
// range of centuries never sits in memory whole.
#pragma once

#include <cstdint>
#include <string>

#include "engine/national_holidays.h"
#include "koyomi/koyomi_day.h"

namespace orvane {

// The calendar's own lines, split where its events go.
struct IcsCalendarFrame {
    std::string head;  // BEGIN:VCALENDAR and the calendar's properties
    std::string tail;  // END:VCALENDAR
};
// The calendar named "旧暦", or "国民の祝日" for the holidays alone.
IcsCalendarFrame IcsFrame(const char* calendarName);

// The moment the file is made, in seconds from 1970-01-01 00:00 UTC, which every event carries as its
// DTSTAMP: the value of SOURCE_DATE_EPOCH (`sourceDateEpoch`, or null when it is unset), so that a
// build can make the same file to the byte, else `now`. Throws std::runtime_error for a value that
// is no count of seconds from 1970 to 9999.
std::int64_t IcsStampSeconds(const char* sourceDateEpoch, std::int64_t now);

// The day's event, then those of the solar term, the holiday and the 雑節 that fall on the day;
// each a VEVENT whose UID names the day and the kind, as 20270101-day@orvane,
// 20270105-term@orvane, 20270503-holiday@orvane (CATEGORIES:祝日) and 20270204-zassetsu@orvane
// (CATEGORIES:雑節; a second 雑節 of the day 20250926-zassetsu2@orvane). `stampSeconds` is the
// DTSTAMP, as IcsStampSeconds gives it.
std::string IcsEvents(const KoyomiDay& day, std::int64_t stampSeconds);

// A holiday's event alone, as IcsEvents writes it.
std::string IcsHolidayEvent(const NationalHoliday& holiday, std::int64_t stampSeconds);

}  // namespace orvane
