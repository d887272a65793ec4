#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/series_calls.h"
#include "engine/calendar_arithmetic.h"
#include "engine/longitude_series.h"
#include "engine/lunisolar_date.h"
#include "engine/lunisolar_months.h"
#include "engine/new_moon_search.h"
#include "engine/solar_term_search.h"
#include "engine/solar_terms.h"
#include "runtime/date_value.h"

namespace orvane {
namespace {

// Moments spread over 1900..2100 at a prime step, so that no two calls see the same input.
std::vector<double> SpreadMoments(std::size_t count) {
    std::vector<double> moments;
    const double first = JulianDay(1900, 1, 1, 0, 0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        moments.push_back(first + static_cast<double>((i * 7919) % 73414) + 0.37 * static_cast<double>(i % 3));
    }
    return moments;
}

double CenturiesOf(double moment) { return (moment + 0.125 - kJ2000) / kDaysPerCentury; }

void BM_SunLongitude(benchmark::State& state) {
    const std::vector<double> moments = SpreadMoments(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SunLongitude(CenturiesOf(moments[i++ & 1023])));
    }
}
BENCHMARK(BM_SunLongitude);

void BM_MoonLongitude(benchmark::State& state) {
    const std::vector<double> moments = SpreadMoments(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoonLongitude(CenturiesOf(moments[i++ & 1023])));
    }
}
BENCHMARK(BM_MoonLongitude);

void BM_PrevSolarTerm(benchmark::State& state) {
    const std::vector<double> moments = SpreadMoments(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrevSolarTerm(moments[i++ & 1023], 30));
    }
}
BENCHMARK(BM_PrevSolarTerm);

void BM_PrevNewMoon(benchmark::State& state) {
    const std::vector<double> moments = SpreadMoments(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrevNewMoon(moments[i++ & 1023]));
    }
}
BENCHMARK(BM_PrevNewMoon);

// The 24 solar terms of one year, as `orvane-koyomi --terms` lists them.
void BM_SolarTermsOfYear(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolarTermsOfYear(year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_SolarTermsOfYear);

struct CivilDay {
    std::int16_t year, month, day;
};

std::vector<CivilDay> SpreadDays(std::size_t count) {
    std::vector<CivilDay> days;
    for (double moment : SpreadMoments(count)) {
        const CivilDateTime civil = ToCivil(moment - 2415018.5 + 0.5);  // moment to date value
        days.push_back({static_cast<std::int16_t>(civil.year), static_cast<std::int16_t>(civil.month),
                        static_cast<std::int16_t>(civil.day)});
    }
    return days;
}

void BM_LunisolarDate(benchmark::State& state) {
    const std::vector<CivilDay> days = SpreadDays(256);
    std::size_t i = 0;
    for (auto _ : state) {
        const CivilDay& d = days[i++ & 255];
        benchmark::DoNotOptimize(LunisolarDate(d.year, d.month, d.day));
    }
}
BENCHMARK(BM_LunisolarDate);

// The months of one solstice year from the true new moons and principal terms: what a walk builds
// once a year, and a single conversion for its day.
void BM_SolsticeYearOf(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolsticeYearOf(year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_SolsticeYearOf);

// The floor of a conversion is the cosines its series calls evaluate: 16 for each sun series
// (its main term's cosine counted twice, once for each of its two parts) and 61 for each moon
// series. The conversion is timed from its short-series tables on, the months of the day's solstice
// year built beforehand (BM_SolsticeYearOf times those). The floor loop evaluates as many platform
// cosines on angles of the series' kind:
// radians in one turn with no pattern the branch predictor could learn (the platform cosine
// branches on the argument's range, and a regular sequence of angles would make it look
// cheaper than it is on the series' angles). The ratio compares both times over the same days.
void BM_LunisolarDateOverCosineFloor(benchmark::State& state) {
    constexpr std::int64_t kSunCosines = 16;
    constexpr std::int64_t kMoonCosines = 61;
    const std::vector<CivilDay> days = SpreadDays(256);
    std::vector<SolsticeYear> solsticeYears;
    for (const CivilDay& d : days) {
        solsticeYears.push_back(
            SolsticeYearHolding(std::chrono::sys_days{std::chrono::year{d.year} / d.month / d.day}));
    }
    std::vector<double> angles(1 << 16);
    std::mt19937_64 random(20090617);
    std::uniform_real_distribution<double> oneTurn(0, 2 * kSeriesPi);
    for (double& angle : angles) {
        angle = oneTurn(random);
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration conversionTime{};
    Clock::duration floorTime{};
    std::int64_t cosines = 0;
    SeriesCalls calls;
    std::size_t i = 0;
    std::size_t angle = 0;
    for (auto _ : state) {
        const std::size_t which = i++ & 255;
        const CivilDay& d = days[which];
        const std::chrono::year_month_day date = std::chrono::year{d.year} / d.month / d.day;
        const SeriesCalls before = SeriesCallsSoFar();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(
            LunisolarDateFrom(BuildTables(JulianDay(d.year, d.month, d.day, 0, 0, 0)), solsticeYears[which], date));
        const Clock::time_point converted = Clock::now();
        const SeriesCalls after = SeriesCallsSoFar();
        const std::int64_t count = (after.sun - before.sun) * kSunCosines + (after.moon - before.moon) * kMoonCosines;
        double sum = 0;
        for (std::int64_t k = 0; k < count; ++k) {
            sum += std::cos(angles[angle++ & 0xFFFF]);
        }
        benchmark::DoNotOptimize(sum);
        const Clock::time_point floored = Clock::now();
        conversionTime += converted - start;
        floorTime += floored - converted;
        cosines += count;
        calls.sun += after.sun - before.sun;
        calls.moon += after.moon - before.moon;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["sun_calls"] = static_cast<double>(calls.sun) / iterations;
    state.counters["moon_calls"] = static_cast<double>(calls.moon) / iterations;
    state.counters["cosines"] = static_cast<double>(cosines) / iterations;
    state.counters["conversion_us"] = std::chrono::duration<double, std::micro>(conversionTime).count() / iterations;
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / iterations;
    state.counters["ratio"] =
        std::chrono::duration<double>(conversionTime).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_LunisolarDateOverCosineFloor);

}  // namespace
}  // namespace orvane
