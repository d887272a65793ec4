// The signals that end the strip, answered on the event loop, and the save that exit() runs.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "app/ending_signals.h"
#include "app/save_at_exit.h"

namespace orvane {
namespace {

// The event loop that answers the signals.
class EndingSignalsTest : public ::testing::Test {
    int argc_ = 1;
    char name_[16] = "endings";
    char* argv_[1] = {name_};
    QCoreApplication app_{argc_, argv_};
};

bool AnsweredWithin(const int& calls, int wanted) {
    return QTest::qWaitFor([&] { return calls >= wanted; }, 10000);
}

// Each of the three, also sent while a thread runs that was started inside an EndingSignalsBlocked:
// it blocks them too, so none takes the signal's default action, and the answer comes on the event
// loop, not inside the signal.
TEST_F(EndingSignalsTest, EachIsAnsweredOnTheEventLoopAndEndsNothingByItself) {
    std::atomic<bool> stop = false;
    std::thread busy;
    {
        const EndingSignalsBlocked inNewThreads;
        busy = std::thread([&stop] {
            while (!stop) std::this_thread::yield();
        });
    }
    EndingSignals endings;
    int calls = 0;
    endings.Answer([&calls] { ++calls; });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        const int before = calls;
        ASSERT_EQ(kill(getpid(), signal), 0);
        EXPECT_EQ(calls, before);
        EXPECT_TRUE(AnsweredWithin(calls, before + 1));
    }
    stop = true;
    busy.join();
}

// Signals that come while the answer runs neither cut it nor run it inside itself; they are
// answered after it.
TEST_F(EndingSignalsTest, SignalsDuringTheAnswerWaitForItsEnd) {
    int calls = 0;
    bool finished = false;
    EndingSignals endings;
    endings.Answer([&] {
        if (++calls > 1) return;
        kill(getpid(), SIGTERM);
        kill(getpid(), SIGINT);
        EXPECT_EQ(calls, 1);
        finished = true;
    });
    ASSERT_EQ(kill(getpid(), SIGHUP), 0);
    EXPECT_TRUE(AnsweredWithin(calls, 2));
    EXPECT_TRUE(finished);
}

// Before an EndingSignals exists the thread that made the block takes a signal as before: a start
// that ends before it is the strip still ends at once.
TEST(EndingSignalsBlocked, LeavesTheThreadThatMadeItAsItWas) {
    const pid_t child = fork();
    if (child == 0) {
        sigset_t none;  // an EndingSignals of an earlier test in this process blocked them for good
        sigemptyset(&none);
        pthread_sigmask(SIG_SETMASK, &none, nullptr);
        { const EndingSignalsBlocked inNewThreads; }
        kill(getpid(), SIGTERM);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

enum class Ending { kExitWhileItLives, kExitInsideTheSave, kReturnFirst };

// In a child process: exit() with a SaveAtExit alive writes the marker; once it has gone, nothing.
int ChildWrites(const QString& marker, Ending ending) {
    const pid_t child = fork();
    if (child == 0) {
        {
            const SaveAtExit save([&marker, ending] {
                QFile file(marker);
                if (file.open(QIODevice::Append)) file.write("saved\n");
                file.close();
                // What the save calls may end the process itself (Qt's X connection does).
                if (ending == Ending::kExitInsideTheSave) std::exit(2);
            });
            const bool destroyedFirst = ending == Ending::kReturnFirst;
            if (!destroyedFirst) std::exit(1);
        }
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveAtExit, ExitSavesOnceWhileItLivesAndNotAfter) {
    QTemporaryDir folder;
    const QString saved = folder.filePath("saved");
    EXPECT_EQ(ChildWrites(saved, Ending::kExitWhileItLives), 1);
    EXPECT_EQ(ReadAll(saved), "saved\n");

    const QString savedOnce = folder.filePath("saved-once");
    EXPECT_EQ(ChildWrites(savedOnce, Ending::kExitInsideTheSave), 2);
    EXPECT_EQ(ReadAll(savedOnce), "saved\n");

    const QString notSaved = folder.filePath("not-saved");
    EXPECT_EQ(ChildWrites(notSaved, Ending::kReturnFirst), 0);
    EXPECT_FALSE(QFile::exists(notSaved));
}

}  // namespace
}  // namespace orvane
