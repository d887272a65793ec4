#include "settings/settings_file.h"

#include <optional>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "settings/file_replace.h"

namespace orvane {
namespace {

// A real settings line is some forty bytes; reading no further than this keeps a huge or endless
// file from being read whole.
constexpr qint64 kMaxReadBytes = 64 * 1024;

struct FileHead {
    std::string bytes;
    bool whole = true;  // false: the file goes on past `bytes`
};

std::optional<FileHead> ReadFileHead(const QString& path) {
    // A folder, pipe or device is no settings file; opening a pipe would block start-up.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = file.read(kMaxReadBytes + 1);
    return FileHead{head.left(kMaxReadBytes).toStdString(), head.size() <= kMaxReadBytes};
}

}  // namespace

LoadResult LoadSettings(const QString& path, SettingsValues& values, SettingsTarget& strip) {
    const std::optional<FileHead> head = ReadFileHead(path);
    if (!head) return LoadResult::NoFile;
    const std::optional<SettingsFields> fields = SplitFields(head->bytes, head->whole);
    if (!fields) return LoadResult::TooFewFields;
    return ApplyFields(*fields, values, strip);
}

bool SaveSettings(const QString& path, const SettingsSnapshot& strip, const SettingsValues& values) {
    return ReplaceFile(QFile::encodeName(path).toStdString(), SettingsLine(strip, values));
}

}  // namespace orvane
