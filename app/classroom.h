#pragma once

#include <QObject>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zk {

class Player;
class Scheduler;
class Services;
class Stage;

// The player as a classroom runs it: the lesson, the full-screen stage and
// the teacher's keys (F11, Escape, F5, Ctrl+Q). The pupils' keys do nothing.
class Classroom : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::filesystem::path lesson;
        std::string startPage;  // as Player::startPage
        // The stage takes the whole screen through the window system; without
        // it (tests) it is a window of the screen's size.
        bool screenWindows = true;
        // Gives a new player its handlers (installActions, and what tests add).
        std::function<void(Player&)> installHandlers;
    };
    Classroom(Services& services, Scheduler& scheduler, Options options);
    ~Classroom() override;

    Player& player() { return *player_; }
    // The stage while the page is on the whole screen, else none.
    Stage* stage() const { return fullScreen_ ? stage_.get() : nullptr; }

    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on);
    // Reads the lesson again and shows the page that was shown. The page's
    // messages run the events that came meanwhile, while there is no player:
    // F5 does not call it again before it is done.
    void reload();
    // Closes the window, which ends the program.
    void quit();

    // True when the key event is one of the teacher's and was carried out.
    bool teacherKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new player of the lesson, at the page asked for on the command line,
    // or at page number when it has one (0: none).
    void startPlayer(int pageNumber);

    Services& services_;
    Scheduler& scheduler_;
    Options options_;
    std::unique_ptr<Player> player_;  // none while a reload makes the next one
    std::unique_ptr<Stage> stage_;
    bool fullScreen_ = false;
    // From F5 until the reload, with the messages its page shows, is done.
    bool reloadPending_ = false;
    // Ctrl+Q came while the reload had no player: the window goes after it.
    bool quitAfterReload_ = false;
};

}  // namespace zk
