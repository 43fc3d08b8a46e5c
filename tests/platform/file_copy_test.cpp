// A copy is whole or not made at all: the destination stays as it was. A
// copy for the pupil runs on a thread of its own, says how far it is once it
// takes long, and is given up when its owner goes.

#include "platform/file_copy.h"
#include "platform/scheduler.h"
#include "tests/support/held_copy.h"
#include "tests/support/temp_lesson.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zk {
namespace {

// The names in a folder, to see that no temporary file is left behind.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Copying : ::testing::Test {
    Copying() {
        folder.write("zdroj.pdf", big);
        folder.write("cil.pdf", "old");
    }
    std::string path(const char* name) const { return (folder.root() / name).string(); }
    test::TempLesson folder;
    const std::string big = std::string(200'000, 'x');
    const std::string source = path("zdroj.pdf"), destination = path("cil.pdf");
};

TEST_F(Copying, ASourceThatChangesWhileCopiedLeavesTheDestinationAlone) {
    const struct {
        const char* name;
        std::string newContent;
    } changes[] = {{"cut short", "short"}, {"grown", big + big}, {"rewritten, same size", std::string(200'000, 'y')}};
    for (const auto& change : changes) {
        folder.write("zdroj.pdf", big);
        std::atomic<qint64> copied{0};
        CopyWatch watch;
        watch.copied = &copied;
        watch.afterFirstBlock = [&](std::stop_token) {
            std::ofstream(source, std::ios::binary | std::ios::trunc) << change.newContent;
            // The rewrite of the same size is told by its time alone: make it differ.
            std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) + std::chrono::seconds(5));
        };
        EXPECT_FALSE(copyFileWhole(source, destination, kCopyFileLimit, watch)) << change.name;
        EXPECT_EQ(test::readBinary(destination), "old") << change.name;
        EXPECT_LE(copied.load(), qint64(big.size())) << change.name << ": a source that grows is not read on";
    }
    folder.write("zdroj.pdf", big);
    EXPECT_TRUE(copyFileWhole(source, destination));
    EXPECT_EQ(test::readBinary(destination), big);
}

TEST_F(Copying, ASourcePastTheLimitOrACopyAskedToStopIsNoCopy) {
    EXPECT_FALSE(copyFileWhole(source, destination, qint64(big.size()) - 1));
    EXPECT_EQ(test::readBinary(destination), "old");
    std::stop_source stop;
    std::atomic<qint64> copied{0};
    CopyWatch watch{stop.get_token(), &copied, [&](std::stop_token) { stop.request_stop(); }};
    EXPECT_FALSE(copyFileWhole(source, destination, kCopyFileLimit, watch));
    EXPECT_EQ(test::readBinary(destination), "old");
    EXPECT_EQ(namesIn(folder.root()), (std::vector<std::string>{"cil.pdf", "zdroj.pdf"}));
    EXPECT_EQ(copyFileWhole(source, destination, qint64(big.size()), {{}, &copied, {}}), true);
    EXPECT_EQ(copied.load(), qint64(big.size()));
}

// The copy replaces the destination's name: another name of the same file
// (a hard link, perhaps outside the pupil's folder) keeps what it held.
TEST_F(Copying, AHardLinkedDestinationIsReplacedNotWrittenThrough) {
    test::TempLesson elsewhere;
    std::filesystem::create_hard_link(destination, elsewhere.root() / "jine.pdf");
    EXPECT_TRUE(copyFileWhole(source, destination));
    EXPECT_EQ(test::readBinary(destination), big);
    EXPECT_EQ(test::readBinary(elsewhere.root() / "jine.pdf"), "old");
}

TEST_F(Copying, ABackgroundCopySaysHowFarItIsOnceItTakesLongThenHowItEnded) {
    VirtualScheduler scheduler;
    test::HeldCopy held;
    std::vector<int> progress;
    std::vector<bool> finished;
    const auto copy = BackgroundCopy::start(
        scheduler, source, destination,
        {[&](int percent) { progress.push_back(percent); }, [&](bool copied) { finished.push_back(copied); }},
        [&](std::stop_token stop) { held.hold(stop); });
    held.waitUntilHeld();
    EXPECT_NE(held.thread, std::this_thread::get_id()) << "copied on a thread of its own";
    scheduler.advanceBy(BackgroundCopy::kProgressAfterMs - 1);
    EXPECT_EQ(progress, std::vector<int>{}) << "a short copy shows nothing";
    scheduler.advanceBy(1);
    // The first block of 64 KB of the 200,000 bytes is copied.
    EXPECT_EQ(progress, std::vector<int>{32});
    EXPECT_TRUE(copy->running());
    held.release();
    EXPECT_TRUE(copy->result().get());
    EXPECT_EQ(finished, std::vector<bool>{}) << "said on the scheduler, at its next look";
    scheduler.advanceBy(BackgroundCopy::kLookEveryMs);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(copy->running());
    scheduler.advanceBy(10 * BackgroundCopy::kLookEveryMs);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(test::readBinary(destination), big);
}

TEST_F(Copying, ABackgroundCopyGoneWhileItRunsLeavesTheDestinationAsItWas) {
    VirtualScheduler scheduler;
    test::HeldCopy held;
    bool told = false;
    auto copy = BackgroundCopy::start(scheduler, source, destination, {{}, [&](bool) { told = true; }},
                                      [&](std::stop_token stop) { held.hold(stop); });
    held.waitUntilHeld();
    copy.reset();  // asks the held copy to stop and waits for it
    scheduler.advanceBy(BackgroundCopy::kLookEveryMs);
    EXPECT_FALSE(told);
    EXPECT_EQ(test::readBinary(destination), "old");
    EXPECT_EQ(namesIn(folder.root()), (std::vector<std::string>{"cil.pdf", "zdroj.pdf"}));
}

}  // namespace
}  // namespace zk
