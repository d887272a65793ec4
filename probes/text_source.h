// Where a probe gets the text of a kernel file, so tests can hand it any content.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// The whole text, or nothing when it cannot be read.
using ReadText = std::function<std::optional<std::string>()>;

// Reads the file at `path` afresh on every call, from a descriptor kept open between calls; made
// for kernel files, which stay the same file while their text changes.
ReadText FileText(std::string path);

}  // namespace orvane
