// Where the strip may stand so that the user can still reach it: its tiny buttons and some of its
// background on a screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace orvane {

// The strip's window and its two buttons (in the window's own coordinates), in logical pixels.
struct StripShape {
    QRect window;
    QRect transButton;
    QRect actionButton;
};

// The strip's top-left corner, given the screens' rectangles on the desktop. A place where both
// buttons lie whole on a screen and some background shows on one is kept as it is, even with the
// rest of the strip off the left or the top. Otherwise the strip goes to the nearest place that
// shows it whole on the screen nearest it (the one it overlaps most, else the one least far away),
// or, where the strip is wider or higher than that screen, with its right or bottom edge on the
// screen's, which shows both buttons. Without screens the place is kept.
QPoint ReachablePlace(const StripShape& strip, const QList<QRect>& screens);

}  // namespace orvane
