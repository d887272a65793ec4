// orvane-koyomi's --tsv walk beside ICU's Chinese calendar, over the same days in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include "bench/series_calls.h"
#include "koyomi/koyomi_day.h"
#include "koyomi/koyomi_output.h"

namespace orvane {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

constexpr year_month_day kFirst{year{1900}, January, day{1}};
constexpr year_month_day kLast{year{2100}, December, day{31}};

// The peer: ICU's Chinese calendar in Japan's time zone, set to each day's local midnight in turn
// and read for its year, month, leap flag and day, as a program that lists the days would.
std::unique_ptr<icu::Calendar> ChineseCalendar(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("Etc/GMT-9"), icu::Locale("ja_JP@calendar=chinese"), status));
    if (U_FAILURE(status) || std::string(calendar->getType()) != "chinese") {
        state.SkipWithError("ICU has no Chinese calendar");
        return nullptr;
    }
    return calendar;
}

std::int64_t ReadChineseDays(icu::Calendar& calendar, year_month_day first, year_month_day last) {
    constexpr double kMillisecondsPerDay = 86400000;
    constexpr double kNineHours = 9 * 3600000;
    UErrorCode status = U_ZERO_ERROR;
    std::int64_t sum = 0;
    for (sys_days d{first}; d <= sys_days{last}; d += days{1}) {
        calendar.setTime(static_cast<double>(d.time_since_epoch().count()) * kMillisecondsPerDay - kNineHours, status);
        sum += calendar.get(UCAL_YEAR, status) + calendar.get(UCAL_MONTH, status) +
               calendar.get(UCAL_IS_LEAP_MONTH, status) + calendar.get(UCAL_DATE, status);
    }
    return U_SUCCESS(status) ? sum : -1;
}

// Each iteration walks 1900-2100 a decade at a time, three times over each decade: once for the
// lunisolar days alone, once making every line of `orvane-koyomi --tsv 1900-01-01 2100-12-31` (not
// written) with its solar-term, holiday and 雑節 columns, and once reading the same days from ICU,
// so that a change in the machine's load falls on all three alike. Each decade's walk starts
// afresh, as a command for that decade would. The ratios are per day, to ICU.
void BM_TsvWalkBesideIcuChineseCalendar(benchmark::State& state) {
    const std::unique_ptr<icu::Calendar> chinese = ChineseCalendar(state);
    if (!chinese) {
        return;
    }
    const double dayCount = static_cast<double>((sys_days{kLast} - sys_days{kFirst}).count() + 1);
    Clock::duration walkTime{};
    Clock::duration tsvTime{};
    Clock::duration icuTime{};
    SeriesCalls calls;
    for (auto _ : state) {
        for (year_month_day first = kFirst; first <= kLast; first += years{10}) {
            const year_month_day last = std::min(year_month_day{first.year() + years{9}, December, day{31}}, kLast);
            const SeriesCalls before = SeriesCallsSoFar();
            const Clock::time_point start = Clock::now();
            std::int64_t oldDays = 0;
            ForEachKoyomiDay(first, last, [&oldDays](const KoyomiDay& day) { oldDays += day.old.oldDay; });
            const Clock::time_point walked = Clock::now();
            const SeriesCalls after = SeriesCallsSoFar();
            std::size_t bytes = 0;
            ForEachKoyomiDay(first, last, [&bytes](const KoyomiDay& day) { bytes += TsvLine(day).size(); });
            const Clock::time_point lined = Clock::now();
            std::int64_t sum = ReadChineseDays(*chinese, first, last);
            const Clock::time_point read = Clock::now();
            benchmark::DoNotOptimize(oldDays);
            benchmark::DoNotOptimize(bytes);
            benchmark::DoNotOptimize(sum);
            if (sum < 0) {
                state.SkipWithError("ICU failed to read a day");
                return;
            }
            walkTime += walked - start;
            tsvTime += lined - walked;
            icuTime += read - lined;
            calls.sun += after.sun - before.sun;
            calls.moon += after.moon - before.moon;
        }
    }
    const double perDay = static_cast<double>(state.iterations()) * dayCount;
    if (calls.sun == 0) {
        state.SkipWithError("the series calls were not counted (linked without --wrap?)");
        return;
    }
    const auto micros = [perDay](Clock::duration time) { return duration<double, std::micro>(time).count() / perDay; };
    state.counters["walk_us_per_day"] = micros(walkTime);
    state.counters["tsv_us_per_day"] = micros(tsvTime);
    state.counters["icu_us_per_day"] = micros(icuTime);
    state.counters["walk_ratio"] = micros(walkTime) / micros(icuTime);
    state.counters["tsv_ratio"] = micros(tsvTime) / micros(icuTime);
    state.counters["sun_calls_per_day"] = static_cast<double>(calls.sun) / perDay;
    state.counters["moon_calls_per_day"] = static_cast<double>(calls.moon) / perDay;
}
BENCHMARK(BM_TsvWalkBesideIcuChineseCalendar)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvane
