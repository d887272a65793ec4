#include "koyomi/koyomi_month_grid.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "koyomi/koyomi_almanac.h"
#include "koyomi/koyomi_today_mark.h"
#include "runtime/display_locale.h"
#include "runtime/icu_text.h"

namespace orvane {
namespace {

using namespace std::chrono;

constexpr int kCellWidth = 7;  // "閏11/11" takes seven columns
constexpr int kGridWidth = 7 * kCellWidth + 6;
// What the four lines of each week hold, top to bottom.
constexpr std::string_view kLegend = "新暦 / 旧暦 / 六曜 / 節気";
// Before the civil day of a holiday, whose name follows under the week.
const std::string kHolidayMark = "祝";

// Through IcuLocale, as every ICU call's locale, so that ICU never reads its default from the
// environment.
icu::Locale Japanese() { return IcuLocale(DisplayLocale{"ja_JP"}); }

void CheckIcu(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU has no ") + what + ": " + u_errorName(status));
    }
}

}  // namespace

std::string MonthHeading(year_month month) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(Japanese(), status));
    CheckIcu(status, "date patterns");
    const icu::UnicodeString pattern = generator->getBestPattern("yMMMM", status);
    CheckIcu(status, "year-month pattern");
    icu::SimpleDateFormat format(pattern, Japanese(), status);
    CheckIcu(status, "year-month format");
    format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    const auto firstDay = sys_days{month / day{1}};
    const UDate moment = static_cast<UDate>(firstDay.time_since_epoch().count()) * U_MILLIS_PER_DAY;
    icu::UnicodeString text;
    return ToUtf8(format.format(moment, text));
}

MonthGridDay MonthGridDayOf(const KoyomiDay& koyomi) {
    std::string oldDay = std::to_string(koyomi.old.oldDay);
    if (koyomi.old.oldDay == 1 || koyomi.date.day() == day{1}) {
        oldDay = OldMonthText(koyomi) + "/" + oldDay;
    }
    const std::optional<SolarTermDay> term = SolarTermDayOf(koyomi);
    return {oldDay, koyomi.old.rokuyo, term ? std::string(SolarTermName(term->longitude)) : "", HolidayOf(koyomi)};
}

namespace {

// The abbreviated weekday names, Sunday first.
std::array<std::string, 7> WeekdayNames() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(Japanese(), status);
    CheckIcu(status, "weekday names");
    int32_t count = 0;
    const icu::UnicodeString* names =
        symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    std::array<std::string, 7> weekdays;
    for (std::size_t i = 0; i < weekdays.size() && static_cast<int32_t>(i + 1) < count; ++i) {
        weekdays[i] = ToUtf8(names[i + 1]);  // ICU counts weekdays from 1, Sunday
    }
    return weekdays;
}

std::string RightAligned(const std::string& text) {
    return std::string(std::max(0, kCellWidth - DisplayWidth(text)), ' ') + text;
}

std::string Centred(std::string_view text) {
    return std::string(std::max(0, (kGridWidth - DisplayWidth(text)) / 2), ' ') + std::string(text);
}

// One line of cells, without the blanks a terminal would not show at its end; the text of the
// cell `marked` in reverse video.
std::string GridLine(const std::vector<std::string>& cells, std::optional<std::size_t> marked = {}) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        const std::string& text = cells[i];
        line +=
            i == marked ? std::string(kCellWidth - DisplayWidth(text), ' ') + ReverseVideo(text) : RightAligned(text);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

struct DayCells {
    std::string civilDay;  // marked 祝 on a holiday
    std::string holiday;   // the holiday's line under the week, or nothing
    std::string oldDay;    // the lunisolar day, with its month on the civil 1st and on its own 1st
    std::string rokuyo;
    std::string solarTerm;  // the name of the term that falls on the day, or nothing
};

DayCells CellsOf(const KoyomiDay& koyomi) {
    MonthGridDay shown = MonthGridDayOf(koyomi);
    const std::string civilDay = std::to_string(static_cast<unsigned>(koyomi.date.day()));
    const std::optional<std::string_view> holiday = shown.holiday;
    return {holiday ? kHolidayMark + civilDay : civilDay,
            holiday ? "  " + civilDay + "日 " + std::string(*holiday) + "\n" : "", std::move(shown.oldDay),
            std::move(shown.rokuyo), std::move(shown.solarTerm)};
}

}  // namespace

int DisplayWidth(std::string_view text) {
    int width = 0;
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        const auto eastAsianWidth = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
        width += eastAsianWidth == U_EA_WIDE || eastAsianWidth == U_EA_FULLWIDTH ? 2 : 1;
    }
    return width;
}

std::string MonthGrid(year_month month, std::optional<year_month_day> marked) {
    const std::array<std::string, 7> weekdays = WeekdayNames();
    std::string grid =
        Centred(MonthHeading(month)) + "\n" + Centred(kLegend) + "\n" + GridLine({weekdays.begin(), weekdays.end()});

    const year_month_day first{month / day{1}};
    const year_month_day last{month / std::chrono::last};
    // Leading blank cells up to the weekday of the first day.
    std::vector<DayCells> week(weekday{first}.c_encoding());
    std::optional<std::size_t> markedCell;
    ForEachKoyomiDay(first, last, [&](const KoyomiDay& koyomi) {
        if (koyomi.date == marked) {
            markedCell = week.size();
        }
        week.push_back(CellsOf(koyomi));
        if (week.size() == 7 || koyomi.date == last) {
            std::vector<std::string> civil, old, rokuyo, solarTerm;
            std::string holidays;
            for (const DayCells& cells : week) {
                civil.push_back(cells.civilDay);
                old.push_back(cells.oldDay);
                rokuyo.push_back(cells.rokuyo);
                solarTerm.push_back(cells.solarTerm);
                holidays += cells.holiday;
            }
            grid += GridLine(civil, markedCell) + GridLine(old) + GridLine(rokuyo) + GridLine(solarTerm) + holidays;
            if (koyomi.date != last) {
                grid += "\n";
            }
            week.clear();
            markedCell.reset();
        }
    });
    return grid;
}

}  // namespace orvane
