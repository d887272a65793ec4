#include "koyomi/koyomi_arguments.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "runtime/escaped_text.h"

namespace orvane {
namespace {

using std::chrono::year_month_day;

std::string Quoted(std::string_view text) {
    return "'" + Escaped(text) + "'";
}

// The number spelled by exactly `text`, all digits.
bool ReadDigits(std::string_view text, int& value) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

// YYYY-MM: four digits, a hyphen, two digits.
bool ReadYearMonth(std::string_view text, int& year, int& month) {
    return text.size() == 7 && text[4] == '-' && ReadDigits(text.substr(0, 4), year) &&
           ReadDigits(text.substr(5, 2), month);
}

void CheckMonth(std::string_view text, int month) {
    if (month < 1 || month > 12) {
        throw UsageError(Quoted(text) + ": there is no month " + std::to_string(month));
    }
}

UsageError OutsideRange(const std::string& what) {
    return UsageError(what + " is outside " + IsoDateText(kFirstKoyomiDay) + " .. " + IsoDateText(kLastKoyomiDay) +
                      ", the range the calendar is computed for");
}

year_month_day ParseDate(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[7] != '-' || !ReadYearMonth(text.substr(0, 7), year, month) ||
        !ReadDigits(text.substr(8, 2), day)) {
        throw UsageError(Quoted(text) + " is not a date of the form YYYY-MM-DD");
    }
    CheckMonth(text, month);
    const std::chrono::year_month yearMonth{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    const year_month_day date{yearMonth / std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) {
        const unsigned length = static_cast<unsigned>((yearMonth / std::chrono::last).day());
        throw UsageError(Quoted(text) + " is not a date: " + std::string(text.substr(0, 7)) + " has " +
                         std::to_string(length) + " days");
    }
    CheckKoyomiRange(date);
    return date;
}

year_month_day ParseMonth(std::string_view text) {
    int year = 0;
    int month = 0;
    if (!ReadYearMonth(text, year, month)) {
        throw UsageError(Quoted(text) + " is not a month of the form YYYY-MM");
    }
    CheckMonth(text, month);
    const year_month_day first{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                               std::chrono::day{1}};
    // The range begins on a 1st and ends on a 31 December, so a month lies wholly in it or not at all.
    if (first < kFirstKoyomiDay || first > kLastKoyomiDay) {
        throw OutsideRange(std::string(text));
    }
    return first;
}

// YYYY, a year of the computed range; 1 January of it.
year_month_day ParseYear(std::string_view text) {
    int year = 0;
    if (text.size() != 4 || !ReadDigits(text, year)) {
        throw UsageError(Quoted(text) + " is not a year of the form YYYY");
    }
    const year_month_day first{std::chrono::year{year}, std::chrono::January, std::chrono::day{1}};
    if (first < kFirstKoyomiDay || first > kLastKoyomiDay) {
        throw OutsideRange(std::string(text));
    }
    return first;
}

void ExpectCount(std::span<const std::string_view> arguments, std::size_t count, std::string_view option,
                 const char* usage) {
    if (arguments.size() < count) {
        throw UsageError(std::string(option) + " needs " + usage);
    }
    if (arguments.size() > count) {
        throw UsageError("unexpected argument " + Quoted(arguments[count]));
    }
}

}  // namespace

std::string IsoDateText(year_month_day date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

void CheckKoyomiRange(year_month_day date) {
    if (date < kFirstKoyomiDay || date > kLastKoyomiDay) {
        throw OutsideRange(IsoDateText(date));
    }
}

KoyomiRequest ParseKoyomiArguments(std::span<const std::string_view> arguments) {
    using Kind = KoyomiRequest::Kind;
    KoyomiRequest request;
    if (arguments.empty()) {
        return request;
    }
    // A long option may carry its value after "=": "--month=2024-02".
    std::string_view option = arguments[0];
    std::optional<std::string_view> attached;
    if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
        attached = option.substr(equals + 1);
        option = option.substr(0, equals);
    }
    // The one value of --month or --terms: after "=", or the next argument.
    const auto value = [&](const char* usage) {
        if (attached) {
            ExpectCount(arguments, 1, option, usage);
            return *attached;
        }
        ExpectCount(arguments, 2, option, usage);
        return arguments[1];
    };
    const auto noValue = [&] {
        if (attached) {
            throw UsageError(std::string(option) + " takes no value");
        }
        ExpectCount(arguments, 1, option, "");
    };

    if (option == "--help" || option == "-h") {
        noValue();
        request.kind = Kind::kHelp;
    } else if (option == "--version") {
        noValue();
        request.kind = Kind::kVersion;
    } else if (option == "--month") {
        request.first = ParseMonth(value("a month YYYY-MM"));
        request.kind = Kind::kMonth;
    } else if (option == "--terms") {
        request.first = ParseYear(value("a year YYYY"));
        request.kind = Kind::kTerms;
    } else if (option == "--tsv" || option == "--ics") {
        if (attached) {
            throw UsageError(std::string(option) + " takes START and END as two arguments, not after '='");
        }
        ExpectCount(arguments, 3, option, "START and END dates YYYY-MM-DD");
        request.kind = option == "--tsv" ? Kind::kTsv : Kind::kIcs;
        request.first = ParseDate(arguments[1]);
        request.last = ParseDate(arguments[2]);
        if (request.first > request.last) {
            throw UsageError("START " + std::string(arguments[1]) + " is after END " + std::string(arguments[2]));
        }
    } else if (option.starts_with("-")) {
        throw UsageError("unknown option " + Quoted(arguments[0]) + " (see --help)");
    } else {
        ExpectCount(arguments, 1, option, "");
        request.kind = Kind::kDay;
        request.first = ParseDate(option);
    }
    return request;
}

}  // namespace orvane
