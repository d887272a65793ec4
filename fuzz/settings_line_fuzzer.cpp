// Any bytes as the head of c_style.ini: restart after restart, each reading the line the one before
// wrote, must settle on one line that reads the same way every time. It may take two restarts: a
// blue field that fails keeps the shown colour, and the colour fields written back can then show
// black ("0.4,0.2" with blue 0), which the next one writes as 0,0,0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/settings_line.h"
#include "settings/strip_state.h"

namespace {

struct Run {
    orvane::StripState state;
    std::string line;  // what shut-down writes

    explicit Run(std::string_view head, bool whole) {
        if (const auto fields = orvane::SplitFields(head, whole)) orvane::Apply(*fields, state);
        line = orvane::SettingsLine(state);
    }
};

// What a start reads shows the same and saves the same.
bool SameState(const orvane::StripState& a, const orvane::StripState& b) {
    return orvane::SettingsLine(a) == orvane::SettingsLine(b) && a.shownColour == b.shownColour && a.width == b.width;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte says whether the head is the whole file or is cut off.
    if (size == 0) return 0;
    const std::string_view head(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Run first(head, (data[0] & 1) != 0);
    if (orvane::SplitFields(first.line, true) == std::nullopt) std::abort();
    std::string line = first.line;
    for (int restart = 0; restart < 3; ++restart) {
        const Run next(line, true);
        if (next.line == line) {
            if (!SameState(Run(next.line, true).state, next.state)) std::abort();
            return 0;
        }
        line = next.line;
    }
    std::abort();
    return 0;
}
