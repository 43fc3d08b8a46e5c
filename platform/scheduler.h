#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace zk {

class Timer;

// Where timers get their time: real time in the player, virtual time in tests
// and in the headless runner.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Milliseconds since the scheduler was made.
    virtual qint64 nowMs() const = 0;
    // A timer was started, stopped or given another interval.
    virtual void timerChanged(Timer& timer) = 0;
    virtual void timerDestroyed(Timer& timer) = 0;
};

class RealScheduler : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;
    qint64 nowMs() const override;
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    qint64 startMs_;
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

// Time stands still until advanced; then every running timer fires when it is
// due, in time order (timers due together in the order they were started),
// as often as it would have in that time.
class VirtualScheduler : public Scheduler {
public:
    qint64 nowMs() const override { return now_; }
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

    void advanceBy(qint64 ms) { advanceTo(now_ + ms); }
    void advanceTo(qint64 targetMs);
    // Runs after each tick, for the events the tick posted.
    std::function<void()> afterTick;

private:
    struct Due {
        qint64 at;
        quint64 order;
    };
    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
    std::map<Timer*, Due> due_;
};

}  // namespace zk
