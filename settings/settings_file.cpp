#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvane {
namespace {

// A real settings line is some forty bytes; reading no further than this keeps a huge or endless
// file from being read whole.
constexpr std::size_t kMaxReadBytes = 64 * 1024;
// Editors that save UTF-8 may put one before the line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct FileHead {
    std::string bytes;
    bool whole = true;  // false: the file goes on past `bytes`
};

// Opened first and then checked through the descriptor, so that nothing swapped in between is
// read. A pipe or a device is no settings file, and opening one without O_NONBLOCK could wait for
// a writer for ever.
std::optional<FileHead> ReadFileHead(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string head(kMaxReadBytes + 1, '\0');
    std::size_t size = 0;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    while (read && size < head.size()) {
        const ssize_t got = ::read(fd, head.data() + size, head.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) read = false;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (!read) return std::nullopt;
    head.resize(size);
    const bool whole = size <= kMaxReadBytes;
    if (!whole) head.resize(kMaxReadBytes);
    if (head.starts_with(kByteOrderMark)) head.erase(0, kByteOrderMark.size());
    return FileHead{std::move(head), whole};
}

bool SaveTo(const QString& path, const std::string& line, FileCalls& calls) {
    return ReplaceFile(QFile::encodeName(path).toStdString(), line, calls);
}

}  // namespace

LoadResult LoadSettings(const QString& path, StripState& state) {
    const std::optional<FileHead> head = ReadFileHead(path);
    if (!head) return LoadResult::kNoFile;
    const std::optional<SettingsFields> fields = SplitFields(head->bytes, head->whole);
    if (!fields) return LoadResult::kTooFewFields;
    return Apply(*fields, state);
}

bool SaveSettings(const SettingsFiles& files, const StripState& state, FileCalls& calls) {
    const std::string line = SettingsLine(state);
    if (SaveTo(files.save, line, calls)) return true;
    // The per-user folder is made only when the line goes there.
    return !files.fallback.isEmpty() && QDir().mkpath(QFileInfo(files.fallback).absolutePath()) &&
           SaveTo(files.fallback, line, calls);
}

bool SaveSettings(const SettingsFiles& files, const StripState& state) {
    FileCalls system;
    return SaveSettings(files, state, system);
}

}  // namespace orvane
