/*
 * Checks timers on a clock that moves only when a test advances it, and the repeatability of
 * seeded random draws. A timer is tied to its scheduler on construction and gets its handler
 * afterwards; advancing the clock then calls the handlers that fall due. Each scheduler is
 * declared before its timers and so outlives them.
 */
#include "platform/random_source.h"
#include "platform/scheduler.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(VirtualScheduler, TimersFireWhenDueInTimeOrderAsOftenAsTheyWould) {
    VirtualScheduler scheduler;
    std::vector<std::pair<char, qint64>> ticks;
    Timer fast(scheduler, 20, true), slow(scheduler, 50, true);
    fast.setOnTick([&](Timer&) { ticks.emplace_back('f', scheduler.nowMs()); });
    slow.setOnTick([&](Timer&) { ticks.emplace_back('s', scheduler.nowMs()); });
    scheduler.advanceBy(19);
    EXPECT_TRUE(ticks.empty());
    // One advance runs many ticks, and inside a handler nowMs() is that tick's due time, not the
    // 100 aimed at. At 100 the fast timer still goes first, though its latest wait began at 80 and
    // the slow one's at 50.
    scheduler.advanceBy(81);  // to 100
    // Due together at 100, they fire in the order they were started.
    const std::vector<std::pair<char, qint64>> expected = {{'f', 20}, {'f', 40}, {'s', 50}, {'f', 60},
                                                           {'f', 80}, {'f', 100}, {'s', 100}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(scheduler.nowMs(), 100);
}

TEST(VirtualScheduler, SettingIntervalOrEnabledStartsTheIntervalAnew) {
    VirtualScheduler scheduler;
    int count = 0;
    Timer timer(scheduler, 10, true);
    timer.setOnTick([&](Timer&) { ++count; });
    scheduler.advanceBy(8);
    // Even an unchanged value restarts the wait; otherwise the tick would come at 10.
    timer.setInterval(10);  // restarts at 8: due at 18
    scheduler.advanceBy(9);
    EXPECT_EQ(count, 0);
    scheduler.advanceBy(1);
    EXPECT_EQ(count, 1);
    timer.setEnabled(false);
    scheduler.advanceBy(100);
    EXPECT_EQ(count, 1);
}

TEST(VirtualScheduler, ATickMayStopOrRetimeItsOwnTimer) {
    VirtualScheduler scheduler;
    std::vector<qint64> ticks;
    Timer timer(scheduler, 1, true);
    timer.setOnTick([&](Timer& self) {
        ticks.push_back(scheduler.nowMs());
        // The new interval counts from the tick that sets it: 1 + 25 = 26. Both changes take
        // effect within the one advance below.
        if (ticks.size() == 1) self.setInterval(25);  // the deferred run's tick switches to the next
        else self.setEnabled(false);
    });
    scheduler.advanceBy(1000);
    EXPECT_EQ(ticks, (std::vector<qint64>{1, 26}));
}

TEST(VirtualScheduler, TimersWithoutHandlerOrIntervalDoNotRun) {
    VirtualScheduler scheduler;
    int count = 0;
    Timer noHandler(scheduler, 5, true);
    Timer zero(scheduler, 0, true);
    zero.setOnTick([&](Timer&) { ++count; });
    // A zero interval must count as off, since its next tick would be due at the same moment again
    // and time could not move on.
    scheduler.advanceBy(100);  // and no endless loop
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(noHandler.running());
    {
        Timer gone(scheduler, 5, true);
        gone.setOnTick([&](Timer&) { ++count; });
    }
    scheduler.advanceBy(100);  // a destroyed timer is forgotten
    EXPECT_EQ(count, 0);
}

TEST(RandomSource, ASeedRepeatsItsDraws) {
    RandomSource a(1), b(1), c(2);
    std::vector<int> drawsA, drawsB, drawsC;
    for (int k = 0; k < 50; ++k) {
        drawsA.push_back(a.below(10));
        drawsB.push_back(b.below(10));
        drawsC.push_back(c.below(10));
    }
    EXPECT_EQ(drawsA, drawsB);
    // Whole sequences are compared, as single draws below 10 from different seeds may well be
    // equal.
    EXPECT_NE(drawsA, drawsC);
    for (int value : drawsA) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 10);
    }
    // A bound of zero or less leaves no value to draw from, and the answer is 0.
    EXPECT_EQ(a.below(0), 0);
    EXPECT_EQ(a.below(-5), 0);
}

}  // namespace
}  // namespace zk
