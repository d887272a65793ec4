// Temporary folders for settings files, and running a check without root's power over permissions.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::testing {

// A temporary folder that any user may enter, so a check run as nobody reaches what it holds.
class TempFolder {
public:
    TempFolder() { ::chmod(QFile::encodeName(dir_.path()).constData(), 0755); }
    QString Path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }
    QString MakeFolder(const QString& name, mode_t mode) const {
        QDir(dir_.path()).mkpath(name);
        ::chmod(QFile::encodeName(Path(name)).constData(), mode);
        return Path(name);
    }

private:
    QTemporaryDir dir_;
};

inline void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

inline std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll().toStdString();
}

// Runs `check` in a child process as user nobody when the tests run as root (as in CI), since root
// writes into read-only folders and reads unreadable files. The child exits 0 when `check` holds.
template <typename Check>
[[noreturn]] void RunUnprivileged(Check check) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        std::_Exit(3);
    }
    std::_Exit(check() ? 0 : 1);
}

#define EXPECT_UNPRIVILEGED(check) EXPECT_EXIT(RunUnprivileged(check), ::testing::ExitedWithCode(0), "")

}  // namespace orvane::testing
