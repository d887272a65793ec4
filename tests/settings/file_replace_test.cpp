#include "settings/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace orvane::testing {
namespace {

const std::string kOldLine = "37,200,91,3,4725,3015,0,200,1,0,0\r\n";
const std::string kNewLine = "0,128,0,4,4725,3015,0,0,0,0,0\r\n";

enum class Step { Open, Write, Sync, Close, Rename, AfterRename, SyncFolder };

struct FaultCase {
    const char* name;
    Step step;
    int error;                // errno of the failed call; 0: the process is killed there instead
    const std::string* left;  // what the file holds afterwards
};

// The system's calls, but one step fails with an error or kills the process, as a power cut would.
// The first write goes through in part, so that a fault at the write meets a half-written file.
class FaultyCalls : public FileCalls {
public:
    explicit FaultyCalls(const FaultCase& fault) : fault_(fault) {}

    // The open of the temporary file; the folders and links on the way open as usual.
    int Open(int folder, const char* name, int flags, mode_t mode) override {
        return (flags & O_CREAT) != 0 && Hit(Step::Open) ? -1 : FileCalls::Open(folder, name, flags, mode);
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
    int Rename(int folder, const char* from, const char* to) override {
        if (Hit(Step::Rename)) return -1;
        const int result = FileCalls::Rename(folder, from, to);
        Hit(Step::AfterRename);
        return result;
    }
    int SyncFolder(int folder) override { return Hit(Step::SyncFolder) ? -1 : FileCalls::SyncFolder(folder); }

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

INSTANTIATE_TEST_SUITE_P(Faults, ReplaceFault,
                         ::testing::Values(FaultCase{"NoTemporaryFileOnAFullDisk", Step::Open, ENOSPC, &kOldLine},
                                           FaultCase{"WriteCutShortByAFullDisk", Step::Write, ENOSPC, &kOldLine},
                                           FaultCase{"WriteOverTheQuota", Step::Write, EDQUOT, &kOldLine},
                                           FaultCase{"SyncFailsWithAnIoError", Step::Sync, EIO, &kOldLine},
                                           FaultCase{"SyncFindsTheDiskFull", Step::Sync, ENOSPC, &kOldLine},
                                           FaultCase{"CloseFails", Step::Close, EIO, &kOldLine},
                                           FaultCase{"RenameRefused", Step::Rename, EACCES, &kOldLine},
                                           // The new name may not survive a power cut: not a save to count on.
                                           FaultCase{"FolderSyncFails", Step::SyncFolder, EIO, &kNewLine},
                                           FaultCase{"KilledAtTheWrite", Step::Write, 0, &kOldLine},
                                           FaultCase{"KilledAtTheSync", Step::Sync, 0, &kOldLine},
                                           FaultCase{"KilledBeforeTheRename", Step::Rename, 0, &kOldLine},
                                           FaultCase{"KilledAfterTheRename", Step::AfterRename, 0, &kNewLine}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileState {
    uid_t owner;
    gid_t group;
    mode_t bits;
};

FileState StateOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {0, 0, 0};
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

// The new file has the old one's bits, without set-ID and sticky bits, and (where the process may
// give them, as root may) its owner and group: root's save of a user's file leaves it the user's.
TEST(ReplaceFile, KeepsTheOwnerAndThePermissionBitsOfTheOldFile) {
    struct Case {
        mode_t old;
        mode_t kept;
        uid_t owner;  // made the old file's owner and group when root
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : {Case{0640, 0640, ::geteuid()}, Case{0600, 0600, 65534}, Case{0644, 0644, 65534},
                          Case{06755, 0755, 65534}, Case{01666, 0666, 65534}, Case{02640, 0640, ::geteuid()}}) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.old << " of " << std::dec << c.owner);
        TempFolder folder;
        const QString path = folder.Path("c_style.ini");
        WriteFile(path, kOldLine);
        const QByteArray file = QFile::encodeName(path);
        const uid_t owner = root ? c.owner : ::geteuid();
        const gid_t group = root ? static_cast<gid_t>(c.owner) : ::getegid();
        ASSERT_EQ(::chown(file.constData(), owner, group), 0);
        ASSERT_EQ(::chmod(file.constData(), c.old), 0);

        ASSERT_TRUE(ReplaceFile(file.toStdString(), kNewLine));
        const FileState now = StateOf(path);
        EXPECT_EQ(now.bits, c.kept);
        EXPECT_EQ(now.owner, owner);
        EXPECT_EQ(now.group, group);
        EXPECT_EQ(ReadFile(path), kNewLine);
    }
}

// The path of the folder a descriptor holds.
std::string FolderPath(int folder) {
    char path[4096] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "<unknown>";
}

// Every step in order, the folder synced last, after the rename that gave the new file its name.
TEST(ReplaceFile, SyncsTheFolderAfterTheRename) {
    struct Recording : FileCalls {
        std::string steps;
        int Open(int folder, const char* name, int flags, mode_t mode) override {
            if ((flags & O_CREAT) != 0) steps += "open ";
            return FileCalls::Open(folder, name, flags, mode);
        }
        ssize_t Write(int fd, const void* data, size_t size) override {
            steps += "write ";
            return FileCalls::Write(fd, data, size);
        }
        int Sync(int fd) override {
            steps += "sync ";
            return FileCalls::Sync(fd);
        }
        int Close(int fd) override {
            steps += "close ";
            return FileCalls::Close(fd);
        }
        int Rename(int folder, const char* from, const char* to) override {
            steps += "rename ";
            return FileCalls::Rename(folder, from, to);
        }
        int SyncFolder(int folder) override {
            steps += "sync-folder " + FolderPath(folder);
            return FileCalls::SyncFolder(folder);
        }
    };
    TempFolder folder;
    Recording calls;
    ASSERT_TRUE(ReplaceFile(QFile::encodeName(folder.Path("c_style.ini")).toStdString(), kNewLine, calls));
    EXPECT_EQ(calls.steps,
              "open write sync close rename sync-folder " + QFile::encodeName(folder.Path()).toStdString());
}

// Root saves in a shared sticky folder where another user's c_style.ini links to a file in that
// user's own folder d, and that user swaps d with a link to a folder only root may enter
// (renameat2 with RENAME_EXCHANGE): once, at any one call of the save, or at every call. Whenever
// it comes, the save goes to the other user's file or nowhere; the root-only folder keeps its file
// with its owner, bits and line, and takes no new file.
TEST(ReplaceFile, AFolderSwappedForALinkAtAnyStepSendsTheSaveNowhereElse) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay files of another user";
    class SwappingCalls : public FileCalls {
    public:
        SwappingCalls(std::string folder, std::string link, int at)
            : folder_(std::move(folder)), link_(std::move(link)), at_(at) {}
        int Open(int folder, const char* name, int flags, mode_t mode) override {
            Step();
            return FileCalls::Open(folder, name, flags, mode);
        }
        ssize_t Write(int fd, const void* data, size_t size) override {
            Step();
            return FileCalls::Write(fd, data, size);
        }
        int Sync(int fd) override {
            Step();
            return FileCalls::Sync(fd);
        }
        int Close(int fd) override {
            Step();
            return FileCalls::Close(fd);
        }
        int Rename(int folder, const char* from, const char* to) override {
            Step();
            return FileCalls::Rename(folder, from, to);
        }
        int SyncFolder(int folder) override {
            Step();
            return FileCalls::SyncFolder(folder);
        }
        int calls = 0;

    private:
        // Before the call, as the other user's loop would between two of them.
        void Step() {
            ++calls;
            if (at_ == 0 || calls == at_) {
                EXPECT_EQ(::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE), 0);
            }
        }
        std::string folder_;
        std::string link_;
        int at_;  // 0: at every call
    };
    const std::string kRootsLine = "root's own file\n";
    const uid_t other = 65534;
    // Lays the folders anew, runs a save that swaps at call `at` (0: every call, -1: none), and gives
    // whether it saved and how many calls it made.
    const auto saveWhileSwapping = [&](const char* linkText, int at) {
        TempFolder folder;
        const QString shared = folder.MakeFolder("shared", 01777);
        const QString rootOnly = folder.MakeFolder("root-only", 0700);
        WriteFile(rootOnly + "/c_style.ini", kRootsLine);
        const QString own = folder.MakeFolder("shared/d", 0755);
        WriteFile(own + "/c_style.ini", kOldLine);
        const QByteArray ownFile = QFile::encodeName(own + "/c_style.ini");
        EXPECT_EQ(::chown(QFile::encodeName(own).constData(), other, other), 0);
        EXPECT_EQ(::chown(ownFile.constData(), other, other), 0);
        EXPECT_EQ(::chmod(ownFile.constData(), 0666), 0);
        const std::string link = QFile::encodeName(shared + "/x").toStdString();
        const std::string saved = QFile::encodeName(shared + "/c_style.ini").toStdString();
        EXPECT_EQ(::symlink(QFile::encodeName(rootOnly).constData(), link.c_str()), 0);
        EXPECT_EQ(::symlink(linkText[0] == '/' ? ownFile.constData() : linkText, saved.c_str()), 0);
        EXPECT_EQ(::lchown(link.c_str(), other, other), 0);
        EXPECT_EQ(::lchown(saved.c_str(), other, other), 0);

        SwappingCalls calls(QFile::encodeName(own).toStdString(), link, at);
        const bool replaced = ReplaceFile(saved, kNewLine, calls);

        EXPECT_EQ(QDir(rootOnly).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"c_style.ini"});
        EXPECT_EQ(ReadFile(rootOnly + "/c_style.ini"), kRootsLine);
        const FileState roots = StateOf(rootOnly + "/c_style.ini");
        EXPECT_EQ(roots.owner, 0u);
        EXPECT_EQ(roots.bits, 0644u);
        // The other user's folder goes by either name now.
        for (const char* name : {"shared/d", "shared/x"}) {
            const QString place = folder.Path(name);
            if (QFileInfo(place).isSymLink()) continue;
            EXPECT_EQ(ReadFile(place + "/c_style.ini"), replaced ? kNewLine : kOldLine) << name;
            const FileState others = StateOf(place + "/c_style.ini");
            EXPECT_EQ(others.owner, other);
            EXPECT_EQ(others.bits, 0666u);
            EXPECT_EQ(QDir(place).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"c_style.ini"});
        }
        return std::pair{replaced, calls.calls};
    };
    for (const char* linkText : {"d/c_style.ini", "/absolute"}) {
        SCOPED_TRACE(linkText);
        const auto [saved, calls] = saveWhileSwapping(linkText, -1);
        ASSERT_TRUE(saved);
        int savedWhileSwapping = 0;
        for (int at = 0; at <= calls; ++at) {
            SCOPED_TRACE(::testing::Message() << "swapped at call " << at);
            savedWhileSwapping += saveWhileSwapping(linkText, at).first ? 1 : 0;
        }
        // A swap before the save reaches d turns it away; one after it leaves the save in d.
        EXPECT_GT(savedWhileSwapping, 0);
        EXPECT_LT(savedWhileSwapping, calls + 1);
    }
}

struct LinkCase {
    const char* name;
    // The links laid out beside repo/c_style.ini before the save, by name and text (nullptr: the
    // absolute path of repo/c_style.ini); c_style.ini is the path saved to.
    std::vector<std::pair<const char*, const char*>> links;
    const char* written;        // the file that takes the new line; nullptr: the save fails
    bool othersLink = false;    // c_style.ini belongs to nobody (needs root)
    bool othersTarget = false;  // so does the file it leads to
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ReplaceThroughLinks : public ::testing::TestWithParam<LinkCase> {};

// A linked c_style.ini (a dotfile manager keeps it so) stays a link, and the file it leads to takes
// the new line, its temporary file beside it. A link of another user that leads to a file not of
// theirs is not followed: nobody else can point the save at a file of ours.
TEST_P(ReplaceThroughLinks, TheLinkStaysAndItsFileTakesTheLine) {
    const LinkCase& c = GetParam();
    if ((c.othersLink || c.othersTarget) && ::geteuid() != 0) GTEST_SKIP() << "needs root to make files of nobody";
    TempFolder folder;
    folder.MakeFolder("repo", 0755);
    WriteFile(folder.Path("repo/c_style.ini"), kOldLine);
    std::map<std::string, std::string> linkTexts;
    for (const auto& [link, given] : c.links) {
        const std::string text = given ? given : QFile::encodeName(folder.Path("repo/c_style.ini")).toStdString();
        ASSERT_EQ(::symlink(text.c_str(), QFile::encodeName(folder.Path(link)).constData()), 0) << link;
        linkTexts[link] = text;
    }
    const QByteArray saved = QFile::encodeName(folder.Path("c_style.ini"));
    if (c.othersLink) {
        ASSERT_EQ(::lchown(saved.constData(), 65534, 65534), 0);
    }
    const QByteArray target = QFile::encodeName(folder.Path("repo/c_style.ini"));
    if (c.othersTarget) {
        ASSERT_EQ(::chown(target.constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(ReplaceFile(saved.toStdString(), kNewLine), c.written != nullptr);
    for (const auto& [link, text] : linkTexts) {
        char now[256] = {};
        EXPECT_GT(
            ::readlink(QFile::encodeName(folder.Path(QString::fromStdString(link))).constData(), now, sizeof now - 1),
            0)
            << link << " is no link any more";
        EXPECT_EQ(std::string(now), text) << link;
    }
    const QString written = c.written ? folder.Path(c.written) : QString();
    EXPECT_EQ(ReadFile(folder.Path("repo/c_style.ini")), written.endsWith("repo/c_style.ini") ? kNewLine : kOldLine);
    if (c.written) {
        EXPECT_EQ(ReadFile(written), kNewLine);
    }
    for (const QString& place : {folder.Path(), folder.Path("repo")}) {
        EXPECT_EQ(QDir(place).entryList({".c_style.ini.orvane-*"}, QDir::Files | QDir::Hidden), QStringList())
            << place.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReplaceThroughLinks,
    ::testing::Values(
        LinkCase{"Relative", {{"c_style.ini", "repo/c_style.ini"}}, "repo/c_style.ini"},
        LinkCase{"Absolute", {{"c_style.ini", nullptr}}, "repo/c_style.ini"},
        LinkCase{"ThroughTwoLinks", {{"c_style.ini", "middle"}, {"middle", "repo/c_style.ini"}}, "repo/c_style.ini"},
        LinkCase{"ToAFileNotThereYet", {{"c_style.ini", "repo/new.ini"}}, "repo/new.ini"},
        LinkCase{"RoundInACircle", {{"c_style.ini", "loop"}, {"loop", "c_style.ini"}}, nullptr},
        LinkCase{"OfAnotherUserToAFileOfOurs", {{"c_style.ini", "repo/c_style.ini"}}, nullptr, true},
        LinkCase{"OfAnotherUserToTheirOwnFile", {{"c_style.ini", "repo/c_style.ini"}}, "repo/c_style.ini", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A temporary name already taken is passed over for a fresh draw, and what holds it is never
// opened: here each of the first names drawn holds a link another user laid there, to a file of
// ours elsewhere. A replace that finds no free name in its draws leaves the old line.
TEST(ReplaceFile, DrawsAnotherNameWhileTheDrawnOneIsTaken) {
    class LinksAtTheDrawnNames : public FileCalls {
    public:
        LinksAtTheDrawnNames(int taken, std::string victim) : taken_(taken), victim_(std::move(victim)) {}
        int Open(int folder, const char* name, int flags, mode_t mode) override {
            if ((flags & O_CREAT) != 0 && laid < taken_ && ::symlinkat(victim_.c_str(), folder, name) == 0) ++laid;
            return FileCalls::Open(folder, name, flags, mode);
        }
        int laid = 0;

    private:
        int taken_;
        std::string victim_;
    };
    for (const int taken : {1, 15, 16}) {
        SCOPED_TRACE(taken);
        TempFolder folder;
        folder.MakeFolder("elsewhere", 0755);
        const QString victim = folder.Path("elsewhere/other.ini");
        WriteFile(victim, kOldLine);
        const std::string file = QFile::encodeName(folder.Path("c_style.ini")).toStdString();
        WriteFile(folder.Path("c_style.ini"), kOldLine);
        LinksAtTheDrawnNames calls(taken, QFile::encodeName(victim).toStdString());
        const bool saved = ReplaceFile(file, kNewLine, calls);
        EXPECT_EQ(calls.laid, taken);
        EXPECT_EQ(saved, taken < 16);
        EXPECT_EQ(ReadFile(folder.Path("c_style.ini")), saved ? kNewLine : kOldLine);
        EXPECT_EQ(ReadFile(victim), kOldLine);
        // The links laid stay: they are not ours to remove.
        EXPECT_EQ(QDir(folder.Path())
                      .entryList({".c_style.ini.orvane-*"}, QDir::AllEntries | QDir::System | QDir::Hidden)
                      .size(),
                  taken);
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks),
                  QStringList{"c_style.ini"});
    }
}

// A pipe where the file should be is no settings file: it is neither replaced nor opened, so nothing
// waits for a reader.
TEST(ReplaceFile, LeavesAPipeInThePlaceOfTheFile) {
    TempFolder folder;
    const std::string file = QFile::encodeName(folder.Path("c_style.ini")).toStdString();
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_FALSE(ReplaceFile(file, kNewLine));
    struct stat info {};
    ASSERT_EQ(::lstat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"c_style.ini"});
}

// Only a plain file of ours named exactly as a temporary file of this replace goes; the user's own
// copies of the file, however named, stay.
TEST(RemoveReplaceLeftovers, RemovesOnlyOurTemporaryFilesOfThisFile) {
    TempFolder folder;
    WriteFile(folder.Path("c_style.ini"), kOldLine);
    for (const char* name : {".c_style.ini.orvane-Ab3xY9", ".c_style.ini.orvane-000000"}) {
        WriteFile(folder.Path(name), "0,0");
    }
    const QStringList kept = {"c_style.ini",
                              // what a user names a copy
                              "c_style.ini.backup", "c_style.ini.before", "c_style.ini.sample", "c_style.ini.orig01",
                              "c_style.ini.bak001", "c_style.ini.202612", "c_style.ini.Ab3xY9",
                              // near misses of the temporary name
                              ".c_style.ini.orvane-Ab3xY", ".c_style.ini.orvane-Ab3xY9Z", ".c_style.ini.orvane-Ab-xY9",
                              "c_style.ini.orvane-Ab3xY9", ".other.ini.orvane-Ab3xY9", ".c_style.iniXorvane-Ab3xY9"};
    for (const QString& name : kept) {
        if (name != "c_style.ini") WriteFile(folder.Path(name), "0,0");
    }
    ASSERT_TRUE(QDir(folder.Path()).mkdir(".c_style.ini.orvane-Folder"));
    ASSERT_TRUE(QFile::link(folder.Path("c_style.ini"), folder.Path(".c_style.ini.orvane-Link12")));
    QStringList expected = kept;
    expected << ".c_style.ini.orvane-Folder"
             << ".c_style.ini.orvane-Link12";
    if (::geteuid() == 0) {
        WriteFile(folder.Path(".c_style.ini.orvane-Nobody"), "0,0");
        ASSERT_EQ(::chown(QFile::encodeName(folder.Path(".c_style.ini.orvane-Nobody")).constData(), 65534, 65534), 0);
        expected << ".c_style.ini.orvane-Nobody";
    }

    RemoveReplaceLeftovers(QFile::encodeName(folder.Path("c_style.ini")).toStdString());
    QStringList left =
        QDir(folder.Path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace orvane::testing
