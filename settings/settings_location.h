// Where c_style.ini lives: beside the program when it can be saved there, otherwise in the user's
// configuration folder.
#pragma once

#include <QString>

namespace orvane {

struct SettingsPlaces {
    QString programFolder;  // folder of the running executable
    QString xdgConfigHome;  // $XDG_CONFIG_HOME, empty when unset
    QString homeFolder;
};

// The places of this run; needs the QCoreApplication to exist.
SettingsPlaces CurrentSettingsPlaces();

// c_style.ini in the program folder when it can be saved there: the file is there and writable, or it
// is not there yet and the folder is writable. Otherwise $XDG_CONFIG_HOME/orvane/c_style.ini
// (~/.config/orvane/ when unset or not absolute), creating that folder; a read-only file beside the
// program is then not read either.
QString SettingsFilePath(const SettingsPlaces& places);

}  // namespace orvane
