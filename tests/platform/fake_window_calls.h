// Window calls that keep each window's style word and write down every call, with attribute calls
// that can be told to fail.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/window_calls.h"

namespace orvane::testing {

class FakeWindowCalls : public WindowCalls {
public:
    // The extended style word of each window. A window not yet in the map reads as 0, and looking
    // it up adds it. Tests may set an entry directly to choose the starting style.
    std::map<HWND, LONG> styles;
    std::vector<std::string> log;
    int attributeFailures = 0;  // the next attribute calls that fail, besides those on unlayered windows

    LONG GetWindowLongA(HWND window, int index) override {
        log.push_back("GetWindowLongA " + std::to_string(index));
        return index == GWL_EXSTYLE ? styles[window] : 0;
    }
    // Returns the previous word, so a first write on a plain window returns 0 although it
    // succeeded.
    LONG SetWindowLongA(HWND window, int index, LONG newLong) override {
        log.push_back("SetWindowLongA " + std::to_string(index) + " " + std::to_string(newLong));
        if (index != GWL_EXSTYLE) return 0;
        const LONG previous = styles[window];
        styles[window] = newLong;
        return previous;
    }
    BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) override {
        log.push_back("SetLayeredWindowAttributes " + std::to_string(key) + " " + std::to_string(alpha) + " " +
                      std::to_string(flags));
        // Calls are logged before this check, so failed attempts count too. An unlayered window
        // fails without using up attributeFailures: with that at 1, the first call on a layered
        // window returns 0 and the second returns 1.
        if ((styles[window] & WS_EX_LAYERED) == 0) return 0;
        if (attributeFailures > 0) {
            --attributeFailures;
            return 0;
        }
        return 1;
    }
    // Only logs the arguments and reports success; no position or stacking is kept.
    BOOL SetWindowPos(HWND, std::intptr_t insertAfter, int x, int y, int cx, int cy, UINT flags) override {
        log.push_back("SetWindowPos " + std::to_string(insertAfter) + " " + std::to_string(x) + " " +
                      std::to_string(y) + " " + std::to_string(cx) + " " + std::to_string(cy) + " " +
                      std::to_string(flags));
        return 1;
    }
    BOOL ReleaseCapture() override {
        log.push_back("ReleaseCapture");
        return 1;
    }
    LRESULT SendMessageA(HWND, UINT message, WPARAM wParam, LPARAM lParam) override {
        log.push_back("SendMessageA " + std::to_string(message) + " " + std::to_string(wParam) + " " +
                      std::to_string(lParam));
        return 0;
    }

    // Counts entries that begin with the prefix, as rfind from position 0 can match only there.
    // "SetLayeredWindowAttributes" counts every such call, and adding " 0 255 2" narrows it to
    // those arguments.
    int CountOf(const std::string& prefix) const {
        int count = 0;
        for (const std::string& entry : log) count += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
};

}  // namespace orvane::testing
