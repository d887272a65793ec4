#include "settings/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace orvane {
namespace {

const QString kFileName = QStringLiteral("c_style.ini");

}  // namespace

SettingsPlaces CurrentSettingsPlaces() {
    return {QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()};
}

SettingsFiles ChooseSettingsFiles(const SettingsPlaces& places) {
    const QString besideProgram = QDir(places.programFolder).filePath(kFileName);
    // The save replaces the file by renaming a new one over it, so the folder must take new files.
    // A read-only file there is kept as it is, and a write-only one could never be read back.
    const QFileInfo file(besideProgram);
    const bool replaceable = QFileInfo(places.programFolder).isWritable() &&
                             (!file.exists() || (file.isFile() && file.isReadable() && file.isWritable()));
    if (replaceable) return {besideProgram, besideProgram};

    // An installed program usually cannot write its own folder; the settings then go to the user.
    const QString configHome = QDir::isAbsolutePath(places.xdgConfigHome)
                                   ? places.xdgConfigHome
                                   : QDir(places.homeFolder).filePath(QStringLiteral(".config"));
    const QString folder = QDir(configHome).filePath(QStringLiteral("orvane"));
    QDir().mkpath(folder);  // a folder that cannot be made fails the save later, silently
    const QString perUser = QDir(folder).filePath(kFileName);
    // Until the first save there, the file beside the program still holds the user's settings.
    const bool besideFirst = !QFileInfo::exists(perUser) && file.isFile() && file.isReadable();
    return {besideFirst ? besideProgram : perUser, perUser};
}

}  // namespace orvane
