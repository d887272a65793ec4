// Any two texts as successive reads of /proc/stat (split at the first NUL byte): the parser never
// overflows, and the sampler's share is a percentage.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "probes/cpu_load_sampler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view texts[] = {input.substr(0, split),
                                      split == std::string_view::npos ? std::string_view() : input.substr(split + 1)};
    for (const std::string_view text : texts) {
        const auto times = orvane::ParseProcStat(text);
        if (times && times->busy + times->idle < times->busy) std::abort();
    }
    int read = 0;
    orvane::CpuLoadSampler sampler([&] { return std::optional<std::string>(texts[read++ % 2]); });
    for (int sample = 0; sample < 2; ++sample) {
        const int share = sampler.Sample();
        if (share < 0 || share > 100) std::abort();
    }
    return 0;
}
