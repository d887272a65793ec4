#include "strip/tick_timer.h"

#include <algorithm>
#include <ctime>

namespace orvane {

std::int64_t NextTickTarget(std::int64_t previousTargetMs, std::int64_t nowMs, int intervalMs, int leadMs) {
    // A previous target more than an interval ahead means the clock was set back: aim from now, or the
    // panels would wait for the old time to come round again.
    const std::int64_t start = previousTargetMs - nowMs > intervalMs ? nowMs : std::max(previousTargetMs, nowMs);
    const std::int64_t from = start - leadMs;
    // The first multiple of the interval strictly after `from`, floor division for negative values too.
    std::int64_t multiple = from / intervalMs;
    if (from % intervalMs < 0) --multiple;
    return (multiple + 1) * intervalMs + leadMs;
}

// From the seconds and nanoseconds apart: a count of nanoseconds since 1970 wraps in 2262.
std::int64_t SystemWallClockMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

TickTimer::TickTimer(int intervalMs, QObject* parent, WallClock wallClock)
    : QObject(parent), wallClock_(std::move(wallClock)), intervalMs_(intervalMs) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::Fire);
}

void TickTimer::SetInterval(int intervalMs) {
    intervalMs_ = intervalMs;
    if (active_ && !firing_) Arm();
}

void TickTimer::Start() {
    active_ = true;
    lastFired_ = wallClock_();
    Arm();
}

void TickTimer::Stop() {
    active_ = false;
    timer_.stop();
}

void TickTimer::Arm() {
    const std::int64_t now = wallClock_();
    target_ = NextTickTarget(lastFired_, now, intervalMs_, kTickLeadMs);
    // Held to one interval and the lead, the delay always fits QTimer's int.
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(target_ - now, 0, intervalMs_ + kTickLeadMs)));
}

void TickTimer::Fire() {
    lastFired_ = target_;
    firing_ = true;
    emit Tick();
    firing_ = false;
    if (active_) Arm();
}

}  // namespace orvane
