// Where the month calendar opens: beside the strip, whole on the screen the strip is on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvane {

// Under the strip, its left edge under the strip's; above it where there is no room below; moved
// left, right, up or down as far as it takes to lie inside `screen` (the part of the strip's screen
// that windows may take), its top-left corner first where it is larger than the screen.
QPoint PopupPlace(const QRect& strip, QSize popup, const QRect& screen);

}  // namespace orvane
