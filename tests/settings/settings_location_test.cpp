#include "settings/settings_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "settings/file_replace.h"
#include "settings/settings_file.h"
#include "temp_folder.h"

namespace orvane::testing {
namespace {

const char* const kOldLine = "37,200,91,3,4725,3015,0,200,1,0,0\r\n";
// What NewState() writes: shorter than the old line, so a write in place that left the old tail
// behind shows.
const char* const kNewLine = "0,0,128,4,4725,3015,0,0,0,0,0\r\n";

struct PlaceCase {
    const char* name;
    mode_t programFolderMode;
    std::optional<mode_t> fileMode;  // c_style.ini beside the program, holding kOldLine; nullopt: none
    bool savedBesideProgram;         // else in the user's folder
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// Says what went wrong in the child process: its error output shows in the failure.
bool Fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
}

// A program folder, a home and a configuration folder, each open to a check run as nobody.
class LaidOutPlaces {
protected:
    TempFolder root_;
    QString home_ = root_.MakeFolder("home", 0777);
    QString configHome_ = root_.MakeFolder("config", 0777);
    QString program_ = root_.MakeFolder("bin", 0755);
    QString besideProgram_ = QDir(program_).filePath("c_style.ini");
    QString inUserFolder_ = QDir(configHome_).filePath("orvane/c_style.ini");
    SettingsPlaces places_{program_, configHome_, home_};

    void Lay(const PlaceCase& c) {
        if (c.fileMode) {
            WriteFile(besideProgram_, kOldLine);
            ::chmod(QFile::encodeName(besideProgram_).constData(), *c.fileMode);
        }
        ::chmod(QFile::encodeName(program_).constData(), c.programFolderMode);
    }
};

class SettingsLocation : public ::testing::TestWithParam<PlaceCase>, protected LaidOutPlaces {};

// Reads what the file at `path` holds into a fresh strip: its info mode, or nothing.
std::optional<std::int16_t> InfoModeRead(const QString& path) {
    StripState state;
    if (LoadSettings(path, state) != LoadResult::kApplied) return std::nullopt;
    return state.infoMode;
}

// A state in info mode 4 with the shadows off.
StripState NewState() {
    StripState state;
    state.infoMode = 4;
    state.options.shadows = 0;
    return state;
}

// As a user without rights over the program folder: the first start reads the file beside the
// program when it can, shut-down saves, and the next start-up, looking in the same place, gets back
// what was saved. A place that cannot be saved to would lose it.
TEST_P(SettingsLocation, WhatShutDownSavesTheNextStartUpReads) {
    const PlaceCase& c = GetParam();
    Lay(c);
    const QString expected = c.savedBesideProgram ? besideProgram_ : inUserFolder_;
    const bool besideReadable = c.fileMode && (*c.fileMode & 0444) != 0;
    const QString besideProgram = besideProgram_;
    const QString inUserFolder = inUserFolder_;
    const SettingsPlaces places = places_;

    EXPECT_UNPRIVILEGED([=] {
        const SettingsFiles first = ChooseSettingsFiles(places);
        if (first.save != expected) return Fail("saves to " + first.save.toStdString());
        if (first.load != (besideReadable ? besideProgram : expected)) return Fail("reads " + first.load.toStdString());
        if (besideReadable && InfoModeRead(first.load) != 3) return Fail("the first start read no old line");
        if (!SaveSettings(first, NewState())) return Fail("not saved");
        if (ReadFile(expected) != kNewLine) return Fail("saved " + ReadFile(expected));

        const SettingsFiles next = ChooseSettingsFiles(places);
        if (next.load != expected || InfoModeRead(next.load) != 4) return Fail("not read back");
        // The other place is left alone.
        if (c.savedBesideProgram && QFileInfo::exists(inUserFolder)) return Fail("also in the user's folder");
        return true;
    });
    if (!c.savedBesideProgram && c.fileMode) {
        EXPECT_EQ(ReadFile(besideProgram_), kOldLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLocation,
    ::testing::Values(PlaceCase{"WritableFolderNoFile", 0777, std::nullopt, true},
                      PlaceCase{"WritableFolderWritableFile", 0777, 0666, true},
                      // A read-only file is the user's wish to keep it as it is.
                      PlaceCase{"WritableFolderReadOnlyFile", 0777, 0444, false},
                      // A write-only file could be saved but never read back.
                      PlaceCase{"WritableFolderWriteOnlyFile", 0777, 0222, false},
                      // No temporary file can be made beside it, so no whole-or-nothing save there.
                      PlaceCase{"ReadOnlyFolderWritableFile", 0555, 0666, false},
                      PlaceCase{"ReadOnlyFolderReadOnlyFile", 0555, 0444, false},
                      PlaceCase{"ReadOnlyFolderNoFile", 0555, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// In a child process: any file write past `limit` bytes fails with EFBIG, as on a full disk.
[[noreturn]] void SaveUnderAFileSizeLimit(rlim_t limit, const SettingsPlaces& places) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) std::_Exit(3);
    RunUnprivileged([&] { return !SaveSettings(ChooseSettingsFiles(places), NewState()); });
}

// Where the folder takes no new files, a save that fails leaves the old line for the next start,
// whole: none is written in place.
TEST_F(SettingsLocation, AFailedSaveFromAFolderThatTakesNoNewFilesLeavesTheOldLineWhole) {
    Lay(PlaceCase{"ReadOnlyFolderWritableFile", 0555, 0666, false});
    for (const rlim_t limit : {0, 10}) {
        EXPECT_EXIT(SaveUnderAFileSizeLimit(limit, places_), ::testing::ExitedWithCode(0), "") << limit;
        EXPECT_EQ(ReadFile(besideProgram_), kOldLine) << limit;
        EXPECT_FALSE(QFileInfo::exists(inUserFolder_)) << limit;
        EXPECT_EQ(InfoModeRead(ChooseSettingsFiles(places_).load), 3) << limit;
    }
}

TEST(SettingsLocationTest, WithoutAnAbsoluteXdgConfigHomeTheFolderIsDotConfigUnderHome) {
    TempFolder root;
    const QString home = root.MakeFolder("home", 0777);
    const QString program = root.MakeFolder("bin", 0555);
    const QString expected = QDir(home).filePath(".config/orvane/c_style.ini");
    for (const QString& configHome : {QString(), QStringLiteral("relative/config")}) {
        const SettingsPlaces places{program, configHome, home};
        EXPECT_UNPRIVILEGED([=] {
            const SettingsFiles files = ChooseSettingsFiles(places);
            return files.load == expected && files.save == expected && files.fallback.isEmpty() &&
                   QFileInfo(expected).dir().exists();
        });
    }
}

// A save beside the program that fails goes to the per-user file, and the next start reads that:
// the change is not lost. Faults a test cannot make for real come through the file calls.
struct FallbackCase {
    const char* name;
    bool atOpen;  // else at the rename
    int error;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

// The system's calls, but the first open of a new file or the first rename fails.
class FirstSaveFails : public FileCalls {
public:
    explicit FirstSaveFails(const FallbackCase& fault) : fault_(fault) {}
    int Open(int folder, const char* name, int flags, mode_t mode) override {
        return Fail(fault_.atOpen && (flags & O_CREAT) != 0) ? -1 : FileCalls::Open(folder, name, flags, mode);
    }
    int Rename(int folder, const char* from, const char* to) override {
        return Fail(!fault_.atOpen) ? -1 : FileCalls::Rename(folder, from, to);
    }

private:
    bool Fail(bool here) {
        if (!here || failed_) return false;
        failed_ = true;
        errno = fault_.error;
        return true;
    }
    FallbackCase fault_;
    bool failed_ = false;
};

class FailedSaveBesideTheProgram : public ::testing::TestWithParam<FallbackCase>, protected LaidOutPlaces {};

TEST_P(FailedSaveBesideTheProgram, GoesToThePerUserFileWhichTheNextStartReads) {
    Lay(PlaceCase{"WritableFolderWritableFile", 0777, 0666, true});
    // Saved an hour before it was laid out, by an earlier run: an hour by the file system's own
    // times, which the saves below take too, whatever the computer's clock says.
    struct stat laidOut {};
    ASSERT_EQ(::stat(QFile::encodeName(besideProgram_).constData(), &laidOut), 0);
    const timeval hourAgo[2] = {{laidOut.st_mtim.tv_sec - 3600, 0}, {laidOut.st_mtim.tv_sec - 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(besideProgram_).constData(), hourAgo), 0);
    const SettingsFiles first = ChooseSettingsFiles(places_);
    ASSERT_EQ(first.save, besideProgram_);
    ASSERT_EQ(first.fallback, inUserFolder_);

    FirstSaveFails calls(GetParam());
    EXPECT_TRUE(SaveSettings(first, NewState(), calls));
    EXPECT_EQ(ReadFile(besideProgram_), kOldLine);
    EXPECT_EQ(ReadFile(inUserFolder_), kNewLine);
    EXPECT_EQ(QDir(program_).entryList(QDir::Files | QDir::Hidden), QStringList{"c_style.ini"});

    const SettingsFiles next = ChooseSettingsFiles(places_);
    EXPECT_EQ(next.load, inUserFolder_);
    EXPECT_EQ(InfoModeRead(next.load), 4);
    EXPECT_EQ(next.save, besideProgram_);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSaveBesideTheProgram,
                         ::testing::Values(FallbackCase{"ReadOnlyRemountWhileRunning", true, EROFS},
                                           FallbackCase{"NoDescriptorsLeft", true, EMFILE},
                                           FallbackCase{"RenameRefusedInAStickyFolder", false, EPERM}),
                         [](const auto& info) { return std::string(info.param.name); });

// For real: in a shared sticky folder a file of another user cannot be renamed over, so the
// settings go to the user's own file from the start.
TEST_F(SettingsLocation, AFileOfAnotherUserInAStickySharedFolderIsNotReplacedThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay a file of another user";
    Lay(PlaceCase{"StickyFolderFileOfRoot", 01777, 0666, false});
    const QString besideProgram = besideProgram_;
    const QString inUserFolder = inUserFolder_;
    const SettingsPlaces places = places_;
    EXPECT_UNPRIVILEGED([=] {
        const SettingsFiles files = ChooseSettingsFiles(places);
        if (files.save != inUserFolder || files.load != besideProgram)
            return Fail("saves to " + files.save.toStdString());
        return SaveSettings(files, NewState()) && ReadFile(inUserFolder) == kNewLine &&
               ReadFile(besideProgram) == kOldLine;
    });
}

// In a child process: exits 0 when, with HOME as given (nullptr: unset), the home folder is `expected`.
[[noreturn]] void CheckHomeFolder(const char* home, const QString& expected) {
    if (home) {
        ::setenv("HOME", home, 1);
    } else {
        ::unsetenv("HOME");
    }
    int argc = 1;
    char name[] = "settings_file_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    std::_Exit(CurrentSettingsPlaces().homeFolder == expected ? 0 : 1);
}

// With HOME unset, empty or relative, the home folder is the one the password database gives.
TEST(SettingsPlacesTest, TheHomeFolderIsAnAbsoluteHomeOrThePasswordDatabases) {
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString fromDatabase = QFile::decodeName(user->pw_dir);
    struct Case {
        const char* home;  // nullptr: unset
        QString expected;
    };
    for (const Case& c : {Case{nullptr, fromDatabase}, Case{"", fromDatabase}, Case{"relative/home", fromDatabase},
                          Case{"/srv/home", "/srv/home"}}) {
        EXPECT_EXIT(CheckHomeFolder(c.home, c.expected), ::testing::ExitedWithCode(0), "")
            << (c.home ? c.home : "unset");
    }
}

}  // namespace
}  // namespace orvane::testing
