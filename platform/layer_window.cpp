// The translucency routines over the window calls.
#include "platform/window_calls.h"

namespace orvane {
namespace {

// The attribute call, with its single retry: never more than two attempts.
bool SetAlphaAttribute(WindowCalls& calls, HWND window, BYTE alpha) {
    if (calls.SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) != 0) return true;
    return calls.SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA) != 0;
}

}  // namespace

bool SetWindowAlpha(WindowCalls& calls, HWND window, BYTE alpha) {
    const LONG style = calls.GetWindowLongA(window, GWL_EXSTYLE);
    calls.SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    return SetAlphaAttribute(calls, window, alpha);
}

bool ClearWindowAlpha(WindowCalls& calls, HWND window) {
    // Opaque first, so the window never shows a half-transparent frame while losing the style.
    SetAlphaAttribute(calls, window, 255);
    const LONG style = calls.GetWindowLongA(window, GWL_EXSTYLE);
    return calls.SetWindowLongA(window, GWL_EXSTYLE, style & ~WS_EX_LAYERED) != 0;
}

}  // namespace orvane
