// orvane-koyomi: the Japanese lunisolar calendar of the Orvane strip, for terminals and scripts.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generated/version.h"
#include "koyomi/koyomi_almanac.h"
#include "koyomi/koyomi_arguments.h"
#include "koyomi/koyomi_day.h"
#include "koyomi/koyomi_ics.h"
#include "koyomi/koyomi_month_grid.h"
#include "koyomi/koyomi_output.h"
#include "koyomi/koyomi_today_mark.h"
#include "runtime/clock.h"
#include "runtime/date_value.h"
#include "runtime/display_locale.h"

namespace orvane {
namespace {

// Kept apart from the 1 that main returns for other exceptions, so a script can tell a wrong
// command line from output that failed. The help text promises both numbers, so change them
// together.
constexpr int kUsageStatus = 2;

// Run writes this text as it stands. Its paragraph on exit statuses describes what main returns,
// and its column list describes what TsvLine prints, so a change to either needs a change here
// too.
constexpr std::string_view kHelp =
    "Usage: orvane-koyomi [YYYY-MM-DD]\n"
    "       orvane-koyomi --month [YYYY-MM]\n"
    "       orvane-koyomi --terms YYYY\n"
    "       orvane-koyomi --holidays YYYY\n"
    "       orvane-koyomi --tsv START END\n"
    "       orvane-koyomi --ics [--holidays-only] START END\n"
    "       orvane-koyomi --help | --version\n"
    "\n"
    "Shows the Japanese lunisolar calendar (旧暦) of civil dates, as the Orvane strip does.\n"
    "\n"
    "With no argument the command shows today, with a date YYYY-MM-DD that day, in four lines:\n"
    "  1. the lunisolar year, month and day, the rokuyo, the sexagenary day and the imperial\n"
    "     year (皇紀, counted from the civil year):\n"
    "       旧暦：2009年05月25日 大安 癸巳 皇紀2669年\n"
    "  2. the lunisolar month and day, the rokuyo, the moon age in days at midnight (月),\n"
    "     the illuminated fraction in percent (輝) and the phase 0..27 (相, 0 new moon,\n"
    "     14 full moon):\n"
    "       旧暦：05月25日 大安 月：23.12 輝：42.87 相：22\n"
    "  3. the moon age by the strip's whole-day estimate, with the name of the moon of that\n"
    "     age where it has one:\n"
    "       MoonAge(1Day) / 24 \n"
    "  4. whether the day lies in a leap month (閏月), and the month it lies in:\n"
    "       閏月：いいえ（5月）   or   閏月：はい（閏5月）\n"
    "then on the day of one of the 24 solar terms a line with its name and moment, on a\n"
    "national holiday or day off a line with its name, and on a 雑節 a line with its name:\n"
    "       節気：夏至（6月21日 05:51）\n"
    "       祝日：憲法記念日\n"
    "       雑節：八十八夜\n"
    "\n"
    "Options:\n"
    "  --month [YYYY-MM]\n"
    "                   the civil month (this month without a value) as a calendar grid,\n"
    "                   weeks in rows from Sunday; under each civil day (新暦) its\n"
    "                   lunisolar day (旧暦), its rokuyo (六曜) and the solar term that\n"
    "                   falls on it (節気); a holiday's day is marked 祝, as 祝3, and the\n"
    "                   week's holidays are named under it.\n"
    "                   The civil 1st and the first day of each lunisolar month show the\n"
    "                   lunisolar month too, as 5/9 or 5/1, and a leap month as 閏5/1.\n"
    "  --terms YYYY     the 24 solar terms of the civil year, one a line: date and time to\n"
    "                   the nearest minute (Japan time, never carried past midnight), then\n"
    "                   the name:\n"
    "                     2027-06-21 23:11 夏至\n"
    "  --holidays YYYY  the national holidays (国民の祝日) and the days off the holiday law\n"
    "                   adds (振替休日, 国民の休日) of the civil year, one a line:\n"
    "                     2027-05-03 憲法記念日\n"
    "                   None before the law of 1948; years beyond the law in force and\n"
    "                   beyond the equinox days announced are a forecast.\n"
    "  --tsv START END  one line per civil day from START to END (YYYY-MM-DD, inclusive),\n"
    "                   no header, thirteen tab-separated columns:\n"
    "                     date (YYYY-MM-DD), lunisolar year, lunisolar month (1..12),\n"
    "                     leap (1 in a leap month, else 0), lunisolar day (1..30), rokuyo,\n"
    "                     sexagenary day, moon age in days at midnight, illumination in\n"
    "                     percent, phase index (0..27), holiday, solar term, 雑節\n"
    "                     (the last three empty on a day without).\n"
    "                   The moon age and the illumination are written in the shortest form\n"
    "                   that reads back as the same double.\n"
    "  --ics START END  the days from START to END as an iCalendar file for calendar\n"
    "                   programs: an all-day event for every day (rokuyo and lunisolar date,\n"
    "                   as 大安 旧5/25) and one for every solar term, holiday (CATEGORIES\n"
    "                   祝日) and 雑節 (CATEGORIES 雑節).\n"
    "  --holidays-only  with --ics: the holidays' events alone, a calendar 国民の祝日.\n"
    "  -h, --help       this text.\n"
    "  --version        the version of orvane-koyomi.\n"
    "A value may also follow '=', as in --month=2009-06. Long options may be shortened\n"
    "to any start that names one option only, as --mon for --month; '--' ends the\n"
    "options, and the arguments after it are taken as dates.\n"
    "\n"
    "Dates run from 1700-01-01 to 2300-12-31, the range the calendar is computed for.\n"
    "The calendar takes local time as universal time plus nine hours (Japan) whatever the\n"
    "time zone of the computer; today is the computer's local date. Output is UTF-8.\n"
    "On a terminal today is shown in reverse video (its date in the day lines, its day in\n"
    "the --month grid); never when the output goes elsewhere or NO_COLOR is set.\n"
    "\n"
    "Exit status: 0 on success; 1 when the output cannot be written; 2 on an unknown or\n"
    "ambiguous option, a missing value, two options that each say what to show, a malformed\n"
    "or impossible date, a date outside the range, or START after END, with one line on\n"
    "standard error naming what is wrong and nothing on standard output.\n";

// Standard output refused the text: the disk is full, the pipe is gone, the descriptor is closed.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reduces the clock's present moment to a calendar date; the time of day is dropped here.
std::chrono::year_month_day TodaysDate() {
    const CivilDateTime civil = ToCivil(Today(SystemClock{}));
    // The chrono month and day take an unsigned number, and braces refuse a narrowing conversion,
    // hence the casts. These constructors do not check that the date exists; that rests on what
    // ToCivil returns.
    return std::chrono::year_month_day{std::chrono::year{civil.year},
                                       std::chrono::month{static_cast<unsigned>(civil.month)},
                                       std::chrono::day{static_cast<unsigned>(civil.day)}};
}

// Call it directly after the failed stdio call: errno holds the reason only until another library
// call overwrites it.
WriteError WriteErrorNow() { return WriteError(std::string("write error: ") + std::strerror(errno)); }

// Stops at the first failed write rather than computing output nobody receives.
void Write(std::string_view text) {
    // With an element size of 1 fwrite returns a count of bytes, so a partly written text is
    // noticed as well. An empty text gives 0 on both sides and passes.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        throw WriteErrorNow();
    }
}

// `marked` is today where the output is read by a person, to be shown in reverse video.
// The holidays' events from first to last, without the days around them.
void WriteHolidayEvents(std::chrono::year_month_day first, std::chrono::year_month_day last,
                        std::int64_t stampSeconds) {
    // Goes by whole years, both ends included, because the almanac is kept per civil year.
    for (int year = static_cast<int>(first.year()); year <= static_cast<int>(last.year()); ++year) {
        for (const NationalHoliday& holiday : AlmanacOf(year).holidays) {
            // Trims the first and last year to the days asked for. From 2009-05-04 to 2010-01-01
            // the loop visits 2009 and 2010: the holiday of 2009-05-03 fails the first comparison,
            // that of 2010-01-01 passes both.
            if (holiday.date >= first && holiday.date <= last) {
                Write(IcsHolidayEvent(holiday, stampSeconds));
            }
        }
    }
}

// Carries out one parsed request, sending all its output through Write, so that a refused write
// leaves by exception from whatever depth it happens at. An empty `marked` means that no day is
// highlighted; only the day and month views use it.
void Run(const KoyomiRequest& request, std::optional<std::chrono::year_month_day> marked) {
    using Kind = KoyomiRequest::Kind;
    // There is no default: a kind added to the enum without a case here would print nothing and
    // still end with status 0.
    switch (request.kind) {
        case Kind::kHelp: Write(kHelp); break;
        case Kind::kVersion: Write("orvane-koyomi " ORVANE_VERSION "\n"); break;
        case Kind::kDay:
            // A date compared with an empty optional is unequal, so without a mark this flag is
            // false for every date.
            Write(DayLines(KoyomiDayOf(request.first), DisplayLocale::FromEnvironment(), request.first == marked));
            break;
        // The slash builds a year_month from the two parts; the day in request.first plays no
        // role.
        case Kind::kMonth: Write(MonthGrid(request.first.year() / request.first.month(), marked)); break;
        case Kind::kTerms: Write(TermLines(static_cast<int>(request.first.year()))); break;
        case Kind::kHolidays: Write(HolidayLines(static_cast<int>(request.first.year()))); break;
        case Kind::kTsv:
            // Each line is written as soon as its day is handed over, so the text is never
            // gathered in memory: the full range from 1700 to 2300 comes to 219,510 lines. A
            // WriteError thrown in the callback ends the walk.
            ForEachKoyomiDay(request.first, request.last, [](const KoyomiDay& day) { Write(TsvLine(day)); });
            break;
        case Kind::kIcs: {
            // Taken once before any event, so that all events of one file carry the same stamp
            // however long the writing lasts. SOURCE_DATE_EPOCH is the usual way to ask for a
            // fixed time, for output that is the same on every run; the pointer is null when it is
            // unset.
            const std::int64_t stamp = IcsStampSeconds(std::getenv("SOURCE_DATE_EPOCH"), SystemClock{}.Read().utc);
            // Head and tail belong together around the events. A write that fails in between
            // leaves the file without its tail, and status 1 is then the sign that it is
            // incomplete.
            const IcsCalendarFrame frame = IcsFrame(request.holidaysOnly ? "国民の祝日" : "旧暦");
            Write(frame.head);
            if (request.holidaysOnly) {
                WriteHolidayEvents(request.first, request.last, stamp);
            } else {
                ForEachKoyomiDay(request.first, request.last,
                                 [stamp](const KoyomiDay& day) { Write(IcsEvents(day, stamp)); });
            }
            Write(frame.tail);
            break;
        }
    }
    // stdout is buffered, so fwrite can accept a short text that the disk or pipe refuses later.
    // The few lines of a single day may meet their first real write here; without this check a
    // full disk would still give status 0.
    if (std::fflush(stdout) != 0) {
        throw WriteErrorNow();
    }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    // Leaves out the program name. The views point into argv, which lasts as long as the process,
    // so nothing is copied.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        // Read once and used both for parsing and for the mark, so the two cannot disagree when
        // midnight passes during the run. It stands inside the try so that an exception from it
        // also ends in a message and status 1.
        const std::chrono::year_month_day today = orvane::TodaysDate();
        // getenv gives null for an unset variable, which is passed on as it is, so ShouldMarkToday
        // can tell unset from empty.
        const bool markToday = orvane::ShouldMarkToday(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"));
        // The arguments are parsed before Run's body begins, so a UsageError from the parser comes
        // before anything is written to standard output.
        orvane::Run(orvane::ParseKoyomiArguments(arguments, today), markToday ? std::optional(today) : std::nullopt);
    } catch (const orvane::UsageError& error) {
        // Handlers are tried from the top down; this one stands before the general one so that a
        // usage error cannot end as status 1.
        std::fprintf(stderr, "orvane-koyomi: %s\n", error.what());
        return orvane::kUsageStatus;
    } catch (const std::exception& error) {
        // Takes WriteError and any other standard exception, such as a failed allocation. Part of
        // the output may already have gone out by then.
        std::fprintf(stderr, "orvane-koyomi: %s\n", error.what());
        return 1;
    }
    // Reached only after Run's final flush has succeeded.
    return 0;
}
