#include "settings/settings_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "describe_state.h"
#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "temp_folder.h"

namespace orvane::testing {
namespace {

using namespace std::string_literals;

// Start-up as the strip runs it: the file read into the state the strip starts with.
struct StartUp {
    // Must stay declared before result: members are initialised in declaration order, and the
    // initialiser of result passes this state to LoadSettings to be filled.
    StripState state;
    LoadResult result;

    explicit StartUp(const QString& path) : result(LoadSettings(path, state)) {}
    std::string Read() const { return Describe(state); }
};

// The order of the fields is red, green, blue, info mode, top, left, CPU mode, alpha, shadows,
// mini size, topmost, as comparing this line with kExampleLog shows.
const char* const kExampleLine = "37,200,91,3,4725,3015,0,200,1,0,0\r\n";
// R, G and B are the colour fields as held, while paint is the colour shown; the two can differ,
// as with a red of 300, which stays R=300 but paints 255.
const char* const kExampleLog =
    "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 width=normal";
// Written by a run that applied nothing: the navy it showed and the strip's start values.
const char* const kNothingAppliedLine = "0,0,128,0,4725,3015,0,0,1,0,0\r\n";

struct SettingsFileCase {
    const char* name;
    // Optional because a missing file and an empty one give different results: nullopt must load
    // as kNoFile, "" as kTooFewFields. A std::string also keeps NUL bytes inside the text, which
    // the InfoModeNulByte row needs.
    std::optional<std::string> file;  // nullopt: no file
    LoadResult result;
    const char* read;     // the state start-up read
    const char* line;     // what shut-down writes
    // Defaults to 0, so that rows without a tail can leave it out.
    qint64 zeroTail = 0;  // bytes of NULs appended (sparse, so a huge file costs nothing)
};

void PrintTo(const SettingsFileCase& c, std::ostream* out) { *out << c.name; }

// With "1," and 10000 this gives 20000 bytes: ten thousand fields of 1 and an empty one after the
// last comma, which does no harm because it lies past the eleventh.
std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

const std::vector<SettingsFileCase> kCases = {
    {"Example", kExampleLine, LoadResult::kApplied, kExampleLog, kExampleLine},
    {"NoFile", std::nullopt, LoadResult::kNoFile,
     "R= G= B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     kNothingAppliedLine},
    {"EmptyFile", "", LoadResult::kTooFewFields,
     "R= G= B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     kNothingAppliedLine},
    {"TenFields", "37,200,91,3,4725,3015,0,200,1,0\r\n", LoadResult::kTooFewFields,
     "R= G= B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     kNothingAppliedLine},
    {"FieldsOverSeveralLinesWithMixedLineEnds", "\r\n37,200,91\r\n3,4725\n\n3015,0,200\r1,0,0", LoadResult::kApplied,
     kExampleLog, kExampleLine},
    {"ExtraFieldsIgnored", "37,200,91,3,4725,3015,0,200,1,0,0,99,abc\r\nx,y\r\n", LoadResult::kApplied, kExampleLog,
     kExampleLine},
    {"TenThousandFields", Repeated("1,", 10000), LoadResult::kApplied,
     "R=1 G=1 B=1 paint=1,1,1 info=1 top=0 left=0 cpu=1 alpha=1 shadows=1 mini=1 topmost=1 width=mini",
     "1,1,1,1,0,0,1,1,1,1,1\r\n"},  // a twip is no whole pixel
    // Editors that save UTF-8 may put a byte-order mark before the line; anywhere else it is no number.
    {"ByteOrderMarkBeforeTheLine", "\xEF\xBB\xBF" + std::string(kExampleLine), LoadResult::kApplied, kExampleLog,
     kExampleLine},
    {"ByteOrderMarkInsideTheLine",
     "37,200,\xEF\xBB\xBF"
     "91,3,4725,3015,0,200,1,0,0\r\n",
     LoadResult::kBadField,
     "R=37 G=200 B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,200,0,0,4725,3015,0,0,1,0,0\r\n"},
    {"RedNotANumberFallsBackToZero", "abc,200,91,3,4725,3015,0,200,0,1,1\r\n", LoadResult::kBadField,
     "R=abc G=200 B=91 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "0,200,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"EmptyGreenFallsBackTo128", "37,,91,3,4725,3015,0,200,0,1,1\r\n", LoadResult::kBadField,
     "R=37 G= B=91 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,128,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"InvalidUtf8Red", "\xff\xfe,200,91,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kBadField,
     "R=\xff\xfe G=200 B=91 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 "
     "width=design",
     "0,200,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"Red300ShowsAs255AndIsWrittenBack", "300,200,91,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=300 G=200 B=91 paint=255,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "300,200,91,3,4725,3015,0,200,1,0,0\r\n"},
    {"RedMinus5FailsAndIsWrittenBack", "-5,200,91,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kBadField,
     "R=-5 G=200 B=91 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "-5,200,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"BlueNotANumber", "37,200,x,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kBadField,
     "R=37 G=200 B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,200,0,0,4725,3015,0,0,1,0,0\r\n"},
    {"InfoModeNulByte", "37,200,91,3\0,4725,3015,0,200,1,0,0\r\n"s, LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,200,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"InfoModeOutsideInt16", "37,200,91,40000,4725,3015,0,200,1,0,0\r\n", LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,200,91,0,4725,3015,0,0,1,0,0\r\n"},
    {"CpuModeNotANumber", "37,200,91,3,4725,3015,z,200,0,1,1\r\n", LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     "37,200,91,3,4725,3015,0,0,1,0,0\r\n"},
    {"Alpha300KeptButNotApplied", "37,200,91,3,4725,3015,0,300,0,1,1\r\n", LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=300 shadows=1 mini=0 topmost=0 "
     "width=design",
     "37,200,91,3,4725,3015,0,300,1,0,0\r\n"},
    {"NegativeAlphaKeptButNotApplied", "37,200,91,3,4725,3015,0,-5,0,1,1\r\n", LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=-5 shadows=1 mini=0 topmost=0 width=design",
     "37,200,91,3,4725,3015,0,-5,1,0,0\r\n"},
    // A comma after the eleventh field opens a twelfth, which is ignored; one after the tenth leaves
    // the eleventh empty, which is no number.
    {"CommaAfterTheEleventhField", "37,200,91,3,4725,3015,0,200,1,0,0,\r\n", LoadResult::kApplied, kExampleLog,
     kExampleLine},
    {"CommaAfterTheTenthField", "37,200,91,3,4725,3015,0,200,1,0,\r\n", LoadResult::kBadField,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "37,200,91,3,4725,3015,0,200,1,0,0\r\n"},
    {"Alpha0CallsNothing", "37,200,91,3,4725,3015,0,0,1,0,0\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=normal",
     "37,200,91,3,4725,3015,0,0,1,0,0\r\n"},
    {"MiniSize2", "37,200,91,3,4725,3015,0,200,1,2,0\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=2 topmost=0 "
     "width=normal",
     "37,200,91,3,4725,3015,0,200,1,2,0\r\n"},
    {"ShadowsMinus1", "37,200,91,3,4725,3015,0,200,-1,0,0\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=-1 mini=0 topmost=0 "
     "width=normal",
     "37,200,91,3,4725,3015,0,200,-1,0,0\r\n"},
    {"TopMost2", "37,200,91,3,4725,3015,0,200,1,0,2\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=2 "
     "width=normal",
     "37,200,91,3,4725,3015,0,200,1,0,2\r\n"},
    {"NegativeAndFractionalPlaces", "37,200,91,3,-150,-3000.5,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=3 top=-150 left=-3000 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "37,200,91,3,-150,-3000,0,200,1,0,0\r\n"},  // the strip stands on whole pixels
    {"InfoMode9", "37,200,91,9,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=37 G=200 B=91 paint=37,200,91 info=9 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "37,200,91,9,4725,3015,0,200,1,0,0\r\n"},
    {"Black", "0,0,0,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=0 G=0 B=0 paint=0,0,0 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 width=normal",
     "0,0,0,3,4725,3015,0,200,1,0,0\r\n"},
    {"FieldsThatShowBlackAreWrittenAsBlack", "0.4,0.2,0,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=0.4 G=0.2 B=0 paint=0,0,0 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 width=normal",
     "0,0,0,3,4725,3015,0,200,1,0,0\r\n"},
    {"Lavender", "128,128,255,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=128 G=128 B=255 paint=128,128,255 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "128,128,255,3,4725,3015,0,200,1,0,0\r\n"},
    {"FieldsThatShowLavenderAreWrittenAsLavender", "128,128,300,3,4725,3015,0,200,1,0,0\r\n", LoadResult::kApplied,
     "R=128 G=128 B=300 paint=128,128,255 info=3 top=4725 left=3015 cpu=0 alpha=200 shadows=1 mini=0 topmost=0 "
     "width=normal",
     "128,128,255,3,4725,3015,0,200,1,0,0\r\n"},
    {"HundredMegabyteLine", "37,200,", LoadResult::kTooFewFields,
     "R= G= B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     kNothingAppliedLine, 100 << 20},
    // An eleventh field still open where the read stops is cut off, not a field.
    {"TenFieldsAndAnEleventhCutOffByTheReadLimit", "37,200,91,3,4725,3015,0,200,1,0,", LoadResult::kTooFewFields,
     "R= G= B=0 paint=0,0,128 info=0 top=4725 left=3015 cpu=0 alpha=0 shadows=1 mini=0 topmost=0 width=design",
     kNothingAppliedLine, 100 << 20},
    {"HundredMegabytesAfterElevenFields", "37,200,91,3,4725,3015,0,200,1,0,0,", LoadResult::kApplied, kExampleLog,
     kExampleLine, 100 << 20},
};

class SettingsFileTable : public ::testing::TestWithParam<SettingsFileCase> {
protected:
    TempFolder folder_;
    QString path_ = folder_.Path("c_style.ini");
};

// Start-up, shut-down, and a second start-up and shut-down: a restart brings the same state back,
// so the second line equals the first.
TEST_P(SettingsFileTable, StartUpAppliesInFileOrderAndShutDownWritesTheLine) {
    const SettingsFileCase& c = GetParam();
    if (c.file) {
        WriteFile(path_, *c.file);
        if (c.zeroTail > 0) {
            // Growing the file by its name appends zero bytes. After "37,200," they fall into the
            // third field, which leaves too few; after the eleventh comma they fall into a
            // twelfth, which is ignored.
            ASSERT_TRUE(QFile(path_).resize(static_cast<qint64>(c.file->size()) + c.zeroTail));
        }
    }

    StartUp first(path_);
    EXPECT_EQ(first.result, c.result);
    EXPECT_EQ(first.Read(), c.read);
    // Both paths are the same and the third member is empty, so the save has no other place to go
    // and its outcome can be read from path_.
    SaveSettings(SettingsFiles{path_, path_, {}}, first.state);
    // Compares the whole file, line end included, so a zero tail left behind by the save would
    // fail here.
    EXPECT_EQ(ReadFile(path_), c.line);

    // The second read is not compared with c.read because it may differ: a red of "abc" is written
    // as 0, so the next start reads 0. What must hold still is the written line.
    StartUp second(path_);
    SaveSettings(SettingsFiles{path_, path_, {}}, second.state);
    EXPECT_EQ(ReadFile(path_), c.line);
}

// ValuesIn copies kCases during static initialisation, so the table must be defined above this in
// the same file. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, SettingsFileTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour part follows what Picture1 shows, not the three colour fields. A run whose colour
// fields no file set writes the colour it shows: the design's navy, or the theme chosen since. The
// next start shows the colour again.
TEST(SaveSettings, ColourPartFollowsTheShownColour) {
    struct Case {
        // Also decides the fields after the colour: with the file they are the example's 3 and
        // 200, without it the info mode and alpha are 0.
        bool fromFile;  // else a first run
        std::int32_t shown;
        const char* line;
    };
    // No row expects the example's own 37,200,91, so a save that copied the loaded colour fields
    // would fail in each row that starts from the file.
    for (const Case& c : {Case{true, Rgb(0, 0, 0), "0,0,0,3,4725,3015,0,200,1,0,0\r\n"},
                          Case{true, Rgb(128, 128, 255), "128,128,255,3,4725,3015,0,200,1,0,0\r\n"},
                          Case{true, Rgb(230, 20, 255), "230,20,255,3,4725,3015,0,200,1,0,0\r\n"},
                          Case{false, Rgb(0, 0, 128), "0,0,128,0,4725,3015,0,0,1,0,0\r\n"},
                          Case{false, Rgb(0, 0, 0), "0,0,0,0,4725,3015,0,0,1,0,0\r\n"},
                          Case{false, Rgb(128, 128, 255), "128,128,255,0,4725,3015,0,0,1,0,0\r\n"},
                          Case{false, Rgb(230, 20, 255), "230,20,255,0,4725,3015,0,0,1,0,0\r\n"}}) {
        SCOPED_TRACE(c.line);
        // A new folder for each row, since a file saved by an earlier row would turn a first run
        // into a start from a file.
        TempFolder folder;
        const QString path = folder.Path("c_style.ini");
        if (c.fromFile) WriteFile(path, kExampleLine);
        StartUp run(path);
        // A theme painted the background; only a random one also stores its components.
        run.state.shownColour = c.shown;
        // The black and lavender rows leave background as loaded, so with the file it still holds
        // 37,200,91 while the line must follow shownColour.
        if (c.shown == Rgb(230, 20, 255)) run.state.background = {LooseValue::Number(230), LooseValue::Number(20), 255};
        SaveSettings(SettingsFiles{path, path, {}}, run.state);
        EXPECT_EQ(ReadFile(path), c.line);
        EXPECT_EQ(StartUp(path).state.shownColour, c.shown);
    }
}

class HostileSettingsFile : public ::testing::Test {
protected:
    TempFolder folder_;
    QString path_ = folder_.Path("c_style.ini");
};

TEST_F(HostileSettingsFile, DirectoryInPlaceOfTheFileReadsAsNoFileAndIsNotReplaced) {
    // Makes a directory that bears the settings file's own name.
    ASSERT_TRUE(QDir().mkpath(path_));
    StartUp run(path_);
    EXPECT_EQ(run.result, LoadResult::kNoFile);
    // A path that does not exist gives the state to compare with, so the directory must have
    // changed nothing in it.
    EXPECT_EQ(run.Read(), StartUp(folder_.Path("none")).Read());

    // With no other place given, the save has to report failure; replacing the directory would be
    // the wrong way to succeed.
    EXPECT_FALSE(SaveSettings(SettingsFiles{path_, path_, {}}, run.state));
    EXPECT_TRUE(QFileInfo(path_).isDir());
    EXPECT_EQ(QDir(folder_.Path()).entryList(QDir::Files), QStringList());
}

// The file is opened before it is checked, so a pipe put in its place at any moment is met by the
// open itself: one with no writer would block a plain open for ever.
TEST_F(HostileSettingsFile, PipeInPlaceOfTheFileReadsAsNoFileWithoutBlocking) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder_.Path("pipe")).constData(), 0644), 0);
    // The pipe is tried under its own name first and then through a symbolic link named
    // c_style.ini, so an open that follows links is covered too.
    for (const QString& path : {folder_.Path("pipe"), path_}) {
        if (path == path_) {
            ASSERT_TRUE(QFile::link(folder_.Path("pipe"), path_));
        }
        // Runs in the test process itself and no writer ever opens the pipe, so a blocking open
        // would show as a hang, not as a failed check.
        EXPECT_EQ(StartUp(path).result, LoadResult::kNoFile) << path.toStdString();
    }
}

TEST_F(HostileSettingsFile, UnreadableFileReadsAsNoFile) {
    WriteFile(path_, kExampleLine);
    // Mode 0 does not stop root from reading, which is why the check below has to run as an
    // unprivileged user.
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0), 0);
    // A capture list cannot name a data member, so the lambda takes a local copy.
    const QString path = path_;
    EXPECT_UNPRIVILEGED([path] {
        const StartUp run(path);
        // Also compares with an untouched StripState: a load that reported kNoFile after filling
        // in some fields would fail.
        return run.result == LoadResult::kNoFile && run.Read() == Describe(StripState());
    });
}

// state_ stays at its start values, so saving it would write a line that differs from
// kExampleLine, and a replaced or partly overwritten file shows.
class AtomicSave : public ::testing::Test {
protected:
    TempFolder folder_;
    QString path_ = folder_.Path("c_style.ini");
    StripState state_;
};

// In a child process: any file write past `limit` bytes fails with EFBIG, as on a full disk. The
// child exits 0 when the save says it failed.
[[noreturn]] void SaveUnderAFileSizeLimit(rlim_t limit, const QString& path, const StripState& state) {
    // By default this signal ends the process at the limit; ignored, it lets the write return its
    // error, so SaveSettings gets to handle it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    // Exit code 3 keeps a limit that could not be set apart from 1, a save that claimed success;
    // both fail the test.
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) std::_Exit(3);
    std::_Exit(SaveSettings(SettingsFiles{path, path, {}}, state) ? 1 : 0);
}

// A full disk cuts the write short at any length: the old file must survive whole, with no
// temporary left beside it.
TEST_F(AtomicSave, AWriteCutShortLeavesTheOldFileWhole) {
    WriteFile(path_, kExampleLine);
    const QString path = path_;
    const StripState state = state_;
    // The line to be written has 31 bytes, so each limit falls short of it: 0 lets nothing
    // through, 8 stops after "0,0,128," and 10 after "0,0,128,0,".
    for (const rlim_t limit : {0, 8, 10}) {
        // The limit is set in the child and ends with it, so the checks that follow and the next
        // round run without one.
        EXPECT_EXIT(SaveUnderAFileSizeLimit(limit, path, state), ::testing::ExitedWithCode(0), "") << limit;
        EXPECT_EQ(ReadFile(path_), kExampleLine) << limit;
        // QDir::Hidden is needed to list a leftover temporary whose name starts with a dot.
        EXPECT_EQ(QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c_style.ini"}) << limit;
    }
}

TEST_F(AtomicSave, AVanishedFolderWritesNothingAndSaysNothing) {
    // The folder is made and then removed, so the path is well formed but its parent is gone by
    // the time of the save.
    const QString folder = folder_.MakeFolder("program", 0755);
    const QString path = QDir(folder).filePath("c_style.ini");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(SaveSettings(SettingsFiles{path, path, {}}, state_));
    // The save must not bring the folder back in order to have somewhere to write.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}  // namespace
}  // namespace orvane::testing
