#include "app/strip_instance.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "runtime/escaped_text.h"
#include "runtime/password_home.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;

// A start waits for the strip in this many steps at most, while it starts up or clears its calls.
constexpr std::chrono::milliseconds kRetryStep{50};
// A flood of starts raises the strip no more often than this.
constexpr std::chrono::milliseconds kFrontInterval{250};
// Calls whose request has not come yet; beyond this the oldest is dropped.
constexpr std::size_t kMostWaitingCallers = 16;
constexpr std::size_t kMostRequestBytes = 512;
constexpr std::string_view kCameToFront = "front";
constexpr std::string_view kRunsElsewhere = "elsewhere ";

// The settings file as one name for every way of writing its path; it need not exist yet.
QString CanonicalFile(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
}

constexpr std::string_view kGuardPrefix = "strip-";
constexpr std::string_view kLockEnding = ".lock";
constexpr std::string_view kSocketEnding = ".socket";

std::string GuardName(const QString& settingsFile) {
    const QByteArray hash = QCryptographicHash::hash(CanonicalFile(settingsFile).toUtf8(), QCryptographicHash::Sha256);
    return std::string(kGuardPrefix) + hash.toHex().left(24).toStdString();
}

// Whether the open file is still the one of that name in the folder: a lock taken on a file that
// has just been removed guards nothing.
bool StillNamed(int fd, int folder, const std::string& name) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string ErrorText(int error) { return std::strerror(error); }

// A folder held open for the guard, or what keeps it from holding one.
struct GuardFolder {
    int fd = -1;
    std::string problem;
};

// What lets another user change what the folder holds, if anything: only a folder of this user's or
// root's that others may not write, or that is sticky (nobody may rename another user's entry
// there), is closed to them.
std::optional<std::string> OthersMayChange(const struct stat& folder, const std::string& path) {
    if (folder.st_uid != 0 && folder.st_uid != ::geteuid())
        return "lies in " + Escaped(path) + ", a folder of another user";
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (folder.st_mode & S_ISVTX) == 0) {
        return "lies in " + Escaped(path) + ", which other users may write";
    }
    return std::nullopt;
}

// Makes the folder, closed to others, and the folders that lead to it; the error that kept the first
// that is not there from being made, or 0.
int MakeFolder(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (::mkdir(path.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) return errno;
    }
    return ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST ? errno : 0;
}

// The folder, made if need be, when it is this user's own, nobody else may enter it, and nobody
// else may move it or what leads to it: a socket or lock there cannot be reached, replaced or made
// by another user at any moment. Each folder on the way is opened once, as it was checked.
GuardFolder OpenGuardFolder(const QString& folder) {
    if (folder.isEmpty()) return {-1, "the password database gives this user no home folder"};
    const std::string named = "the folder " + Escaped(QFile::encodeName(folder).toStdString());
    if (const int error = MakeFolder(QFile::encodeName(QFileInfo(folder).absoluteFilePath()).toStdString())) {
        return {-1, named + " cannot be made (" + ErrorText(error) + ")"};
    }
    const QStringList names = QFileInfo(folder).canonicalFilePath().split('/', Qt::SkipEmptyParts);
    if (names.isEmpty()) return {-1, named + " cannot be found"};
    int parent = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::string walked = "/";
    for (qsizetype i = 0; parent >= 0; ++i) {
        struct stat info {};
        std::optional<std::string> changeable;
        if (::fstat(parent, &info) != 0 || (changeable = OthersMayChange(info, walked))) {
            ::close(parent);
            return {-1, named + " " + changeable.value_or("cannot be opened")};
        }
        if (i + 1 == names.size()) break;
        const QByteArray name = QFile::encodeName(names[i]);
        const int next = ::openat(parent, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(parent);
        parent = next;
        if (walked.size() > 1) walked += '/';
        walked += name.toStdString();
    }
    if (parent < 0) return {-1, named + " cannot be opened (" + ErrorText(errno) + ")"};

    // Nobody else can swap the name in its folder, checked above.
    const QByteArray name = QFile::encodeName(names.last());
    struct stat guard {};
    std::string problem;
    if (::fstatat(parent, name.constData(), &guard, AT_SYMLINK_NOFOLLOW) != 0) {
        problem = named + " cannot be opened (" + ErrorText(errno) + ")";
    } else if (!S_ISDIR(guard.st_mode)) {
        problem = named + " is no folder";
    } else if (guard.st_uid != ::geteuid()) {
        problem = named + " belongs to another user";
    } else if ((guard.st_mode & 0777) != 0700 && ::fchmodat(parent, name.constData(), 0700, 0) != 0) {
        problem = named + " cannot be closed to other users (" + ErrorText(errno) + ")";
    }
    const int fd =
        problem.empty() ? ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
    if (problem.empty() && fd < 0) problem = named + " cannot be opened (" + ErrorText(errno) + ")";
    ::close(parent);
    return {fd, problem};
}

// The socket's address through the open folder, so that no path length, however long the home
// folder's, can keep it from fitting, and the folder is the one checked.
sockaddr_un SocketAddress(int folder, const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder, name.c_str());
    return address;
}

// The same display whatever its screen part: ":0" and ":0.0".
std::string_view WithoutScreen(std::string_view display) {
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = display.rfind('.');
    if (colon == std::string_view::npos || dot == std::string_view::npos || dot < colon) return display;
    return display.substr(0, dot);
}

pid_t ReadPid(int lock) {
    char text[24] = {};
    const ssize_t size = ::pread(lock, text, sizeof text - 1, 0);
    pid_t pid = 0;
    if (size > 0) std::from_chars(text, text + size, pid);
    return pid;
}

// One request and its answer, within the deadline; nothing when the strip cannot be reached or
// gives no answer.
std::optional<std::string> Call(const sockaddr_un& address, const std::string& request, Clock::time_point deadline) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    // Not blocking: behind a strip that is stopped, a full queue of calls would block for ever.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        ::close(fd);
        return std::nullopt;
    }
    // Never more than a line's worth: a peer that streams bytes does not fill the memory.
    std::string answer;
    while (answer.size() < StripInstance::kMostAnswerBytes && !answer.ends_with('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        char bytes[StripInstance::kMostAnswerBytes];
        const ssize_t got = ::recv(fd, bytes, StripInstance::kMostAnswerBytes - answer.size(), 0);
        if (got <= 0) break;
        answer.append(bytes, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // A strip that took the call and did not answer in time, or ended meanwhile, gave no answer;
    // nor did a peer whose answer is no line of the length the strip gives.
    if (!answer.ends_with('\n')) return std::nullopt;
    answer.pop_back();
    return answer;
}

}  // namespace

StripInstance::StripInstance(const QString& settingsFile, QStringList guardFolders, std::string display)
    : guardFolders_(std::move(guardFolders)),
      lockName_(GuardName(settingsFile) + std::string(kLockEnding)),
      socketName_(GuardName(settingsFile) + std::string(kSocketEnding)),
      display_(std::move(display)) {}

StripInstance::~StripInstance() {
    for (const auto& [caller, notifier] : callers_) {
        delete notifier;
        ::close(caller);
    }
    if (listener_ >= 0) ::close(listener_);
    if (owner_) {
        // The lock goes last, so that a start that finds no socket also finds the lock free.
        ::unlinkat(folder_, socketName_.c_str(), 0);
        ::unlinkat(folder_, lockName_.c_str(), 0);
    }
    if (lock_ >= 0) ::close(lock_);
    if (folder_ >= 0) ::close(folder_);
}

// The first guard folder where the lock can be made takes the guard; when none can, the problem of
// the first is said, as the one to mend.
bool StripInstance::OpenGuard() {
    std::string problem;
    for (const QString& folder : guardFolders_) {
        const GuardFolder guard = OpenGuardFolder(folder);
        if (guard.fd >= 0) {
            lock_ = ::openat(guard.fd, lockName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (lock_ >= 0) {
                folder_ = guard.fd;
                return true;
            }
            const int error = errno;
            ::close(guard.fd);
            if (problem.empty()) {
                problem = "no lock can be made in the folder " + Escaped(QFile::encodeName(folder).toStdString()) +
                          " (" + ErrorText(error) + ")";
            }
        } else if (problem.empty()) {
            problem = guard.problem;
        }
    }
    std::fprintf(stderr, "orvane: no guard against a second strip: %s\n",
                 problem.empty() ? "no folder to hold it" : problem.c_str());
    return false;
}

// The lock file is removed when its strip ends; a start that opened it just before then holds a
// lock on a file without a name, which counts for nothing.
bool StripInstance::TryLock() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (lock_ < 0) {
            lock_ = ::openat(folder_, lockName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (lock_ < 0) return false;
        }
        if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) return false;
        if (StillNamed(lock_, folder_, lockName_)) return true;
        ::close(lock_);
        lock_ = -1;
    }
    return false;
}

ClaimResult StripInstance::Claim(std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    if (folder_ < 0 && !OpenGuard()) return {};
    for (;;) {
        if (TryLock()) {
            owner_ = true;
            const std::string pid = std::to_string(::getpid());
            if (::ftruncate(lock_, 0) == 0) (void)::pwrite(lock_, pid.data(), pid.size(), 0);
            ClearKilledStripsGuards();
            Listen();
            return {};
        }
        // A lock that cannot be made must not keep the strip from running.
        if (lock_ < 0 || (errno != EWOULDBLOCK && errno != EINTR)) return {};
        if (const std::optional<ClaimResult> answer = Ask(deadline)) return *answer;
        if (Clock::now() >= deadline) return {ClaimResult::Kind::kNoAnswer, ReadPid(lock_), {}};
        // The strip may have taken the lock an instant ago and not be listening yet, or its queue
        // of calls may be full.
        QThread::msleep(static_cast<unsigned long>(kRetryStep.count()));
    }
}

std::optional<ClaimResult> StripInstance::Ask(Clock::time_point deadline) const {
    const std::optional<std::string> answer = Call(SocketAddress(folder_, socketName_), display_ + "\n", deadline);
    if (!answer) return std::nullopt;
    const pid_t pid = ReadPid(lock_);
    if (*answer == kCameToFront) return ClaimResult{ClaimResult::Kind::kCameToFront, pid, {}};
    if (answer->starts_with(kRunsElsewhere)) {
        return ClaimResult{ClaimResult::Kind::kOnAnotherDisplay, pid, answer->substr(kRunsElsewhere.size())};
    }
    return ClaimResult{ClaimResult::Kind::kNoAnswer, pid, {}};
}

// A strip that was killed leaves its lock and socket; those of other settings files would stay in the
// folder for ever. A lock nobody holds is such a leftover. Its socket goes first, while the lock is
// held here, so that a start of that file which makes a new lock meanwhile keeps its new socket.
void StripInstance::ClearKilledStripsGuards() const {
    DIR* dir = ::fdopendir(::dup(folder_));
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!name.starts_with(kGuardPrefix) || !name.ends_with(kLockEnding) || name == lockName_) continue;
        const int lock = ::openat(folder_, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0 && StillNamed(lock, folder_, name)) {
            const std::string socket = name.substr(0, name.size() - kLockEnding.size()) + std::string(kSocketEnding);
            ::unlinkat(folder_, socket.c_str(), 0);
            ::unlinkat(folder_, name.c_str(), 0);
        }
        ::close(lock);
    }
    ::closedir(dir);
}

// A Unix socket of our own rather than Qt Network's local server: that library would load Kerberos
// and proxy libraries, about a megabyte of memory, for calls that carry a line each.
void StripInstance::Listen() {
    const sockaddr_un address = SocketAddress(folder_, socketName_);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // The mode bind gives the socket's file, whatever the umask: this user's alone from the first
    // moment, inside a folder that is this user's alone too.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return;
    }
    // A socket left by a strip that was killed would refuse the new one; the lock makes it ours.
    ::unlinkat(folder_, socketName_.c_str(), 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    auto* calls = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(calls, &QSocketNotifier::activated, this, &StripInstance::TakeCalls);
}

void StripInstance::TakeCalls() {
    for (int caller; (caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (callers_.size() >= kMostWaitingCallers) Drop(callers_.begin()->first);
        auto* request = new QSocketNotifier(caller, QSocketNotifier::Read, this);
        connect(request, &QSocketNotifier::activated, this, [this, caller] { Answer(caller); });
        callers_[caller] = request;
    }
}

// The request is the display the start would show on; a strip on another one says where it is
// rather than come to the front where that user cannot see it.
void StripInstance::Answer(int caller) {
    char bytes[kMostRequestBytes];
    const ssize_t got = ::recv(caller, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    std::string_view request(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
    if (request.ends_with('\n')) request.remove_suffix(1);
    std::string answer;
    if (WithoutScreen(request) == WithoutScreen(display_)) {
        const Clock::time_point now = Clock::now();
        if (!lastFront_ || now - *lastFront_ >= kFrontInterval) {
            lastFront_ = now;
            emit FrontWanted();
        }
        answer = std::string(kCameToFront) + "\n";
    } else {
        answer = std::string(kRunsElsewhere) + display_ + "\n";
    }
    (void)::send(caller, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    Drop(caller);
}

void StripInstance::Drop(int caller) {
    const auto found = callers_.find(caller);
    if (found == callers_.end()) return;
    // Its own activation may be running; it goes once that has returned.
    found->second->setEnabled(false);
    found->second->deleteLater();
    callers_.erase(found);
    ::close(caller);
}

QStringList StripGuardFolders() {
    const QString home = QFile::decodeName(PasswordHomeFolder().c_str());
    QStringList folders = {home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral(".cache/orvane"))};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat info {};
    if (QDir::isAbsolutePath(runtime) && ::stat(QFile::encodeName(runtime).constData(), &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700) {
        folders << QDir(runtime).filePath(QStringLiteral("orvane"));
    }
    return folders;
}

int ReportRunningStrip(const ClaimResult& result, const QString& settingsFile) {
    const std::string file = Escaped(QFile::encodeName(settingsFile).toStdString());
    const std::string pid = result.pid > 0 ? " (pid " + std::to_string(result.pid) + ")" : "";
    switch (result.kind) {
        case ClaimResult::Kind::kThisStrip: return 0;
        case ClaimResult::Kind::kCameToFront:
            std::printf("orvane: the strip of %s%s runs already and has come to the front\n", file.c_str(),
                        pid.c_str());
            return 0;
        case ClaimResult::Kind::kOnAnotherDisplay:
            std::fprintf(stderr, "orvane: the strip of %s%s runs already, on display %s\n", file.c_str(), pid.c_str(),
                         Escaped(result.display).c_str());
            return 1;
        case ClaimResult::Kind::kNoAnswer:
            std::fprintf(stderr, "orvane: the strip of %s%s runs already but does not answer (is it stopped?)\n",
                         file.c_str(), pid.c_str());
            return 1;
    }
    return 1;
}

}  // namespace orvane
