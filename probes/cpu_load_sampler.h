// Processor load from the aggregate "cpu" line of /proc/stat.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "probes/text_source.h"

namespace orvane {

// Jiffies since boot, all cores together.
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t idle = 0;  // idle and iowait
};

// The aggregate line, or nothing when it is missing, cut short, not numbers or more than
// 64 bits hold in all.
std::optional<CpuTimes> ParseProcStat(std::string_view text);

class CpuLoadSampler {
public:
    explicit CpuLoadSampler(ReadText source = FileText("/proc/stat"));

    // The busy share in percent (0..100) since the previous good sample. The first sample,
    // an unreadable or unparsable file, and a total of all counters that went backwards
    // give 0; a busy or idle part that went backwards while the total did not counts as 0.
    int Sample();

private:
    ReadText source_;
    std::optional<CpuTimes> previous_;
};

}  // namespace orvane
