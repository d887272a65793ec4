#include "settings/settings_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "runtime/password_home.h"

namespace orvane {
namespace {

const QString kFileName = QStringLiteral("c_style.ini");

// Relative paths name no place of the user's: they would follow the working folder.
QString AbsoluteOrEmpty(const QString& path) { return QDir::isAbsolutePath(path) ? path : QString(); }

// A sticky folder (a shared one like /tmp) refuses to rename over a file of another user.
bool StickyFolderRefusesRename(const QString& folder, const QString& file) {
    struct stat folderInfo {};
    struct stat fileInfo {};
    const uid_t user = ::geteuid();
    return user != 0 && ::stat(QFile::encodeName(folder).constData(), &folderInfo) == 0 &&
           (folderInfo.st_mode & S_ISVTX) != 0 && folderInfo.st_uid != user &&
           ::stat(QFile::encodeName(file).constData(), &fileInfo) == 0 && fileInfo.st_uid != user;
}

}  // namespace

SettingsPlaces CurrentSettingsPlaces() {
    QString home = AbsoluteOrEmpty(qEnvironmentVariable("HOME"));
    if (home.isEmpty()) home = QFile::decodeName(PasswordHomeFolder().c_str());
    return {QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_CONFIG_HOME"), home};
}

SettingsFiles ChooseSettingsFiles(const SettingsPlaces& places) {
    const QString besideProgram = QDir(places.programFolder).filePath(kFileName);
    // An installed program usually cannot write its own folder; the settings then go to the user.
    QString configHome = AbsoluteOrEmpty(places.xdgConfigHome);
    if (configHome.isEmpty() && !places.homeFolder.isEmpty()) {
        configHome = QDir(places.homeFolder).filePath(QStringLiteral(".config"));
    }
    const QString perUser = configHome.isEmpty() ? QString() : QDir(configHome).filePath("orvane/" + kFileName);
    const QFileInfo beside(besideProgram);
    const QFileInfo user(perUser);

    // The save replaces the file by renaming a new one over it, so the folder must take new files.
    // A read-only file there is kept as it is, and a write-only one could never be read back.
    const bool replaceable = QFileInfo(places.programFolder).isWritable() &&
                             (!beside.exists() || (beside.isFile() && beside.isReadable() && beside.isWritable() &&
                                                   !StickyFolderRefusesRename(places.programFolder, besideProgram)));
    if (replaceable) {
        // A save that failed here went to the per-user file, which then holds the newer line.
        const bool fellBack = beside.exists() && user.isFile() && user.lastModified() > beside.lastModified();
        return {fellBack ? perUser : besideProgram, besideProgram, perUser};
    }
    // A folder that cannot be made fails the save later, silently.
    if (!perUser.isEmpty()) QDir().mkpath(user.absolutePath());
    // Until the first save there, the file beside the program still holds the user's settings.
    const bool besideFirst = !user.exists() && beside.isFile() && beside.isReadable();
    return {besideFirst ? besideProgram : perUser, perUser, {}};
}

}  // namespace orvane
