// Where c_style.ini lives: beside the program when it can be replaced there, otherwise in the user's
// configuration folder.
#pragma once

#include <QString>

namespace orvane {

struct SettingsPlaces {
    QString programFolder;  // folder of the running executable
    QString xdgConfigHome;  // $XDG_CONFIG_HOME, empty when unset
    QString homeFolder;     // absolute, or empty when the user has none
};

// The places of this run; needs the QCoreApplication to exist. The home folder is $HOME when that
// is an absolute path, else the one the password database gives the user.
SettingsPlaces CurrentSettingsPlaces();

struct SettingsFiles {
    QString load;      // read at start-up
    QString save;      // replaced at shut-down
    QString fallback;  // saved to when `save` cannot be replaced; empty for none
};

// c_style.ini in the program folder when shut-down can replace it there: the folder takes new files
// and the file is either not there yet or a plain file that can be read and written and renamed
// over. The per-user file $XDG_CONFIG_HOME/orvane/c_style.ini (~/.config/orvane/ when unset or not
// absolute) is then the fallback, and start-up reads it when a failed save left it newer than the
// file beside the program. Otherwise the save goes to the per-user file, and start-up reads that
// file once it is there; before that, a readable file beside the program.
SettingsFiles ChooseSettingsFiles(const SettingsPlaces& places);

}  // namespace orvane
