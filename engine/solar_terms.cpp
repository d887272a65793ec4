#include "engine/solar_terms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/apparent_sun.h"
#include "engine/calendar_arithmetic.h"
#include "engine/delta_t.h"
#include "engine/estimated_sun.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

constexpr int kTermStep = 15;

// Terms are numbered from the March equinox of 2000, 2000-03-20 07:36 TT (number 0); a term's
// mean place lies one twenty-fourth of a tropical year per number away, and the true term at
// most two days from it (the Earth's orbit is not a circle).
constexpr double kNumberedFrom = 2451623.817;
constexpr double kTropicalYearDays = 365.24219;
constexpr double kMeanTermDays = kTropicalYearDays / 24;
constexpr double kMeanDegreesPerDay = 360 / kTropicalYearDays;

// The secant method's error shrinks with the product of its last two: once a step is under a
// minute and a half and the one before it under two and a half hours, the next error is below a
// few milliseconds, so that step is taken without evaluating the Sun once more. From a start
// within half an hour of the crossing that is two evaluations. The bound only stops input
// that never converges (NaN).
constexpr double kLastStep = 1e-3;
constexpr double kStepBeforeLast = 0.1;
constexpr int kPassLimit = 20;

// The search's start lies at most 20.03 minutes from the crossing in 1700 to 2300 (the tests hold
// every term and 雑節 of those years to it); a start farther than this from a midnight falls on the
// crossing's own day, which is then known without the search.
constexpr double kStartFarFromMidnight = 22.0 / 1440;
// The search's moment is within a few milliseconds of the crossing; a Sun this many degrees (about
// a second of its motion) from the longitude at a midnight crosses on the same side of it.
constexpr double kCrossingAtMidnight = 1e-5;

// The moment of 1970-01-01, from which std::chrono counts days.
constexpr double kUnixEpochMoment = 2440587;

constexpr std::array<std::string_view, 24> kNames = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄",
};

// How far the Sun is past the longitude at the TT date, in degrees, -180 to 180.
double DegreesPast(double tt, double longitude) { return std::remainder(ApparentSunLongitude(tt) - longitude, 360); }

// Where the search starts: the crossing of the longitude nearest `near` by the Sun's mean
// longitude and the equation of the centre of its mean anomaly, less the aberration's constant
// 20.5 arcseconds: the Earth's orbit alone, without the Moon, the planets and the nutation, so
// within 20 minutes of the apparent Sun's crossing in 1700 to 2300.
double EstimatedTt(double longitude, double near) {
    const double meanCrossing = near + std::remainder(longitude - MeanSunLongitude(near), 360) / kMeanSunDegreesPerDay;
    double tt = meanCrossing;
    for (int pass = 0; pass < 3; ++pass) {
        tt = meanCrossing - (SunEquationOfCentre(tt) - kAberrationDegrees) / kMeanSunDegreesPerDay;
    }
    return tt;
}

// The secant method from the estimate and a step at the mean rate; the longitude is smooth and
// nearly linear over days, so it converges in a few steps.
double TtOfLongitude(double longitude, double near) {
    double tt = EstimatedTt(longitude, near);
    double past = DegreesPast(tt, longitude);
    double step = past / kMeanDegreesPerDay;
    double next = tt - step;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        const double nextPast = DegreesPast(next, longitude);
        if (nextPast == past) {
            break;
        }
        const double stepBefore = step;
        step = nextPast * (next - tt) / (nextPast - past);
        tt = next;
        past = nextPast;
        next -= step;
        if (std::fabs(step) < kLastStep && std::fabs(stepBefore) < kStepBeforeLast) {
            break;
        }
    }
    return next;
}

// Whether the crossing of the longitude within a few days of the TT date comes before the moment,
// judged as the search's moment would judge it: from the search's start where that lies well clear
// of the moment, else from the side of the moment on which the Sun crosses, and only for a crossing
// at the moment itself from the search.
bool CrossesBefore(double longitude, double near, double start, double moment) {
    if (std::fabs(start - moment) > kStartFarFromMidnight) {
        return start < moment;
    }
    const double pastAtMoment = DegreesPast(TtOfMoment(moment), longitude);
    if (std::fabs(pastAtMoment) > kCrossingAtMidnight) {
        return pastAtMoment > 0;
    }
    return MomentOfTt(TtOfLongitude(longitude, near)) < moment;
}

// The local day of the crossing of the longitude within a few days of the TT date, as the day of
// the search's moment.
std::chrono::year_month_day DayOfLongitude(double longitude, double near) {
    const double start = MomentOfTt(EstimatedTt(longitude, near));
    const double midnight = std::round(start);
    return LocalDayOf(CrossesBefore(longitude, near, start, midnight) ? midnight - 1 : midnight);
}

int LongitudeOfNumber(long number) { return static_cast<int>(((number % 24 + 24) % 24) * kTermStep); }

double MeanTtOfNumber(long number) { return kNumberedFrom + static_cast<double>(number) * kMeanTermDays; }

SolarTerm TermOfNumber(long number) {
    const int longitude = LongitudeOfNumber(number);
    return {MomentOfTt(TtOfLongitude(longitude, MeanTtOfNumber(number))), longitude};
}

// 小寒 falls on 4 to 7 January and 冬至 on 20 to 23 December, so the year holds the 24 terms
// from the one numbered nearest 6 January.
long FirstNumberOfYear(int year) {
    const double january6 = JulianDay(static_cast<std::int16_t>(year), 1, 6, 0, 0, 0);
    return std::lround((TtOfMoment(january6) - kNumberedFrom) / kMeanTermDays);
}

// 小寒, the first term of every civil year, is at 285 degrees.
constexpr int kFirstLongitudeOfYear = 285;

}  // namespace

double SunReachesLongitude(double longitude, double near) {
    return MomentOfTt(TtOfLongitude(longitude, TtOfMoment(near)));
}

std::chrono::year_month_day DaySunReachesLongitude(double longitude, double near) {
    return DayOfLongitude(longitude, TtOfMoment(near));
}

bool SunReachesLongitudeBefore(double longitude, double near, double moment) {
    const double nearTt = TtOfMoment(near);
    return CrossesBefore(longitude, nearTt, MomentOfTt(EstimatedTt(longitude, nearTt)), moment);
}

std::vector<SolarTerm> SolarTermsOfYear(int year) {
    const long first = FirstNumberOfYear(year);
    std::vector<SolarTerm> terms;
    for (long number = first; number < first + 24; ++number) {
        terms.push_back(TermOfNumber(number));
    }
    return terms;
}

std::vector<SolarTermDay> SolarTermDaysOfYear(int year) {
    const long first = FirstNumberOfYear(year);
    std::vector<SolarTermDay> days;
    for (long number = first; number < first + 24; ++number) {
        const int longitude = LongitudeOfNumber(number);
        days.push_back({DayOfLongitude(longitude, MeanTtOfNumber(number)), longitude});
    }
    return days;
}

SolarTerm SolarTermOfYear(int year, int longitude) {
    const int termsAfterFirst = ((longitude - kFirstLongitudeOfYear) / kTermStep + 24) % 24;
    return TermOfNumber(FirstNumberOfYear(year) + termsAfterFirst);
}

std::chrono::year_month_day DayOfTermAt(const std::vector<SolarTermDay>& terms, int longitude) {
    return std::find_if(terms.begin(), terms.end(),
                        [&](const SolarTermDay& term) { return term.longitude == longitude; })
        ->date;
}

std::string_view SolarTermName(int longitude) {
    return kNames[static_cast<std::size_t>(longitude / kTermStep) % kNames.size()];
}

std::chrono::year_month_day LocalDayOf(double moment) {
    const std::chrono::days sinceEpoch{static_cast<int>(Floor(moment) - kUnixEpochMoment)};
    return std::chrono::year_month_day{std::chrono::sys_days{sinceEpoch}};
}

double MomentOfDay(std::chrono::year_month_day day) {
    return kUnixEpochMoment + static_cast<double>(std::chrono::sys_days{day}.time_since_epoch().count());
}

}  // namespace orvane
