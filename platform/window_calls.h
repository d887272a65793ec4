// Stand-ins for the user32 window calls the strip makes, over Qt's windows; and the two
// translucency routines built on them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win32_types.h"

class QObject;
class QWindow;

namespace orvane {

// A window handle is the strip's QWindow; a null handle makes every call fail.
using HWND = QWindow*;
using UINT = std::uint32_t;
using BOOL = int;
using COLORREF = DWORD;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr int GWL_EXSTYLE = -20;
inline constexpr LONG WS_EX_LAYERED = 0x80000;
inline constexpr DWORD LWA_ALPHA = 2;
// SetWindowPos' insert-after argument; Windows passes these as handle values.
inline constexpr std::intptr_t HWND_TOPMOST = -1;
inline constexpr std::intptr_t HWND_NOTOPMOST = -2;
inline constexpr UINT SWP_NOSIZE = 1;
inline constexpr UINT SWP_NOMOVE = 2;
inline constexpr UINT WM_NCLBUTTONDOWN = 0xA1;
inline constexpr WPARAM HTCAPTION = 2;

class WindowCalls {
public:
    virtual ~WindowCalls() = default;

    // The window's extended-style word; 0 for another index or a null handle.
    virtual LONG GetWindowLongA(HWND window, int index) = 0;
    // Writes the extended-style word and gives the previous one (0 on failure, as on Windows,
    // where a previous word of 0 reads the same).
    virtual LONG SetWindowLongA(HWND window, int index, LONG newLong) = 0;
    // With LWA_ALPHA sets the window's opacity to alpha / 255; fails (0) on a window
    // without WS_EX_LAYERED.
    virtual BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) = 0;
    // Only the stacking band is supported: HWND_TOPMOST or HWND_NOTOPMOST with
    // SWP_NOMOVE | SWP_NOSIZE. Place, size and visibility stay as they are.
    virtual BOOL SetWindowPos(HWND window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                              UINT flags) = 0;
    virtual BOOL ReleaseCapture() = 0;
    // WM_NCLBUTTONDOWN with HTCAPTION moves the window with the mouse until the button
    // is released; other messages do nothing. Gives 0.
    virtual LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The calls over Qt: the style word lives on the QWindow, opacity and the stay-on-top hint are the
// QWindow's, and a move is the window manager's where it supports one for the left button. A move
// starts once the mouse has gone the drag distance, so a press that is half a double-click moves nothing.
// Needs the application object, and must be made after it.
class QtWindowCalls final : public WindowCalls {
public:
    QtWindowCalls();
    ~QtWindowCalls() override;

    LONG GetWindowLongA(HWND window, int index) override;
    LONG SetWindowLongA(HWND window, int index, LONG newLong) override;
    BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) override;
    BOOL SetWindowPos(HWND window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                      UINT flags) override;
    BOOL ReleaseCapture() override;
    LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Notes where each window was last pressed, and where the window was: a move starts from there,
    // as Windows starts it from the position of the message being handled, however far the mouse has
    // gone since.
    std::unique_ptr<QObject> pressWatch_;
};

// Layers the window and sets its alpha, retrying the attribute call once. True when it took effect.
bool SetWindowAlpha(WindowCalls& calls, HWND window, BYTE alpha);
// Makes the window fully opaque (with the same single retry), then clears WS_EX_LAYERED and
// nothing else. True when the style write reported success.
bool ClearWindowAlpha(WindowCalls& calls, HWND window);

}  // namespace orvane
