// The calendar as iCalendar (RFC 5545): for every civil day an all-day event with its
// lunisolar date, and one on the day of each solar term. Written piece by piece, so that a
// range of centuries never sits in memory whole.
#pragma once

#include <string>

#include "koyomi/koyomi_day.h"

namespace orvane {

// The calendar's own lines, split where its events go.
struct IcsCalendarFrame {
    std::string head;  // BEGIN:VCALENDAR and the calendar's properties
    std::string tail;  // END:VCALENDAR
};
IcsCalendarFrame IcsFrame();

// The day's event, then the solar term's when one falls on the day; each a VEVENT whose UID
// names the day and the kind, as 20270101-day@orvane and 20270105-term@orvane.
std::string IcsEvents(const KoyomiDay& day);

}  // namespace orvane
