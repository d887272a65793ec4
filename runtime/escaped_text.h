// Text that a user typed, made fit for a one-line message on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The text with control characters, backslashes and bytes that are no UTF-8 written as escapes
// (\n, \t, \r, \\, \xHH, \u00HH for C1 controls), so that it cannot break the line or reach the
// terminal raw. Well-formed UTF-8 otherwise stays as it is.
std::string Escaped(std::string_view text);

}  // namespace orvane
