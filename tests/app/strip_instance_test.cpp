// One strip per settings file. The strip that has the file answers in this process's event loop;
// each later start claims on a thread of its own, as another process would.
#include "app/strip_instance.h"

#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvane {
namespace {

using Kind = ClaimResult::Kind;
using namespace std::chrono_literals;

// Runs `claim` on another thread while this one answers calls, and gives what it gave.
template <typename Claim>
auto WhileAnswering(Claim claim) {
    auto result = std::async(std::launch::async, claim);
    while (result.wait_for(5ms) != std::future_status::ready) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result.get();
}

class StripInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir settings;
    QString guard = home.filePath(".cache/orvane");
    QString file = settings.filePath("c_style.ini");

    ClaimResult ClaimFromAnotherStart(const QString& path, std::string display = ":0",
                                      std::chrono::milliseconds deadline = StripInstance::kAnswerDeadline) {
        const QString folder = guard;
        return WhileAnswering([=] { return StripInstance(path, {folder}, display).Claim(deadline); });
    }
    // Whether a child process took the file; it ends without its clean-up, as when killed.
    bool ClaimInAStripThatIsKilled(const QString& path) const {
        const pid_t child = fork();
        if (child == 0) {
            StripInstance strip(path, {guard}, ":0");
            _exit(strip.Claim().kind == Kind::kThisStrip ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    QStringList GuardFiles() const {
        return QDir(guard).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The names of the file's lock and socket, from a strip that took it and ended.
    std::pair<QString, QString> GuardNames() {
        {
            StripInstance strip(file, {guard}, ":0");
            EXPECT_EQ(strip.Claim().kind, Kind::kThisStrip);
            const QStringList names = GuardFiles();
            return {names.filter(".lock").value(0), names.filter(".socket").value(0)};
        }
    }
    // The lock of that name taken as a strip of pid 4242 would: its descriptor, or -1.
    int HoldLock(const QString& lockName) const {
        const int lock = ::open(QFile::encodeName(QDir(guard).filePath(lockName)).constData(), O_RDWR | O_CREAT, 0600);
        if (lock >= 0 && (::flock(lock, LOCK_EX) != 0 || ::write(lock, "4242", 4) != 4)) {
            ::close(lock);
            return -1;
        }
        return lock;
    }
};

constexpr int kHangGuardMs = 60000;

// Waits for `holds`, bounded by the hang guard; false when it never held.
template <typename Holds>
bool WaitUntil(Holds holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Whether a descriptor of this process other than `except` holds the file with this inode.
bool OthersHold(ino_t inode, int except) {
    QDir fds("/proc/self/fd");
    for (const QString& name : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info {};
        const int fd = name.toInt();
        if (fd != except && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_ino == inode) return true;
    }
    return false;
}

// What is written on standard error while it lives, for a test that runs where gtest captures it
// already (a death test's child).
class SaidOnStandardError {
public:
    explicit SaidOnStandardError(std::string& said) : said_(said), file_(std::tmpfile()), saved_(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~SaidOnStandardError() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) said_ += static_cast<char>(c);
        std::fclose(file_);
    }

private:
    std::string& said_;
    std::FILE* file_;
    int saved_;
};

// A start on a thread of Qt's, as the strip it may become listens with Qt's socket notifier.
class StartOnAThread {
public:
    StartOnAThread(const QString& file, const QString& guard, std::chrono::milliseconds deadline)
        : thread_(QThread::create(
              [this, file, guard, deadline] { result_ = StripInstance(file, {guard}, ":0").Claim(deadline); })) {
        thread_->start();
    }
    ~StartOnAThread() { thread_->wait(); }
    bool Ended() const { return thread_->isFinished(); }
    ClaimResult Result() {
        thread_->wait();
        return result_;
    }

private:
    ClaimResult result_;
    std::unique_ptr<QThread> thread_;
};

// A socket listening at `path`, or -1.
int ListenAt(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return -1;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The same file by any way of writing its path, on the same display whatever its screen part.
TEST_F(StripInstanceTest, ASecondStartOfTheSameFileBringsTheFirstToTheFront) {
    StripInstance first(file, {guard}, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    QSignalSpy front(&first, &StripInstance::FrontWanted);
    for (const QString& path : {file, settings.path() + "/./c_style.ini",
                                settings.path() + "/../" + QDir(settings.path()).dirName() + "/c_style.ini"}) {
        for (const std::string display : {":0", ":0.0"}) {
            const ClaimResult second = ClaimFromAnotherStart(path, display);
            EXPECT_EQ(second.kind, Kind::kCameToFront) << path.toStdString() << " " << display;
            EXPECT_EQ(second.pid, ::getpid());
        }
    }
    EXPECT_GE(front.count(), 1);
}

// A start on another display learns where the strip runs, and the strip stays where it is.
TEST_F(StripInstanceTest, AStartOnAnotherDisplayIsToldWhereTheStripRuns) {
    StripInstance first(file, {guard}, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    QSignalSpy front(&first, &StripInstance::FrontWanted);
    const ClaimResult second = ClaimFromAnotherStart(file, ":1");
    EXPECT_EQ(second.kind, Kind::kOnAnotherDisplay);
    EXPECT_EQ(second.display, ":0");
    EXPECT_EQ(second.pid, ::getpid());
    EXPECT_EQ(front.count(), 0);
}

TEST_F(StripInstanceTest, AnotherFileHasAStripOfItsOwn) {
    StripInstance first(file, {guard}, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    StripInstance other(settings.filePath("other.ini"), {guard}, ":0");
    EXPECT_EQ(other.Claim().kind, Kind::kThisStrip);
}

// A strip that ends clears its guard away; one killed outright leaves its lock and its socket
// behind, and neither keeps the next one out.
TEST_F(StripInstanceTest, TheFileIsFreeOnceItsStripHasEndedOrBeenKilled) {
    {
        StripInstance first(file, {guard}, ":0");
        ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
        EXPECT_EQ(GuardFiles().size(), 2);
    }
    EXPECT_EQ(GuardFiles(), QStringList());

    ASSERT_TRUE(ClaimInAStripThatIsKilled(file));
    ASSERT_EQ(GuardFiles().size(), 2);

    StripInstance next(file, {guard}, ":0");
    ASSERT_EQ(next.Claim().kind, Kind::kThisStrip);
    EXPECT_EQ(ClaimFromAnotherStart(file).kind, Kind::kCameToFront);
}

// Killed strips of other files leave their guards; the next strip to start clears them away, and
// leaves those of strips still running.
TEST_F(StripInstanceTest, AStartClearsAwayTheGuardsOfKilledStripsOfOtherFiles) {
    StripInstance running(settings.filePath("running.ini"), {guard}, ":0");
    ASSERT_EQ(running.Claim().kind, Kind::kThisStrip);
    const QStringList ofTheRunning = GuardFiles();
    ASSERT_EQ(ofTheRunning.size(), 2);
    ASSERT_TRUE(ClaimInAStripThatIsKilled(settings.filePath("a.ini")));
    ASSERT_EQ(GuardFiles().size(), 4);

    StripInstance next(file, {guard}, ":0");
    ASSERT_EQ(next.Claim().kind, Kind::kThisStrip);
    EXPECT_EQ(GuardFiles().size(), 4);
    for (const QString& name : ofTheRunning) EXPECT_TRUE(GuardFiles().contains(name)) << name.toStdString();
    EXPECT_EQ(ClaimFromAnotherStart(settings.filePath("running.ini")).kind, Kind::kCameToFront);
}

// A stopped strip (kill -STOP) takes no call: starts, more than its queue of calls holds, give up at
// their deadline with its pid rather than wait for ever in connect.
TEST_F(StripInstanceTest, StartsBehindAStoppedStripGiveUpAtTheirDeadline) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stopped = fork();
    ASSERT_GE(stopped, 0);
    if (stopped == 0) {
        StripInstance strip(file, {guard}, ":0");
        if (strip.Claim().kind != Kind::kThisStrip) _exit(1);
        (void)::write(ready[1], "x", 1);
        ::raise(SIGSTOP);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    std::vector<std::future<ClaimResult>> starts;
    const QString path = file;
    const QString folder = guard;
    for (int i = 0; i < 24; ++i) {
        starts.push_back(std::async(std::launch::async, [=] { return StripInstance(path, {folder}, ":0").Claim(1s); }));
    }
    for (auto& start : starts) {
        const ClaimResult result = start.get();
        EXPECT_EQ(result.kind, Kind::kNoAnswer);
        EXPECT_EQ(result.pid, stopped);
    }
    ::kill(stopped, SIGKILL);
    ASSERT_EQ(waitpid(stopped, nullptr, 0), stopped);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(StripInstance(file, {guard}, ":0").Claim().kind, Kind::kThisStrip);
}

// A peer that takes the call and never answers holds a start no longer than its deadline.
TEST_F(StripInstanceTest, APeerThatAcceptsAndNeverAnswersHoldsAStartOnlyUntilItsDeadline) {
    const auto [lockName, socketName] = GuardNames();
    const int lock = HoldLock(lockName);
    ASSERT_GE(lock, 0);
    const int peer = ListenAt(QDir(guard).filePath(socketName));
    ASSERT_GE(peer, 0);
    std::atomic<int> accepted = 0;
    std::thread taker([&] {
        std::vector<int> held;
        for (int caller; (caller = ::accept(peer, nullptr, nullptr)) >= 0;) {
            held.push_back(caller);
            ++accepted;
        }
        for (const int caller : held) ::close(caller);
    });

    const ClaimResult result = StripInstance(file, {guard}, ":0").Claim(1s);
    EXPECT_EQ(result.kind, Kind::kNoAnswer);
    EXPECT_EQ(result.pid, 4242);
    // The call is taken, if not before the deadline then now.
    while (accepted.load() == 0) std::this_thread::sleep_for(1ms);
    ::shutdown(peer, SHUT_RDWR);
    taker.join();
    ::close(peer);
    ::close(lock);
}

// A peer of the same user that holds the lock and sends bytes with no line end is read no further
// than the longest answer: the start hangs up at once rather than wait for a line end, and behind
// such a peer it ends at its deadline as behind any that does not answer.
TEST_F(StripInstanceTest, APeerThatSendsMoreThanALineIsReadNoFurtherThanTheLongestAnswer) {
    const auto [lockName, socketName] = GuardNames();
    const int lock = HoldLock(lockName);
    ASSERT_GE(lock, 0);
    const int peer = ListenAt(QDir(guard).filePath(socketName));
    ASSERT_GE(peer, 0);
    // Each call: its request read, then the longest answer's worth of bytes with no line end; then
    // the caller's hang-up, which must come without another byte sent.
    std::atomic<int> hungUp = 0;
    std::atomic<bool> waitedInVain = false;
    std::thread streamer([&] {
        for (int caller; (caller = ::accept(peer, nullptr, nullptr)) >= 0;) {
            char request[512];
            (void)::recv(caller, request, sizeof request, 0);
            const std::string stream(StripInstance::kMostAnswerBytes, 'x');
            (void)::send(caller, stream.data(), stream.size(), MSG_NOSIGNAL);
            pollfd wait{caller, POLLIN, 0};
            char byte = 0;
            if (::poll(&wait, 1, kHangGuardMs) == 1 && ::recv(caller, &byte, 1, 0) == 0) {
                ++hungUp;
            } else {
                waitedInVain = true;
            }
            ::close(caller);
        }
    });

    // A deadline far off: only the hang-up, or the hang guard, ends the first call.
    StartOnAThread start(file, guard, 1h);
    while (hungUp.load() == 0 && !waitedInVain.load()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(waitedInVain.load()) << "the start waited for more than the longest answer";
    // The lock let go, the start takes the file.
    ::close(lock);
    EXPECT_EQ(start.Result().kind, Kind::kThisStrip);

    const int again = HoldLock(lockName);
    ASSERT_GE(again, 0);
    const ClaimResult result = StripInstance(file, {guard}, ":0").Claim(1s);
    EXPECT_EQ(result.kind, Kind::kNoAnswer);
    EXPECT_EQ(result.pid, 4242);
    EXPECT_FALSE(waitedInVain.load());
    ::shutdown(peer, SHUT_RDWR);
    streamer.join();
    ::close(peer);
    ::close(again);
}

// A start that opened the lock file just before the strip that held it ended holds a lock on a file
// without a name once that strip has removed it; by then a third start may have made the file anew
// and taken it. The start's lock on the old file counts for nothing: it keeps out of the file.
TEST_F(StripInstanceTest, ALockOnALockFileRemovedMeanwhileCountsForNothing) {
    const auto [lockName, socketName] = GuardNames();
    const QByteArray lockPath = QFile::encodeName(QDir(guard).filePath(lockName));
    const int ending = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(ending, 0);
    ASSERT_EQ(::flock(ending, LOCK_EX), 0);
    struct stat old {};
    ASSERT_EQ(::fstat(ending, &old), 0);

    StartOnAThread start(file, guard, 1h);
    ASSERT_TRUE(WaitUntil([&] { return OthersHold(old.st_ino, ending); })) << "the start never opened the lock";

    // The strip ends: its lock file goes, a third start makes it anew and takes it, and only then is
    // the old lock let go.
    ASSERT_EQ(::unlink(lockPath.constData()), 0);
    const int third = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(third, 0);
    ASSERT_EQ(::flock(third, LOCK_EX), 0);
    struct stat renewed {};
    ASSERT_EQ(::fstat(third, &renewed), 0);
    ::close(ending);

    // The start either took the old file's lock for the file (wrong), or let it go for the new file.
    const bool ended =
        WaitUntil([&] { return start.Ended() || (OthersHold(renewed.st_ino, third) && !OthersHold(old.st_ino, -1)); });
    ASSERT_TRUE(ended) << "the start neither claimed nor moved to the new lock file";
    if (start.Ended()) {
        EXPECT_NE(start.Result().kind, Kind::kThisStrip) << "two strips of one file";
        ::close(third);
        return;
    }
    // Once the third lets go, the file is the start's.
    ::close(third);
    EXPECT_EQ(start.Result().kind, Kind::kThisStrip);
}

// Guard folders that cannot be had, each laid for a user of its own (nobody) by root: the strip
// runs, unguarded, and says what is wrong with which folder; or, with the user's own runtime
// folder after it, the guard lives there and keeps a second start out.
TEST_F(StripInstanceTest, AGuardFolderThatCannotBeHadIsSaidAndTheRuntimeFolderTakesOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay folders of other users";
    const uid_t user = 65534;
    const uid_t other = 65533;
    struct Case {
        const char* name;
        const char* lay;      // run by sh as root in the user's home, with $1 the other user's uid
        const char* problem;  // nullptr: the guard folder can be had
    };
    const Case cases[] = {
        {"OfAnotherUser", "mkdir -p .cache/orvane && chown 0 .cache/orvane", "belongs to another user"},
        {"AFile", "mkdir .cache && : >.cache/orvane && chown -R 65534 .cache", "is no folder"},
        {"HomeClosedToTheUser", "chmod 500 .", "cannot be made (Permission denied)"},
        {"ClosedToTheUserItself", "mkdir -p .cache/orvane && chmod 500 .cache/orvane && chown -R 65534 .cache",
         nullptr},
        {"LinkedIntoAFolderOfAnotherUser",
         "mkdir -p ../others/orvane && chown -R $1 ../others && ln -s ../others .cache && chown -h 65534 .cache",
         "lies in @/others, a folder of another user"},
        {"LinkedIntoAFolderAnyoneMayWrite",
         "mkdir ../open && chmod 777 ../open && chown 65534 ../open && ln -s ../open .cache && chown -h 65534 .cache",
         "lies in @/open, which other users may write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir place;
        ASSERT_EQ(::chmod(QFile::encodeName(place.path()).constData(), 0755), 0);
        const QString userHome = place.filePath("home");
        const QString runtime = place.filePath("runtime");
        ASSERT_TRUE(QDir().mkpath(userHome) && QDir().mkpath(runtime));
        ASSERT_EQ(::chown(QFile::encodeName(userHome).constData(), user, user), 0);
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), user, user), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        const std::string lay = "cd '" + QFile::encodeName(userHome).toStdString() + "' && sh -ec '" + c.lay + "' _ " +
                                std::to_string(other);
        ASSERT_EQ(std::system(lay.c_str()), 0);
        const QString folder = QDir(userHome).filePath(".cache/orvane");
        std::string problem = c.problem ? c.problem : "";
        if (const std::size_t at = problem.find('@'); at != std::string::npos) {
            problem.replace(at, 1, QFile::encodeName(place.path()).toStdString());
        }
        const std::string line = c.problem ? "orvane: no guard against a second strip: the folder " +
                                                 QFile::encodeName(folder).toStdString() + " " + problem + "\n"
                                           : "";
        const QString settingsFile = file;
        EXPECT_EXIT(
            {
                if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) std::_Exit(3);
                bool held = true;
                for (const QStringList& folders : {QStringList{folder}, QStringList{folder, runtime + "/orvane"}}) {
                    const bool guarded = !c.problem || folders.size() > 1;
                    std::string said;
                    Kind firstKind;
                    Kind secondKind;
                    {
                        const SaidOnStandardError saying(said);
                        StripInstance first(settingsFile, folders, ":0");
                        firstKind = first.Claim().kind;
                        secondKind = StripInstance(settingsFile, folders, ":0").Claim(0ms).kind;
                    }
                    if (firstKind != Kind::kThisStrip || said != (guarded ? "" : line + line) ||
                        secondKind != (guarded ? Kind::kNoAnswer : Kind::kThisStrip)) {
                        std::fprintf(stderr, "with %d folders: said '%s'\n", static_cast<int>(folders.size()),
                                     said.c_str());
                        held = false;
                    }
                }
                std::_Exit(held ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A flood of starts is answered whole, and raises the strip at most four times a second.
TEST_F(StripInstanceTest, AFloodOfStartsRaisesTheStripAtMostAFewTimesASecond) {
    StripInstance first(file, {guard}, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    QSignalSpy front(&first, &StripInstance::FrontWanted);
    const QString path = file;
    const QString folder = guard;
    const auto began = std::chrono::steady_clock::now();
    const int answered = WhileAnswering([=] {
        std::vector<std::future<bool>> starts;
        for (int i = 0; i < 200; ++i) {
            starts.push_back(std::async(std::launch::async, [=] {
                return StripInstance(path, {folder}, ":0").Claim().kind == Kind::kCameToFront;
            }));
        }
        int count = 0;
        for (auto& start : starts) count += start.get() ? 1 : 0;
        return count;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(answered, 200);
    EXPECT_GE(front.count(), 1);
    EXPECT_LE(front.count(), 1 + static_cast<int>(seconds * 4));
}

// The guard folder must be this user's and closed to others: one that is open is closed, one that
// lies past a path too long for a socket address still works, and one of another user is not used.
// What it holds is closed to others too.
TEST_F(StripInstanceTest, TheGuardFolderIsOursClosedToOthersAndOfAnyLength) {
    ASSERT_TRUE(QDir().mkpath(guard));
    ASSERT_TRUE(QFile::setPermissions(guard, QFileDevice::Permissions(0x7777)));
    {
        // Whatever the umask, the socket is this user's alone from the moment it is made.
        const mode_t umask = ::umask(0);
        StripInstance first(file, {guard}, ":0");
        const ClaimResult claim = first.Claim();
        ::umask(umask);
        ASSERT_EQ(claim.kind, Kind::kThisStrip);
        EXPECT_EQ(QFileInfo(guard).permissions() & 0x0077, 0);
        for (const QString& name : GuardFiles()) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(QDir(guard).filePath(name)).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u) << name.toStdString();
        }
        EXPECT_EQ(ClaimFromAnotherStart(file).kind, Kind::kCameToFront);
    }

    const QString deep = home.filePath(QString(120, 'd') + "/" + QString(120, 'e') + "/orvane");
    ASSERT_GT(QFile::encodeName(deep).size(), 200);
    guard = deep;
    {
        StripInstance first(file, {guard}, ":0");
        ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
        EXPECT_EQ(ClaimFromAnotherStart(file).kind, Kind::kCameToFront);
    }

    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay a folder of another user";
    guard = home.filePath("nobodys");
    ASSERT_TRUE(QDir().mkpath(guard));
    ASSERT_EQ(::chown(QFile::encodeName(guard).constData(), 65534, 65534), 0);
    StripInstance unguarded(file, {guard}, ":0");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(unguarded.Claim().kind, Kind::kThisStrip);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "orvane: no guard against a second strip: the folder " +
                                                            QFile::encodeName(guard).toStdString() +
                                                            " belongs to another user\n");
    EXPECT_EQ(GuardFiles(), QStringList());
}

// The environment does not move the guard: only the user's entry in the password database does.
// XDG_RUNTIME_DIR comes second, and only when it is a folder of the user's alone.
TEST(StripGuardFoldersTest, AreTheCacheFolderOfTheUsersHomeThenTheirOwnRuntimeFolder) {
    const QString expected = StripGuardFolders().value(0);
    EXPECT_TRUE(expected.endsWith("/.cache/orvane")) << expected.toStdString();
    qputenv("HOME", "/elsewhere");
    qputenv("XDG_CACHE_HOME", "/tmp");
    QTemporaryDir runtime;
    const QByteArray own = QFile::encodeName(runtime.path());
    struct Case {
        QByteArray runtime;
        mode_t mode;  // given to the temporary folder first
        QStringList folders;
    };
    for (const Case& c : {Case{"/tmp", 0700, {expected}}, Case{own, 0700, {expected, runtime.filePath("orvane")}},
                          Case{own, 0755, {expected}}, Case{own, 0500, {expected}}, Case{"relative", 0700, {expected}},
                          Case{own + "/none", 0700, {expected}}}) {
        SCOPED_TRACE(c.runtime.toStdString() + " " + std::to_string(c.mode));
        ASSERT_EQ(::chmod(own.constData(), c.mode), 0);
        qputenv("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(StripGuardFolders(), c.folders);
    }
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(StripGuardFolders(), QStringList{expected});
}

TEST(ReportRunningStripTest, OneLineAndTheExitStatus) {
    struct Case {
        ClaimResult result;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{Kind::kCameToFront, 42, {}},
         0,
         "orvane: the strip of /s/c_style.ini (pid 42) runs already and has come to the front\n",
         ""},
        {{Kind::kOnAnotherDisplay, 42, ":0"},
         1,
         "",
         "orvane: the strip of /s/c_style.ini (pid 42) runs already, on display :0\n"},
        {{Kind::kNoAnswer, 42, {}},
         1,
         "",
         "orvane: the strip of /s/c_style.ini (pid 42) runs already but does not answer (is it stopped?)\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = ReportRunningStrip(c.result, "/s/c_style.ini");
        std::fflush(stdout);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err);
        EXPECT_EQ(status, c.status);
    }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
