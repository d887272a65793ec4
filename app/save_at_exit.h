// The save of an ending that skips every shut-down: when the X display goes away (the server ends
// at logout, or a client is killed off it), Qt's X connection calls exit() from inside the event
// loop. The application never returns from exec() and no quit signal comes, but exit() still runs
// the process's exit handlers, and the objects on main's stack are still there.
#pragma once

#include <functional>

namespace orvane {

class SaveAtExit {
public:
    // Until this object goes away, exit() runs `save` first. It must not touch the display, which
    // may be gone, nor rely on other exit handlers, which may have run already.
    explicit SaveAtExit(std::function<void()> save);
    // A return from main destroys what `save` reads before exit() runs: from here on exit() saves nothing.
    ~SaveAtExit();

    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;
};

}  // namespace orvane
