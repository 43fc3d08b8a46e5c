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

// The text --help prints, in the program's language.
std::string playerHelp();
// What the console says after a usage error; when no display is set; when
// none could be opened with the settings given.
std::string tryHelp();
std::string noDisplaySet();
std::string noDisplayOpened(const std::string& settings);

}  // namespace zk
