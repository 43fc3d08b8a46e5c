#pragma once

#include "tools/lesson/input_driver.h"

#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QImage>
#include <QSize>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class Player;
}

namespace zk::tool {

// The player without a screen: offscreen platform, virtual time, recording
// services. Input reaches the window the way a mouse's does (InputDriver).
class HeadlessRun {
public:
    // prefetch: whether the pictures one click away are decoded ahead.
    HeadlessRun(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::ostream& out,
                bool prefetch = true);
    ~HeadlessRun();

    bool lessonRead() const;

    // One script line. Throws std::runtime_error when it cannot be carried out.
    void execute(const std::string& line);
    QImage windowImage() const;
    void showPage(const std::string& page);
    // What the steps did, for tools that drive the player by script lines.
    const Player& player() const { return *player_; }
    const RecordingServices& services() const { return services_; }

private:
    void settle();
    // With names, only the obj lines of the objects of those names.
    void printState(const std::vector<std::string>& names);

    VirtualScheduler scheduler_;
    RecordingServices services_;
    std::unique_ptr<Player> player_;
    std::ostream& out_;
    std::unique_ptr<InputDriver> input_;
    size_t messagesShown_ = 0;
    size_t opensShown_ = 0;
    size_t copiesShown_ = 0;
};

// run and render
int runScript(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::istream& script,
              std::ostream& out, bool prefetch = true);

}  // namespace zk::tool
