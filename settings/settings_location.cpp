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

QString SettingsFilePath(const SettingsPlaces& places) {
    const QString besideProgram = QDir(places.programFolder).filePath(kFileName);
    // Only a place that shut-down can save to: a file there that could never be rewritten would
    // lose every change without a word. An existing file must be writable itself (the atomic write
    // refuses to replace a read-only one), written in place when the folder takes no new files.
    const QFileInfo file(besideProgram);
    const bool savable =
        file.exists() ? file.isFile() && file.isWritable() : QFileInfo(places.programFolder).isWritable();
    if (savable) return besideProgram;

    // An installed program usually cannot write its own folder; the settings then go to the user.
    const QString configHome = QDir::isAbsolutePath(places.xdgConfigHome)
                                   ? places.xdgConfigHome
                                   : QDir(places.homeFolder).filePath(QStringLiteral(".config"));
    const QString folder = QDir(configHome).filePath(QStringLiteral("orvane"));
    QDir().mkpath(folder);  // a folder that cannot be made fails the write later, silently
    return QDir(folder).filePath(kFileName);
}

}  // namespace orvane
