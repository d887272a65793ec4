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
#include <vector>

namespace orvane {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
// Hidden, and marked as ours: no name a user would give a copy of the file.
constexpr std::string_view kTemporaryMark = ".orvane-";
constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
// A name looked at, not opened: a link is held as the link, and nothing waits on a pipe.
constexpr int kLookFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd_;
};

// What a name holds, held open as itself, and what fstat says of that.
struct Thing {
    Descriptor fd;
    struct stat info;
};

// A name in a folder held open, and what it holds; nothing when the name is free.
struct Place {
    Descriptor folder;
    std::string name;
    std::optional<Thing> thing;
};

std::vector<std::string_view> NamesOf(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (!name.empty() && name != ".") names.push_back(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return names;
}

std::optional<std::string> LinkText(int link) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(link, "", text.data(), text.size());
        if (length <= 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < text.size()) return text.substr(0, static_cast<std::size_t>(length));
        text.resize(text.size() * 2);
    }
}

// Finds what a path leads to one name at a time, each folder opened once and each link read from
// what was opened, so that what is checked is what is used.
class Walk {
public:
    explicit Walk(FileCalls& calls) : calls_(calls) {}

    // The place `path` names, seen from the folder `from`, with the links at its end followed.
    std::optional<Place> Resolve(int from, std::string_view path) {
        std::optional<Place> place = Locate(from, path);
        return place ? Follow(std::move(*place)) : std::nullopt;
    }

private:
    std::optional<Place> Locate(int from, std::string_view path) {
        const std::vector<std::string_view> names = NamesOf(path);
        if (names.empty() || names.back() == "..") return std::nullopt;
        const bool absolute = path.starts_with('/');
        Descriptor folder(calls_.Open(absolute ? AT_FDCWD : from, absolute ? "/" : ".", kLookFlags | O_DIRECTORY, 0));
        for (std::size_t i = 0; i + 1 < names.size() && folder.valid(); ++i) {
            if (names[i] == "..") {
                folder = Descriptor(calls_.Open(folder.get(), "..", kLookFlags | O_DIRECTORY, 0));
                continue;
            }
            std::optional<Place> step = Look(std::move(folder), std::string(names[i]));
            if (step) step = Follow(std::move(*step));
            if (!step || !step->thing || !S_ISDIR(step->thing->info.st_mode)) return std::nullopt;
            folder = std::move(step->thing->fd);
        }
        if (!folder.valid()) return std::nullopt;
        return Look(std::move(folder), std::string(names.back()));
    }

    std::optional<Place> Look(Descriptor folder, std::string name) {
        Descriptor fd(calls_.Open(folder.get(), name.c_str(), kLookFlags, 0));
        if (!fd.valid()) {
            if (errno != ENOENT) return std::nullopt;
            return Place{std::move(folder), std::move(name), std::nullopt};
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) return std::nullopt;
        return Place{std::move(folder), std::move(name), Thing{std::move(fd), info}};
    }

    std::optional<Place> Follow(Place place) {
        while (place.thing && S_ISLNK(place.thing->info.st_mode)) {
            if (linksLeft_-- == 0) return std::nullopt;
            const std::optional<std::string> text = LinkText(place.thing->fd.get());
            if (!text) return std::nullopt;
            std::optional<Place> next = Locate(place.folder.get(), *text);
            if (!next || !MayFollow(place.thing->info.st_uid, *next)) return std::nullopt;
            place = std::move(*next);
        }
        return place;
    }

    // A link of this user's or root's, or of the owner of what it leads to (of the folder it would
    // be made in, when there is nothing yet): nobody else can point the save at a file of ours.
    static bool MayFollow(uid_t linkOwner, const Place& next) {
        if (linkOwner == ::geteuid() || linkOwner == 0) return true;
        struct stat folder {};
        if (next.thing) return next.thing->info.st_uid == linkOwner;
        return ::fstat(next.folder.get(), &folder) == 0 && folder.st_uid == linkOwner;
    }

    FileCalls& calls_;
    int linksLeft_ = kMostLinks;
};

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

}  // namespace

int FileCalls::Open(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}
ssize_t FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
// fsync reports what the page cache could not write back (EIO, ENOSPC, EDQUOT); a replace that
// ignored it could put a name on data that never reaches the disk.
int FileCalls::Sync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(int folder, const char* from, const char* to) { return ::renameat(folder, from, folder, to); }
// Without it a power cut after the rename can bring the old name back, or none. The folder is held
// for its names only; a sync needs it open for reading.
int FileCalls::SyncFolder(int folder) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    // Some file systems cannot sync a folder and say so; their renames reach the disk as they can.
    return synced == 0 || error == EINVAL ? 0 : -1;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    const std::optional<Place> place = Walk(calls).Resolve(AT_FDCWD, path);
    if (!place) return false;
    const std::optional<Thing>& old = place->thing;
    if (old && !S_ISREG(old->info.st_mode)) return false;

    const int folder = place->folder.get();
    std::string temporary;
    int fd = -1;
    // Another file may hold a drawn name; a few more draws find a free one. O_EXCL never opens what
    // is there, a file or a link someone laid at the name. A file that replaces another is made
    // private until it has the old one's owner and bits.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryName(place->name);
        fd = calls.Open(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (old) {
        KeepOwner(fd, old->info);
        // The old bits exactly, whatever the umask took from them; never a set-ID or sticky bit.
        ::fchmod(fd, old->info.st_mode & 0777);
    }

    const bool written = WriteAll(fd, bytes, calls) && calls.Sync(fd) == 0;
    const bool closed = calls.Close(fd) == 0;
    if (written && closed && calls.Rename(folder, temporary.c_str(), place->name.c_str()) == 0) {
        return calls.SyncFolder(folder) == 0;
    }
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    FileCalls system;
    return ReplaceFile(path, bytes, system);
}

void RemoveReplaceLeftovers(const std::string& path) {
    FileCalls system;
    const std::optional<Place> place = Walk(system).Resolve(AT_FDCWD, path);
    if (!place) return;
    const int listed = ::openat(place->folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0) ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, place->name)) continue;
        struct stat info {};
        if (::fstatat(listed, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(listed, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace orvane
