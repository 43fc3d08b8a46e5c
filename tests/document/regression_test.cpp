// Every input the fuzz targets ever found a fault with (tests/data/regressions/
// TARGET/), and their seeds (fuzz/corpus/TARGET/), replayed through the same
// feeds the targets use: each may be refused with a LessonError, nothing may
// crash, break a reader's promise, throw anything else or hang.

#include "fuzz/fuzz_entries.h"
#include "tests/support/temp_lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zk {
namespace {

std::vector<std::filesystem::path> inputsOf(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = test::sourcePath(folder);
    if (std::filesystem::is_directory(root))
        for (const auto& entry : std::filesystem::directory_iterator(root))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<fuzz::Feed> {};

TEST_P(FuzzRegression, EveryFindingAndSeedIsReadOrRefused) {
    const fuzz::Feed& feed = GetParam();
    std::vector<std::filesystem::path> inputs = inputsOf("tests/data/regressions/" + std::string(feed.target));
    const std::vector<std::filesystem::path> seeds = inputsOf("fuzz/corpus/" + std::string(feed.target));
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << feed.target;
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    const fuzz::ScratchFolder scratch;
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::string bytes = test::readBinary(input);
        try {
            feed.feed(scratch, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        } catch (const LessonError&) {
            // Refused with a message: the player goes on.
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(fuzz::kFeeds),
                         [](const ::testing::TestParamInfo<fuzz::Feed>& info) { return std::string(info.param.target); });

}  // namespace
}  // namespace zk
