// Runs the orvane-koyomi binary and checks what it prints and how it exits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "generated/version.h"

extern char** environ;

namespace orvane {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

enum class Output { kFile, kFullDisk, kClosed };

Outcome RunKoyomi(const std::vector<std::string>& arguments, Output output = Output::kFile) {
    // CTest runs the tests of this file side by side: one pair of files per process.
    const std::string stem = testing::TempDir() + "koyomi_" + std::to_string(getpid());
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::kFile) {
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else if (output == Output::kFullDisk) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&actions, 1);
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv{KOYOMI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KOYOMI_PATH, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << KOYOMI_PATH;
        return outcome;
    }
    int wait = 0;
    waitpid(pid, &wait, 0);
    outcome.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return outcome;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

std::string OldDayCell(const std::vector<std::string>& lines, int civilDay);

TEST(KoyomiCommand, DayLines) {
    const Outcome june = RunKoyomi({"2009-06-17"});
    EXPECT_EQ(june.status, 0);
    EXPECT_EQ(june.err, "");
    EXPECT_EQ(june.out,
              "旧暦：2009年05月25日 大安 癸巳 皇紀2669年\n"
              "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22\n"
              "MoonAge(1Day) / 24 \n"
              "閏月：いいえ（5月）\n");

    const std::vector<std::string> leap = Split(RunKoyomi({"2009-06-23"}).out, '\n');
    ASSERT_EQ(leap.size(), 4u);
    EXPECT_EQ(leap[0], "旧暦：2009年05月01日 大安 己亥 皇紀2669年");
    EXPECT_EQ(leap[3], "閏月：はい（閏5月）");
}

// Locale names that ICU cannot use read as the C locale: the same lines and month, status 0. Some it
// cannot parse (ICU 76 crashes on such a name when it reads its default locale from LANG itself),
// others, of 145 characters and more, it parses but has no number symbols or time format for.
TEST(KoyomiCommand, LocaleNamesIcuCannotFormatWithReadAsTheCLocale) {
    const char* const kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : kVariables) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("LANG", "C", 1);
    const std::vector<std::vector<std::string>> commands = {{"2027-06-21"}, {"--month", "2027-06"}};
    std::vector<Outcome> plain;
    for (const auto& arguments : commands) plain.push_back(RunKoyomi(arguments));
    std::vector<std::string> names = {"zzzzzzzzzzzz", std::string(300, 'a')};
    for (const int pairs : {70, 72, 75, 76, 78}) {
        std::string lang = "en_US";
        for (int i = 0; i < pairs; ++i) lang += "_X";
        names.push_back(lang);
    }
    for (const std::string& name : names) {
        for (const std::string& value : {name, name + ".UTF-8"}) {
            setenv("LANG", value.c_str(), 1);
            for (std::size_t i = 0; i < commands.size(); ++i) {
                const Outcome outcome = RunKoyomi(commands[i]);
                EXPECT_EQ(outcome.status, 0) << value << " " << commands[i][0];
                EXPECT_EQ(outcome.err, "") << value << " " << commands[i][0];
                EXPECT_EQ(outcome.out, plain[i].out) << value << " " << commands[i][0];
            }
        }
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(kVariables[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(kVariables[i]);
        }
    }
}

// Every event's DTSTAMP is SOURCE_DATE_EPOCH where it is set; a value that is no count of seconds
// stops the command before it writes anything. (The stamp from the clock: koyomi_ics_check.py.)
TEST(KoyomiCommand, IcsStampFromSourceDateEpoch) {
    const char* const saved = std::getenv("SOURCE_DATE_EPOCH");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const Outcome stamped = RunKoyomi({"--ics", "2027-01-01", "2027-01-01"});
    EXPECT_EQ(stamped.status, 0);
    EXPECT_NE(stamped.out.find("DTSTAMP:20231114T221320Z\r\n"), std::string::npos);
    EXPECT_EQ(stamped.out.find("DTSTAMP:2000"), std::string::npos);
    for (const char* value : {"", "17e8", "-1", " 1700000000", "253402300800", "99999999999999999999"}) {
        setenv("SOURCE_DATE_EPOCH", value, 1);
        const Outcome refused = RunKoyomi({"--ics", "2027-01-01", "2027-01-01"});
        EXPECT_EQ(refused.status, 1) << value;
        EXPECT_EQ(refused.out, "") << value;
        EXPECT_EQ(refused.err, "orvane-koyomi: SOURCE_DATE_EPOCH is no count of seconds since 1970: \"" +
                                   std::string(value) + "\"\n")
            << value;
    }
    // The other outputs carry no stamp and do not read it.
    EXPECT_EQ(RunKoyomi({"--tsv", "2027-01-01", "2027-01-01"}).status, 0);
    if (before) {
        setenv("SOURCE_DATE_EPOCH", before->c_str(), 1);
    } else {
        unsetenv("SOURCE_DATE_EPOCH");
    }
}

TEST(KoyomiCommand, TodayHasTheSameLines) {
    const Outcome today = RunKoyomi({});
    EXPECT_EQ(today.status, 0);
    EXPECT_EQ(today.err, "");
    const std::vector<std::string> lines = Split(today.out, '\n');
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("旧暦：", 0), 0u);
    EXPECT_EQ(lines[2].rfind("MoonAge(1Day) / ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("閏月：", 0), 0u);
    // Then lines on the day of a solar term, a holiday, a 雑節.
    ASSERT_LE(lines.size(), 7u);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with("節気：") || lines[i].starts_with("祝日：") || lines[i].starts_with("雑節："))
            << lines[i];
    }
}

// After the four lines: the term, the holiday, the 雑節, each where the day has one.
TEST(KoyomiCommand, HolidayAndSeasonalDayLines) {
    struct Case {
        const char* date;
        std::vector<std::string> after;  // the lines after the fourth
    };
    const Case cases[] = {
        {"2027-05-03", {"祝日：憲法記念日"}},
        {"2027-05-02", {"雑節：八十八夜"}},
        {"2021-03-20", {"節気：春分（3月20日 18:37）", "祝日：春分の日"}},
        {"2019-04-30", {"祝日：国民の休日"}},
        {"2027-03-22", {"祝日：振替休日"}},
        {"2027-02-03", {"雑節：節分"}},
        {"2025-03-20", {"節気：春分（3月20日 18:01）", "祝日：春分の日", "雑節：春社日"}},
        {"2025-09-26", {"雑節：彼岸明け", "雑節：秋社日"}},
        {"1947-05-04", {}},  // before the holiday law
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Split(RunKoyomi({c.date}).out, '\n');
        ASSERT_GE(lines.size(), 4u) << c.date;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), c.after) << c.date;
    }
}

TEST(KoyomiCommand, HolidaysOfAYear) {
    const Outcome holidays = RunKoyomi({"--holidays", "2027"});
    EXPECT_EQ(holidays.status, 0);
    EXPECT_EQ(holidays.err, "");
    EXPECT_EQ(holidays.out,
              "2027-01-01 元日\n2027-01-11 成人の日\n2027-02-11 建国記念の日\n2027-02-23 天皇誕生日\n"
              "2027-03-21 春分の日\n2027-03-22 振替休日\n2027-04-29 昭和の日\n2027-05-03 憲法記念日\n"
              "2027-05-04 みどりの日\n2027-05-05 こどもの日\n2027-07-19 海の日\n2027-08-11 山の日\n"
              "2027-09-20 敬老の日\n2027-09-23 秋分の日\n2027-10-11 スポーツの日\n2027-11-03 文化の日\n"
              "2027-11-23 勤労感謝の日\n");
    EXPECT_EQ(RunKoyomi({"--holidays=2027"}).out, holidays.out);
    const Outcome none = RunKoyomi({"--holidays", "1900"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(RunKoyomi({"--holidays", "1948"}).out,
              "1948-09-23 秋分の日\n1948-11-03 文化の日\n1948-11-23 勤労感謝の日\n");
}

TEST(KoyomiCommand, SolarTermLineOnItsDayOnly) {
    struct Case {
        const char* date;
        const char* line;  // the fifth line, or no term's line
    };
    const Case cases[] = {
        {"2024-06-21", "節気：夏至（6月21日 05:51）"},
        {"2027-01-05", "節気：小寒（1月5日 23:10）"},
        {"2027-12-22", "節気：冬至（12月22日 11:42）"},
        // 2025's winter solstice at 00:03:05, after midnight: on the 22nd, not the 21st.
        {"2025-12-21", nullptr},
        {"2025-12-22", "節気：冬至（12月22日 00:03）"},
        {"2027-06-22", nullptr},
        // 2.5 s before midnight: the minute is not rounded up into the next day.
        {"2118-11-22", "節気：小雪（11月22日 23:59）"},
        {"2118-11-23", nullptr},  // 勤労感謝の日: its line comes, the term's does not
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Split(RunKoyomi({c.date}).out, '\n');
        ASSERT_GE(lines.size(), 4u) << c.date;
        if (c.line == nullptr) {
            EXPECT_TRUE(lines.size() == 4 || !lines[4].starts_with("節気：")) << c.date;
        } else {
            ASSERT_GE(lines.size(), 5u) << c.date;
            EXPECT_EQ(lines[4], c.line);
        }
    }
}

TEST(KoyomiCommand, TermsOfAYear) {
    const Outcome terms = RunKoyomi({"--terms", "2027"});
    EXPECT_EQ(terms.status, 0);
    EXPECT_EQ(terms.err, "");
    EXPECT_EQ(terms.out,
              "2027-01-05 23:10 小寒\n2027-01-20 16:30 大寒\n2027-02-04 10:46 立春\n2027-02-19 06:33 雨水\n"
              "2027-03-06 04:40 啓蟄\n2027-03-21 05:25 春分\n2027-04-05 09:17 清明\n2027-04-20 16:18 穀雨\n"
              "2027-05-06 02:25 立夏\n2027-05-21 15:18 小満\n2027-06-06 06:26 芒種\n2027-06-21 23:11 夏至\n"
              "2027-07-07 16:37 小暑\n2027-07-23 10:05 大暑\n2027-08-08 02:27 立秋\n2027-08-23 17:14 処暑\n"
              "2027-09-08 05:28 白露\n2027-09-23 15:02 秋分\n2027-10-08 21:17 寒露\n2027-10-24 00:33 霜降\n"
              "2027-11-08 00:39 立冬\n2027-11-22 22:16 小雪\n2027-12-07 17:38 大雪\n2027-12-22 11:42 冬至\n");
    // The ends of the range: the first term of 1700 is found from the solstice of 1699.
    EXPECT_EQ(Split(RunKoyomi({"--terms", "1700"}).out, '\n').size(), 24u);
    EXPECT_EQ(Split(RunKoyomi({"--terms", "2300"}).out, '\n').size(), 24u);
}

// A leap month is marked in every output: leap 11 in 2033, not leap 7; and not the months that
// hold 春分 in 1700 and 2224, numbered 1, after which month 2 follows.
TEST(KoyomiCommand, LeapMarkFollowsTheMonthNumbers) {
    struct Case {
        const char* date;  // the first day of a lunisolar month
        const char* month;
    };
    const Case cases[] = {
        {"2009-06-23", "閏5"}, {"2033-08-25", "8"}, {"2033-12-22", "閏11"},
        {"1700-03-21", "2"},   {"2224-03-21", "2"}, {"1756-12-22", "閏11"},
    };
    for (const Case& c : cases) {
        const std::string month = c.month;
        const bool leap = month.starts_with("閏");
        const std::string date = c.date;
        const std::vector<std::string> lines = Split(RunKoyomi({date}).out, '\n');
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], (leap ? "閏月：はい（" : "閏月：いいえ（") + month + "月）");
        const std::vector<std::string> tsv = Split(RunKoyomi({"--tsv", date, date}).out, '\t');
        ASSERT_EQ(tsv.size(), 13u) << date;
        EXPECT_EQ(tsv[3], leap ? "1" : "0") << date;
        EXPECT_NE(RunKoyomi({"--ics", date, date}).out.find(" 旧" + month + "/1\r\n"), std::string::npos) << date;
        const std::vector<std::string> grid = Split(RunKoyomi({"--month", date.substr(0, 7)}).out, '\n');
        EXPECT_EQ(OldDayCell(grid, std::stoi(date.substr(8))), month + "/1") << date;
    }
}

TEST(KoyomiCommand, HelpNamesEveryOptionAndTheColumns) {
    const Outcome help = RunKoyomi({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* part :
         {"--month [YYYY-MM]", "--tsv START END", "1700-01-01", "2300-12-31", "illumination", "Exit status"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

TEST(KoyomiCommand, BadInputIsOneLineOnStandardErrorWithStatus2) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;  // what the message must name
    };
    const Case cases[] = {
        {{"--moon"}, "unrecognized option '--moon' (see --help)"},
        {{"-x"}, "invalid option -- 'x' (see --help)"},
        {{"--t", "2027"}, "option '--t' is ambiguous; possibilities: '--terms' '--tsv'"},
        {{"--month", "--terms", "2027"}, "--terms cannot be combined with --month"},
        {{"--month=2009-06", "--month"}, "--month is given twice"},
        {{"--month", "2009-06", "2009-07"}, "unexpected argument '2009-07'"},
        {{"--month", "2009-06-17"}, "'2009-06-17' is not a month of the form YYYY-MM"},
        {{"--month="}, "'' is not a month of the form YYYY-MM"},
        {{"--", "--help"}, "'--help' is not a date of the form YYYY-MM-DD"},
        {{"--month=2009-13"}, "month 13"},
        {{"--month=2009-06", "2009-07"}, "unexpected argument '2009-07'"},
        {{"--terms"}, "--terms needs a year YYYY"},
        {{"--terms", "27"}, "'27' is not a year of the form YYYY"},
        {{"--terms=1699"}, "1699 is outside"},
        {{"--holidays"}, "--holidays needs a year YYYY"},
        {{"--holidays", "2301"}, "2301 is outside"},
        {{"--holidays", "2027", "--terms", "2027"}, "--terms cannot be combined with --holidays"},
        {{"--holidays-only", "2027-01-01"}, "--holidays-only goes with --ics only"},
        {{"--tsv", "--holidays-only", "2027-01-01", "2027-01-02"}, "--holidays-only goes with --ics only"},
        {{"--ics", "--holidays-only=1", "2027-01-01", "2027-01-02"},
         "option '--holidays-only' doesn't allow an argument"},
        {{"--holi", "2027"}, "option '--holi' is ambiguous; possibilities: '--holidays' '--holidays-only'"},
        {{"--tsv=2009-06-17", "2009-06-18"}, "--tsv takes START and END as two arguments"},
        {{"--ics", "2009-06-18", "2009-06-17"}, "is after"},
        {{"--ics", "2009-06-17"}, "--ics needs START and END"},
        {{"--ics", "1699-12-31", "1700-01-01"}, "computed for"},
        {{"--help=me"}, "option '--help' doesn't allow an argument"},
        {{"--vers=1"}, "option '--version' doesn't allow an argument"},
        {{"--version", "2"}, "unexpected argument '2'"},
        {{"2009-02-30"}, "2009-02-30"},
        {{"2009-13-01"}, "month 13"},
        {{"tomorrow"}, "'tomorrow' is not a date of the form YYYY-MM-DD"},
        {{"2009-6-17"}, "YYYY-MM-DD"},
        {{"2027-06-211"}, "'2027-06-211' is not a date of the form YYYY-MM-DD"},
        {{"2027-06-21x"}, "'2027-06-21x' is not a date of the form YYYY-MM-DD"},
        {{"--tsv", "2027-06-21", "2027-06-22 "}, "'2027-06-22 ' is not a date of the form YYYY-MM-DD"},
        {{"1699-12-31"}, "the range the calendar is computed for"},
        {{"2301-01-01"}, "1700-01-01 .. 2300-12-31"},
        {{"--tsv", "2009-06-18", "2009-06-17"}, "is after"},
        {{"--tsv", "2009-06-18"}, "START and END"},
        {{"--tsv", "2009-06-17", "2301-01-01"}, "2301-01-01"},
        {{"--month", "2009-13"}, "month 13"},
        {{"--month", "2301-01"}, "computed for"},
        {{"--month", "1699-12"}, "1699-12 is outside"},
        {{"--month", "June"}, "YYYY-MM"},
        {{"2009-06-17", "2009-06-18"}, "unexpected argument '2009-06-18'"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunKoyomi(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.named;
        EXPECT_EQ(outcome.out, "") << c.named;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // A month out of range is named as given, not as a day the user never typed.
    EXPECT_EQ(RunKoyomi({"--month", "1699-12"}).err,
              "orvane-koyomi: 1699-12 is outside 1700-01-01 .. 2300-12-31, the range the calendar is computed for\n");
}

// What the user typed comes back escaped, so that the message stays one line and no control
// character or broken UTF-8 reaches the terminal.
TEST(KoyomiCommand, ArgumentsInMessagesAreEscaped) {
    struct Case {
        std::string argument;
        const char* message;
    };
    const Case cases[] = {
        {"2024\n01-01", "orvane-koyomi: '2024\\n01-01' is not a date of the form YYYY-MM-DD\n"},
        {"\x1b[31m\t\r", "orvane-koyomi: '\\x1b[31m\\t\\r' is not a date of the form YYYY-MM-DD\n"},
        {"\xff\xc3(\xe6\x97", "orvane-koyomi: '\\xff\\xc3(\\xe6\\x97' is not a date of the form YYYY-MM-DD\n"},
        // Overlong and surrogate forms are no UTF-8 either; C1 controls are controls.
        {"\xc0\xaf\xed\xa0\x80", "orvane-koyomi: '\\xc0\\xaf\\xed\\xa0\\x80' is not a date of the form YYYY-MM-DD\n"},
        {"a\xc2\x9b\x7f\\", "orvane-koyomi: 'a\\u009b\\x7f\\\\' is not a date of the form YYYY-MM-DD\n"},
        // Well-formed text, Japanese included, stays as it is.
        {"明日", "orvane-koyomi: '明日' is not a date of the form YYYY-MM-DD\n"},
        {"--moon\n", "orvane-koyomi: unrecognized option '--moon\\n' (see --help)\n"},
        {"--\x1b[2J=x", "orvane-koyomi: unrecognized option '--\\x1b[2J=x' (see --help)\n"},
        {"-\x1b", "orvane-koyomi: invalid option -- '\\x1b' (see --help)\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunKoyomi({c.argument});
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_EQ(outcome.err, c.message);
    }
    EXPECT_EQ(RunKoyomi({"--month", "2024\x1b"}).err,
              "orvane-koyomi: '2024\\x1b' is not a month of the form YYYY-MM\n");
}

TEST(KoyomiCommand, HelpAndVersion) {
    const Outcome help = RunKoyomi({"-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, RunKoyomi({"--help"}).out);
    for (const char* part : {"--terms YYYY", "--ics START END", "-h, --help", "--version"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
    const Outcome version = RunKoyomi({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out, "orvane-koyomi " ORVANE_VERSION "\n");
}

TEST(KoyomiCommand, ValueAfterEqualsIsTheSameAsTheNextArgument) {
    const std::vector<std::string> pairs[][2] = {
        {{"--month=2024-02"}, {"--month", "2024-02"}},
        {{"--terms=2027"}, {"--terms", "2027"}},
    };
    for (const auto& pair : pairs) {
        const Outcome attached = RunKoyomi(pair[0]);
        EXPECT_EQ(attached.status, 0) << pair[0][0];
        EXPECT_NE(attached.out, "") << pair[0][0];
        EXPECT_EQ(attached.out, RunKoyomi(pair[1]).out) << pair[0][0];
    }
}

// Options as GNU tools read them: shortened to any unambiguous start, the value after "=" or in
// the next argument, options after the operands, and "--" ending the options.
TEST(KoyomiCommand, OptionsAsGetoptLongReadsThem) {
    const std::vector<std::string> pairs[][2] = {
        {{"--mon", "2009-06"}, {"--month", "2009-06"}},
        {{"--m=2009-06"}, {"--month", "2009-06"}},
        {{"2009-06", "--month"}, {"--month", "2009-06"}},
        {{"--te", "2027"}, {"--terms", "2027"}},
        {{"--ts", "2009-06-17", "2009-06-18"}, {"--tsv", "2009-06-17", "2009-06-18"}},
        {{"2009-06-17", "--ic", "2009-06-18"}, {"--ics", "2009-06-17", "2009-06-18"}},
        {{"--he"}, {"--help"}},
        {{"--v"}, {"--version"}},
        {{"--", "2009-06-17"}, {"2009-06-17"}},
        {{"--"}, {}},
    };
    for (const auto& pair : pairs) {
        const Outcome shortened = RunKoyomi(pair[0]);
        EXPECT_EQ(shortened.status, 0) << pair[0][0];
        EXPECT_EQ(shortened.err, "") << pair[0][0];
        EXPECT_NE(shortened.out, "") << pair[0][0];
        EXPECT_EQ(shortened.out, RunKoyomi(pair[1]).out) << pair[0][0];
    }
}

// The computer's local date now, by strftime's `format`.
std::string LocalDateText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string ThisMonth() { return LocalDateText("%Y-%m"); }

TEST(KoyomiCommand, MonthWithoutAValueIsThisMonth) {
    // The month may turn while the command runs: it is one of the months before and after it.
    const std::string before = ThisMonth();
    const Outcome grid = RunKoyomi({"--month"});
    const std::string after = ThisMonth();
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(grid.err, "");
    EXPECT_TRUE(grid.out == RunKoyomi({"--month", before}).out || grid.out == RunKoyomi({"--month", after}).out)
        << grid.out;
}

// The command with its standard output on a pseudo-terminal, NO_COLOR unset or set to `noColor`,
// and the computer's clock at `clock`, Japan time (libfaketime, which starts the clock there and
// lets it run); what the terminal received, its line ends back to "\n".
std::string RunOnTerminal(const std::vector<std::string>& arguments, const char* noColor, const char* clock) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, ptsname(terminal), O_WRONLY | O_NOCTTY, 0);
    std::vector<std::string> environment;
    std::string sanitizerOptions;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (text.starts_with("ASAN_OPTIONS=")) {
            sanitizerOptions = std::string(text.substr(13)) + ":";
        } else if (!text.starts_with("NO_COLOR=") && !text.starts_with("TZ=") && !text.starts_with("FAKETIME=") &&
                   !text.starts_with("LD_PRELOAD=")) {
            environment.emplace_back(text);
        }
    }
    if (noColor != nullptr) {
        environment.push_back(std::string("NO_COLOR=") + noColor);
    }
    environment.push_back("TZ=Asia/Tokyo");
    environment.push_back(std::string("FAKETIME=@") + clock);
    environment.push_back("LD_PRELOAD=" FAKETIME_LIBRARY);
    // The sanitizers' runtime wants to be the first library; a clock's preload before it does no harm.
    environment.push_back("ASAN_OPTIONS=" + sanitizerOptions + "verify_asan_link_order=0");
    std::vector<std::string> argv{KOYOMI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) {
            result.push_back(text.data());
        }
        result.push_back(nullptr);
        return result;
    };
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, KOYOMI_PATH, &actions, nullptr, pointers(argv).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    std::string received;
    if (spawned == 0) {
        // The terminal reports an error once the command has exited and its side is closed.
        char buffer[4096];
        for (ssize_t count; (count = read(terminal, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(count));
        }
        waitpid(pid, nullptr, 0);
    } else {
        ADD_FAILURE() << "cannot start " << KOYOMI_PATH;
    }
    close(terminal);
    std::erase(received, '\r');
    return received;
}

std::string WithoutReverseVideo(std::string text) {
    for (const std::string_view code : {"\x1b[7m", "\x1b[27m"}) {
        for (std::size_t at; (at = text.find(code)) != std::string::npos;) {
            text.erase(at, code.size());
        }
    }
    return text;
}

// Today in reverse video on a terminal, and only there: the text is otherwise what a file gets.
TEST(KoyomiCommand, TodayIsMarkedOnATerminalOnly) {
    struct Case {
        std::vector<std::string> arguments;
        const char* noColor;
        bool marked;
    };
    const Case cases[] = {
        {{}, nullptr, true},
        {{"--month"}, nullptr, true},
        {{"--month"}, "", true},  // an empty NO_COLOR asks for nothing
        {{}, "1", false},
        {{"--month"}, "1", false},
        {{"2009-06-17"}, nullptr, false},
        {{"--month", "2009-06"}, nullptr, false},
        {{"--terms", "2027"}, nullptr, false},
    };
    for (const Case& c : cases) {
        const std::string label = (c.arguments.empty() ? "today" : c.arguments[0]) +
                                  " NO_COLOR=" + (c.noColor != nullptr ? c.noColor : "unset");
        const std::string shown = RunOnTerminal(c.arguments, c.noColor, "2027-06-15 12:00:00");
        const std::string unmarked = WithoutReverseVideo(shown);
        EXPECT_EQ(shown != unmarked, c.marked) << label << "\n" << shown;
        const Outcome file = RunKoyomi(c.arguments);
        EXPECT_EQ(file.out.find('\x1b'), std::string::npos) << label;
        if (c.marked) {
            std::vector<std::string> dayArguments = c.arguments;
            dayArguments.emplace_back(c.arguments.empty() ? "2027-06-15" : "2027-06");
            EXPECT_EQ(unmarked, RunKoyomi(dayArguments).out) << label;
        }
    }
}

// The day lines mark the lunisolar date, the grid the civil day's cell, a holiday's mark with it.
TEST(KoyomiCommand, TodaysMarkIsOnTodaysDateAndCell) {
    struct Case {
        const char* clock;  // Japan time
        const char* dayLine;
        const char* cell;
    };
    const Case cases[] = {
        {"2027-06-15 12:00:00", "旧暦：\x1b[7m2027年05月11日\x1b[27m", " \x1b[7m15\x1b[27m"},
        {"2027-01-01 00:00:05", "旧暦：\x1b[7m2026年11月24日\x1b[27m", "\x1b[7m祝1\x1b[27m"},
        {"2028-02-29 23:59:00", "旧暦：\x1b[7m2028年02月05日\x1b[27m", " \x1b[7m29\x1b[27m"},
        {"2026-12-31 23:59:30", "旧暦：\x1b[7m2026年11月23日\x1b[27m", " \x1b[7m31\x1b[27m"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(RunOnTerminal({}, nullptr, c.clock).find(c.dayLine), std::string::npos) << c.clock;
        EXPECT_NE(RunOnTerminal({"--month"}, nullptr, c.clock).find(c.cell), std::string::npos) << c.clock;
    }
}

// A write that fails stops the command at once with one line naming the error.
TEST(KoyomiCommand, FailedWriteIsStatus1WithTheError) {
    struct Case {
        std::vector<std::string> arguments;
        int output;  // where standard output goes
        const char* message;
    };
    enum { kFullDisk, kClosed };
    const Case cases[] = {
        {{"--tsv", "1700-01-01", "2300-12-31"}, kFullDisk, "orvane-koyomi: write error: No space left on device\n"},
        {{"--ics", "1700-01-01", "2300-12-31"}, kFullDisk, "orvane-koyomi: write error: No space left on device\n"},
        // Output small enough to sit in the buffer until the end.
        {{"2009-06-17"}, kFullDisk, "orvane-koyomi: write error: No space left on device\n"},
        {{"--terms", "2027"}, kClosed, "orvane-koyomi: write error: Bad file descriptor\n"},
        {{"--tsv", "1700-01-01", "2300-12-31"}, kClosed, "orvane-koyomi: write error: Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunKoyomi(c.arguments, c.output == kFullDisk ? Output::kFullDisk : Output::kClosed);
        EXPECT_EQ(outcome.status, 1) << c.arguments[0];
        EXPECT_EQ(outcome.err, c.message) << c.arguments[0];
    }
}

TEST(KoyomiCommand, RangeEndsAreAccepted) {
    const Outcome first = RunKoyomi({"1700-01-01"});
    EXPECT_EQ(first.status, 0);
    // The simple moon age of a day before 1740 is still 0..29.
    EXPECT_EQ(Split(first.out, '\n').at(2), "MoonAge(1Day) / 8 ");
    EXPECT_EQ(RunKoyomi({"--tsv", "2300-12-31", "2300-12-31"}).status, 0);
    EXPECT_EQ(RunKoyomi({"--month", "1700-01"}).status, 0);
}

// Full lines, the doubles to the last digit, so that any change in how a value is reached
// shows. The first line was confirmed against an independent implementation of the rules. The
// moon ages are those of the tables of each day's quarter, which every range that holds the day
// uses; a day's own tables can find the new moon in another last bit (2010-01-10 gives
// 24.122758225537837 there).
TEST(KoyomiCommand, TsvLinesOfTheWorkedDays) {
    const char* const lines[] = {
        "2009-06-17\t2009\t5\t0\t25\t大安\t癸巳\t23.116363351233304\t42.867544454778574\t22\t\t\t\n",
        "2009-06-23\t2009\t5\t1\t1\t大安\t己亥\t29.1163637121208\t0.05635134695672339\t0\t\t\t\n",
        "2009-07-22\t2009\t6\t0\t1\t赤口\t戊辰\t28.80808833660558\t0.35956620661896643\t27\t\t\t\n",
        "2010-01-10\t2009\t11\t0\t26\t赤口\t庚申\t24.122758225072175\t27.740334939495774\t23\t\t\t\n",
        "2023-03-22\t2023\t2\t1\t1\t友引\t己卯\t29.32780882390216\t0.01428777693502914\t0\t\t\t\n",
        // Leap 11 in 2033, after the month that holds the winter solstice.
        "2033-12-22\t2033\t11\t1\t1\t大安\t丁未\t29.554789384827018\t0.026462425052864447\t0\t\t\t\n",
        // The true new moon at 23:58 begins month 2; the age counts from the short series' new
        // moon, 35 seconds past midnight.
        "2017-02-26\t2017\t2\t0\t1\t友引\t甲申\t28.618702503852546\t1.176300934327601\t27\t\t\t\n",
        // The holiday, term and 雑節 columns.
        "2021-03-20\t2021\t2\t0\t8\t先負\t丁卯\t6.191949054598808\t31.456203716776187\t5\t春分の日\t春分\t\n",
        "2027-02-03\t2026\t12\t0\t27\t友引\t癸丑\t25.773877979721874\t13.918395233542242\t25\t\t\t節分\n",
        "2027-05-03\t2027\t3\t0\t27\t大安\t壬午\t25.6301108780317\t16.352591800190957\t24\t憲法記念日\t\t\n",
        // Two 雑節 on one day.
        "2025-09-26\t2025\t8\t0\t5\t赤口\t戊戌\t3.794733125716448\t12.88381719308736\t3\t\t\t彼岸明け・秋社日\n",
    };
    for (const std::string line : lines) {
        const std::string date = line.substr(0, 10);
        const Outcome tsv = RunKoyomi({"--tsv", date, date});
        EXPECT_EQ(tsv.status, 0) << date;
        EXPECT_EQ(tsv.err, "") << date;
        EXPECT_EQ(tsv.out, line);
    }
}

TEST(KoyomiCommand, TsvRangeHasOneLinePerDayFromStartToEnd) {
    const Outcome tsv = RunKoyomi({"--tsv", "2009-06-17", "2009-06-23"});
    EXPECT_EQ(tsv.status, 0);
    const std::vector<std::string> lines = Split(tsv.out, '\n');
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 11), "2009-06-" + std::to_string(17 + i) + "\t");
        EXPECT_EQ(Split(lines[i] + "\n", '\t').size(), 13u) << lines[i];
    }
    EXPECT_EQ(lines.front() + "\n", RunKoyomi({"--tsv", "2009-06-17", "2009-06-17"}).out);
    EXPECT_EQ(lines.back() + "\n", RunKoyomi({"--tsv", "2009-06-23", "2009-06-23"}).out);
}

// A day's line is the same whatever day its range starts on, even in the spring of 1765, where
// the days' own tables find the month's new moon up to 50 last bits apart.
TEST(KoyomiCommand, TsvLineOfADayDoesNotDependOnWhereTheRangeStarts) {
    const std::vector<std::string> whole = Split(RunKoyomi({"--tsv", "1765-01-01", "1765-04-08"}).out, '\n');
    ASSERT_EQ(whole.size(), 98u);
    for (const char* start : {"1765-03-20", "1765-03-21", "1765-03-29", "1765-04-05", "1765-04-08"}) {
        const std::vector<std::string> part = Split(RunKoyomi({"--tsv", start, "1765-04-08"}).out, '\n');
        ASSERT_FALSE(part.empty()) << start;
        EXPECT_EQ(std::vector<std::string>(whole.end() - static_cast<std::ptrdiff_t>(part.size()), whole.end()), part)
            << start;
    }
}

// Columns as a terminal shows them: the grid holds ASCII and three-byte CJK characters only.
int Columns(const std::string& text) {
    int columns = 0;
    for (unsigned char c : text) {
        if (c < 0x80) {
            columns += 1;
        } else if (c >= 0xE0) {
            columns += 2;
        }
    }
    return columns;
}

constexpr int kCellColumns = 7;
constexpr int kGridColumns = 7 * (kCellColumns + 1) - 1;

// The text of cell `index` (0 = Sunday): a blank, then seven columns of right-aligned text.
std::string Cell(const std::string& line, int index) {
    std::string prefix;
    std::size_t byte = 0;
    while (byte < line.size() && Columns(prefix) < index * (kCellColumns + 1)) {
        prefix += line[byte++];
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) {
            prefix += line[byte++];
        }
    }
    std::string cell;
    while (byte < line.size() && Columns(cell) < kCellColumns) {
        cell += line[byte++];
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) {
            cell += line[byte++];
        }
    }
    return cell.substr(cell.find_first_not_of(' ') == std::string::npos ? cell.size() : cell.find_first_not_of(' '));
}

// Heading, legend and weekday names, then for each week its civil days, lunisolar days, rokuyo
// and solar terms, then a line for each of its holidays, with a blank line between weeks.
constexpr std::size_t kFirstWeekLine = 3;
constexpr std::size_t kLinesPerWeek = 5;  // in a month without holidays
constexpr std::size_t kRowsPerWeek = 4;

// "  3日 憲法記念日": a holiday named under its week.
bool IsHolidayLine(const std::string& line) {
    return line.starts_with("  ") && line.size() > 2 && line[2] >= '1' && line[2] <= '9' &&
           line.find("日 ") != std::string::npos;
}

// The first lines of the weeks.
std::vector<std::size_t> WeekLines(const std::vector<std::string>& lines) {
    std::vector<std::size_t> weeks;
    for (std::size_t line = kFirstWeekLine; line + kRowsPerWeek <= lines.size();) {
        weeks.push_back(line);
        line += kRowsPerWeek;
        while (line < lines.size() && IsHolidayLine(lines[line])) {
            ++line;
        }
        ++line;  // the blank line between weeks
    }
    return weeks;
}

void ExpectAligned(const std::vector<std::string>& lines) {
    ASSERT_GE(lines.size(), kFirstWeekLine + 4 * kLinesPerWeek - 1);
    for (std::size_t i : {0u, 1u}) {
        // Centred over the grid, to a column.
        const std::size_t lead = lines[i].find_first_not_of(' ');
        EXPECT_LE(std::abs(static_cast<int>(2 * lead) + Columns(lines[i].substr(lead)) - kGridColumns), 1) << lines[i];
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_LE(Columns(lines[i]), kGridColumns) << lines[i];
        // Every cell's text ends at its right edge.
        if (!lines[i].empty() && !IsHolidayLine(lines[i])) {
            EXPECT_EQ((Columns(lines[i]) + 1) % (kCellColumns + 1), 0) << lines[i];
        }
    }
}

TEST(KoyomiCommand, MonthGridLayout) {
    const Outcome grid = RunKoyomi({"--month", "2009-06"});
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(grid.err, "");
    const std::vector<std::string> lines = Split(grid.out, '\n');
    ExpectAligned(lines);
    EXPECT_NE(lines[0].find("2009年6月"), std::string::npos);
    EXPECT_EQ(lines[1].substr(lines[1].find_first_not_of(' ')), "新暦 / 旧暦 / 六曜 / 節気");
    const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(lines[2], i), weekdays[i]);
    }
    // 2009-06-01 is a Monday.
    EXPECT_EQ(Cell(lines[kFirstWeekLine], 0), "");
    EXPECT_EQ(Cell(lines[kFirstWeekLine], 1), "1");
    // Wednesday 17 June, in the third week: lunisolar 25, 大安, no solar term.
    const std::size_t third = kFirstWeekLine + 2 * kLinesPerWeek;
    EXPECT_EQ(Cell(lines[third], 3), "17");
    EXPECT_EQ(Cell(lines[third + 1], 3), "25");
    EXPECT_EQ(Cell(lines[third + 2], 3), "大安");
    EXPECT_EQ(Cell(lines[third + 3], 3), "");
    // Sunday 21 June, the fourth week's first day: 夏至.
    EXPECT_EQ(Cell(lines[third + kLinesPerWeek], 0), "21");
    EXPECT_EQ(Cell(lines[third + kLinesPerWeek + 3], 0), "夏至");
}

// The cell `below` lines under a civil day of the grid: 1 its lunisolar day, 3 its solar term.
std::string CellUnder(const std::vector<std::string>& lines, int civilDay, std::size_t below) {
    for (std::size_t line : WeekLines(lines)) {
        for (int i = 0; i < 7; ++i) {
            const std::string civil = Cell(lines[line], i);
            if (civil == std::to_string(civilDay) || civil == "祝" + std::to_string(civilDay)) {
                return Cell(lines[line + below], i);
            }
        }
    }
    return "no day " + std::to_string(civilDay);
}

std::string OldDayCell(const std::vector<std::string>& lines, int civilDay) { return CellUnder(lines, civilDay, 1); }

// The days off of 2019's Golden Week marked in their cells and named under their weeks.
TEST(KoyomiCommand, MonthGridMarksAndNamesHolidays) {
    const std::vector<std::string> lines = Split(RunKoyomi({"--month", "2019-05"}).out, '\n');
    ExpectAligned(lines);
    const std::vector<std::size_t> weeks = WeekLines(lines);
    ASSERT_EQ(weeks.size(), 5u);
    // Wednesday 1 May to Monday 6 May.
    EXPECT_EQ(Cell(lines[weeks[0]], 3), "祝1");
    EXPECT_EQ(Cell(lines[weeks[0]], 6), "祝4");
    EXPECT_EQ(Cell(lines[weeks[1]], 1), "祝6");
    EXPECT_EQ(Cell(lines[weeks[1]], 2), "7");
    const auto holidayLines = [&](std::size_t week) {
        std::vector<std::string> named;
        for (std::size_t line = weeks[week] + kRowsPerWeek; IsHolidayLine(lines[line]); ++line) {
            named.push_back(lines[line]);
        }
        return named;
    };
    EXPECT_EQ(holidayLines(0), (std::vector<std::string>{"  1日 天皇の即位の日", "  2日 国民の休日", "  3日 憲法記念日",
                                                         "  4日 みどりの日"}));
    EXPECT_EQ(holidayLines(1), (std::vector<std::string>{"  5日 こどもの日", "  6日 振替休日"}));
    EXPECT_TRUE(holidayLines(2).empty());
    EXPECT_EQ(CellUnder(lines, 6, 3), "立夏");
}

TEST(KoyomiCommand, MonthGridShowsTheLunisolarMonthOnTheCivilFirstAndOnItsOwnFirst) {
    struct Case {
        const char* month;
        int civilDay;
        const char* oldDay;
    };
    const Case cases[] = {
        {"2009-06", 1, "5/9"},     {"2009-06", 2, "10"},    {"2009-06", 23, "閏5/1"},
        {"2009-07", 1, "閏5/9"},   {"2009-07", 22, "6/1"},  {"2010-01", 1, "11/17"},
        {"1700-01", 1, "11/12"},   {"2034-01", 20, "12/1"}, {"2034-01", 1, "閏11/11"},  // leap 11 of 2033
        {"1757-01", 1, "閏11/11"},                                                      // the widest cell there is
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Split(RunKoyomi({"--month", c.month}).out, '\n');
        ExpectAligned(lines);
        EXPECT_EQ(OldDayCell(lines, c.civilDay), c.oldDay) << c.month << " day " << c.civilDay;
    }
}

}  // namespace
}  // namespace orvane
