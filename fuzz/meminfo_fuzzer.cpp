// Any text as /proc/meminfo: the parser gives plausible figures or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "probes/memory_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto figures = orvane::ParseMeminfo(std::string_view(reinterpret_cast<const char*>(data), size));
    if (figures && (figures->loadPercent < 0 || figures->loadPercent > 100 || figures->availableBytes < 0 ||
                    figures->availableBytes > figures->totalBytes)) {
        std::abort();
    }
    return 0;
}
