#include "probes/text_source.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace orvane {

ReadText FileText(std::string path) {
    return [path = std::move(path)]() -> std::optional<std::string> {
        std::ifstream file(path, std::ios::binary);
        if (!file) return std::nullopt;
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad()) return std::nullopt;
        return text;
    };
}

}  // namespace orvane
