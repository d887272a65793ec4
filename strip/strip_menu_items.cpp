/*
 * Finds the shown info mode and counts the steps to another by walking NextInfoMode.
 */
#include "strip/strip_menu_items.h"

#include "strip/info_panel.h"

namespace orvane {

int ShownInfoMode(std::int16_t infoMode) { return infoMode >= 0 && infoMode <= 4 ? infoMode : 5; }

int InfoModeSteps(std::int16_t infoMode, int wanted) {
    int steps = 0;
    // A mode never met ends the walk at 7.
    for (std::int16_t mode = infoMode; ShownInfoMode(mode) != wanted && steps <= 6; ++steps) {
        mode = NextInfoMode(mode).infoMode;
    }
    return steps;
}

}  // namespace orvane
