#include "koyomi/koyomi_arguments.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "runtime/escaped_text.h"

namespace orvane {
namespace {

using std::chrono::year_month_day;

std::string Quoted(std::string_view text) { return "'" + Escaped(text) + "'"; }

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

using Kind = KoyomiRequest::Kind;

// getopt_long's code of each long option: above any character, so that optopt tells an unknown
// short option from one of ours.
constexpr int kFirstLongCode = 256;

constexpr int CodeOf(Kind kind) { return kFirstLongCode + static_cast<int>(kind); }

Kind KindOf(int code) { return static_cast<Kind>(code - kFirstLongCode); }

// The one option that says nothing of what to show, only how: after every kind.
constexpr int kHolidaysOnlyCode = CodeOf(Kind::kIcs) + 1;

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, CodeOf(Kind::kHelp)},
    {"version", no_argument, nullptr, CodeOf(Kind::kVersion)},
    {"month", optional_argument, nullptr, CodeOf(Kind::kMonth)},  // this month without a value
    {"terms", required_argument, nullptr, CodeOf(Kind::kTerms)},
    {"holidays", required_argument, nullptr, CodeOf(Kind::kHolidays)},
    {"tsv", no_argument, nullptr, CodeOf(Kind::kTsv)},  // START and END follow as two arguments
    {"ics", no_argument, nullptr, CodeOf(Kind::kIcs)},
    {"holidays-only", no_argument, nullptr, kHolidaysOnlyCode},  // goes with --ics
    {nullptr, 0, nullptr, 0},
};

std::string OptionName(int code) {
    for (const option* entry = kOptions; entry->name != nullptr; ++entry) {
        if (entry->val == code) {
            return std::string("--") + entry->name;
        }
    }
    return {};
}

std::string OptionName(Kind kind) { return OptionName(CodeOf(kind)); }

// getopt_long's complaint about the argument it stopped at, in one line with the argument
// escaped: `code` is what it left in optopt.
UsageError OptionError(int code, std::string_view argument) {
    if (code == kHolidaysOnlyCode) {
        return UsageError("option '" + OptionName(code) + "' doesn't allow an argument");
    }
    if (code >= kFirstLongCode) {
        const Kind kind = KindOf(code);
        if (kind == Kind::kTsv || kind == Kind::kIcs) {
            return UsageError(OptionName(kind) + " takes START and END as two arguments, not after '='");
        }
        return UsageError("option '" + OptionName(kind) + "' doesn't allow an argument");
    }
    if (code != 0) {
        return UsageError("invalid option -- " + Quoted(std::string(1, static_cast<char>(code))) + " (see --help)");
    }
    // A long option that names none of ours, or the start of more than one.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    std::string possibilities;
    int count = 0;
    for (const option* entry = kOptions; entry->name != nullptr; ++entry) {
        if (std::string_view(entry->name).starts_with(name)) {
            possibilities += " '--" + std::string(entry->name) + "'";
            ++count;
        }
    }
    if (!name.empty() && count > 1) {
        return UsageError("option " + Quoted(argument.substr(0, name.size() + 2)) +
                          " is ambiguous; possibilities:" + possibilities);
    }
    return UsageError("unrecognized option " + Quoted(argument) + " (see --help)");
}

// The options and the operands (the arguments that are no option), in getopt_long's order:
// options may follow operands, and "--" ends the options.
struct ParsedOptions {
    std::optional<KoyomiRequest::Kind> mode;  // the one option that says what to show
    std::optional<std::string> value;         // its value after "=" or in the next argument
    bool holidaysOnly = false;
    std::vector<std::string> operands;
};

ParsedOptions ReadOptions(std::span<const std::string_view> arguments) {
    std::vector<std::string> texts{"orvane-koyomi"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    ParsedOptions parsed;
    optind = 0;  // start afresh, whatever an earlier parse left in getopt_long's state
    opterr = 0;  // its messages are ours, escaped and in one line
    for (;;) {
        int code = getopt_long(argc, argv.data(), ":h", kOptions, nullptr);
        if (code == -1) {
            break;
        }
        if (code == ':') {
            // Only --terms and --holidays need a value.
            throw UsageError(OptionName(KindOf(optopt)) + " needs a year YYYY");
        }
        if (code == '?') {
            // After a long option getopt_long has stepped past it; in a cluster of short ones it may not.
            throw OptionError(optopt, optopt == 0 ? argv[optind - 1] : "");
        }
        if (code == 'h') {
            code = CodeOf(Kind::kHelp);
        }
        if (code == kHolidaysOnlyCode) {
            parsed.holidaysOnly = true;
            continue;
        }
        const Kind kind = KindOf(code);
        if (parsed.mode) {
            throw UsageError(*parsed.mode == kind
                                 ? OptionName(kind) + " is given twice"
                                 : OptionName(kind) + " cannot be combined with " + OptionName(*parsed.mode));
        }
        parsed.mode = kind;
        if (optarg != nullptr) {
            parsed.value = optarg;
        }
    }
    parsed.operands.assign(argv.begin() + optind, argv.begin() + argc);  // getopt_long moved them last
    return parsed;
}

void ExpectOperands(const std::vector<std::string>& operands, std::size_t count, const std::string& missing) {
    if (operands.size() < count) {
        throw UsageError(missing);
    }
    if (operands.size() > count) {
        throw UsageError("unexpected argument " + Quoted(operands[count]));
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

KoyomiRequest ParseKoyomiArguments(std::span<const std::string_view> arguments, year_month_day today) {
    ParsedOptions parsed = ReadOptions(arguments);
    std::vector<std::string>& operands = parsed.operands;
    KoyomiRequest request;
    if (parsed.holidaysOnly && parsed.mode != Kind::kIcs) {
        throw UsageError(OptionName(kHolidaysOnlyCode) + " goes with " + OptionName(Kind::kIcs) + " only");
    }
    if (!parsed.mode) {
        ExpectOperands(operands, operands.empty() ? 0 : 1, "");
        request.kind = Kind::kDay;
        request.first = operands.empty() ? today : ParseDate(operands[0]);
        CheckKoyomiRange(request.first);
        return request;
    }
    request.kind = *parsed.mode;
    request.holidaysOnly = parsed.holidaysOnly;
    switch (request.kind) {
        case Kind::kMonth:
            // "--month 2009-06" as well as "--month=2009-06"; with neither, the month of today.
            if (!parsed.value && !operands.empty()) {
                parsed.value = operands[0];
                operands.erase(operands.begin());
            }
            ExpectOperands(operands, 0, "");
            if (parsed.value) {
                request.first = ParseMonth(*parsed.value);
            } else {
                CheckKoyomiRange(today);
                request.first = today.year() / today.month() / std::chrono::day{1};
            }
            break;
        case Kind::kTerms:
        case Kind::kHolidays:
            ExpectOperands(operands, 0, "");
            request.first = ParseYear(*parsed.value);
            break;
        case Kind::kTsv:
        case Kind::kIcs:
            ExpectOperands(operands, 2, OptionName(request.kind) + " needs START and END dates YYYY-MM-DD");
            request.first = ParseDate(operands[0]);
            request.last = ParseDate(operands[1]);
            if (request.first > request.last) {
                throw UsageError("START " + operands[0] + " is after END " + operands[1]);
            }
            break;
        default: ExpectOperands(operands, 0, "");
    }
    return request;
}

}  // namespace orvane
