// The command line of orvane-koyomi.
#pragma once

#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

// A command line that asks for nothing the command can do; the message names what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KoyomiRequest {
    enum class Kind { kHelp, kVersion, kDay, kMonth, kTsv, kTerms, kHolidays, kIcs };
    Kind kind = Kind::kDay;
    // The day, the month's first day, the range's start, or 1 January of the year of --terms or
    // --holidays.
    std::chrono::year_month_day first{};
    std::chrono::year_month_day last{};  // the range's end
    bool holidaysOnly = false;           // --ics with the holidays' events alone
};

// The dates the calendar is computed for.
inline constexpr std::chrono::year_month_day kFirstKoyomiDay{std::chrono::year{1700}, std::chrono::January,
                                                             std::chrono::day{1}};
inline constexpr std::chrono::year_month_day kLastKoyomiDay{std::chrono::year{2300}, std::chrono::December,
                                                            std::chrono::day{31}};

// The arguments after the program name, read by getopt_long: long options may be abbreviated,
// take their value after "=" or as the next argument, and "--" ends them. `today` is the day
// shown without a date and the month of --month without a value. Throws UsageError.
KoyomiRequest ParseKoyomiArguments(std::span<const std::string_view> arguments, std::chrono::year_month_day today);

// The date as YYYY-MM-DD.
std::string IsoDateText(std::chrono::year_month_day date);

// A day of the computed range. Throws UsageError.
void CheckKoyomiRange(std::chrono::year_month_day date);

}  // namespace orvane
