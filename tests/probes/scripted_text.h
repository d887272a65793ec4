// A /proc/stat stand-in for tests: it gives the texts in turn, then keeps giving the last one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "probes/text_source.h"

namespace orvane {

inline ReadText Script(std::vector<std::optional<std::string>> texts) {
    return [texts = std::move(texts), next = std::size_t{0}]() mutable {
        return texts.at(next < texts.size() - 1 ? next++ : next);
    };
}

inline const std::string kBase = "cpu  100 0 100 800 0 0 0 0 0 0\n";
inline const std::string kQuarterBusy = "cpu  150 0 150 1100 0 0 0 0 0 0\n";

}  // namespace orvane
