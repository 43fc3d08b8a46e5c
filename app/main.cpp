// zelenoklas: the lesson player.

#include "actions/action_interpreter.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/desktop_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

constexpr const char* kHelp =
    "Usage: zelenoklas [LESSON-FOLDER]\n"
    "Plays the lesson in LESSON-FOLDER, the folder that holds media/defin1.htm.\n"
    "Without it the lesson is the folder the program is in.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the program's version\n";

bool hasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The display settings the program was given, for the message that none
// could be opened.
std::string displaySettings() {
    std::string settings;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            settings += std::string(settings.empty() ? "" : ", ") + name + "=\"" + value + "\"";
    return settings;
}

QtMessageHandler qtHandler = nullptr;

// Qt ends a program whose display it cannot open with a plea to reinstall
// it; the player says what is wrong instead and ends with status 1.
void displayFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    std::cerr << "zelenoklas: no display could be opened (" << displaySettings()
              << "); the lesson needs a desktop to be shown on.\n";
    std::_Exit(1);
}

std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv0) : self).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path lesson;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "zelenoklas " << ZK_VERSION << "\n";
            return 0;
        }
        if (arg.starts_with("-") || !lesson.empty()) {
            std::cerr << "zelenoklas: unexpected argument '" << arg << "'\nTry 'zelenoklas --help'.\n";
            return 2;
        }
        lesson = arg;
    }
    if (!hasDisplay()) {
        std::cerr << "zelenoklas: no display to show the lesson on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n";
        return 1;
    }
    if (lesson.empty()) lesson = programFolder(argv[0]);

    // Pictures are shown pixel for pixel, whatever the screen's scale: the
    // desktop's own scale factors would enlarge the window and cut the page off.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Only while the application opens the display.
    qtHandler = qInstallMessageHandler(displayFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    QApplication::setApplicationName(zk::MainWindow::kTitle);
    QApplication::setApplicationDisplayName(zk::MainWindow::kTitle);

    zk::DesktopServices services;
    zk::RealScheduler scheduler;
    zk::Player player(services, scheduler, std::filesystem::absolute(lesson), zk::installActions);
    // The relation search works for a few milliseconds a tick, however many
    // arrangements that is, and the window answers in between.
    player.games.searchSliceArrangements = 1 << 24;
    player.games.searchSliceMicroseconds = 4000;
    if (!player.started()) {
        // The message box has said why; no empty window is left standing.
        std::cerr << "zelenoklas: " << player.startFailure << "\n";
        return 1;
    }
    player.window->show();
    return QApplication::exec();
}
