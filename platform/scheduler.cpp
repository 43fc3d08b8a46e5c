/*
 * Connects timers with the clock that drives them. A Timer's setters report to its scheduler,
 * which asks running() and starts the interval anew or drops it; once it has passed, the scheduler
 * calls tick(). The constructor reports nothing, so even a timer made enabled waits for its first
 * setter call. The destructor reports too, so a scheduler must outlive its timers.
 */
#include "platform/scheduler.h"

#include "platform/timer.h"

#include <QDateTime>
#include <QTimer>

namespace zk {

Timer::Timer(Scheduler& scheduler, int intervalMs, bool enabled)
    : scheduler_(scheduler), interval_(intervalMs), enabled_(enabled) {}

Timer::~Timer() { scheduler_.timerDestroyed(*this); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    scheduler_.timerChanged(*this);
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    scheduler_.timerChanged(*this);
}

void Timer::setOnTick(std::function<void(Timer&)> handler) {
    onTick_ = std::move(handler);
    scheduler_.timerChanged(*this);
}

void Timer::tick() {
    if (!running()) return;
    // A copy, so that a handler that replaces itself finishes safely.
    const auto handler = onTick_;
    handler(*this);
}

RealScheduler::RealScheduler() : startMs_(QDateTime::currentMSecsSinceEpoch()) {}
RealScheduler::~RealScheduler() = default;

qint64 RealScheduler::nowMs() const { return QDateTime::currentMSecsSinceEpoch() - startMs_; }

void RealScheduler::timerChanged(Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        // The lambda refers to the Timer itself; timerDestroyed deletes the QTimer, and the
        // connection goes with it.
        QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { timer.tick(); });
    }
    qtimer->stop();
    if (timer.running()) qtimer->start(timer.interval());
}

void RealScheduler::timerDestroyed(Timer& timer) { timers_.erase(&timer); }

void VirtualScheduler::timerChanged(Timer& timer) {
    // A restart takes a new order number, so the timer goes behind those already due at the same
    // moment.
    if (timer.running()) due_[&timer] = {now_ + timer.interval(), nextOrder_++};
    else due_.erase(&timer);
}

void VirtualScheduler::timerDestroyed(Timer& timer) { due_.erase(&timer); }

void VirtualScheduler::advanceTo(qint64 targetMs) {
    while (true) {
        // Searched afresh for each tick, since a handler may start, stop or destroy timers. With a
        // 100 ms timer started at 0, advanceTo(250) ticks at 100 and 200 and leaves it due at 300.
        Timer* next = nullptr;
        Due nextDue{};
        for (const auto& [timer, due] : due_)
            if (due.at <= targetMs && (!next || due.at < nextDue.at || (due.at == nextDue.at && due.order < nextDue.order))) {
                next = timer;
                nextDue = due;
            }
        if (!next) break;
        // Set before the tick, so that the handler reads its own due time from nowMs().
        now_ = std::max(now_, nextDue.at);
        // The next interval counts from this tick, and timers due together
        // keep the order they were started in; a tick that restarts or stops
        // its timer replaces this.
        due_[next] = {nextDue.at + next->interval(), nextDue.order};
        next->tick();
        if (afterTick) afterTick();
    }
    now_ = std::max(now_, targetMs);
}

}  // namespace zk
