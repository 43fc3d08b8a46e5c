// The mouse of the headless player: events as the window system delivers
// them, never taken for a double click, also across the players of one
// process.

#include "tools/lesson/input_driver.h"

#include "platform/scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace zk {
namespace {

class CountingWindow : public QWidget {
public:
    CountingWindow() {
        setGeometry(200, 200, 100, 100);
        show();
    }
    int presses = 0, doubleClicks = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        if (event->type() == QEvent::MouseButtonDblClick) ++doubleClicks;
        return QWidget::event(event);
    }
};

void settle() { QCoreApplication::processEvents(); }

// The window system keeps the last press for the whole process: a second
// player's first click at the place of the first player's must be a click
// of its own, whatever time each player's clock shows.
TEST(InputDriver, TheClicksOfTwoPlayersInOneProcessAreNeverADoubleClick) {
    const struct {
        qint64 firstClockMs, secondClockMs;
    } cases[] = {{0, 0}, {1800, 0}, {0, 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstClockMs) + " " + std::to_string(c.secondClockMs));
        VirtualScheduler firstClock, secondClock;
        firstClock.advanceBy(c.firstClockMs);
        secondClock.advanceBy(c.secondClockMs);
        CountingWindow first;
        tool::InputDriver(first, firstClock, settle).click({20, 20});
        CountingWindow second;
        tool::InputDriver(second, secondClock, settle).click({20, 20});
        EXPECT_EQ(first.presses, 1);
        EXPECT_EQ(second.presses, 1);
        EXPECT_EQ(second.doubleClicks, 0);
    }
}

TEST(InputDriver, TwoClicksOfOnePlayerAtOnePlaceAreTwoClicks) {
    VirtualScheduler clock;
    CountingWindow window;
    tool::InputDriver input(window, clock, settle);
    input.click({20, 20});
    input.click({20, 20});
    EXPECT_EQ(window.presses, 2);
    EXPECT_EQ(window.doubleClicks, 0);
}

}  // namespace
}  // namespace zk
