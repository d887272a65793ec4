#include "engine/lunisolar_months.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/apparent_new_moon.h"
#include "engine/calendar_arithmetic.h"
#include "engine/solar_terms.h"

namespace orvane {
namespace {

using namespace std::chrono;

constexpr int kWinterSolstice = 270;
constexpr int kPrincipalStep = 30;
constexpr int kMonthsWithoutLeap = 12;

// The day of the principal term at `longitude` in the civil year: from 大寒 (300 degrees) on 20 or
// 21 January to 冬至 on 21 or 22 December, the Sun a mean degree a day past 280 degrees on 1 January.
sys_days PrincipalTermDay(int year, int longitude) {
    const double january1 = JulianDay(static_cast<std::int16_t>(year), 1, 1, 0, 0, 0);
    const int degreesPast = ((longitude - 280) % 360 + 360) % 360;
    return sys_days{DaySunReachesLongitude(longitude, january1 + degreesPast * 365.24219 / 360)};
}

// The 12 principal terms whose days fall in the civil year, from 大寒 to 冬至.
std::array<sys_days, 12> PrincipalTermDays(int year) {
    std::array<sys_days, 12> days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i] = PrincipalTermDay(year, static_cast<int>((300 + kPrincipalStep * i) % 360));
    }
    return days;
}

bool HoldsATerm(sys_days first, sys_days next, const std::array<sys_days, 12>& terms) {
    return std::any_of(terms.begin(), terms.end(), [&](sys_days term) { return first <= term && term < next; });
}

// The leap month of the span of months [first, end) that begins with a month whose number is fixed:
// none where the span has `plain` months, else where it has one more the first month after its first
// that holds no principal term. Empty where the span has neither length or one more has no such
// month, so that no numbering puts the next fixed month in its place.
constexpr std::size_t kNoLeap = static_cast<std::size_t>(-1);
std::optional<std::size_t> LeapOfSpan(std::size_t first, std::size_t end, std::size_t plain,
                                      const std::vector<bool>& holdsTerm) {
    if (end - first == plain) {
        return kNoLeap;
    }
    if (end - first == plain + 1) {
        for (std::size_t i = first + 1; i < end; ++i) {
            if (!holdsTerm[i]) {
                return i;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

SolsticeYear SolsticeYearOf(int year) {
    const sys_days solsticeBefore = PrincipalTermDay(year - 1, kWinterSolstice);
    const std::array<sys_days, 12> terms = PrincipalTermDays(year);
    const sys_days solstice = terms.back();

    // The first days of the months from the one that holds the solstice before to the one that
    // holds this year's.
    long lunation = LunationNear(MomentOfDay(year_month_day{solsticeBefore}));
    sys_days first{DayOfNewMoon(lunation)};
    while (first > solsticeBefore) {
        first = sys_days{DayOfNewMoon(--lunation)};
    }
    std::vector<sys_days> firstDays{first};
    for (sys_days day{DayOfNewMoon(++lunation)}; day <= solstice; day = sys_days{DayOfNewMoon(++lunation)}) {
        if (day <= solsticeBefore) {
            firstDays.clear();  // the nearest new moon was not the last before the solstice
        }
        firstDays.push_back(day);
    }
    // The last is the next month 11, which closes the solstice year's last month.
    const std::size_t count = firstDays.size() - 1;
    std::vector<bool> holdsTerm(count);
    for (std::size_t i = 0; i < count; ++i) {
        holdsTerm[i] = HoldsATerm(firstDays[i], firstDays[i + 1], terms);
    }

    // The months that hold the equinoxes and the summer solstice (months 2, 5 and 8) and the next
    // month 11 fix the numbers of the quarters between them; where a quarter has too few months or
    // too many, the solstice year as a whole is numbered from its month 11.
    std::vector<std::size_t> leaps;
    std::size_t quarterStart = 0;
    for (const int longitude : {0, 90, 180}) {
        const sys_days termDay = terms[static_cast<std::size_t>((longitude + 60) / kPrincipalStep)];
        const std::size_t holder =
            static_cast<std::size_t>(std::upper_bound(firstDays.begin(), firstDays.end(), termDay) -
                                     firstDays.begin()) -
            1;
        const std::optional<std::size_t> leap = LeapOfSpan(quarterStart, holder, 3, holdsTerm);
        if (!leap) {
            leaps.clear();
            break;
        }
        leaps.push_back(*leap);
        quarterStart = holder;
    }
    const std::optional<std::size_t> lastLeap = LeapOfSpan(quarterStart, count, 3, holdsTerm);
    if (leaps.size() == 3 && lastLeap) {
        leaps.push_back(*lastLeap);
    } else {
        leaps = {LeapOfSpan(0, count, kMonthsWithoutLeap, holdsTerm).value()};
    }

    SolsticeYear solsticeYear;
    solsticeYear.end = firstDays.back();
    int number = 11;
    int lunisolarYear = year - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const bool leap = std::find(leaps.begin(), leaps.end(), i) != leaps.end();
        if (i > 0 && !leap) {
            number = number % 12 + 1;
            if (number == 1) {
                lunisolarYear = year;
            }
        }
        solsticeYear.months.push_back({firstDays[i], lunisolarYear, number, leap});
    }
    return solsticeYear;
}

SolsticeYear SolsticeYearHolding(sys_days day) {
    // Month 11 holds the winter solstice, on 21 to 23 December, so it begins on 22 November at the
    // earliest: a day before that lies in the solstice year of its civil year, one after it as a rule
    // in the next.
    const year_month_day date{day};
    const int year = static_cast<int>(date.year());
    if (date < year_month_day{date.year() / November / 22}) {
        return SolsticeYearOf(year);
    }
    SolsticeYear solsticeYear = SolsticeYearOf(year + 1);
    if (day < solsticeYear.months.front().firstDay) {
        solsticeYear = SolsticeYearOf(year);
    }
    return solsticeYear;
}

bool SolsticeYearHolds(const SolsticeYear& solsticeYear, sys_days day) {
    return solsticeYear.months.front().firstDay <= day && day < solsticeYear.end;
}

const LunarMonth& MonthHolding(const SolsticeYear& solsticeYear, sys_days day) {
    const auto after = std::upper_bound(solsticeYear.months.begin(), solsticeYear.months.end(), day,
                                        [](sys_days d, const LunarMonth& month) { return d < month.firstDay; });
    return *(after - 1);
}

}  // namespace orvane
