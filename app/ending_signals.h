// SIGTERM, SIGHUP and SIGINT as a request to end, answered on the event loop: the session manager
// at logout, `systemctl --user stop`, a closed terminal and Ctrl+C all get the strip's own shut-down
// with its save, where the signals' default action would end it on the spot.
#pragma once

#include <signal.h>

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orvane {

// While it lives, the three signals are blocked in this thread, and so in every thread started from
// it meanwhile. Make the application object inside one, and keep it until an EndingSignals blocks
// them here for good: none of Qt's threads then ever takes such a signal with its default action.
// In between, this thread takes them as before, so a start that is not the strip ends at once.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked();
    ~EndingSignalsBlocked();

    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

private:
    sigset_t before_;
};

class EndingSignals final : public QObject {
    Q_OBJECT

public:
    // From here on this thread blocks the three signals too and they wait in a signalfd: blocked,
    // a signal can never cut what the event loop is doing, the save included.
    EndingSignals();
    ~EndingSignals() override;

    // `onEnding` runs on the event loop once for every batch of signals read, those that came
    // before included; it must do its work once however often it runs. Needs the application object.
    void Answer(std::function<void()> onEnding);

private:
    void ReadPending();

    int fd_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onEnding_;
};

}  // namespace orvane
