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

// user nice system idle iowait irq softirq steal guest guest_nice, and a line for one core.
inline const std::string kBase =
    "cpu  1000 10 300 5000 200 20 30 40 900 90\ncpu0 1000 10 300 5000 200 20 30 40 900 90\n";
// A quarter busy since kBase: busy +100 (user 40, nice 10, system 20, irq 10, softirq 10,
// steal 10), idle +300 (idle 250, iowait 50). The guest columns jump by far more and must not
// count, being part of user and nice already.
inline const std::string kQuarterBusy = "cpu  1040 20 320 5250 250 30 40 50 9000 900\n";

}  // namespace orvane
