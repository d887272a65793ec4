// One strip per settings file: a second start with the same file brings the running strip to the
// front and ends, rather than lay a second strip over it that writes the same file at close.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace orvane {

class StripInstance final : public QObject {
    Q_OBJECT

public:
    // For the settings file at this path, with the meeting place in the user's runtime folder.
    explicit StripInstance(const QString& settingsFile);
    ~StripInstance() override;

    // True when this process is now the strip of the file; false when another strip has it, which
    // has then been asked to come to the front. A lock beside the meeting place makes two starts at
    // the same instant agree; the lock of a strip that was killed counts as free.
    bool Claim();

signals:
    // A later start asked the running strip to come to the front.
    void FrontWanted();

private:
    void Listen();
    void TakeCalls();

    QString name_;
    QLockFile lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> calls_;
};

}  // namespace orvane
