#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace zk {

class Scheduler;
class Timer;

// The largest file a lesson has copied for the pupil: a copy takes a second
// or more a gigabyte, and fills the pupil's disk.
inline constexpr qint64 kCopyFileLimit = qint64(512) << 20;

// What a copy is told and tells while it runs, for a copy on a thread of its own.
struct CopyWatch {
    // Once asked to stop, the copy is given up at the next block.
    std::stop_token stop;
    // Set to the bytes copied so far, after every block.
    std::atomic<qint64>* copied = nullptr;
    // Runs once the first block is copied: tests change the source there, or
    // hold the copy until it is asked to stop.
    std::function<void(std::stop_token)> afterFirstBlock;
};

// Copies source to destination through a temporary file beside the
// destination, which replaces it only when the copy is complete: a failed
// or given-up copy never destroys an existing file. Paths are UTF-8.
// A source that is no plain file, is larger than sizeLimit bytes, or changes
// while it is copied (cut short, grown, rewritten) is a failed copy.
bool copyFileWhole(const std::string& source, const std::string& destination, qint64 sizeLimit = kCopyFileLimit,
                   const CopyWatch& watch = {});

// A copy made on a thread of its own, so that the window goes on answering,
// looked at from the user-interface thread on the scheduler every
// kLookEveryMs. Once the copy has run kProgressAfterMs, every look tells
// progress (0 to 100); once it has ended, the next look tells finished
// (whether the copy is whole) once. Destroyed while it runs, the copy is
// given up and waited for: the destination is left as it was.
class BackgroundCopy : public std::enable_shared_from_this<BackgroundCopy> {
public:
    static constexpr int kLookEveryMs = 100;
    static constexpr int kProgressAfterMs = 500;
    struct Report {
        std::function<void(int percent)> progress;
        std::function<void(bool copied)> finished;
    };

    static std::shared_ptr<BackgroundCopy> start(Scheduler& scheduler, const std::string& source,
                                                 const std::string& destination, Report report,
                                                 std::function<void(std::stop_token)> afterFirstBlock = {});
    ~BackgroundCopy();
    BackgroundCopy(const BackgroundCopy&) = delete;
    BackgroundCopy& operator=(const BackgroundCopy&) = delete;

    // Until finished has been told.
    bool running() const { return !told_; }
    // Ready once the copy's thread is done with the file.
    const std::shared_future<bool>& result() const { return result_; }
    // Waits for the copy's thread and tells finished now, when it has not
    // been told: the headless runner lets a copy take no virtual time.
    void finishNow();

private:
    BackgroundCopy(Scheduler& scheduler, std::string source, std::string destination, Report report);
    void look();

    Scheduler& scheduler_;
    const std::string source_, destination_;
    Report report_;
    qint64 total_ = 0;
    qint64 startedMs_ = 0;
    bool told_ = false;
    std::atomic<qint64> copied_{0};
    std::promise<bool> promise_;
    std::shared_future<bool> result_;
    std::unique_ptr<Timer> looks_;
    std::jthread thread_;  // last: asked to stop and joined first
};

}  // namespace zk
