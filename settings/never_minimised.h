// The settings dialog and its messages have no minimise button. A window manager that minimises one
// all the same takes the strip with it (it is their parent), and nothing lists either: the window
// is shown again at once.
#pragma once

class QWidget;

namespace orvane {

// From now on, the window comes back whenever it is minimised.
void KeepFromMinimising(QWidget* window);

}  // namespace orvane
