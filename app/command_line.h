#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zk {

// What the player was asked to do on its command line.
struct CommandLine {
    enum class Action { Play, Help, Version, UsageError };
    Action action = Action::Play;
    std::filesystem::path lesson;  // empty: the lesson beside the program, or ask
    std::string startPage;         // empty: page 1
    bool fullScreen = false;
    std::string error;             // for UsageError
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
extern const char* const kPlayerHelp;

}  // namespace zk
