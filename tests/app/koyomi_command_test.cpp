// Runs the orvane-koyomi binary and checks what it prints and how it exits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lunisolar_date.h"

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

Outcome RunKoyomi(const std::vector<std::string>& arguments) {
    // CTest runs the tests of this file side by side: one pair of files per process.
    const std::string stem = testing::TempDir() + "koyomi_" + std::to_string(getpid());
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
}

TEST(KoyomiCommand, RangeEndsAreAccepted) {
    EXPECT_EQ(RunKoyomi({"1700-01-01"}).status, 0);
    EXPECT_EQ(RunKoyomi({"--tsv", "2300-12-31", "2300-12-31"}).status, 0);
    EXPECT_EQ(RunKoyomi({"--month", "1700-01"}).status, 0);
}

double ReadDouble(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc{} && result.ptr == text.data() + text.size()) << text;
    return value;
}

std::string ShortestText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(KoyomiCommand, TsvColumnsCarryTheConversionExactly) {
    const Outcome tsv = RunKoyomi({"--tsv", "2009-06-16", "2009-06-24"});
    EXPECT_EQ(tsv.status, 0);
    EXPECT_EQ(tsv.err, "");
    const std::vector<std::string> lines = Split(tsv.out, '\n');
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> columns = Split(lines[i], '\t');
        ASSERT_EQ(columns.size(), 10u) << lines[i];
        const auto day = static_cast<std::int16_t>(16 + i);
        EXPECT_EQ(columns[0], "2009-06-" + std::to_string(day));
        const LunisolarResult old = LunisolarDate(2009, 6, day);
        EXPECT_EQ(columns[1], std::to_string(old.gOldYear));
        EXPECT_EQ(columns[2], std::to_string(old.gOldMonth));
        EXPECT_EQ(columns[3], old.inLeapMonth ? "1" : "0");
        EXPECT_EQ(columns[4], std::to_string(old.gOldDay));
        EXPECT_EQ(columns[5], old.gRokuyo);
        EXPECT_EQ(columns[6], old.gDaySexagenary);
        EXPECT_EQ(ReadDouble(columns[7]), old.gMoonAge);
        EXPECT_EQ(columns[7], ShortestText(old.gMoonAge));
        EXPECT_EQ(ReadDouble(columns[8]), old.gIllumination);
        EXPECT_EQ(columns[8], ShortestText(old.gIllumination));
        EXPECT_EQ(columns[9], std::to_string(old.gPhaseIndex));
    }
    EXPECT_EQ(lines[1].rfind("2009-06-17\t2009\t5\t0\t25\t大安\t癸巳\t23.", 0), 0u) << lines[1];
    EXPECT_EQ(lines[7].rfind("2009-06-23\t2009\t5\t1\t1\t", 0), 0u) << lines[7];  // the leap month begins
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

// The text of cell `index` (0 = Sunday): seven columns a cell, six of them right-aligned text.
std::string Cell(const std::string& line, int index) {
    std::string prefix;
    std::size_t byte = 0;
    while (byte < line.size() && Columns(prefix) < index * 7) {
        prefix += line[byte++];
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) {
            prefix += line[byte++];
        }
    }
    std::string cell;
    while (byte < line.size() && Columns(cell) < 6) {
        cell += line[byte++];
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) {
            cell += line[byte++];
        }
    }
    return cell.substr(cell.find_first_not_of(' ') == std::string::npos ? cell.size() : cell.find_first_not_of(' '));
}

TEST(KoyomiCommand, MonthGridAlignsCjkCells) {
    const Outcome grid = RunKoyomi({"--month", "2009-06"});
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(grid.err, "");
    const std::vector<std::string> lines = Split(grid.out, '\n');
    ASSERT_GE(lines.size(), 2u + 5 * 4 - 1);
    EXPECT_NE(lines[0].find("2009年6月"), std::string::npos);
    const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(lines[1], i), weekdays[i]);
    }
    // 2009-06-01 is a Monday; each week is three lines (civil day, lunisolar day, rokuyo)
    // and a blank line between weeks.
    EXPECT_EQ(Cell(lines[2], 1), "1");
    EXPECT_EQ(Cell(lines[2], 0), "");
    // Wednesday 17 June: lunisolar 25, 大安.
    EXPECT_EQ(Cell(lines[10], 3), "17");
    EXPECT_EQ(Cell(lines[11], 3), "25");
    EXPECT_EQ(Cell(lines[12], 3), "大安");
    // Tuesday 23 June begins the leap month 5.
    EXPECT_EQ(Cell(lines[14], 2), "23");
    EXPECT_EQ(Cell(lines[15], 2), "閏5/1");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(Columns(lines[i]), 7 * 7 - 1) << lines[i];
        // Every cell's text ends at its right edge.
        if (!lines[i].empty()) {
            EXPECT_EQ((Columns(lines[i]) + 1) % 7, 0) << lines[i];
        }
    }
}

TEST(KoyomiCommand, MonthGridMarksTheFirstDayOfEachLunisolarMonth) {
    const std::string grid = RunKoyomi({"--month", "2009-07"}).out;
    EXPECT_NE(grid.find("6/1"), std::string::npos);  // 2009-07-22, the month after the leap month
    EXPECT_EQ(grid.find("閏"), std::string::npos);
}

}  // namespace
}  // namespace orvane
