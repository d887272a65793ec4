// One strip per settings file. The strip that has the file answers in this process's event loop;
// each later start claims on a thread of its own, as another process would.
#include "app/strip_instance.h"

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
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
        return WhileAnswering([=] { return StripInstance(path, folder, display).Claim(deadline); });
    }
    // Whether a child process took the file; it ends without its clean-up, as when killed.
    bool ClaimInAStripThatIsKilled(const QString& path) const {
        const pid_t child = fork();
        if (child == 0) {
            StripInstance strip(path, guard, ":0");
            _exit(strip.Claim().kind == Kind::kThisStrip ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    QStringList GuardFiles() const {
        return QDir(guard).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// The same file by any way of writing its path, on the same display whatever its screen part.
TEST_F(StripInstanceTest, ASecondStartOfTheSameFileBringsTheFirstToTheFront) {
    StripInstance first(file, guard, ":0");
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
    StripInstance first(file, guard, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    QSignalSpy front(&first, &StripInstance::FrontWanted);
    const ClaimResult second = ClaimFromAnotherStart(file, ":1");
    EXPECT_EQ(second.kind, Kind::kOnAnotherDisplay);
    EXPECT_EQ(second.display, ":0");
    EXPECT_EQ(second.pid, ::getpid());
    EXPECT_EQ(front.count(), 0);
}

TEST_F(StripInstanceTest, AnotherFileHasAStripOfItsOwn) {
    StripInstance first(file, guard, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    StripInstance other(settings.filePath("other.ini"), guard, ":0");
    EXPECT_EQ(other.Claim().kind, Kind::kThisStrip);
}

// A strip that ends clears its guard away; one killed outright leaves its lock and its socket
// behind, and neither keeps the next one out.
TEST_F(StripInstanceTest, TheFileIsFreeOnceItsStripHasEndedOrBeenKilled) {
    {
        StripInstance first(file, guard, ":0");
        ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
        EXPECT_EQ(GuardFiles().size(), 2);
    }
    EXPECT_EQ(GuardFiles(), QStringList());

    ASSERT_TRUE(ClaimInAStripThatIsKilled(file));
    ASSERT_EQ(GuardFiles().size(), 2);

    StripInstance next(file, guard, ":0");
    ASSERT_EQ(next.Claim().kind, Kind::kThisStrip);
    EXPECT_EQ(ClaimFromAnotherStart(file).kind, Kind::kCameToFront);
}

// Killed strips of other files leave their guards; the next strip to start clears them away, and
// leaves those of strips still running.
TEST_F(StripInstanceTest, AStartClearsAwayTheGuardsOfKilledStripsOfOtherFiles) {
    StripInstance running(settings.filePath("running.ini"), guard, ":0");
    ASSERT_EQ(running.Claim().kind, Kind::kThisStrip);
    const QStringList ofTheRunning = GuardFiles();
    ASSERT_EQ(ofTheRunning.size(), 2);
    ASSERT_TRUE(ClaimInAStripThatIsKilled(settings.filePath("a.ini")));
    ASSERT_EQ(GuardFiles().size(), 4);

    StripInstance next(file, guard, ":0");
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
        StripInstance strip(file, guard, ":0");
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
        starts.push_back(std::async(std::launch::async, [=] { return StripInstance(path, folder, ":0").Claim(1s); }));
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
    EXPECT_EQ(StripInstance(file, guard, ":0").Claim().kind, Kind::kThisStrip);
}

// A peer that takes the call and never answers holds a start no longer than its deadline.
TEST_F(StripInstanceTest, APeerThatAcceptsAndNeverAnswersHoldsAStartOnlyUntilItsDeadline) {
    QStringList names;
    {
        StripInstance names_of(file, guard, ":0");
        ASSERT_EQ(names_of.Claim().kind, Kind::kThisStrip);
        names = GuardFiles();
    }
    ASSERT_EQ(names.size(), 2);
    const QString lockName = names.filter(".lock").value(0);
    const QString socketName = names.filter(".socket").value(0);
    const int lock = ::open(QFile::encodeName(QDir(guard).filePath(lockName)).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    ASSERT_EQ(::write(lock, "4242", 4), 4);
    const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(QDir(guard).filePath(socketName));
    ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
    ASSERT_EQ(::bind(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(peer, 4), 0);
    std::atomic<int> accepted = 0;
    std::thread taker([&] {
        std::vector<int> held;
        for (int caller; (caller = ::accept(peer, nullptr, nullptr)) >= 0;) {
            held.push_back(caller);
            ++accepted;
        }
        for (const int caller : held) ::close(caller);
    });

    const ClaimResult result = StripInstance(file, guard, ":0").Claim(1s);
    EXPECT_EQ(result.kind, Kind::kNoAnswer);
    EXPECT_EQ(result.pid, 4242);
    // The call is taken, if not before the deadline then now.
    while (accepted.load() == 0) std::this_thread::sleep_for(1ms);
    ::shutdown(peer, SHUT_RDWR);
    taker.join();
    ::close(peer);
    ::close(lock);
}

// A flood of starts is answered whole, and raises the strip at most four times a second.
TEST_F(StripInstanceTest, AFloodOfStartsRaisesTheStripAtMostAFewTimesASecond) {
    StripInstance first(file, guard, ":0");
    ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
    QSignalSpy front(&first, &StripInstance::FrontWanted);
    const QString path = file;
    const QString folder = guard;
    const auto began = std::chrono::steady_clock::now();
    const int answered = WhileAnswering([=] {
        std::vector<std::future<bool>> starts;
        for (int i = 0; i < 200; ++i) {
            starts.push_back(std::async(std::launch::async, [=] {
                return StripInstance(path, folder, ":0").Claim().kind == Kind::kCameToFront;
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
        StripInstance first(file, guard, ":0");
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
        StripInstance first(file, guard, ":0");
        ASSERT_EQ(first.Claim().kind, Kind::kThisStrip);
        EXPECT_EQ(ClaimFromAnotherStart(file).kind, Kind::kCameToFront);
    }

    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay a folder of another user";
    guard = home.filePath("nobodys");
    ASSERT_TRUE(QDir().mkpath(guard));
    ASSERT_EQ(::chown(QFile::encodeName(guard).constData(), 65534, 65534), 0);
    StripInstance unguarded(file, guard, ":0");
    EXPECT_EQ(unguarded.Claim().kind, Kind::kThisStrip);
    EXPECT_EQ(GuardFiles(), QStringList());
}

// The environment does not move the guard: only the user's entry in the password database does.
TEST(StripGuardFolderTest, IsTheCacheFolderOfTheUsersHomeWhateverTheEnvironment) {
    const QString expected = StripGuardFolder();
    EXPECT_TRUE(expected.endsWith("/.cache/orvane")) << expected.toStdString();
    qputenv("HOME", "/elsewhere");
    qputenv("XDG_RUNTIME_DIR", "/tmp");
    qputenv("XDG_CACHE_HOME", "/tmp");
    EXPECT_EQ(StripGuardFolder(), expected);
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
