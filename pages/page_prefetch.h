#pragma once

#include <QObject>
#include <string>
#include <vector>

namespace zk {

class Player;

// The pictures that the pages one click away build: the `src` of every line
// (that names a picture of one decoder) of each page that an `ns` command of
// the shown page's lines (its included pages are among them) or of the pages
// laid over it names, in the order the commands name them, each once.
std::vector<std::string> picturesOneClickAway(const Player& player);

// After a page build: once the window has drawn the page and has nothing
// else to do, the pictures one click away are decoded ahead (nothing when the
// player's prefetch is off). Until then the decoding would only slow the
// page's first showing, and a lesson that ends at once never decodes at all.
void prefetchWhenIdle(Player& player);

// What prefetchWhenIdle waits with: the window's drawing after a build, then
// the window's thread going idle (its event loop about to wait for events;
// the headless runs and the tests, which never wait, call windowIdle when
// they let time pass).
class PrefetchStart : public QObject {
public:
    explicit PrefetchStart(Player& player);
    void afterBuild();
    void windowIdle();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Player& player_;
    bool waiting_ = false;  // a build waits for its prefetch
    bool drawn_ = false;    // the window drew since that build
};

}  // namespace zk
