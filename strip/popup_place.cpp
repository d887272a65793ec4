/*
 * Picks a side of the strip for the popup, then clamps each axis to the screen.
 */
#include "strip/popup_place.h"

#include <algorithm>

namespace orvane {

QPoint PopupPlace(const QRect& strip, QSize popup, const QRect& screen) {
    // QRect's bottom() is the last row inside, so + 1 gives the first row below.
    int top = strip.bottom() + 1;
    if (top + popup.height() > screen.bottom() + 1 && strip.top() - popup.height() >= screen.top()) {
        top = strip.top() - popup.height();
    }
    const auto inside = [](int start, int length, int first, int end) {
        // max is outermost so an oversized popup keeps its start: start 50, length 500 in 0 to 400
        // gives -100, then 0.
        return std::max(first, std::min(start, end - length));
    };
    return {inside(strip.left(), popup.width(), screen.left(), screen.right() + 1),
            inside(top, popup.height(), screen.top(), screen.bottom() + 1)};
}

}  // namespace orvane
