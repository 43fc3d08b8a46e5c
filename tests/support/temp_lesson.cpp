/*
 * Writes files under a test's own lesson folder, reads files back whole as bytes, and finds test
 * data in the source tree.
 */
#include "tests/support/temp_lesson.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zk::test {

TempLesson::TempLesson() { EXPECT_TRUE(dir_.isValid()); }

std::filesystem::path TempLesson::root() const { return dir_.path().toStdString(); }

void TempLesson::write(const std::string& relativePath, std::string_view bytes) const {
    const std::filesystem::path path = root() / relativePath;
    // An ofstream makes no folders, so those above the file come first; ones already there are no
    // error.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBinary(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path sourcePath(const std::string& relative) { return std::filesystem::path(ZK_SOURCE_DIR) / relative; }

std::vector<std::filesystem::path> suiteJpegs() {
    std::vector<std::filesystem::path> files;
    // The iterator does not enter subfolders, so the nested one is listed too; the files come in
    // no set order.
    for (const char* folder : {"tests/data/images/jpeg", "tests/data/images/jpeg/mozilla"})
        for (const auto& entry : std::filesystem::directory_iterator(sourcePath(folder)))
            if (entry.path().extension() == ".jpg") files.push_back(entry.path());
    return files;
}

}  // namespace zk::test
