// A copy is whole or not made at all: the destination stays as it was.

#include "platform/file_copy.h"
#include "tests/support/temp_lesson.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(FileCopy, ASourceThatChangesWhileCopiedLeavesTheDestinationAlone) {
    test::TempLesson folder;
    const std::string big(200'000, 'x');
    folder.write("zdroj.pdf", big);
    folder.write("cil.pdf", "old");
    const std::string source = (folder.root() / "zdroj.pdf").string();
    const std::string destination = (folder.root() / "cil.pdf").string();
    const struct {
        const char* name;
        std::string newContent;
    } changes[] = {{"cut short", "short"}, {"grown", big + big}, {"rewritten, same size", std::string(200'000, 'y')}};
    for (const auto& change : changes) {
        folder.write("zdroj.pdf", big);
        const bool copied = copyFileWhole(source, destination, [&] {
            std::ofstream(source, std::ios::binary | std::ios::trunc) << change.newContent;
            // The rewrite of the same size is told by its time alone: make it differ.
            std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) +
                                                         std::chrono::seconds(5));
        });
        EXPECT_FALSE(copied) << change.name;
        EXPECT_EQ(test::readBinary(destination), "old") << change.name;
    }
    folder.write("zdroj.pdf", big);
    EXPECT_TRUE(copyFileWhole(source, destination));
    EXPECT_EQ(test::readBinary(destination), big);
}

}  // namespace
}  // namespace zk
