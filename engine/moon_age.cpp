#include "engine/moon_age.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/calendar_arithmetic.h"
#include "runtime/conversions.h"

namespace orvane {
namespace {

struct PhaseNameRange {
    double low;   // included
    double high;  // excluded
    std::string_view name;
};

constexpr PhaseNameRange kPhaseNames[] = {
    {0, 1, "新月"},
    {2, 3, "二日月"},
    {3, 4, "三日月"},
    {6, 8, "上弦"},
    {11, 12, "十日余の月"},
    {13, 14, "十三夜"},
    {14, 15, "小望月"},
    {15, 16, "満月"},
    {16, 17, "十六夜"},
    {17, 18, "立待月"},
    {18, 19, "居待月"},
    {19, 20, "臥待月"},
    {20, 21, "更待月"},
    {21, 22, "二十日余の月"},
    {22, 23, "下弦の半月"},
    {23, 24, "二十三夜"},
    {26, 27, "二十六夜"},
    {27, 28, "下弦三日月"},
    {30, std::numeric_limits<double>::infinity(), "三十日月"},
};

// The mean new moon of lunation 0, as a Julian date.
constexpr double kMeanNewMoonEpoch = 2451550.09765;
// The synodic month rounded to whole days, the period of the simple estimate.
constexpr std::int32_t kWholeSynodicMonthDays = static_cast<std::int32_t>(kSynodicMonthDays + 0.5);
constexpr double kDegreesToRadians = 0.017453292519943;

}  // namespace

std::string MoonPhaseName(double moonAge) {
    for (const PhaseNameRange& range : kPhaseNames) {
        if (range.low <= moonAge && moonAge < range.high) {
            return std::string(range.name);
        }
    }
    return {};
}

SimpleMoonAge MoonAgeSimple(int year, int month, int day) {
    SimpleMoonAge age;
    const std::int64_t scaledYears = (static_cast<std::int64_t>(year) - 1740) * 210;
    age.moonDayCount = static_cast<double>(scaledYears) / 19 - 2 + month + day;
    // The count is negative before 1740. The floored remainder keeps the age in 0..29 there
    // and equals the plain remainder wherever the count is not negative.
    const std::int32_t count = ToInt32(age.moonDayCount);
    age.moonAgeValue = (count % kWholeSynodicMonthDays + kWholeSynodicMonthDays) % kWholeSynodicMonthDays;
    return age;
}

double MeanNewMoon(double jd) {
    const double k = Floor((jd - kMeanNewMoonEpoch) / kSynodicMonthDays);
    const double centuries = k / 1236.85;
    return kMeanNewMoonEpoch + kSynodicMonthDays * k + 0.0001337 * centuries * centuries -
           0.4072 * std::sin((201.5643 + 385.8169 * k) * kDegreesToRadians) +
           0.17241 * std::sin((2.5534 + 29.1054 * k) * kDegreesToRadians);
}

double MoonAgeMean(double jd) {
    double newMoon = MeanNewMoon(jd);
    if (newMoon > jd) {
        // The corrected new moon of this lunation is still to come: count from the one before.
        newMoon = MeanNewMoon(jd - 1);
    }
    return jd - newMoon;
}

}  // namespace orvane
