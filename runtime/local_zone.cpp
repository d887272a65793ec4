#include "runtime/local_zone.h"

#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

namespace orvane {
namespace {

// The file the C library reads the zone from: TZ names a file absolutely or under the zone folder
// (":Asia/Tokyo" and "Asia/Tokyo" alike), or none when it spells a rule; with TZ unset the system's.
std::string ZoneFile(const std::optional<std::string>& tz) {
    if (!tz) return "/etc/localtime";
    std::string name = *tz;
    if (!name.empty() && name.front() == ':') name.erase(0, 1);
    if (name.empty()) return {};  // UTC
    if (name.front() == '/') return name;
    const char* folder = std::getenv("TZDIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo") + "/" + name;
}

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

LocalZone::FileState StateOf(const std::string& file) {
    struct stat status {};
    if (file.empty() || stat(file.c_str(), &status) != 0) return {};
    return LocalZone::FileState{
        true, status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

// tzset alone reads the zone anew only when TZ changes or, with TZ unset, when the file's inode or
// modification second does: new contents written within the same second, or into a file TZ names,
// would go unseen. Passing through another zone makes it read the file from scratch. The clock is
// read on the user-interface thread alone, so no other thread of ours sees TZ meanwhile.
void Reread(const std::optional<std::string>& tz) {
    setenv("TZ", "UTC0", 1);
    tzset();
    if (tz) {
        setenv("TZ", tz->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

LocalZone::LocalZone() {
    if (const char* tz = std::getenv("TZ")) tz_ = tz;
    file_ = ZoneFile(tz_);
}

std::int64_t LocalZone::OffsetAt(std::int64_t utcSeconds) {
    // The state before the read: a change while the C library reads is then seen next time.
    const FileState now = StateOf(file_);
    if (!read_) {
        tzset();
    } else if (now != *read_) {
        Reread(tz_);
    }
    read_ = now;
    const std::time_t moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace orvane
