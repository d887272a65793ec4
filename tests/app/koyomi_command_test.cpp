// Runs the orvane-koyomi binary and checks what it prints and how it exits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>


// POSIX leaves this declaration to the program. RunKoyomi hands it on, so the child runs in the
// test's own environment.
extern char** environ;

namespace orvane {
namespace {

// What one run left behind. The status stays -1 when the program did not start or was ended by a
// signal, so a check for 0 or 2 fails then.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads in binary, so the bytes compare exactly as they were written. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the binary to its end and returns its exit status and both outputs. The output goes to
// files, not pipes: a child that writes a lot cannot block on a full pipe while the parent sits in
// waitpid.
Outcome RunKoyomi(const std::vector<std::string>& arguments) {
    // CTest runs the tests of this file side by side: one pair of files per process.
    const std::string stem = testing::TempDir() + "koyomi_" + std::to_string(getpid());
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child, onto its descriptors 1 and 2; the test's own output is
    // untouched. O_TRUNC matters because every run in one process uses the same two paths.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // By convention the first argument is the program itself; the caller's arguments follow it.
    std::vector<std::string> argv{KOYOMI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of argv, so they are taken by reference and after the
    // last insertion: growing the vector later could move the strings.
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    // posix_spawn finds the end of the argument list by this null pointer.
    pointers.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KOYOMI_PATH, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number, not -1. Waiting must be skipped here, as there is no
    // child to wait for. ADD_FAILURE records the failure and lets a function with a return value
    // go on, which ASSERT_ macros do not.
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

// A separator at the very end adds no empty part: "a\nb\n" gives two parts, so line counts match
// the lines printed. Empty parts in between are kept, which keeps the blank lines between the
// weeks of a grid.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

TEST(KoyomiCommand, DayLines) {
    const Outcome june = RunKoyomi({"2009-06-17"});
    EXPECT_EQ(june.status, 0);
    EXPECT_EQ(june.err, "");
    EXPECT_EQ(june.out,
              "旧暦：2009年05月25日 大安 癸巳 皇紀2669年\n"
              "旧暦：05月25日 大安 月：23.12 輝：42.87 相：22\n"
              "MoonAge(1Day) / 24 \n"
              "閏月：いいえ（5月）\n");

    // Six days after the first case the lunisolar month is 5 again, now as the leap month. The
    // first line looks the same for both kinds, so the last line has to tell them apart.
    const std::vector<std::string> leap = Split(RunKoyomi({"2009-06-23"}).out, '\n');
    ASSERT_EQ(leap.size(), 4u);
    EXPECT_EQ(leap[0], "旧暦：2009年05月01日 大安 己亥 皇紀2669年");
    EXPECT_EQ(leap[3], "閏月：はい（閏5月）");
}

// The day changes with each run, so just the line count and the fixed beginnings are checked.
// rfind with position 0 matches at the start of the line or not at all.
TEST(KoyomiCommand, TodayHasTheSameFourLines) {
    const Outcome today = RunKoyomi({});
    EXPECT_EQ(today.status, 0);
    EXPECT_EQ(today.err, "");
    const std::vector<std::string> lines = Split(today.out, '\n');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("旧暦：", 0), 0u);
    EXPECT_EQ(lines[2].rfind("MoonAge(1Day) / ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("閏月：", 0), 0u);
}

TEST(KoyomiCommand, HelpNamesEveryOptionAndTheColumns) {
    const Outcome help = RunKoyomi({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* part : {"--month YYYY-MM", "--tsv START END", "1700-01-01", "2300-12-31", "illumination",
                             "Exit status"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

TEST(KoyomiCommand, BadInputIsOneLineOnStandardErrorWithStatus2) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;  // what the message must name
    };
    const Case cases[] = {
        {{"--moon"}, "unknown option '--moon'"},
        {{"-h"}, "unknown option '-h'"},
        {{"2009-02-30"}, "2009-02-30"},
        {{"2009-13-01"}, "month 13"},
        {{"tomorrow"}, "'tomorrow' is not a date of the form YYYY-MM-DD"},
        {{"2009-6-17"}, "YYYY-MM-DD"},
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
        // The expected fragment goes with each failure, since all cases share these checks and
        // would otherwise look alike.
        EXPECT_EQ(outcome.status, 2) << c.named;
        EXPECT_EQ(outcome.out, "") << c.named;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        // Counting line breaks shows that the message is a single, finished line with no usage
        // text after it.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // A month out of range is named as given, not as a day the user never typed.
    EXPECT_EQ(RunKoyomi({"--month", "1699-12"}).err,
              "orvane-koyomi: 1699-12 is outside 1700-01-01 .. 2300-12-31, the range the calendar is computed for\n");
}

TEST(KoyomiCommand, RangeEndsAreAccepted) {
    const Outcome first = RunKoyomi({"1700-01-01"});
    EXPECT_EQ(first.status, 0);
    // The simple moon age of a day before 1740 is still 0..29.
    EXPECT_EQ(Split(first.out, '\n').at(2), "MoonAge(1Day) / 8 ");
    // A range may start and end on the same day, here the last one.
    EXPECT_EQ(RunKoyomi({"--tsv", "2300-12-31", "2300-12-31"}).status, 0);
    EXPECT_EQ(RunKoyomi({"--month", "1700-01"}).status, 0);
}

// Full lines, the doubles to the last digit, so that any change in how a value is reached
// shows. The first line was confirmed against an independent implementation of the rules.
TEST(KoyomiCommand, TsvLinesOfTheWorkedDays) {
    const char* const lines[] = {
        "2009-06-17\t2009\t5\t0\t25\t大安\t癸巳\t23.116363351233304\t42.867544454778574\t22\n",
        "2009-06-23\t2009\t5\t1\t1\t大安\t己亥\t29.1163637121208\t0.05635134695672339\t0\n",
        "2009-07-22\t2009\t6\t0\t1\t赤口\t戊辰\t28.80808833660558\t0.35956620661896643\t27\n",
        "2010-01-10\t2009\t11\t0\t26\t赤口\t庚申\t24.122758225537837\t27.740334939495774\t23\n",
        "2023-03-22\t2023\t2\t1\t1\t友引\t己卯\t29.32780882390216\t0.01428777693502914\t0\n",
        // The numbering break listed under BUGS: leap 11 straight after month 10.
        "2033-12-22\t2033\t11\t1\t1\t大安\t丁未\t29.554789384827018\t0.026462425052864447\t0\n",
    };
    // Copied into a std::string so that substr and the comparison with the output work on it.
    for (const std::string line : lines) {
        // A date is ten characters long, so each expected line supplies the arguments of its own
        // run.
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
        // Eleven characters cover the date and its tab. The index gives the day, from 17 + 0 to 17
        // + 6 = 23, so a skipped, repeated or misplaced day fails.
        EXPECT_EQ(lines[i].substr(0, 11), "2009-06-" + std::to_string(17 + i) + "\t");
        EXPECT_EQ(Split(lines[i], '\t').size(), 10u) << lines[i];
    }
    // Split removed the line break, so it is put back. A day must read the same within a range as
    // when asked for alone.
    EXPECT_EQ(lines.front() + "\n", RunKoyomi({"--tsv", "2009-06-17", "2009-06-17"}).out);
    EXPECT_EQ(lines.back() + "\n", RunKoyomi({"--tsv", "2009-06-23", "2009-06-23"}).out);
}

// Columns as a terminal shows them: the grid holds ASCII and three-byte CJK characters only.
int Columns(const std::string& text) {
    // Counts each character at its first byte: one column for ASCII, two for a lead byte from 0xE0
    // up. Continuation bytes, 0x80 to 0xBF, add nothing. "6月" is four bytes and three columns.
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

// Wide enough for 閏11/11, which takes two columns for the kanji and five for the rest.
constexpr int kCellColumns = 7;
// Seven cells with one blank between neighbours: 7 * 8 - 1 = 55.
constexpr int kGridColumns = 7 * (kCellColumns + 1) - 1;

// The text of cell `index` (0 = Sunday): a blank, then seven columns of right-aligned text.
std::string Cell(const std::string& line, int index) {
    // Cells are found by display column, since a kanji takes three bytes but two columns. Cell 3
    // begins after 3 * 8 = 24 columns. A line that ends earlier gives an empty cell, as trailing
    // cells may be left out.
    std::string prefix;
    std::size_t byte = 0;
    while (byte < line.size() && Columns(prefix) < index * (kCellColumns + 1)) {
        prefix += line[byte++];
        // Columns has counted the character at its first byte, so the loop could stop there; its
        // remaining bytes, of the form 10xxxxxx, must be taken along or the character would be
        // split between two cells.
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
    // A cell of blanks has no first character to find. Its size stands in for npos, which substr
    // would answer with an exception, and the result is an empty string.
    return cell.substr(cell.find_first_not_of(' ') == std::string::npos ? cell.size() : cell.find_first_not_of(' '));
}

// Heading, legend and weekday names, then for each week its civil days, lunisolar days and
// rokuyo, with a blank line between weeks.
constexpr std::size_t kFirstWeekLine = 3;

void ExpectAligned(const std::vector<std::string>& lines) {
    // The shortest month fills four weeks of four lines each, less the blank line after the last:
    // 3 + 16 - 1 = 18 lines.
    ASSERT_GE(lines.size(), kFirstWeekLine + 4 * 4 - 1);
    for (std::size_t i : {0u, 1u}) {
        // Centred over the grid, to a column.
        const std::size_t lead = lines[i].find_first_not_of(' ');
        // Centred text has as much room on its right as on its left, so twice the lead plus the
        // width comes to 55. The legend is 18 columns wide: a lead of 18 gives 54 and one of 19
        // gives 56, both accepted because an even width cannot be centred exactly.
        EXPECT_LE(std::abs(static_cast<int>(2 * lead) + Columns(lines[i].substr(lead)) - kGridColumns), 1) << lines[i];
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_LE(Columns(lines[i]), kGridColumns) << lines[i];
        // Every cell's text ends at its right edge.
        if (!lines[i].empty()) {
            // A line ends with its last filled cell, at a width of 7, 15 and so on up to 55; one
            // more column makes each a multiple of 8.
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
    EXPECT_EQ(lines[1].substr(lines[1].find_first_not_of(' ')), "新暦 / 旧暦 / 六曜");
    const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(lines[2], i), weekdays[i]);
    }
    // 2009-06-01 is a Monday.
    EXPECT_EQ(Cell(lines[kFirstWeekLine], 0), "");
    EXPECT_EQ(Cell(lines[kFirstWeekLine], 1), "1");
    // Wednesday 17 June, in the third week: lunisolar 25, 大安.
    EXPECT_EQ(Cell(lines[kFirstWeekLine + 8], 3), "17");
    // A week takes four lines with its blank one, so the third week starts at 8. Its lunisolar
    // days follow at 9 and its rokuyo at 10.
    EXPECT_EQ(Cell(lines[kFirstWeekLine + 9], 3), "25");
    EXPECT_EQ(Cell(lines[kFirstWeekLine + 10], 3), "大安");
}

// The lunisolar cell under a civil day of the grid.
std::string OldDayCell(const std::vector<std::string>& lines, int civilDay) {
    // Steps from one line of civil days to the next, four lines on, so that a lunisolar day with
    // the same number is not taken for a civil one.
    for (std::size_t line = kFirstWeekLine; line + 1 < lines.size(); line += 4) {
        for (int i = 0; i < 7; ++i) {
            // The whole cell is compared, so day 1 does not match 10 or 17.
            if (Cell(lines[line], i) == std::to_string(civilDay)) {
                return Cell(lines[line + 1], i);
            }
        }
    }
    // No cell reads like this, so a missing day fails the comparison and the message names it.
    return "no day " + std::to_string(civilDay);
}

TEST(KoyomiCommand, MonthGridShowsTheLunisolarMonthOnTheCivilFirstAndOnItsOwnFirst) {
    struct Case {
        const char* month;
        int civilDay;
        const char* oldDay;
    };
    // In June 2009 the 1st shows its month, as 5/9, the 2nd just its day, and the 23rd a month
    // again because leap month 5 begins there.
    const Case cases[] = {
        {"2009-06", 1, "5/9"},    {"2009-06", 2, "10"},     {"2009-06", 23, "閏5/1"},
        {"2009-07", 1, "閏5/9"},  {"2009-07", 22, "6/1"},   {"2010-01", 1, "11/17"},
        {"1700-01", 1, "11/12"},  {"2034-01", 20, "12/1"},
        {"2034-01", 1, "閏11/11"},  // the widest cell there is
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Split(RunKoyomi({"--month", c.month}).out, '\n');
        ExpectAligned(lines);
        EXPECT_EQ(OldDayCell(lines, c.civilDay), c.oldDay) << c.month << " day " << c.civilDay;
    }
}

}  // namespace
}  // namespace orvane
