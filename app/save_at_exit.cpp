#include "app/save_at_exit.h"

#include <cstdlib>
#include <utility>

namespace orvane {
namespace {

std::function<void()> armed;

void RunArmed() {
    // Taken out first: an exit() from inside the save destroys the handler's statics, this one
    // among them, while the save still runs from its own copy.
    const std::function<void()> save = std::exchange(armed, nullptr);
    if (save) save();
}

}  // namespace

SaveAtExit::SaveAtExit(std::function<void()> save) {
    static const bool registered = std::atexit(RunArmed) == 0;
    (void)registered;
    armed = std::move(save);
}

SaveAtExit::~SaveAtExit() { armed = nullptr; }

}  // namespace orvane
