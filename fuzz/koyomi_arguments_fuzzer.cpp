// Any command line of orvane-koyomi, its arguments split at NUL bytes: the parser either refuses it
// with a UsageError or asks for days inside the computed range, in order.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "koyomi/koyomi_arguments.h"

namespace {
// Fixed, so that an input gives the same result on every run; it lies inside the range, as a
// request without a date needs.
constexpr std::chrono::year_month_day kToday{std::chrono::year{2026}, std::chrono::December, std::chrono::day{20}};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> arguments;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // With <=, a trailing NUL still yields a last empty argument: "a" and NUL give "a" and "".
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    // The loop makes one empty argument of empty input; clearing it tries the command line without
    // arguments.
    if (size == 0) arguments.clear();
    try {
        using Kind = orvane::KoyomiRequest::Kind;
        const orvane::KoyomiRequest request = orvane::ParseKoyomiArguments(arguments, kToday);
        const bool days = request.kind == Kind::kDay || request.kind == Kind::kMonth || request.kind == Kind::kTsv;
        // ok() is needed beside the bounds, since dates compare field by field and a 30 February
        // would pass them.
        if (days && (!request.first.ok() || request.first < orvane::kFirstKoyomiDay ||
                     request.first > orvane::kLastKoyomiDay)) {
            std::abort();
        }
        if (request.holidaysOnly && request.kind != Kind::kIcs) {
            std::abort();
        }
        // An equal first and last is accepted as a range of one day.
        if (request.kind == Kind::kTsv &&
            (!request.last.ok() || request.last < request.first || request.last > orvane::kLastKoyomiDay)) {
            std::abort();
        }
    } catch (const orvane::UsageError&) {
    }
    return 0;
}
