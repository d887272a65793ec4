// Where a probe gets the text of a kernel file, so tests can hand it any content.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// The whole text, or nothing when it cannot be read.
using ReadText = std::function<std::optional<std::string>()>;

// Reads the file at `path` afresh on every call.
ReadText FileText(std::string path);

}  // namespace orvane
