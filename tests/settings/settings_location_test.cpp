#include "settings/settings_location.h"

#include <cstdio>
#include <optional>
#include <string>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "fake_strip.h"
#include "settings/settings_file.h"
#include "temp_folder.h"

namespace orvane::testing {
namespace {

const char* const kOldLine = "37,200,91,3,4725,3015,0,200,1,0,0\r\n";
// What a strip in info mode 4 and otherwise as FakeStrip starts writes: shorter than the old line, so
// a write in place that left the old tail behind shows.
const char* const kNewLine = "0,128,0,4,4725,3015,0,0,0,0,0\r\n";

struct PlaceCase {
    const char* name;
    mode_t programFolderMode;
    std::optional<mode_t> fileMode;  // c_style.ini beside the program, holding kOldLine; nullopt: none
    bool besideProgram;              // else in the user's folder
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// Says what went wrong in the child process: its error output shows in the failure.
bool Fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
}

class SettingsLocation : public ::testing::TestWithParam<PlaceCase> {
protected:
    TempFolder root_;
    QString home_ = root_.MakeFolder("home", 0777);
    QString configHome_ = root_.MakeFolder("config", 0777);
};

// As a user without rights over the program folder: shut-down saves, and the next start-up, looking
// in the same place, gets back what was saved. A place that cannot be saved to would lose it.
TEST_P(SettingsLocation, WhatShutDownSavesTheNextStartUpReads) {
    const PlaceCase& c = GetParam();
    const QString program = root_.MakeFolder("bin", 0755);
    const QString besideProgram = QDir(program).filePath("c_style.ini");
    if (c.fileMode) {
        WriteFile(besideProgram, kOldLine);
        ::chmod(QFile::encodeName(besideProgram).constData(), *c.fileMode);
    }
    ::chmod(QFile::encodeName(program).constData(), c.programFolderMode);
    const SettingsPlaces places{program, configHome_, home_};
    const QString inUserFolder = QDir(configHome_).filePath("orvane/c_style.ini");
    const QString expected = c.besideProgram ? besideProgram : inUserFolder;
    const bool besideKept = c.besideProgram || !c.fileMode;

    EXPECT_UNPRIVILEGED([=] {
        const QString path = SettingsFilePath(places);
        if (path != expected) return Fail("path " + path.toStdString());
        FakeStrip strip;
        strip.infoMode = 4;
        SaveSettings(path, strip.Snapshot(), SettingsValues{});
        if (ReadFile(expected) != kNewLine) return Fail("saved " + ReadFile(expected));

        FakeStrip next;
        SettingsValues values;
        if (LoadSettings(SettingsFilePath(places), values, next) != LoadResult::Applied || next.infoMode != 4) {
            return Fail("not read back");
        }
        // The other place is left alone.
        if (c.besideProgram && QFileInfo::exists(inUserFolder)) return Fail("also in the user's folder");
        if (!besideKept && ReadFile(besideProgram) != kOldLine) return Fail("the file beside the program changed");
        return true;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLocation,
    ::testing::Values(PlaceCase{"WritableFolderNoFile", 0777, std::nullopt, true},
                      PlaceCase{"WritableFolderWritableFile", 0777, 0666, true},
                      // The atomic write will not replace a read-only file, even in a writable folder.
                      PlaceCase{"WritableFolderReadOnlyFile", 0777, 0444, false},
                      PlaceCase{"ReadOnlyFolderWritableFile", 0555, 0666, true},
                      PlaceCase{"ReadOnlyFolderReadOnlyFile", 0555, 0444, false},
                      PlaceCase{"ReadOnlyFolderNoFile", 0555, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLocationTest, WithoutAnAbsoluteXdgConfigHomeTheFolderIsDotConfigUnderHome) {
    TempFolder root;
    const QString home = root.MakeFolder("home", 0777);
    const QString program = root.MakeFolder("bin", 0555);
    const QString expected = QDir(home).filePath(".config/orvane/c_style.ini");
    for (const QString& configHome : {QString(), QStringLiteral("relative/config")}) {
        const SettingsPlaces places{program, configHome, home};
        EXPECT_UNPRIVILEGED([=] { return SettingsFilePath(places) == expected && QFileInfo(expected).dir().exists(); });
    }
}

}  // namespace
}  // namespace orvane::testing
