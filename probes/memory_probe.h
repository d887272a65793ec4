// Physical memory figures from /proc/meminfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "probes/text_source.h"

namespace orvane {

// 64-bit throughout: machines have far more than 2 GiB free.
struct MemoryFigures {
    std::int64_t loadPercent = 0;  // physical memory in use, 0..100
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
};

// The figures from MemTotal and MemAvailable, or nothing when either is missing or implausible.
std::optional<MemoryFigures> ParseMeminfo(std::string_view text);

class MemoryProbe {
public:
    virtual ~MemoryProbe() = default;
    virtual MemoryFigures Read() = 0;
};

class MeminfoProbe final : public MemoryProbe {
public:
    explicit MeminfoProbe(ReadText source = FileText("/proc/meminfo"));
    // A file that cannot be read or parsed leaves the last good figures (all 0 at first).
    MemoryFigures Read() override;

private:
    ReadText source_;
    MemoryFigures last_;
};

}  // namespace orvane
