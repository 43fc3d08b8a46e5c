// zelenoklas: the lesson player.

#include "actions/action_interpreter.h"
#include "app/classroom.h"
#include "app/command_line.h"
#include "app/lesson_choice.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/desktop_services.h"
#include "platform/file_size_limit.h"
#include "platform/scheduler.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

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
// Said when no display can be opened; made while the console's texts are translated.
std::string noDisplayOpened;

// Qt ends a program whose display it cannot open with a plea to reinstall
// it; the player says what is wrong instead and ends with status 1.
void displayFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    std::cerr << "zelenoklas: " << noDisplayOpened << "\n";
    std::_Exit(1);
}

std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv0) : self).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    zk::ignoreFileSizeSignal();
    zk::CommandLine command;
    {
        // The console's texts in the system's language, as the message boxes are.
        QCoreApplication console(argc, argv);
        zk::installTranslations(QLocale::system());
        command = zk::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (command.action) {
        case zk::CommandLine::Action::Help:
            std::cout << zk::playerHelp();
            return 0;
        case zk::CommandLine::Action::Version:
            std::cout << "zelenoklas " << ZK_VERSION << "\n";
            return 0;
        case zk::CommandLine::Action::UsageError:
            std::cerr << "zelenoklas: " << command.error << "\n" << zk::tryHelp() << "\n";
            return 2;
        case zk::CommandLine::Action::Play:
            break;
        }
        if (!hasDisplay()) {
            std::cerr << "zelenoklas: " << zk::noDisplaySet() << "\n";
            return 1;
        }
        noDisplayOpened = zk::noDisplayOpened(displaySettings());
    }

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
    // The player's messages and Qt's dialogs in Czech on a Czech system.
    zk::installTranslations(QLocale::system());

    std::filesystem::path lesson = command.lesson;
    if (lesson.empty()) {
        lesson = programFolder(argv[0]);
        // Started from the menu: no lesson beside the installed program.
        if (!zk::holdsLesson(lesson)) {
            QSettings settings("zelenoklas", "zelenoklas");
            lesson = zk::chooseLessonFolder(settings, zk::firstLessonOffer(lesson), zk::askWithFolderDialog);
            if (lesson.empty()) return 0;
        }
    }

    zk::DesktopServices services;
    zk::RealScheduler scheduler;
    zk::Classroom classroom(services, scheduler,
                            {std::filesystem::absolute(lesson), command.startPage, true, [](zk::Player& player) {
                                 zk::installActions(player);
                                 // The relation search works for a few milliseconds a tick, however many
                                 // arrangements that is, and the window answers in between.
                                 player.games.searchSliceArrangements = 1 << 24;
                                 player.games.searchSliceMicroseconds = 4000;
                             }});
    zk::Player& player = classroom.player();
    if (!player.started()) {
        // The message box has said why; no empty window is left standing.
        std::cerr << "zelenoklas: " << player.startFailure << "\n";
        return 1;
    }
    player.window->show();
    if (command.fullScreen) classroom.setFullScreen(true);
    return QApplication::exec();
}
