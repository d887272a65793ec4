// A timer whose ticks come a few milliseconds after the wall clock passes a multiple of its
// interval, so a clock shown on each tick changes within milliseconds of the real one and never
// shows a second twice or skips one while the program keeps up.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace orvane {

// How long after each multiple of the interval a tick comes: time for the clock read in the tick
// to have crossed the boundary even when the timer fires a hair early.
inline constexpr int kTickLeadMs = 5;

// The wall-clock moment of the next tick, in milliseconds: the first multiple of `intervalMs`
// plus `leadMs` that lies after both the previous tick's target and `nowMs`. Measured from the
// previous target, a timer that fired a little early cannot aim at the same moment again; measured
// from now, a late one does not aim behind itself. A previous target more than one interval after
// `nowMs` (the clock was set back) is forgotten.
std::int64_t NextTickTarget(std::int64_t previousTargetMs, std::int64_t nowMs, int intervalMs, int leadMs);

// Milliseconds since the epoch from the system clock.
std::int64_t SystemWallClockMs();

class TickTimer final : public QObject {
    Q_OBJECT

public:
    using WallClock = std::function<std::int64_t()>;

    explicit TickTimer(int intervalMs, QObject* parent = nullptr, WallClock wallClock = SystemWallClockMs);

    // Set by a tick handler, the interval governs the tick after it; set between ticks, it re-aims
    // the coming tick at once.
    void SetInterval(int intervalMs);
    int Interval() const { return intervalMs_; }
    void Start();
    void Stop();
    bool IsActive() const { return active_; }
    // The wall-clock moment the tick now running was aimed at; between ticks, that of the next one.
    std::int64_t Target() const { return target_; }

signals:
    void Tick();

private:
    void Arm();
    void Fire();

    QTimer timer_;
    WallClock wallClock_;
    int intervalMs_;
    bool active_ = false;
    bool firing_ = false;
    std::int64_t lastFired_ = 0;  // the target of the last tick, or the start
    std::int64_t target_ = 0;
};

}  // namespace orvane
