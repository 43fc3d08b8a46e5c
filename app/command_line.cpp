/*
 * Turns the program's arguments into a CommandLine and supplies the texts for help, usage errors
 * and a missing display. A single pass from left to right fills the result, and the first help,
 * version or faulty argument ends it. Nothing is printed here: the outcome goes back in the action
 * field, with the message beside it when the usage is wrong.
 */
#include "app/command_line.h"

#include "document/message.h"

namespace zk {

std::string playerHelp() {
    return Message::text(
        "Usage: zelenoklas [--fullscreen] [--page N|NAME] [LESSON-FOLDER]\n"
        "Plays the lesson in LESSON-FOLDER, the folder that holds media/defin1.htm.\n"
        "Without it the lesson is the folder the program is in; when that holds no\n"
        "lesson, the player asks for the folder and offers the one chosen last.\n"
        "\n"
        "  --fullscreen  start on the whole screen, the page enlarged to fit it\n"
        "  --page N|NAME start at page N, or at the page named NAME\n"
        "  --help        this text\n"
        "  --version     the program's version\n"
        "\n"
        "Keys for the teacher:\n"
        "  F11           the whole screen, or back to the window\n"
        "  Escape        back from the whole screen to the window\n"
        "  F5            read the lesson again and show the same page\n"
        "  Ctrl+Q        quit\n");
}

std::string tryHelp() { return Message::text("Try 'zelenoklas --help'."); }

std::string noDisplaySet() {
    return Message::text("no display to show the lesson on (neither DISPLAY nor WAYLAND_DISPLAY is set).");
}

std::string noDisplayOpened(const std::string& settings) {
    return Message::text("no display could be opened (%1); the lesson needs a desktop to be shown on.", {settings});
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Returns a copy of the line as filled so far, so options read before the error stay set in
    // it; action has to be looked at first.
    const auto usage = [&line](std::string what) {
        line.action = CommandLine::Action::UsageError;
        line.error = std::move(what);
        return line;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Order decides: "--help --bogus" gives Help, "--bogus --help" a usage error.
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (arg == "--fullscreen") {
            line.fullScreen = true;
        } else if (arg == "--page") {
            // Tested before ++i steps onto the value, which would otherwise run past the end. An
            // empty name is refused because an empty startPage means none was asked for.
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                return usage(Message::text("--page takes a page number or name"));
            line.startPage = arguments[++i];
        } else if (arg.starts_with("-") || !line.lesson.empty()) {
            // A second folder ends up here too: for "a b" the error names "b".
            return usage(Message::text("unexpected argument '%1'", {arg}));
        } else {
            line.lesson = arg;
        }
    }
    return line;
}

}  // namespace zk
