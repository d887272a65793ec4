// One strip per settings file, two claims in one process standing in for two starts.
#include "app/strip_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

class StripInstanceTest : public ::testing::Test {
protected:
    StripInstanceTest() {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    QTemporaryDir runtime;
    QTemporaryDir settings;
};

TEST_F(StripInstanceTest, ASecondClaimOfTheSameFileFailsAndCallsTheFirstToTheFront) {
    StripInstance first(settings.filePath("c_style.ini"));
    ASSERT_TRUE(first.Claim());
    QSignalSpy front(&first, &StripInstance::FrontWanted);

    // The same file by another way of writing its path.
    StripInstance second(settings.path() + "/./c_style.ini");
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(front.wait(2000));
    EXPECT_EQ(front.count(), 1);
}

TEST_F(StripInstanceTest, AnotherFileHasAStripOfItsOwn) {
    StripInstance first(settings.filePath("c_style.ini"));
    ASSERT_TRUE(first.Claim());
    StripInstance other(settings.filePath("other.ini"));
    EXPECT_TRUE(other.Claim());
}

TEST_F(StripInstanceTest, TheFileIsFreeOnceItsStripHasEnded) {
    {
        StripInstance first(settings.filePath("c_style.ini"));
        ASSERT_TRUE(first.Claim());
    }
    StripInstance next(settings.filePath("c_style.ini"));
    EXPECT_TRUE(next.Claim());
}

// A strip killed outright leaves its lock and its socket behind; neither keeps the next one out.
TEST_F(StripInstanceTest, AKilledStripLeavesNothingThatKeepsTheNextOut) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StripInstance killed(settings.filePath("c_style.ini"));
        _exit(killed.Claim() ? 0 : 1);  // no clean-up, as after a kill
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(QDir(runtime.path()).entryList(QDir::System | QDir::Files | QDir::Hidden).isEmpty());

    StripInstance next(settings.filePath("c_style.ini"));
    ASSERT_TRUE(next.Claim());
    QSignalSpy front(&next, &StripInstance::FrontWanted);
    StripInstance later(settings.filePath("c_style.ini"));
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(front.wait(2000));
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
