// orvane-koyomi: the Japanese lunisolar calendar of the Orvane strip, for terminals and scripts.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/koyomi_arguments.h"
#include "app/koyomi_month_grid.h"
#include "app/koyomi_output.h"
#include "runtime/clock.h"
#include "runtime/date_value.h"
#include "runtime/display_locale.h"

namespace orvane {
namespace {

constexpr int kUsageStatus = 2;

constexpr std::string_view kHelp =
    "Usage: orvane-koyomi [YYYY-MM-DD]\n"
    "       orvane-koyomi --month YYYY-MM\n"
    "       orvane-koyomi --tsv START END\n"
    "       orvane-koyomi --help\n"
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
    "\n"
    "Options:\n"
    "  --month YYYY-MM  the civil month as a calendar grid, weeks in rows from Sunday; under\n"
    "                   each civil day (新暦) its lunisolar day (旧暦) and its rokuyo (六曜).\n"
    "                   The civil 1st and the first day of each lunisolar month show the\n"
    "                   lunisolar month too, as 5/9 or 5/1, and a leap month as 閏5/1.\n"
    "  --tsv START END  one line per civil day from START to END (YYYY-MM-DD, inclusive),\n"
    "                   no header, ten tab-separated columns:\n"
    "                     date (YYYY-MM-DD), lunisolar year, lunisolar month (1..12),\n"
    "                     leap (1 in a leap month, else 0), lunisolar day (1..30), rokuyo,\n"
    "                     sexagenary day, moon age in days at midnight, illumination in\n"
    "                     percent, phase index (0..27).\n"
    "                   The moon age and the illumination are written in the shortest form\n"
    "                   that reads back as the same double.\n"
    "  --help           this text.\n"
    "\n"
    "Dates run from 1700-01-01 to 2300-12-31, the range the calendar is computed for.\n"
    "The calendar takes local time as universal time plus nine hours (Japan) whatever the\n"
    "time zone of the computer; today is the computer's local date. Output is UTF-8.\n"
    "\n"
    "Exit status: 0 on success; 2 on an unknown option, a malformed or impossible date, a\n"
    "date outside the range, or START after END, with one line on standard error naming\n"
    "what is wrong and nothing on standard output.\n";

std::chrono::year_month_day Today() {
    const CivilDateTime civil = ToCivil(Today(SystemClock{}));
    return std::chrono::year_month_day{std::chrono::year{civil.year},
                                       std::chrono::month{static_cast<unsigned>(civil.month)},
                                       std::chrono::day{static_cast<unsigned>(civil.day)}};
}

void Write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void Run(const KoyomiRequest& request) {
    using Kind = KoyomiRequest::Kind;
    switch (request.kind) {
    case Kind::kHelp:
        Write(kHelp);
        break;
    case Kind::kToday: {
        const std::chrono::year_month_day today = Today();
        CheckKoyomiRange(today);
        Write(DayLines(today, DisplayLocale::FromEnvironment()));
        break;
    }
    case Kind::kDay:
        Write(DayLines(request.first, DisplayLocale::FromEnvironment()));
        break;
    case Kind::kMonth:
        Write(MonthGrid(request.first.year() / request.first.month()));
        break;
    case Kind::kTsv: {
        const std::chrono::sys_days last{request.last};
        for (std::chrono::sys_days day{request.first}; day <= last; day += std::chrono::days{1}) {
            Write(TsvLine(std::chrono::year_month_day{day}));
        }
        break;
    }
    }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        orvane::Run(orvane::ParseKoyomiArguments(arguments));
    } catch (const orvane::UsageError& error) {
        std::fprintf(stderr, "orvane-koyomi: %s\n", error.what());
        return orvane::kUsageStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-koyomi: %s\n", error.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
