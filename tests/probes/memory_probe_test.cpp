/*
 * Checks how memory figures get from meminfo text to a caller. The parser is run on literal texts,
 * each giving either exact figures or nothing. The probe is fed a scripted series of reads, to
 * show that it falls back on its last good figures. The file reader is tried on real files in the
 * temporary directory, which the tests remove again.
 */
#include "probes/memory_probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvane {
namespace {

struct MeminfoCase {
    const char* name;
    std::string text;
    std::optional<MemoryFigures> expected;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const MeminfoCase& c, std::ostream* out) { *out << c.name; }

class ParseMeminfoTest : public testing::TestWithParam<MeminfoCase> {};

TEST_P(ParseMeminfoTest, ReadsTotalAndAvailable) {
    const auto figures = ParseMeminfo(GetParam().text);
    const auto& expected = GetParam().expected;
    // Stops on a mismatch, so the figures below are dereferenced only when both sides have them.
    ASSERT_EQ(figures.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_EQ(figures->loadPercent, expected->loadPercent);
    EXPECT_EQ(figures->totalBytes, expected->totalBytes);
    EXPECT_EQ(figures->availableBytes, expected->availableBytes);
}

// Sixty-four bits wide, because 16 * kGiB doesn't fit in 32.
constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;

// A kB counts as 1024 bytes, so 3 kB is 3072. The load is the share not available: 11 of 16 GiB is
// 68.75, rounded to 69, and 2 of 3 kB gives 67. MemFree never stands in for a missing
// MemAvailable, the two lines may come in either order, and a last line without its newline is
// refused as cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseMeminfoTest,
    testing::Values(
        // Far more than 2 GiB free must come through exactly.
        MeminfoCase{"Typical",
                    "MemTotal:       16777216 kB\nMemFree:         1048576 kB\nMemAvailable:    5242880 kB\n",
                    MemoryFigures{69, 16 * kGiB, 5 * kGiB}},
        MeminfoCase{"RoundsLoadToNearest", "MemTotal: 3 kB\nMemAvailable: 1 kB\n", MemoryFigures{67, 3072, 1024}},
        MeminfoCase{"AllFree", "MemAvailable: 4096 kB\nMemTotal: 4096 kB\n",
                    MemoryFigures{0, 4096 * 1024, 4096 * 1024}},
        MeminfoCase{"NoneFree", "MemTotal: 4096 kB\nMemAvailable: 0 kB\n", MemoryFigures{100, 4096 * 1024, 0}},
        MeminfoCase{"NoAvailableLine", "MemTotal: 4096 kB\nMemFree: 100 kB\n", std::nullopt},
        MeminfoCase{"ZeroTotal", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", std::nullopt},
        MeminfoCase{"MoreAvailableThanTotal", "MemTotal: 10 kB\nMemAvailable: 11 kB\n", std::nullopt},
        MeminfoCase{"NotANumber", "MemTotal: 12x kB\nMemAvailable: 1 kB\n", std::nullopt},
        MeminfoCase{"CutShort", "MemTotal: 4096 kB\nMemAvailable: 10", std::nullopt},
        MeminfoCase{"BeyondSixtyFourBits", "MemTotal: 18446744073709551615 kB\nMemAvailable: 1 kB\n", std::nullopt},
        MeminfoCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeminfoProbeTest, KeepsLastGoodFiguresWhenTheFileFails) {
    std::vector<std::optional<std::string>> texts = {
        std::nullopt,                                 // unreadable before any good read
        "MemTotal: 1000 kB\nMemAvailable: 250 kB\n",  // good
        std::nullopt,                                 // unreadable
        "MemTotal: garbage\n",                        // malformed
        "MemTotal: 1000 kB\nMemAvailable: 500 kB\n",  // good again
    };
    std::size_t next = 0;
    // Each Read takes one text. A sixth would make at() throw, so the probe may not read ahead or
    // retry.
    MeminfoProbe probe([&] { return texts.at(next++); });

    // With no good read yet there is nothing to fall back on, and the figures are zero.
    const MemoryFigures atStart = probe.Read();
    EXPECT_EQ(atStart.loadPercent, 0);
    EXPECT_EQ(atStart.availableBytes, 0);
    // The good text, the unreadable one and the malformed one all give 75: 750 of 1000 kB in use.
    for (int read = 0; read < 3; ++read) {
        const MemoryFigures figures = probe.Read();
        EXPECT_EQ(figures.loadPercent, 75) << "read " << read;
        EXPECT_EQ(figures.availableBytes, 250 * 1024) << "read " << read;
    }
    // A good text after failures replaces the kept figures.
    EXPECT_EQ(probe.Read().loadPercent, 50);
}

TEST(FileTextTest, ReadsTheFileAfreshAndGivesNothingForAMissingOne) {
    const std::string path = testing::TempDir() + "orvane_file_text_test.txt";
    const ReadText read = FileText(path);
    // Clears what an earlier, broken-off run may have left, so the file is really missing at the
    // first read.
    std::remove(path.c_str());
    EXPECT_EQ(read(), std::nullopt);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(path) << "first";
    EXPECT_EQ(read(), "first");
    // Opening truncates the file, so nothing of "first" remains.
    std::ofstream(path) << "second\n";
    EXPECT_EQ(read(), "second\n");
    std::remove(path.c_str());
}

TEST(FileTextTest, ReadsAFileLongerThanOneReadWhole) {
    const std::string path = testing::TempDir() + "orvane_file_text_long_test.txt";
    const std::string text(10000, 'x');
    std::ofstream(path) << text;
    const ReadText read = FileText(path);
    EXPECT_EQ(read(), text);
    // The second read must start from the beginning again, not from where the first one ended.
    EXPECT_EQ(read(), text);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace orvane
