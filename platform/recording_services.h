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
    void showProgress(const std::string& text, int percent) override { progress.emplace_back(text, percent); }
    void endProgress() override { progressEnded = progress.size(); }
    void fileCopied(const std::string& source, const std::string& destination) override {
        copied.emplace_back(source, destination);
    }
    QSize screenSize() const override { return screen_; }
    int msecsSinceMidnight() const override;
    RandomSource& random() override { return random_; }
    void seedRandom() override { random_.seed(seed_); }

    // What the next save dialogs answer, in order, as a pupil types it: a
    // name whose last part has no extension gets the dialog's default one.
    // An answer stands for the pupil's last word, after the question the
    // desktop's dialog asks before replacing a file. When none is left, cancel.
    std::deque<std::optional<std::string>> saveAnswers;

    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> copied;
    // The progress shown, in order, and how much of it had been shown when it last ended.
    std::vector<std::pair<std::string, int>> progress;
    size_t progressEnded = 0;
    std::vector<SaveDialogRequest> saveRequests;

private:
    const Scheduler& clock_;
    QSize screen_;
    std::uint32_t seed_;
    RandomSource random_;
};

// A name typed into the save dialog as the dialog hands it on: with "." and
// the default extension added when the name's last part holds no dot, as the
// desktop's dialog adds it; the name of an existing folder stays as it is.
std::string withDefaultExtension(const std::string& typed, const std::string& extension);

}  // namespace zk
