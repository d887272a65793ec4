// The strip's application object, made so that a window system out of reach ends the program with
// one line naming the display: Qt alone aborts with a hint to reinstall the program.
#pragma once

#include <QApplication>
#include <memory>

namespace orvane {

// Qt's own options (-display, -platform) stay in argv for QApplication. When no window system can
// be reached: "orvane: cannot open display ':1'" on stderr and exit status 1.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace orvane
