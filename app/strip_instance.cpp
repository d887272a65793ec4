#include "app/strip_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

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

}  // namespace

StripInstance::StripInstance(const QString& settingsFile)
    : name_(MeetingPlace(settingsFile)), lock_(name_ + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(0);  // only a lock whose process is gone is stale, however old
}

bool StripInstance::Claim() {
    if (lock_.tryLock(0)) {
        // A socket left by a strip that was killed would refuse the new one.
        QLocalServer::removeServer(name_);
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* caller = server_->nextPendingConnection()) {
                caller->deleteLater();
                emit FrontWanted();
            }
        });
        server_->listen(name_);
        return true;
    }
    // A runtime folder that takes no lock must not keep the strip from running.
    if (lock_.error() != QLockFile::LockFailedError) return true;
    // The running strip may have taken the lock an instant ago and not be listening yet.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(500)) {
            socket.disconnectFromServer();
            break;
        }
        QThread::msleep(50);
    }
    return false;
}

}  // namespace orvane
