// SIGTERM, SIGHUP and SIGINT as a request to end, answered on the event loop: the session manager
// at logout, `systemctl --user stop`, a closed terminal and Ctrl+C all get the strip's own shut-down
// with its save, where the signals' default action would end it on the spot.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orvane {

class EndingSignals final : public QObject {
    Q_OBJECT

public:
    // Blocks the three signals in the calling thread and reads them from a signalfd instead. Threads
    // inherit the block, so make this first in main, before Qt starts any thread: a thread that did
    // not block them would take one with its default action. Blocked, a signal can never cut what the
    // event loop is doing, the save included; signals that come in the meantime wait in the file.
    EndingSignals();
    ~EndingSignals() override;

    // `onEnding` runs on the event loop once for every batch of signals read; it must do its work
    // once however often it runs. Call after the application object exists.
    void Answer(std::function<void()> onEnding);

private:
    void ReadPending();

    int fd_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onEnding_;
};

}  // namespace orvane
