#include "settings/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <random>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;

std::string TemporaryName(const std::string& path) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string name = path + ".";
    for (std::size_t i = 0; i < kSuffixLength; ++i) name += kSuffixLetters[letter(generator)];
    return name;
}

bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 1 + kSuffixLength || !name.starts_with(base) || name[base.size()] != '.') {
        return false;
    }
    return name.substr(base.size() + 1).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

bool WriteAll(int fd, std::string_view bytes, FileCalls& calls) {
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder part and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
// fsync reports what the page cache could not write back (EIO, ENOSPC, EDQUOT); a replace that
// ignored it could put a name on data that never reaches the disk.
int FileCalls::Sync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

bool ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    struct stat old {};
    const bool hasOld = ::stat(path.c_str(), &old) == 0;
    if (hasOld && !S_ISREG(old.st_mode)) return false;
    const mode_t mode = hasOld ? old.st_mode & 07777 : 0666;

    std::string temporary;
    int fd = -1;
    // Another file may hold a drawn name; a few more draws find a free one.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName(path);
        fd = calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The old bits exactly, whatever the umask took from them.
    if (hasOld) ::fchmod(fd, mode);

    const bool written = WriteAll(fd, bytes, calls) && calls.Sync(fd) == 0;
    const bool closed = calls.Close(fd) == 0;
    if (written && closed && calls.Rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    FileCalls system;
    return ReplaceFile(path, bytes, system);
}

void RemoveReplaceLeftovers(const std::string& path) {
    const auto [folder, base] = SplitPath(path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace orvane
