#pragma once

#include "document/message_sink.h"

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zk::test {

// A lesson folder of its own for one test, removed afterwards.
class TempLesson {
public:
    TempLesson();
    std::filesystem::path root() const;
    // Writes bytes to a path relative to the folder ("/" separated), making folders.
    void write(const std::string& relativePath, std::string_view bytes) const;
    void writeDefinition(std::string_view bytes) const { write("media/defin1.htm", bytes); }

private:
    QTemporaryDir dir_;
};

// Messages shown, kept in order.
class RecordedMessages : public MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

std::string readBinary(const std::filesystem::path& path);

// Checked-in data: the source tree's folder.
std::filesystem::path sourcePath(const std::string& relative);

// The JPEG files of the checked-in picture suites.
std::vector<std::filesystem::path> suiteJpegs();

}  // namespace zk::test
