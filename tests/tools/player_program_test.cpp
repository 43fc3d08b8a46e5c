// The player program's command line, run as a process; on Qt's VNC platform
// its screen is read and typed on as a viewer would.

#include "tests/support/temp_lesson.h"
#include "tests/tools/vnc_screen.h"

#include <QBuffer>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/prctl.h>

// Rectangles in failure messages: left,top widthxheight.
static void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace zk {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

ProgramRun player(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZK_PLAYER, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

TEST(PlayerProgram, HelpAndVersionNeedNoDisplay) {
    const ProgramRun help = player({"--help"}, withoutDisplay());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zelenoklas [--fullscreen] [--page N|NAME] [LESSON-FOLDER]"), std::string::npos) << help.out;
    const ProgramRun version = player({"--version"}, withoutDisplay());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zelenoklas ", 0), 0u) << version.out;
}

// On a Czech system the console speaks Czech, as the message boxes do.
TEST(PlayerProgram, TheConsoleSpeaksTheSystemsLanguage) {
    QProcessEnvironment czech = withoutDisplay();
    czech.insert("LANG", "cs_CZ.UTF-8");
    czech.remove("LC_ALL");
    czech.remove("LC_MESSAGES");
    czech.remove("LANGUAGE");
    const ProgramRun help = player({"--help"}, czech);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Klávesy pro učitele"), std::string::npos) << help.out;
    const ProgramRun wrong = player({"--full-screen"}, czech);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("nečekaný argument '--full-screen'"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("zelenoklas --help"), std::string::npos) << wrong.err;
    const ProgramRun nowhere = player({"."}, czech);
    EXPECT_NE(nowhere.err.find("není displej"), std::string::npos) << nowhere.err;
}

TEST(PlayerProgram, WithoutADisplayItSaysSoAndFails) {
    const ProgramRun run = player({"."}, withoutDisplay());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

TEST(PlayerProgram, AnUnreachableDisplayIsSaidPlainly) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> set;
    } cases[] = {
        {"an X display nobody serves", {{"DISPLAY", ":987"}}},
        {"the X platform asked for by name", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":987"}}},
        {"a Wayland display nobody serves", {{"WAYLAND_DISPLAY", "zelenoklas-nowhere"}}},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = withoutDisplay();
        for (const auto& [name, value] : c.set) environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(ZK_PLAYER, {"."});
        ASSERT_TRUE(process.waitForFinished(60000)) << c.name;
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.name << ": " << err;
        EXPECT_EQ(process.exitCode(), 1) << c.name << ": " << err;
        EXPECT_NE(err.find("no display could be opened"), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(err.find("Reinstalling"), std::string::npos) << c.name << ": " << err;
    }
}

// Qt's VNC platform keeps its server's buffers to the end: a sanitizer build's
// leak check is told so, on top of the suppressions the tests run with.
void suppressVncLeaks(QProcessEnvironment& environment, const test::TempLesson& scratch) {
    const std::string options = environment.value("LSAN_OPTIONS").toStdString();
    std::string suppressions = "leak:libqvnc.so\n";
    if (const size_t at = options.find("suppressions="); at != std::string::npos) {
        const size_t start = at + std::string_view("suppressions=").size();
        suppressions += test::readBinary(options.substr(start, options.find(':', start) - start));
    }
    scratch.write("lsan.supp", suppressions);
    environment.insert("LSAN_OPTIONS",
                       QString::fromStdString("suppressions=" + (scratch.root() / "lsan.supp").string() +
                                              ":print_suppressions=0"));
}

// The player on a VNC screen of 1280x1024, ended by the test when it is still
// running at the end, and by the system when the test ends first (a test
// that times out), so that no player is left serving its screen.
struct PlayerOnScreen {
    static constexpr QSize kScreen{1280, 1024};
    // Each step gets this long; a failing test of a few players still ends
    // within the test run's time limit.
    static constexpr int kDeadlineMs = 20000;

    PlayerOnScreen(const QStringList& arguments, const std::vector<std::pair<const char*, const char*>>& set = {})
        : deadline(kDeadlineMs) {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // A port found free can be taken by another test before the player
        // listens on it; the player then starts again on another.
        for (int attempt = 0; attempt < 3 && !connected; ++attempt) {
            if (attempt > 0) {
                if (!screen.portTaken()) break;
                process.kill();
                process.waitForFinished();
                err.clear();
            }
            const quint16 port = test::VncScreen::freePort();
            QProcessEnvironment environment = withoutDisplay();
            environment.insert("QT_QPA_PLATFORM", test::VncScreen::platform(kScreen, port));
            suppressVncLeaks(environment, scratch);
            for (const auto& [name, value] : set) environment.insert(name, value);
            process.setProcessEnvironment(environment);
            process.start(ZK_PLAYER, arguments);
            connected = screen.connect(process, port, err, deadline);
        }
    }
    ~PlayerOnScreen() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }
    bool finished() {
        const bool done = process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        err += process.readAllStandardError().toStdString();
        return done;
    }

    test::TempLesson scratch;
    QDeadlineTimer deadline;
    QProcess process;
    test::VncScreen screen;
    std::string err;
    bool connected = false;
};

QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A lesson of one blue page with a red square of 8x8 in its bottom right corner.
void writeCornerPage(const test::TempLesson& lesson) {
    QImage page(1024, 768, QImage::Format_RGB32);
    page.fill(Qt::blue);
    for (int y = 760; y < 768; ++y)
        for (int x = 1016; x < 1024; ++x) page.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "BMP");
    lesson.write("obr/strana.bmp", bmp.toStdString());
    lesson.writeDefinition("<page pagename=\"a\" src=\"obr/strana.bmp\">\r\n</page>\r\n");
}

TEST(PlayerProgram, TheDesktopsScaleFactorsDoNotEnlargeThePage) {
    test::TempLesson lesson;
    writeCornerPage(lesson);
    const QString folder = QString::fromStdString(lesson.root().string());

    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> set;
    } cases[] = {
        {"no scale factor", {}},
        {"QT_SCALE_FACTOR", {{"QT_SCALE_FACTOR", "2"}}},
        {"QT_SCREEN_SCALE_FACTORS", {{"QT_SCREEN_SCALE_FACTORS", "1.5"}}},
        {"both", {{"QT_SCALE_FACTOR", "1.25"}, {"QT_SCREEN_SCALE_FACTORS", "2"}}},
    };
    const auto red = [](QRgb pixel) { return pixel == qRgb(255, 0, 0); };
    for (const auto& c : cases) {
        PlayerOnScreen player({folder}, c.set);
        ASSERT_TRUE(player.connected) << c.name << ": " << player.screen.error() << "\n" << player.err;
        // Until the page's corner shows, or the page covers the screen to its edges.
        ASSERT_TRUE(player.screen.waitUntil(
            [&](const QImage& image) {
                const QRect blue = boundsOf(image, [](QRgb pixel) { return pixel == qRgb(0, 0, 255); });
                const bool coversTheEdges = !blue.isEmpty() && !image.rect().adjusted(1, 1, -1, -1).contains(blue);
                return !boundsOf(image, red).isEmpty() || coversTheEdges;
            },
            player.deadline))
            << c.name << ": the page never showed; " << player.screen.error();
        const QImage& image = player.screen.image();
        // The window is centred on the screen and shows the page pixel for pixel.
        EXPECT_EQ(boundsOf(image, [](QRgb pixel) { return pixel == qRgb(0, 0, 255); }), QRect(128, 128, 1024, 768))
            << c.name;
        EXPECT_EQ(boundsOf(image, red), QRect(128 + 1016, 128 + 760, 8, 8)) << c.name;
    }
}

TEST(PlayerProgram, ALessonThatCannotStartSaysWhyAndEnds) {
    test::TempLesson place;
    place.write("lekce.txt", "not a folder");
    place.write("prazdna/media/defin1.htm", "");
    const struct {
        const char* name;
        std::string folder;
        const char* says;
    } cases[] = {
        {"a missing folder", (place.root() / "nikde").string(), "does not exist"},
        {"a file", (place.root() / "lekce.txt").string(), "is a file"},
        {"an empty definition file", (place.root() / "prazdna").string(), "is empty"},
    };
    const auto lit = [](QRgb pixel) { return qGray(pixel) != 0; };
    for (const auto& c : cases) {
        PlayerOnScreen player({QString::fromStdString(c.folder)});
        ASSERT_TRUE(player.connected) << c.name << ": " << player.screen.error() << "\n" << player.err;
        // The message comes up on its own: no window of the lesson behind it.
        ASSERT_TRUE(player.screen.waitUntil(
            [&](const QImage& image) {
                const QRect shown = boundsOf(image, lit);
                return shown.width() >= 100 && shown.height() >= 50;
            },
            player.deadline))
            << c.name << ": no message came up; " << player.screen.error();
        EXPECT_LT(boundsOf(player.screen.image(), lit).width(), 1024) << c.name;
        player.screen.pressKey(test::VncScreen::kReturnKey);
        ASSERT_TRUE(player.finished()) << c.name << ": the player goes on after the message";
        EXPECT_EQ(player.process.exitStatus(), QProcess::NormalExit) << c.name << ": " << player.err;
        EXPECT_EQ(player.process.exitCode(), 1) << c.name << ": " << player.err;
        // Said on standard error as well, naming the folder.
        EXPECT_NE(player.err.find(c.folder), std::string::npos) << c.name << ": " << player.err;
        EXPECT_NE(player.err.find(c.says), std::string::npos) << c.name << ": " << player.err;
    }
}

// --fullscreen, Escape and F11 on a screen the player draws on: the page
// scaled by 1.25 to 1280 x 960, centred on black, and back to the window.
TEST(PlayerProgram, TheWholeScreenAndBackByTheTeachersKeys) {
    test::TempLesson lesson;
    writeCornerPage(lesson);
    PlayerOnScreen player({"--fullscreen", QString::fromStdString(lesson.root().string())});
    ASSERT_TRUE(player.connected) << player.screen.error() << "\n" << player.err;
    const auto blue = [](QRgb pixel) { return pixel == qRgb(0, 0, 255); };
    const auto red = [](QRgb pixel) { return pixel == qRgb(255, 0, 0); };
    // The corner's edge, smoothly scaled, is a blend of its red and the blue.
    const auto shows = [&](QRect page, QRect corner) {
        return player.screen.waitUntil(
            [&](const QImage& image) {
                const QRect redPart = boundsOf(image, red);
                return boundsOf(image, blue) == page && corner.contains(redPart) && redPart.width() >= corner.width() - 1 &&
                       redPart.height() >= corner.height() - 1;
            },
            player.deadline);
    };
    const QRect wholePage(0, 32, 1280, 960), wholeCorner(1270, 32 + 950, 10, 10);
    const QRect windowPage(128, 128, 1024, 768), windowCorner(128 + 1016, 128 + 760, 8, 8);
    EXPECT_TRUE(shows(wholePage, wholeCorner)) << testing::PrintToString(boundsOf(player.screen.image(), red));
    EXPECT_EQ(qGray(player.screen.image().pixel(640, 10)), 0);
    player.screen.pressKey(0xff1b);  // Escape
    EXPECT_TRUE(shows(windowPage, windowCorner)) << boundsOf(player.screen.image(), blue).width();
    player.screen.pressKey(0xffc8);  // F11
    EXPECT_TRUE(shows(wholePage, wholeCorner)) << testing::PrintToString(boundsOf(player.screen.image(), red));
}

TEST(PlayerProgram, UnknownOptionsAreUsageErrors) {
    EXPECT_EQ(player({"--full-screen"}, withoutDisplay()).status, 2);
    EXPECT_EQ(player({"--page"}, withoutDisplay()).status, 2);
    EXPECT_EQ(player({"a", "b"}, withoutDisplay()).status, 2);
}

}  // namespace
}  // namespace zk
