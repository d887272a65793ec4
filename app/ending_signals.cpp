/*
 * Holds SIGTERM, SIGHUP and SIGINT pending in the thread's signal mask and reads them from a
 * signalfd when Qt's event loop finds it readable. A signal that comes before Answer waits in the
 * descriptor until the notifier is there to report it.
 */
#include "app/ending_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace orvane {
namespace {

sigset_t EndingSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

EndingSignalsBlocked::EndingSignalsBlocked() {
    const sigset_t set = EndingSet();
    pthread_sigmask(SIG_BLOCK, &set, &before_);
}

// Puts back the whole mask found at construction, so a signal that was already blocked then stays
// blocked.
EndingSignalsBlocked::~EndingSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

EndingSignals::EndingSignals() {
    const sigset_t set = EndingSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    // Blocked with nothing to read them, the signals could not end the program at all.
    if (fd_ < 0) pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void EndingSignals::Answer(std::function<void()> onEnding) {
    onEnding_ = std::move(onEnding);
    if (fd_ < 0) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::ReadPending);
}

EndingSignals::~EndingSignals() {
    if (fd_ >= 0) close(fd_);
}

// The descriptor is non-blocking, so reading until a read fails empties it without stalling the
// event loop, and several waiting signals lead to one call of onEnding_.
void EndingSignals::ReadPending() {
    signalfd_siginfo info;
    bool any = false;
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
    if (any) onEnding_();
}

}  // namespace orvane
