// The local time zone as the C library applies it, read anew whenever the file it comes from
// changes: a laptop that travels, `timedatectl set-timezone`, which replaces the /etc/localtime
// link, or new contents written over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

namespace orvane {

class LocalZone {
public:
    // The zone of TZ when the environment sets it, else that of /etc/localtime.
    LocalZone();

    // Seconds the local time is ahead of UTC at a moment.
    std::int64_t OffsetAt(std::int64_t utcSeconds);

    // What a stat of the zone file shows of a change; a file that is not there is a state too.
    struct FileState {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::int64_t changed = 0;   // nanoseconds
        friend bool operator==(const FileState&, const FileState&) = default;
    };

private:
    std::optional<std::string> tz_;  // TZ as the environment set it
    std::string file_;               // the file the zone is read from; empty for a rule such as "JST-9"
    std::optional<FileState> read_;  // the file as it was when the zone was last read
};

}  // namespace orvane
