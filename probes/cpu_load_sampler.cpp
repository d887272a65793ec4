#include "probes/cpu_load_sampler.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace orvane {
namespace {

bool Add(std::uint64_t& sum, std::uint64_t value) { return !__builtin_add_overflow(sum, value, &sum); }

// ParseProcStat makes sure that the sum fits.
std::uint64_t Total(const CpuTimes& times) { return times.busy + times.idle; }

// How far a counter went up, 0 when it went down.
std::uint64_t Rise(std::uint64_t before, std::uint64_t after) { return after > before ? after - before : 0; }

}  // namespace

std::optional<CpuTimes> ParseProcStat(std::string_view text) {
    if (!text.starts_with("cpu ")) return std::nullopt;
    // The line must end, or the last counter may have lost digits.
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const char* cursor = text.data() + 4;
    const char* const end = text.data() + lineEnd;

    // user nice system idle iowait irq softirq steal; guest and guest_nice are already in user and nice.
    constexpr int kCountedFields = 8;
    constexpr int kIdleField = 3;
    constexpr int kIowaitField = 4;
    CpuTimes times;
    int field = 0;
    while (field < kCountedFields) {
        while (cursor < end && *cursor == ' ') ++cursor;
        if (cursor == end) break;
        std::uint64_t value = 0;
        const auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc() || (next != end && *next != ' ')) return std::nullopt;
        cursor = next;
        const bool idle = field == kIdleField || field == kIowaitField;
        if (!Add(idle ? times.idle : times.busy, value)) return std::nullopt;
        ++field;
    }
    // Every kernel since 2.6 gives at least user, nice, system and idle.
    if (field <= kIdleField) return std::nullopt;
    std::uint64_t total = times.busy;
    if (!Add(total, times.idle)) return std::nullopt;
    return times;
}

CpuLoadSampler::CpuLoadSampler(ReadText source) : source_(std::move(source)) {}

int CpuLoadSampler::Sample() {
    const auto text = source_();
    if (!text) return 0;
    const auto now = ParseProcStat(*text);
    if (!now) return 0;

    const auto previous = std::exchange(previous_, now);
    // Only a drop in the total is a reset. iowait alone may go down a little (proc(5)), and
    // that must not hide the busy time measured with it.
    if (!previous || Total(*now) < Total(*previous)) return 0;
    const std::uint64_t busy = Rise(previous->busy, now->busy);
    const std::uint64_t idle = Rise(previous->idle, now->idle);
    if (busy == 0 && idle == 0) return 0;
    // In double: the difference of two huge counters times 100 can pass 64 bits.
    const double share = static_cast<double>(busy) / (static_cast<double>(busy) + static_cast<double>(idle));
    return static_cast<int>(std::lround(share * 100.0));
}

}  // namespace orvane
