#include "settings/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace orvane::testing {
namespace {

const std::string kOldLine = "37,200,91,3,4725,3015,0,200,1,0,0\r\n";
const std::string kNewLine = "0,128,0,4,4725,3015,0,0,0,0,0\r\n";

enum class Step { Open, Write, Sync, Close, Rename, AfterRename };

struct FaultCase {
    const char* name;
    Step step;
    int error;  // errno of the failed call; 0: the process is killed there instead
    const std::string* left;  // what the file holds afterwards
};

// The system's calls, but one step fails with an error or kills the process, as a power cut would.
// The first write goes through in part, so that a fault at the write meets a half-written file.
class FaultyCalls : public FileCalls {
public:
    explicit FaultyCalls(const FaultCase& fault) : fault_(fault) {}

    int Open(const char* path, int flags, mode_t mode) override {
        return Hit(Step::Open) ? -1 : FileCalls::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (fault_.step == Step::Write && writes_++ == 0) return FileCalls::Write(fd, data, std::min<size_t>(size, 10));
        return Hit(Step::Write) ? -1 : FileCalls::Write(fd, data, size);
    }
    int Sync(int fd) override { return Hit(Step::Sync) ? -1 : FileCalls::Sync(fd); }
    int Close(int fd) override {
        // A close that fails has still released the descriptor.
        if (Hit(Step::Close)) {
            FileCalls::Close(fd);
            return -1;
        }
        return FileCalls::Close(fd);
    }
    int Rename(const char* from, const char* to) override {
        if (Hit(Step::Rename)) return -1;
        const int result = FileCalls::Rename(from, to);
        Hit(Step::AfterRename);
        return result;
    }

private:
    bool Hit(Step step) {
        if (step != fault_.step) return false;
        if (fault_.error == 0) std::_Exit(0);
        errno = fault_.error;
        return true;
    }

    FaultCase fault_;
    int writes_ = 0;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ReplaceFault : public ::testing::TestWithParam<FaultCase> {
protected:
    TempFolder folder_;
    QString path_ = folder_.Path("c_style.ini");
    std::string file_ = QFile::encodeName(path_).toStdString();

    QStringList FilesInFolder() const { return QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden); }
};

// After a fault at any step the file holds the old line or the new one whole, and once start-up has
// cleared what a kill left, nothing but the file is beside it.
TEST_P(ReplaceFault, LeavesTheOldLineOrTheNewOneWhole) {
    const FaultCase& c = GetParam();
    WriteFile(path_, kOldLine);
    if (c.error != 0) {
        FaultyCalls calls(c);
        EXPECT_FALSE(ReplaceFile(file_, kNewLine, calls));
        EXPECT_EQ(FilesInFolder(), QStringList{"c_style.ini"});  // no temporary file left
    } else {
        const std::string file = file_;
        EXPECT_EXIT(
            {
                FaultyCalls calls(c);
                ReplaceFile(file, kNewLine, calls);
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
        RemoveReplaceLeftovers(file_);
        EXPECT_EQ(FilesInFolder(), QStringList{"c_style.ini"});
    }
    EXPECT_EQ(ReadFile(path_), *c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReplaceFault,
    ::testing::Values(FaultCase{"NoTemporaryFileOnAFullDisk", Step::Open, ENOSPC, &kOldLine},
                      FaultCase{"WriteCutShortByAFullDisk", Step::Write, ENOSPC, &kOldLine},
                      FaultCase{"WriteOverTheQuota", Step::Write, EDQUOT, &kOldLine},
                      FaultCase{"SyncFailsWithAnIoError", Step::Sync, EIO, &kOldLine},
                      FaultCase{"SyncFindsTheDiskFull", Step::Sync, ENOSPC, &kOldLine},
                      FaultCase{"CloseFails", Step::Close, EIO, &kOldLine},
                      FaultCase{"RenameRefused", Step::Rename, EACCES, &kOldLine},
                      FaultCase{"KilledAtTheWrite", Step::Write, 0, &kOldLine},
                      FaultCase{"KilledAtTheSync", Step::Sync, 0, &kOldLine},
                      FaultCase{"KilledBeforeTheRename", Step::Rename, 0, &kOldLine},
                      FaultCase{"KilledAfterTheRename", Step::AfterRename, 0, &kNewLine}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFile, KeepsThePermissionBitsOfTheOldFile) {
    TempFolder folder;
    const QString path = folder.Path("c_style.ini");
    WriteFile(path, kOldLine);
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(file.toStdString(), kNewLine));
    struct stat info {};
    ASSERT_EQ(::stat(file.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path), kNewLine);
}

// Only a plain file of ours named exactly as a temporary file of this replace goes.
TEST(RemoveReplaceLeftovers, RemovesOnlyOurTemporaryFilesOfThisFile) {
    TempFolder folder;
    WriteFile(folder.Path("c_style.ini"), kOldLine);
    for (const char* name : {"c_style.ini.Ab3xY9", "c_style.ini.000000"}) WriteFile(folder.Path(name), "0,0");
    const QStringList kept = {"c_style.ini",         "c_style.ini.Ab3xY",  "c_style.ini.Ab3xY9Z", "c_style.ini.Ab-xY9",
                              "c_style.ini.Ab3xY9~", "other.ini.Ab3xY9",   "c_style.iniXAb3xY9"};
    for (const QString& name : kept) {
        if (name != "c_style.ini") WriteFile(folder.Path(name), "0,0");
    }
    ASSERT_TRUE(QDir(folder.Path()).mkdir("c_style.ini.Folder"));
    ASSERT_TRUE(QFile::link(folder.Path("c_style.ini"), folder.Path("c_style.ini.Link12")));
    QStringList expected = kept;
    expected << "c_style.ini.Folder"
             << "c_style.ini.Link12";
    if (::geteuid() == 0) {
        WriteFile(folder.Path("c_style.ini.Nobody"), "0,0");
        ASSERT_EQ(::chown(QFile::encodeName(folder.Path("c_style.ini.Nobody")).constData(), 65534, 65534), 0);
        expected << "c_style.ini.Nobody";
    }

    RemoveReplaceLeftovers(QFile::encodeName(folder.Path("c_style.ini")).toStdString());
    QStringList left = QDir(folder.Path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace orvane::testing
