#include "settings/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
// Hidden, and marked as ours: no name a user would give a copy of the file.
constexpr std::string_view kTemporaryMark = ".orvane-";
constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

// The folder part and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string TemporaryName(const std::string& base) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string name = "." + base + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kSuffixLength; ++i) name += kSuffixLetters[letter(generator)];
    return name;
}

bool IsTemporaryName(std::string_view name, std::string_view base) {
    const std::size_t stem = 1 + base.size() + kTemporaryMark.size();
    if (name.size() != stem + kSuffixLength || name[0] != '.' || name.substr(1, base.size()) != base ||
        name.substr(1 + base.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    return name.substr(stem).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

std::optional<std::string> LinkText(const std::string& path) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length <= 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < text.size()) return text.substr(0, static_cast<std::size_t>(length));
        text.resize(text.size() * 2);
    }
}

// The owner of what `path` names, or of the folder it would be made in when there is nothing yet.
std::optional<uid_t> OwnerOfPlace(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return info.st_uid;
    if (errno == ENOENT && ::stat(SplitPath(path).first.c_str(), &info) == 0) return info.st_uid;
    return std::nullopt;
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

// The owner and group of the file replaced, where the process may give them: root keeps a user's
// file the user's, and a user keeps a shared group.
void KeepOwner(int fd, const struct stat& old) {
    if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// The file a replace of `path` writes; nothing when a link is not to be followed or the links go
// round.
std::optional<std::string> ReplaceTarget(const std::string& path) {
    std::string current = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        const std::optional<std::string> text = LinkText(current);
        if (!text) return std::nullopt;
        const std::string next = text->starts_with('/') ? *text : SplitPath(current).first + "/" + *text;
        if (info.st_uid != ::geteuid() && OwnerOfPlace(next) != info.st_uid) return std::nullopt;
        current = next;
    }
    return std::nullopt;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
// fsync reports what the page cache could not write back (EIO, ENOSPC, EDQUOT); a replace that
// ignored it could put a name on data that never reaches the disk.
int FileCalls::Sync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
// Without it a power cut after the rename can bring the old name back, or none.
int FileCalls::SyncFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    // Some file systems cannot sync a folder and say so; their renames reach the disk as they can.
    return synced == 0 || error == EINVAL ? 0 : -1;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    const std::optional<std::string> target = ReplaceTarget(path);
    if (!target) return false;
    struct stat old {};
    const bool hasOld = ::lstat(target->c_str(), &old) == 0;
    if (hasOld && !S_ISREG(old.st_mode)) return false;

    const auto [folder, base] = SplitPath(*target);
    std::string temporary;
    int fd = -1;
    // Another file may hold a drawn name; a few more draws find a free one. A file that replaces
    // another is made private until it has the old one's owner and bits.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = folder + "/" + TemporaryName(base);
        fd = calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hasOld ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (hasOld) {
        KeepOwner(fd, old);
        // The old bits exactly, whatever the umask took from them; never a set-ID or sticky bit.
        ::fchmod(fd, old.st_mode & 0777);
    }

    const bool written = WriteAll(fd, bytes, calls) && calls.Sync(fd) == 0;
    const bool closed = calls.Close(fd) == 0;
    if (written && closed && calls.Rename(temporary.c_str(), target->c_str()) == 0) {
        return calls.SyncFolder(folder.c_str()) == 0;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    FileCalls system;
    return ReplaceFile(path, bytes, system);
}

void RemoveReplaceLeftovers(const std::string& path) {
    const std::optional<std::string> target = ReplaceTarget(path);
    if (!target) return;
    const auto [folder, base] = SplitPath(*target);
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
