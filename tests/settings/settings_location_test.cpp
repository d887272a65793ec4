#include "settings/settings_location.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "fake_strip.h"
#include "settings/settings_file.h"
#include "temp_folder.h"

namespace orvane::testing {
namespace {

class SettingsLocation : public ::testing::Test {
protected:
    TempFolder root_;
    QString home_ = root_.MakeFolder("home", 0777);
    QString configHome_ = root_.MakeFolder("config", 0777);

    SettingsPlaces Places(const QString& programFolder) const { return {programFolder, configHome_, home_}; }
};

TEST_F(SettingsLocation, AnExistingFileBesideTheProgramIsUsedEvenInAReadOnlyFolder) {
    const QString program = root_.MakeFolder("bin", 0755);
    WriteFile(QDir(program).filePath("c_style.ini"), "37,200,91,3,4725,3015,0,200,1,0,0\r\n");
    ::chmod(QFile::encodeName(program).constData(), 0555);
    const SettingsPlaces places = Places(program);
    const QString expected = QDir(program).filePath("c_style.ini");
    EXPECT_UNPRIVILEGED([=] { return SettingsFilePath(places) == expected; });
}

TEST_F(SettingsLocation, AWritableProgramFolderGetsTheFileAtShutDown) {
    const QString program = root_.MakeFolder("bin", 0777);
    const QString path = SettingsFilePath(Places(program));
    EXPECT_EQ(path, QDir(program).filePath("c_style.ini"));
    EXPECT_FALSE(QFileInfo::exists(QDir(configHome_).filePath("orvane")));
}

// An installed program cannot write its folder: the settings go to the user's folder, made on the way,
// and survive a restart there.
TEST_F(SettingsLocation, AReadOnlyProgramFolderSendsTheFileToTheUserConfigFolder) {
    const QString program = root_.MakeFolder("bin", 0555);
    const SettingsPlaces places = Places(program);
    const QString expected = QDir(configHome_).filePath("orvane/c_style.ini");
    EXPECT_UNPRIVILEGED([=] {
        const QString path = SettingsFilePath(places);
        if (path != expected || !QFileInfo(QFileInfo(path).path()).isDir()) return false;
        FakeStrip strip;
        strip.infoMode = 4;
        SaveSettings(path, strip.Snapshot(), SettingsValues{});
        FakeStrip next;
        SettingsValues values;
        return LoadSettings(SettingsFilePath(places), values, next) == LoadResult::Applied && next.infoMode == 4;
    });
}

TEST_F(SettingsLocation, WithoutAnAbsoluteXdgConfigHomeTheFolderIsDotConfigUnderHome) {
    const QString program = root_.MakeFolder("bin", 0555);
    const QString expected = QDir(home_).filePath(".config/orvane/c_style.ini");
    for (const QString& configHome : {QString(), QStringLiteral("relative/config")}) {
        const SettingsPlaces places{program, configHome, home_};
        EXPECT_UNPRIVILEGED([=] { return SettingsFilePath(places) == expected && QFileInfo(expected).dir().exists(); });
    }
}

}  // namespace
}  // namespace orvane::testing
