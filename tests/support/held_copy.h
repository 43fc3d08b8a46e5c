#pragma once

// A copy held after its first block (CopyWatch::afterFirstBlock) until the
// test lets it go or the copy is asked to stop: what runs meanwhile runs
// beside the copy, and nothing waits on time.

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zk::test {

class HeldCopy {
public:
    // The hook: given to the copy, runs on the copy's thread.
    void hold(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        thread = std::this_thread::get_id();
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, stop, [this] { return letGo_; });
    }
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        letGo_ = true;
        changed_.notify_all();
    }
    // The thread the copy ran on, once held.
    std::thread::id thread;

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool held_ = false, letGo_ = false;
};

}  // namespace zk::test
