// Today shown in reverse video, as cal marks it, where a person reads the output.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Whether to mark today: only when the output is a terminal, and never when the user has asked
// for no colours by a non-empty NO_COLOR (`noColor` is its value, or null when it is unset).
bool ShouldMarkToday(bool outputIsTerminal, const char* noColor);

// The text between the terminal's reverse-video switches.
std::string ReverseVideo(std::string_view text);

}  // namespace orvane
