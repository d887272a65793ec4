#include "settings/settings_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "runtime/colour.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"

namespace orvane {
namespace {

constexpr std::size_t kFieldCount = 11;
using SettingsFields = std::array<std::string, kFieldCount>;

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

// Commas separate fields, and so does a line end (CR LF, LF or CR); a line end right after another
// one or at the start adds no field, so blank lines carry none. A field still open where a cut-off
// head ends is incomplete and does not count.
std::optional<SettingsFields> SplitFields(const FileHead& head) {
    SettingsFields fields;
    std::size_t count = 0;
    std::string field;
    bool openedByComma = false;
    const auto take = [&] {
        fields[count++] = std::move(field);
        field.clear();
    };
    for (const char c : head.bytes) {
        if (c == ',') {
            take();
            openedByComma = true;
        } else if (c == '\r' || c == '\n') {
            if (!field.empty() || openedByComma) take();
            openedByComma = false;
        } else {
            field += c;
            continue;
        }
        if (count == kFieldCount) return fields;
    }
    if (head.whole && (!field.empty() || openedByComma)) take();
    if (count < kFieldCount) return std::nullopt;
    return fields;
}

LoadResult ApplyFields(const SettingsFields& field, SettingsValues& values, SettingsTarget& strip) {
    try {
        const LooseValue red = LooseValue::Text(field[0]);
        const LooseValue green = LooseValue::Text(field[1]);
        strip.SetColorR(red);
        strip.SetColorG(green);
        const std::int16_t blue = ToInt16(field[2]);
        strip.SetColorB(blue);
        strip.PaintPicture(Rgb(ToInt16(red), ToInt16(green), blue));
        strip.SetInfoMode(ToInt16(field[3]));
        strip.SetStripTop(ToSingle(field[4]));
        strip.SetStripLeft(ToSingle(field[5]));
        strip.SetCpuMode(ToInt16(field[6]));
        if (const std::int16_t alpha = ToInt16(field[7]); alpha != 0) {
            // gAlpha keeps even an alpha the window refuses (outside 0..255, a ConversionError).
            values.gAlpha = alpha;
            strip.ApplyAlpha(alpha);
        }
        values.gShadow = ToInt16(field[8]);
        strip.ApplyShadows(values.gShadow);
        values.gMiniSize = ToInt16(field[9]);
        strip.ApplyMiniSize(values.gMiniSize);
        values.gTopMost = ToInt16(field[10]);
        strip.ApplyTopMost(values.gTopMost);
    } catch (const ConversionError&) {
        return LoadResult::BadField;
    }
    return LoadResult::Applied;
}

std::string SettingsLine(const SettingsSnapshot& strip, const SettingsValues& values) {
    std::string line;
    if (strip.shownColour == Rgb(0, 0, 0)) {
        line = "0,0,0";
    } else if (strip.shownColour == Rgb(128, 128, 255)) {
        line = "128,128,255";
    } else {
        const LooseValue red = strip.colorR.HoldsNumber() ? strip.colorR : LooseValue::Number(0);
        const LooseValue green = strip.colorG.HoldsNumber() ? strip.colorG : LooseValue::Number(128);
        line = red.AsText() + "," + green.AsText() + "," + NumText(strip.colorB);
    }
    for (const std::string& value :
         {NumText(strip.infoMode), NumText(strip.top), NumText(strip.left), NumText(strip.cpuMode),
          NumText(values.gAlpha), NumText(values.gShadow), NumText(values.gMiniSize), NumText(values.gTopMost)}) {
        line += "," + value;
    }
    return line;
}

}  // namespace

LoadResult LoadSettings(const QString& path, SettingsValues& values, SettingsTarget& strip) {
    const std::optional<FileHead> head = ReadFileHead(path);
    if (!head) return LoadResult::NoFile;
    const std::optional<SettingsFields> fields = SplitFields(*head);
    if (!fields) return LoadResult::TooFewFields;
    return ApplyFields(*fields, values, strip);
}

void SaveSettings(const QString& path, const SettingsSnapshot& strip, const SettingsValues& values) {
    const std::string line = SettingsLine(strip, values) + "\r\n";
    // QSaveFile writes beside the file and renames over it on commit, so a full disk, a vanished
    // folder or a missing permission never leaves a truncated file. Its commit does not notice a
    // buffered write cut short, so the write is checked before the commit.
    QSaveFile file(path);
    // A writable file in a folder that takes no new files (a read-only program folder) can only be
    // written in place. Everywhere else the atomic write stays: were a temporary file refused in a
    // writable folder (a full disk), writing in place could cut the old line short.
    file.setDirectWriteFallback(!QFileInfo(QFileInfo(path).absolutePath()).isWritable());
    if (!file.open(QIODevice::WriteOnly)) return;
    const bool written = file.write(line.data(), static_cast<qint64>(line.size())) == static_cast<qint64>(line.size()) &&
                         file.flush();
    if (!written) file.cancelWriting();
    file.commit();
}

}  // namespace orvane
