// The strip's command line: --help and --version, Qt's options left to Qt, anything else refused.
#include "app/strip_arguments.h"

#include "generated/version.h"

#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Kind = StripRequest::Kind;

// One command line and the whole request expected from it. The views point at string literals,
// which outlive the test, and display defaults to empty so that only rows with a display option
// name one.
struct ArgumentCase {
    std::vector<std::string_view> arguments;
    Kind kind;
    std::string error;
    std::string display = {};
};

// Of --version and --help the first given wins, yet parsing goes on behind it: --help followed by
// --foo is still an error. An option that takes a value also takes the next argument, so in
// -platform xcb --help the xcb is not refused as unknown.
TEST(StripArgumentsTest, EachCommandLine) {
    const ArgumentCase cases[] = {
        {{}, Kind::kRun, ""},
        {{"--help"}, Kind::kHelp, ""},
        {{"--version"}, Kind::kVersion, ""},
        {{"--version", "--help"}, Kind::kVersion, ""},
        {{"-platform", "xcb", "--help"}, Kind::kHelp, ""},
        {{"-platform", "xcb"}, Kind::kRun, ""},
        {{"--platform=offscreen", "-reverse", "-display", ":1"}, Kind::kRun, "", ":1"},
        {{"--display=:2.0"}, Kind::kRun, "", ":2.0"},
        {{"-platform"}, Kind::kUsageError, "option -platform needs a value"},
        {{"--foo"}, Kind::kUsageError, "unknown argument --foo"},
        {{"-h"}, Kind::kUsageError, "unknown argument -h"},
        {{"c_style.ini"}, Kind::kUsageError, "unknown argument c_style.ini"},
        {{"platform"}, Kind::kUsageError, "unknown argument platform"},
        {{"-reverse=1"}, Kind::kUsageError, "unknown argument -reverse=1"},
        {{"--help", "--foo"}, Kind::kUsageError, "unknown argument --foo"},
        // What the user typed cannot reach the terminal raw or break the message's line.
        {{"\x1b]0;owned\x07"}, Kind::kUsageError, "unknown argument \\x1b]0;owned\\x07"},
        {{"a\nb\\c"}, Kind::kUsageError, "unknown argument a\\nb\\\\c"},
        {{"\xff\xc2\x9b"
          "2J"},
         Kind::kUsageError,
         "unknown argument \\xff\\u009b2J"},
        {{"月"}, Kind::kUsageError, "unknown argument 月"},
    };
    for (const ArgumentCase& c : cases) {
        std::string line;
        for (std::string_view argument : c.arguments) line += std::string(argument) + " ";
        SCOPED_TRACE(line);
        const StripRequest request = ParseStripArguments(c.arguments);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.error, c.error);
        EXPECT_EQ(request.display, c.display);
    }
}

TEST(StripArgumentsTest, TheTexts) {
    EXPECT_TRUE(StripHelpText().starts_with("Usage: orvane [--help | --version]\n"));
    // Adjacent literals are joined at compile time, so ORVANE_VERSION must be a string literal.
    EXPECT_EQ(StripVersionText(), "orvane " ORVANE_VERSION "\n");
}

}  // namespace
}  // namespace orvane
