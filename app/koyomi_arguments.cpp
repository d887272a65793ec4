/*
 * Turns the command line into a KoyomiRequest, or throws a UsageError whose text names the
 * argument at fault. The first argument picks the kind of request, ExpectCount then settles how
 * many arguments may follow, and the date parsers check form, month, day and range in that order.
 * Each check relies on the ones before it, so a message can speak of a month's length only once
 * the month is known to exist.
 */
#include "app/koyomi_arguments.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace orvane {
namespace {

using std::chrono::year_month_day;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The number spelled by exactly `text`, all digits.
bool ReadDigits(std::string_view text, int& value) {
    // std::from_chars would take a leading minus sign, so "-123" has to be turned away here before
    // it can pass as a four-character year.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

// YYYY-MM: four digits, a hyphen, two digits.
bool ReadYearMonth(std::string_view text, int& year, int& month) {
    // The size is tested first: text[4] and both substr calls rely on there being seven
    // characters.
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
    // Ten characters are made sure of before text[7] is read, so "2009-6-5" is refused for its
    // form and never reaches the checks on its numbers.
    if (text.size() != 10 || text[7] != '-' || !ReadYearMonth(text.substr(0, 7), year, month) ||
        !ReadDigits(text.substr(8, 2), day)) {
        throw UsageError(Quoted(text) + " is not a date of the form YYYY-MM-DD");
    }
    CheckMonth(text, month);
    const std::chrono::year_month yearMonth{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    const year_month_day date{yearMonth / std::chrono::day{static_cast<unsigned>(day)}};
    // The month is known to be 1..12 by now, so only the day can be wrong: 2009-02-30 is refused
    // with "2009-02 has 28 days", and day 00 fails the same way.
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
    // A month is stood for by its 1st, which is also what the request carries.
    const year_month_day first{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                               std::chrono::day{1}};
    // The range begins on a 1st and ends on a 31 December, so a month lies wholly in it or not at all.
    if (first < kFirstKoyomiDay || first > kLastKoyomiDay) {
        throw OutsideRange(std::string(text));
    }
    return first;
}

// `count` includes the option itself, so --tsv with its two dates asks for 3. `arguments` must not
// be empty, as the message for a missing value quotes arguments[0].
void ExpectCount(std::span<const std::string_view> arguments, std::size_t count, const char* usage) {
    if (arguments.size() < count) {
        throw UsageError(std::string(arguments[0]) + " needs " + usage);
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

// Both ends of the range are allowed. ParseMonth makes its own test instead, so that its message
// shows the month as typed and not a full date.
void CheckKoyomiRange(year_month_day date) {
    if (date < kFirstKoyomiDay || date > kLastKoyomiDay) {
        throw OutsideRange(IsoDateText(date));
    }
}

KoyomiRequest ParseKoyomiArguments(std::span<const std::string_view> arguments) {
    KoyomiRequest request;
    if (arguments.empty()) {
        return request;
    }
    const std::string_view first = arguments[0];
    if (first == "--help") {
        ExpectCount(arguments, 1, "");
        request.kind = KoyomiRequest::Kind::kHelp;
    } else if (first == "--month") {
        ExpectCount(arguments, 2, "a month YYYY-MM");
        request.kind = KoyomiRequest::Kind::kMonth;
        request.first = ParseMonth(arguments[1]);
    } else if (first == "--tsv") {
        ExpectCount(arguments, 3, "START and END dates YYYY-MM-DD");
        request.kind = KoyomiRequest::Kind::kTsv;
        request.first = ParseDate(arguments[1]);
        request.last = ParseDate(arguments[2]);
        // START equal to END passes and asks for a single day.
        if (request.first > request.last) {
            throw UsageError("START " + std::string(arguments[1]) + " is after END " + std::string(arguments[2]));
        }
    } else if (first.starts_with("-")) {
        // Tested before the date, so that anything else starting with a hyphen is reported as an
        // option and not as a malformed date.
        throw UsageError("unknown option " + Quoted(first) + " (see --help)");
    } else {
        ExpectCount(arguments, 1, "");
        request.kind = KoyomiRequest::Kind::kDay;
        request.first = ParseDate(first);
    }
    return request;
}

}  // namespace orvane
