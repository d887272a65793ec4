#include "app/strip_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace orvane {
namespace {

// The settings file as one name for every way of writing its path; it need not exist yet.
QString CanonicalFile(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? file.absolutePath() : folder).filePath(file.fileName());
}

QString MeetingPlace(const QString& settingsFile) {
    const QByteArray key = (QString::number(getuid()) + QLatin1Char(':') + CanonicalFile(settingsFile)).toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("orvane-") + hash);
}

// The meeting place as a Unix socket address; nothing where the path is too long for one.
std::optional<sockaddr_un> SocketAddress(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// Whether a strip listens at the meeting place; the call itself is the request to come to the front.
bool Knock(const QString& name) {
    const std::optional<sockaddr_un> address = SocketAddress(name);
    if (!address) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::close(fd);
    return answered;
}

}  // namespace

StripInstance::StripInstance(const QString& settingsFile)
    : name_(MeetingPlace(settingsFile)), lock_(name_ + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(0);  // only a lock whose process is gone is stale, however old
}

StripInstance::~StripInstance() {
    if (listener_ < 0) return;
    calls_.reset();
    ::close(listener_);
    ::unlink(QFile::encodeName(name_).constData());
}

bool StripInstance::Claim() {
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    // A runtime folder that takes no lock must not keep the strip from running.
    if (lock_.error() != QLockFile::LockFailedError) return true;
    // The running strip may have taken the lock an instant ago and not be listening yet.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired() && !Knock(name_)) QThread::msleep(50);
    return false;
}

// A Unix socket of our own rather than Qt Network's local server: that library would load Kerberos
// and proxy libraries, about a megabyte of memory, for calls that carry no data.
void StripInstance::Listen() {
    const std::optional<sockaddr_un> address = SocketAddress(name_);
    if (!address) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // A socket left by a strip that was killed would refuse the new one; the lock makes it ours.
    ::unlink(address->sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    ::chmod(address->sun_path, S_IRUSR | S_IWUSR);  // this user's strips only
    listener_ = fd;
    calls_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(calls_.get(), &QSocketNotifier::activated, this, &StripInstance::TakeCalls);
}

void StripInstance::TakeCalls() {
    for (int caller; (caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(caller);
        emit FrontWanted();
    }
}

}  // namespace orvane
