#pragma once

#include "platform/scheduler.h"
#include "platform/services.h"

#include <deque>

namespace zk {

// Services for tests and the headless runner: nothing reaches the desktop,
// everything asked is recorded, the clock is the virtual scheduler's and
// starts at 08:00, and the random source starts from a given seed.
class RecordingServices : public Services {
public:
    RecordingServices(const Scheduler& clock, QSize screen = {1280, 1024}, std::uint32_t seed = 1);

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) override;
    void openExternal(const std::string& target) override { opened.push_back(target); }
    // Copies for real, so that a test can look at the result, and records it.
    bool copyFile(const std::string& source, const std::string& destination) override;
    QSize screenSize() const override { return screen_; }
    int msecsSinceMidnight() const override;
    RandomSource& random() override { return random_; }
    void seedRandom() override { random_.seed(seed_); }

    // What the next save dialogs answer, in order; when none is left, cancel.
    std::deque<std::optional<std::string>> saveAnswers;

    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> copied;
    std::vector<SaveDialogRequest> saveRequests;

private:
    const Scheduler& clock_;
    QSize screen_;
    std::uint32_t seed_;
    RandomSource random_;
};

}  // namespace zk
