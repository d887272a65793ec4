// A window system that keeps each window's opacity and stacking and writes down every call.
#pragma once

#include <QWindow>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace orvane::testing {

class FakeWindowSystem : public WindowSystem {
public:
    std::map<const QWindow*, int> opacity;  // alpha 0..255; a window not in the map is opaque
    std::map<const QWindow*, bool> onTop;
    std::vector<std::string> log;
    bool showsToolWindowsWhereAsked = true;
    // Where the window really stands, when Qt believes it elsewhere; else where Qt believes.
    std::optional<QPoint> realPlace;

    // A null window returns false, but the call is still logged and stored.
    bool SetOpacity(QWindow* window, std::uint8_t alpha) override {
        log.push_back("SetOpacity " + std::to_string(alpha));
        opacity[window] = alpha;
        return window != nullptr;
    }
    // Erasing the entry, rather than storing 255, is what makes the window count as opaque again.
    bool ClearOpacity(QWindow* window) override {
        log.push_back("ClearOpacity");
        opacity.erase(window);
        return window != nullptr;
    }
    void SetStaysOnTop(QWindow* window, bool top) override {
        log.push_back(std::string("SetStaysOnTop ") + (top ? "1" : "0"));
        onTop[window] = top;
    }
    // Logs the press as "BeginMove 10,5 from 100,100"; the window stays where it is.
    void BeginMove(QWindow*, MovePress press) override {
        log.push_back("BeginMove " + std::to_string(press.pointer.x()) + "," + std::to_string(press.pointer.y()) +
                      " from " + std::to_string(press.windowOrigin.x()) + "," + std::to_string(press.windowOrigin.y()));
    }

    QPoint PlaceOf(QWindow* window) override {
        if (window == nullptr) return {};
        return realPlace.value_or(window->position());
    }
    bool ShowsToolWindowsWhereAsked() override { return showsToolWindowsWhereAsked; }
    void SetOnAllWorkspaces(QWindow*) override { log.push_back("SetOnAllWorkspaces"); }
    void SeeMapped(QWindow*) override {}

    // Goes by the presence of an entry, not its alpha: after SetOpacity with 255 this is still
    // true until ClearOpacity.
    bool IsTranslucent(const QWindow* window) const { return opacity.contains(window); }

    int CountOf(const std::string& prefix) const {
        int count = 0;
        for (const std::string& entry : log) count += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
};

}  // namespace orvane::testing
