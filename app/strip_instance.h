// One strip per settings file: a second start with the same file brings the running strip to the
// front and ends, rather than lay a second strip over it that writes the same file at close.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace orvane {

// What a start found: the file was free, or how the strip that has it answered.
struct ClaimResult {
    enum class Kind {
        kThisStrip,         // this process is now the strip of the file
        kCameToFront,       // the running strip has come to the front
        kOnAnotherDisplay,  // the running strip shows on `display`, not on ours
        kNoAnswer,          // the running strip did not answer in time (stopped, or hanging)
    };
    Kind kind = Kind::kThisStrip;
    pid_t pid = 0;        // the running strip's, 0 when unknown
    std::string display;  // where it runs, for kOnAnotherDisplay
};

class StripInstance final : public QObject {
    Q_OBJECT

public:
    // How long a start waits for the running strip's answer: generous, as a loaded machine may be
    // slow to schedule it, and still an end when it is stopped.
    static constexpr std::chrono::milliseconds kAnswerDeadline{10000};
    // The longest answer, its line end included; a peer that sends more does not answer.
    static constexpr std::size_t kMostAnswerBytes = 512;

    // For the settings file at this path, on the display the strip shows on (or would), with the
    // lock and the meeting place in the first of `guardFolders` that can hold them (StripGuardFolders).
    StripInstance(const QString& settingsFile, QStringList guardFolders, std::string display);
    ~StripInstance() override;

    // Takes the file for this process, or asks the strip that has it to come to the front. The lock
    // is the kernel's, so the lock of a strip that was killed is free at once. Where no guard can be
    // had, this process is the strip, unguarded, and says so in one line on standard error: what is
    // wrong with the first guard folder.
    ClaimResult Claim(std::chrono::milliseconds deadline = kAnswerDeadline);

signals:
    // A later start asked the running strip to come to the front; at most a few times a second.
    void FrontWanted();

private:
    bool OpenGuard();
    bool TryLock();
    std::optional<ClaimResult> Ask(std::chrono::steady_clock::time_point deadline) const;
    void ClearKilledStripsGuards() const;
    void Listen();
    void TakeCalls();
    void Answer(int caller);
    void Drop(int caller);

    QStringList guardFolders_;
    std::string lockName_;    // in the guard folder
    std::string socketName_;  // beside it
    std::string display_;
    int folder_ = -1;
    int lock_ = -1;
    bool owner_ = false;
    int listener_ = -1;
    std::map<int, QSocketNotifier*> callers_;  // by descriptor, until their request has come
    std::optional<std::chrono::steady_clock::time_point> lastFront_;
};

// Where the guard may live, in this order: ~/.cache/orvane of the home folder the password database
// gives this user, the same for every start of the user whatever the environment says (empty when
// it gives none); then $XDG_RUNTIME_DIR/orvane, when that is a folder of the user's alone (mode
// 0700). A folder that lies in a folder another user may change is passed over.
QStringList StripGuardFolders();

// For a start that found its file's strip running: says in one line what happened (on standard
// output when the strip came to the front, else on standard error) and gives the exit status, 0
// when it came to the front and 1 otherwise.
int ReportRunningStrip(const ClaimResult& result, const QString& settingsFile);

}  // namespace orvane
