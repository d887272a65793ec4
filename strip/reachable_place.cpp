#include "strip/reachable_place.h"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {

bool OnAScreen(const QRect& rect, const QList<QRect>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.contains(rect); });
}

// Some part of the window on a screen outside both buttons. The buttons lie apart, so a rectangle
// that is not inside one of them shows background.
bool ShowsBackground(const StripShape& strip, const QRect& trans, const QRect& action, const QList<QRect>& screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect shown = strip.window.intersected(screen);
        return !shown.isEmpty() && !trans.contains(shown) && !action.contains(shown);
    });
}

long long Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// How far apart two rectangles lie: the squared gap between their nearest edges.
long long Gap(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

const QRect& NearestScreen(const QRect& window, const QList<QRect>& screens) {
    const QRect* nearest = &screens.front();
    long long bestOverlap = -1;
    long long bestGap = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long overlap = Overlap(window, screen);
        const long long gap = Gap(window, screen);
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            nearest = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return *nearest;
}

// The start that keeps a length within the span; a length longer than the span ends where the span
// ends, as the buttons lie at the strip's right end and its bottom.
int Within(int start, int length, int first, int span) {
    const int last = first + span - length;
    return length > span ? last : std::max(first, std::min(start, last));
}

}  // namespace

QPoint ReachablePlace(const StripShape& strip, const QList<QRect>& screens) {
    const QRect& window = strip.window;
    if (screens.isEmpty()) return window.topLeft();
    const QRect trans = strip.transButton.translated(window.topLeft());
    const QRect action = strip.actionButton.translated(window.topLeft());
    if (OnAScreen(trans, screens) && OnAScreen(action, screens) && ShowsBackground(strip, trans, action, screens)) {
        return window.topLeft();
    }
    const QRect& screen = NearestScreen(window, screens);
    return {Within(window.left(), window.width(), screen.left(), screen.width()),
            Within(window.top(), window.height(), screen.top(), screen.height())};
}

}  // namespace orvane
