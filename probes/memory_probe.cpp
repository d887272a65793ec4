/*
 * Turns meminfo text into a load percentage and two byte counts. Each read fetches the text anew,
 * finds two fields by name and checks them against each other. Only figures that pass replace the
 * kept ones, so a failed read returns the previous result and looks like a fresh one.
 */
#include "probes/memory_probe.h"

#include <charconv>
#include <limits>
#include <utility>

namespace orvane {
namespace {

// The byte count of a "Name:   12345 kB" line, or nothing.
std::optional<std::int64_t> FieldBytes(std::string_view text, std::string_view name) {
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // The colon must follow at once, so a longer name with the same start does not match.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;

        std::string_view rest = line.substr(name.size() + 1);
        const std::size_t digits = rest.find_first_not_of(' ');
        if (digits == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(digits);
        std::uint64_t kibibytes = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kibibytes);
        if (error != std::errc() || std::string_view(end, rest.data() + rest.size()) != " kB") return std::nullopt;
        // Checked before multiplying, so the product fits a signed 64-bit count.
        if (kibibytes > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / 1024)
            return std::nullopt;
        return static_cast<std::int64_t>(kibibytes * 1024);
    }
    return std::nullopt;
}

}  // namespace

std::optional<MemoryFigures> ParseMeminfo(std::string_view text) {
    const auto total = FieldBytes(text, "MemTotal");
    const auto available = FieldBytes(text, "MemAvailable");
    // A zero total would divide by zero below, and available above total would give a negative
    // load.
    if (!total || !available || *total == 0 || *available > *total) return std::nullopt;
    // Rounded to the nearest percent; in double because total x 100 can pass 64 bits.
    const double used = static_cast<double>(*total - *available);
    // The cast truncates, so 0.5 is added first: 5000 used of 8000 gives 62.5, then 63.
    const auto load = static_cast<std::int64_t>(used * 100.0 / static_cast<double>(*total) + 0.5);
    return MemoryFigures{load, *total, *available};
}

MeminfoProbe::MeminfoProbe(ReadText source) : source_(std::move(source)) {}

MemoryFigures MeminfoProbe::Read() {
    if (const auto text = source_()) {
        if (const auto figures = ParseMeminfo(*text)) last_ = *figures;
    }
    return last_;
}

}  // namespace orvane
