/*
 * Passes both alpha requests straight to the given window system and returns its result unchanged.
 */
#include "platform/window_system.h"

namespace orvane {

bool SetWindowAlpha(WindowSystem& system, QWindow* window, std::uint8_t alpha) {
    return system.SetOpacity(window, alpha);
}

bool ClearWindowAlpha(WindowSystem& system, QWindow* window) { return system.ClearOpacity(window); }

}  // namespace orvane
