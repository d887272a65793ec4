// Numbers in display patterns, with the locale's separators.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display_locale.h"

namespace orvane {

// Patterns: "0", "00", "000", "0000" (zero-padded integer) and
// "###,##0.0000000000000" (grouped with the locale's separator, 13 decimals).
std::string FormatNumber(double value, std::string_view pattern, const DisplayLocale& locale);

}  // namespace orvane
