// The command line of orvane, the strip: it takes no options of its own beyond --help and
// --version. Qt's own options are left to the application object, which takes them out.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane {

struct StripRequest {
    enum class Kind { kRun, kHelp, kVersion, kUsageError };
    Kind kind = Kind::kRun;
    std::string error;    // for a usage error: what is wrong, one line
    std::string display;  // the value of Qt's -display option, empty when not given
};

// The arguments after the program name. --help or --version anywhere wins over running; any
// argument that is neither these nor one of Qt's options is a usage error, its error naming the
// argument escaped.
StripRequest ParseStripArguments(std::span<const std::string_view> arguments);

// The X display the strip shows on: the -display option's, else $DISPLAY's, else empty.
std::string StripDisplay(const StripRequest& request);

// The text of --help and of --version, each ending in a newline.
std::string StripHelpText();
std::string StripVersionText();

// Writes the text to standard output and gives the exit status: 0, or 1 after one line on standard
// error when the output refused it (a full disk, a closed pipe).
int WriteStripText(std::string_view text);

}  // namespace orvane
