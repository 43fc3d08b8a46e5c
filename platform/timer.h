#pragma once

#include <functional>

namespace zk {

class Scheduler;

// A timer component: interval, enabled, tag and tick handler. Setting the
// interval or the enabled switch starts the interval anew. A timer with no
// tick handler or an interval of 0 does not run.
class Timer {
public:
    Timer(Scheduler& scheduler, int intervalMs, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setOnTick(std::function<void(Timer&)> handler);

    bool running() const { return enabled_ && interval_ > 0 && onTick_ != nullptr; }
    // Called by the scheduler when the interval has passed.
    void tick();

    int tag = 0;

private:
    Scheduler& scheduler_;
    int interval_;
    bool enabled_;
    std::function<void(Timer&)> onTick_;
};

}  // namespace zk
