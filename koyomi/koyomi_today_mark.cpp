/*
 * Decides whether today may be marked, and wraps a text in the terminal's switches.
 */
#include "koyomi/koyomi_today_mark.h"

namespace orvane {

bool ShouldMarkToday(bool outputIsTerminal, const char* noColor) {
    return outputIsTerminal && (noColor == nullptr || *noColor == '\0');
}

// Code 27 ends reverse video alone, where 0 would reset the other attributes too.
std::string ReverseVideo(std::string_view text) { return "\x1b[7m" + std::string(text) + "\x1b[27m"; }

}  // namespace orvane
