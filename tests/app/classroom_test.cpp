// The classroom around a lesson: the command line, the teacher's keys, the
// full-screen stage and touch, driven through real event delivery on the
// offscreen platform.

#include "actions/action_interpreter.h"
#include "app/classroom.h"
#include "app/command_line.h"
#include "app/lesson_choice.h"
#include "app/stage.h"
#include "document/windows1250.h"
#include "tests/support/player_fixture.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointingDevice>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <cmath>

namespace zk {
namespace {

constexpr const char* kLesson =
    "<page pagename=\"jedna\" src=\"obr/pozadi.bmp\">\r\n"
    "<img name=\"tah\" src=\"obr/cervena.bmp\" pozice=\"100,100\" presouvani=\"on\">\r\n"
    "<img name=\"druha\" src=\"obr/modra.bmp\" pozice=\"600,100\" presouvani=\"on\">\r\n"
    "<img name=\"dal\" src=\"obr/modra.bmp\" pozice=\"100,500\" onclick=\"ns-dva\">\r\n"
    "<text name=\"t\" pozice=\"400,600\" namefont=\"Tahoma\" size=\"-20\" obsah=\"Tabule a prsty\">\r\n"
    "</page>\r\n"
    "<page pagename=\"dva\" src=\"obr/pozadi.bmp\">\r\n"
    "</page>\r\n";

// The buttons of the presses a control gets.
struct PressRecorder : QObject {
    std::vector<Qt::MouseButton> presses;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            presses.push_back(static_cast<QMouseEvent*>(event)->button());
        return false;
    }
};

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Message boxes that, while open, run the events that came before them in
// an event loop of their own, as a modal box does; off, they only record.
struct BoxServices : RecordingServices {
    using RecordingServices::RecordingServices;
    void showMessage(const std::string& text) override {
        RecordingServices::showMessage(text);
        if (modal) runWhileOpen();
    }
    void showError(const std::string& text) override {
        RecordingServices::showError(text);
        if (modal) runWhileOpen();
    }
    static void runWhileOpen() {
        QEventLoop box;
        QMetaObject::invokeMethod(&box, &QEventLoop::quit, Qt::QueuedConnection);
        box.exec();
    }
    bool modal = false;
};

struct ClassroomFixture {
    explicit ClassroomFixture(QSize screen = {1280, 1024}, const std::string& definition = kLesson,
                              const std::string& startPage = "")
        : services(scheduler, screen) {
        QImage background = test::filled({1024, 768}, QColor(40, 120, 40));
        // A chequered corner: whole-pixel scaling keeps every square's edge.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((x / 4 + y / 4) % 2) background.setPixel(x, y, qRgb(250, 250, 0));
        lesson.write("obr/pozadi.bmp", test::encoded(background, "bmp"));
        lesson.write("obr/cervena.bmp", test::encoded(test::filled({60, 40}, Qt::red), "bmp"));
        lesson.write("obr/modra.bmp", test::encoded(test::filled({60, 40}, Qt::blue), "bmp"));
        lesson.writeDefinition(definition);
        classroom = std::make_unique<Classroom>(
            services, scheduler, Classroom::Options{lesson.root(), startPage, false, installActions});
        classroom->player().window->show();
        settle();
    }
    ~ClassroomFixture() {
        classroom.reset();
        settle();
    }
    void settle() {
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void wait(int ms) {
        scheduler.advanceBy(ms);
        settle();
    }
    Player& player() { return classroom->player(); }
    MainWindow& window() { return *player().window; }
    // Where the input goes: the stage while there is one, else the window.
    QWidget& shown() { return classroom->stage() ? static_cast<QWidget&>(*classroom->stage()) : window(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(shown().windowHandle(), static_cast<Qt::Key>(key), modifiers);
        settle();
    }
    // The stage's pixel that shows the page's pixel point: the first whose
    // page coordinate, truncated, is point.
    QPoint onStage(QPoint page) const {
        const Stage& stage = *classroom->stage();
        return stage.pageOrigin() + QPoint(static_cast<int>(std::ceil(page.x() * stage.factor())),
                                           static_cast<int>(std::ceil(page.y() * stage.factor())));
    }
    PictureControl* picture(const std::string& name) {
        const LessonDocument& document = *player().document;
        const int line = document.findLine("name=\"" + name + "\"", "", document.currentPage);
        return line < 0 ? nullptr : player().registry->pictures[static_cast<size_t>(document.record(line)[1])].data();
    }
    tool::InputDriver mouse() { return tool::InputDriver(shown(), scheduler, [this] { settle(); }); }
    QImage image(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::TempLesson lesson;
    VirtualScheduler scheduler;
    BoxServices services;
    std::unique_ptr<Classroom> classroom;
};

TEST(CommandLine, Options) {
    using Action = CommandLine::Action;
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string lesson, page;
        bool fullScreen;
    } cases[] = {
        {{}, Action::Play, "", "", false},
        {{"/skola/les"}, Action::Play, "/skola/les", "", false},
        {{"--fullscreen", "--page", "7", "les"}, Action::Play, "les", "7", true},
        {{"les", "--page", "Kde žije"}, Action::Play, "les", "Kde žije", false},
        {{"--page"}, Action::UsageError, "", "", false},
        {{"--page", ""}, Action::UsageError, "", "", false},
        {{"a", "b"}, Action::UsageError, "a", "", false},
        {{"--full"}, Action::UsageError, "", "", false},
        {{"les", "--help"}, Action::Help, "les", "", false},
        {{"--version", "--bad"}, Action::Version, "", "", false},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.lesson, c.lesson) << shown;
        EXPECT_EQ(line.startPage, c.page) << shown;
        EXPECT_EQ(line.fullScreen, c.fullScreen) << shown;
    }
    for (const char* listed : {"--fullscreen", "--page N|NAME", "F11", "Escape", "F5", "Ctrl+Q"})
        EXPECT_NE(playerHelp().find(listed), std::string::npos) << listed;
}

TEST(Classroom, StartsAtTheNamedOrNumberedPage) {
    const struct {
        std::string page;
        int shown;
        bool told;
    } cases[] = {{"dva", 2, false}, {"DVA", 2, false}, {"2", 2, false}, {"3", 1, true}, {"tri", 1, true}, {"", 1, false}};
    for (const auto& c : cases) {
        ClassroomFixture f({1280, 1024}, kLesson, c.page);
        EXPECT_EQ(f.player().document->currentPage, c.shown) << c.page;
        EXPECT_EQ(f.services.messages.size(), c.told ? 1u : 0u) << c.page;
        if (c.told) {
            EXPECT_EQ(f.services.messages[0], "The lesson has no page \"" + c.page + "\"; it starts at page 1.");
        }
    }
}

TEST(Classroom, F11AndEscapeTakeThePageToTheWholeScreenAndBack) {
    ClassroomFixture f({1280, 1024});
    const QPoint place = f.window().pos();
    f.key(Qt::Key_F11);
    ASSERT_TRUE(f.classroom->stage());
    EXPECT_EQ(f.classroom->stage()->size(), QSize(1280, 1024));
    EXPECT_DOUBLE_EQ(f.classroom->stage()->factor(), 1.25);
    EXPECT_EQ(f.classroom->stage()->pageOrigin(), QPoint(0, 32));  // 768 * 1.25 = 960, centred
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.classroom->stage());
    EXPECT_EQ(f.window().pos(), place);
    EXPECT_TRUE(f.window().isVisible());
    f.key(Qt::Key_F11);
    f.key(Qt::Key_F11);
    EXPECT_FALSE(f.classroom->stage());
    EXPECT_EQ(f.window().pos(), place);
    // Escape in the window, and any other key, change nothing.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_F4), int(Qt::Key_Q)}) f.key(key);
    EXPECT_FALSE(f.classroom->stage());
    EXPECT_FALSE(f.window().closed());
    EXPECT_EQ(f.player().document->currentPage, 1);
}

// Keys that reach another window of the program (a message box, a dialog)
// are that window's own.
TEST(Classroom, KeysOfOtherWindowsAreLeftToThem) {
    ClassroomFixture f;
    QLineEdit other;
    other.show();
    f.settle();
    for (int key : {int(Qt::Key_A), int(Qt::Key_F11), int(Qt::Key_Escape)}) QTest::keyClick(other.windowHandle(), static_cast<Qt::Key>(key));
    f.settle();
    EXPECT_EQ(other.text(), "a");
    EXPECT_FALSE(f.classroom->fullScreen());
}

TEST(Classroom, FittingFactor) {
    const struct {
        QSize area;
        double factor;
    } cases[] = {{{1024, 768}, 1}, {{1280, 800}, 800.0 / 768}, {{2048, 1536}, 2}, {{3840, 2160}, 2160.0 / 768},
                 {{2560, 1920}, 2.5}, {{800, 600}, 600.0 / 768}, {{1024, 2000}, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Stage::fittingFactor(c.area), c.factor) << c.area.width();
}

TEST(Classroom, F5ReadsTheLessonAgainOnTheSamePage) {
    ClassroomFixture f;
    f.mouse().click({120, 510});  // ns-dva
    f.wait(10);
    ASSERT_EQ(f.player().document->currentPage, 2);
    std::string changed = kLesson;
    changed.insert(changed.rfind("</page>"), "<img name=\"nova\" src=\"obr/cervena.bmp\" pozice=\"5,5\">\r\n");
    f.lesson.writeDefinition(changed);
    for (bool fullScreen : {false, true}) {
        f.classroom->setFullScreen(fullScreen);
        f.key(Qt::Key_F5);
        EXPECT_EQ(f.player().document->currentPage, 2);
        ASSERT_TRUE(f.picture("nova"));
        EXPECT_EQ(f.picture("nova")->pos(), QPoint(5, 5));
        EXPECT_EQ(f.classroom->fullScreen(), fullScreen);
    }
}

// Keys that came together, as the platform delivers them: every one before
// anything that the first asked for has run.
void keysInARow(QWidget& target, std::initializer_list<QKeyCombination> keys) {
    for (const QKeyCombination key : keys) QTest::keyClick(&target, key.key(), key.keyboardModifiers());
}

TEST(Classroom, AKeyAfterF5WaitsForTheReloadAndItsMessage) {
    const std::string shows = "<page pagename=\"jedna\">\r\n<img src=\"obr/chybi.bmp\">\r\n</page>\r\n";
    for (bool fullScreen : {false, true}) {
        ClassroomFixture f({1280, 1024}, shows);
        ASSERT_EQ(f.services.messages.size(), 1u);
        f.services.modal = true;
        f.classroom->setFullScreen(fullScreen);
        keysInARow(f.shown(), {Qt::Key_F5, Qt::Key_F5});
        f.settle();
        // The second F5 came while the first was pending: one reload, one message.
        EXPECT_EQ(f.services.messages.size(), 2u) << fullScreen;
        EXPECT_EQ(f.classroom->fullScreen(), fullScreen);
        f.key(Qt::Key_F5);
        EXPECT_EQ(f.services.messages.size(), 3u) << "F5 works again once the reload is done";
        keysInARow(f.shown(), {Qt::Key_F5, Qt::ControlModifier | Qt::Key_Q});
        f.settle();
        EXPECT_EQ(f.services.messages.size(), 4u);
        EXPECT_TRUE(f.window().closed()) << "Ctrl+Q closes the reloaded window";
    }
}

TEST(Classroom, CtrlQQuitsFromTheWindowAndTheStage) {
    for (bool fullScreen : {false, true}) {
        ClassroomFixture f;
        f.classroom->setFullScreen(fullScreen);
        f.key(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(f.window().closed()) << fullScreen;
    }
}

// The page on a stage of exactly its size looks as the window does, to the pixel.
TEST(Stage, AtFactorOneTheScreenIsTheWindow) {
    ClassroomFixture f({1024, 768});
    f.mouse().drag({110, 110}, {400, 300});
    f.player().window->showInfoPicture(test::filled({50, 30}, Qt::magenta));
    f.settle();
    const QImage window = f.image(f.window());
    f.key(Qt::Key_F11);
    ASSERT_TRUE(f.classroom->stage());
    EXPECT_DOUBLE_EQ(f.classroom->stage()->factor(), 1);
    const QImage stage = f.image(*f.classroom->stage());
    ASSERT_EQ(stage.size(), QSize(1024, 768));
    EXPECT_TRUE(stage == window);
    // The demo lesson's first page too: its pictures, captions and justified texts.
    Classroom demo(f.services, f.scheduler, {test::sourcePath("examples/demo"), "", false, installActions});
    demo.player().window->show();
    f.settle();
    const QImage demoWindow = f.image(*demo.player().window);
    demo.setFullScreen(true);
    f.settle();
    EXPECT_TRUE(f.image(*demo.stage()) == demoWindow);
}

// The first page with captions along the drag below: a justified one, an
// italic one and a bold one.
std::string withCaptionsOnTheWay() {
    std::string definition = kLesson;
    definition.insert(definition.find("</page>"),
                      win1250::fromQString(QString::fromUtf8(
                      "<textjst pozice=\"300,126\" velikost=\"330,60\" namefont=\"Tahoma\" size=\"-13\" "
                      "obsah=\"Les je společenstvo stromů, keřů, bylin, hub a živočichů. Projdi si jeho patra.\">\r\n"
                      "<text pozice=\"520,290\" namefont=\"Times New Roman\" size=\"-20\" style=\"italic\" "
                      "obsah=\"Kurzíva v cestě\">\r\n"
                      "<text pozice=\"430,440\" namefont=\"Tahoma\" size=\"-19\" style=\"bold\" obsah=\"Tučně\">\r\n")));
    return definition;
}

// A drag on the stage repaints only what it changes; what the screen then
// shows is what the stage draws anew, all of it: over and past another
// picture, across plain, justified, italic and bold captions, at whole and
// in-between factors.
TEST(Stage, ADragLeavesOnTheScreenWhatTheStageDrawsAnew) {
    for (QSize screen : {QSize(1024, 768), QSize(2048, 1536), QSize(2560, 1920), QSize(1366, 768), QSize(1440, 1080),
                         QSize(2880, 2160)}) {
        ClassroomFixture f(screen, withCaptionsOnTheWay());
        f.key(Qt::Key_F11);
        Stage& stage = *f.classroom->stage();
        tool::InputDriver mouse = f.mouse();
        mouse.press(f.onStage({110, 110}));
        for (QPoint to : {QPoint(330, 125), QPoint(640, 118), QPoint(701, 131), QPoint(420, 590), QPoint(377, 604)}) {
            mouse.move(f.onStage(to));
            f.settle();
        }
        mouse.release(f.onStage({377, 604}));
        f.settle();
        ASSERT_EQ(f.picture("tah")->pos(), QPoint(367, 594)) << screen.width();
        const QImage shown = stage.screen()->grabWindow(stage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), screen);
        EXPECT_TRUE(shown == f.image(stage)) << screen.width();
    }
}

// The stage draws the page's own controls itself, without a paint event for
// each (what keeps a drag on it immediate); where a widget of another kind
// shows, Qt draws the page as the window does.
TEST(Stage, ThePagesControlsAreDrawnByTheStageOtherWidgetsByQt) {
    {
        ClassroomFixture f({2560, 1920});
        f.key(Qt::Key_F11);
        PaintCounter paints;
        f.picture("tah")->installEventFilter(&paints);
        f.picture("druha")->installEventFilter(&paints);
        f.mouse().drag(f.onStage({110, 110}), f.onStage({590, 120}));
        EXPECT_EQ(f.picture("tah")->pos(), QPoint(580, 110));
        EXPECT_EQ(paints.paints, 0);
    }
    // A widget of another kind, and a page no picture covers all of.
    const std::string uncovered = "<page pagename=\"holá\">\r\n"
                                  "<img name=\"tah\" src=\"obr/cervena.bmp\" pozice=\"100,100\">\r\n"
                                  "<text pozice=\"400,600\" namefont=\"Tahoma\" size=\"-20\" obsah=\"Bez pozadí\">\r\n"
                                  "</page>\r\n";
    for (const std::string& definition : {std::string(kLesson), uncovered}) {
        ClassroomFixture f({1024, 768}, definition);
        if (definition == kLesson) {
            auto* other = new QWidget(&f.window());
            other->setGeometry(300, 300, 50, 40);
            other->setAutoFillBackground(true);
            other->setPalette(QPalette(Qt::magenta));
            other->show();
            f.settle();
        }
        const QImage window = f.image(f.window());
        f.key(Qt::Key_F11);
        EXPECT_TRUE(f.image(*f.classroom->stage()) == window);
    }
}

TEST(Stage, WholeFactorsScaleByWholePixelsAndTextIsDrawnAtTheScaledSize) {
    ClassroomFixture f({2048, 1536});
    const QImage window = f.image(f.window());
    f.key(Qt::Key_F11);
    EXPECT_DOUBLE_EQ(f.classroom->stage()->factor(), 2);
    const QImage stage = f.image(*f.classroom->stage());
    const QImage stretched = window.scaled(2048, 1536, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The chequered corner and a picture, pixel for pixel doubled.
    EXPECT_TRUE(stage.copy(0, 0, 128, 128) == stretched.copy(0, 0, 128, 128));
    EXPECT_TRUE(stage.copy(200, 200, 120, 80) == stretched.copy(200, 200, 120, 80));
    // The caption is drawn again at twice its size, not a stretched bitmap:
    // its strokes differ from the doubled window's, its colours stay the page's.
    const QRect caption(800, 1200, 400, 60);
    EXPECT_FALSE(stage.copy(caption) == stretched.copy(caption));
    EXPECT_NE(stage.copy(caption), f.image(f.window()).copy(caption));
}

TEST(Stage, NonWholeFactorsScaleSmoothly) {
    ClassroomFixture f({2560, 1920});
    f.key(Qt::Key_F11);
    EXPECT_DOUBLE_EQ(f.classroom->stage()->factor(), 2.5);
    const QImage stage = f.image(*f.classroom->stage());
    // Along the chequered corner's squares, colours between the two appear.
    bool between = false;
    for (int x = 0; x < 160; ++x) {
        const QColor c = stage.pixelColor(x, 5);
        between |= c != QColor(40, 120, 40) && c != QColor(250, 250, 0);
    }
    EXPECT_TRUE(between);
}

// The ink of the dark text in area of image, a sum of coverages: a pixel
// as dark as the text is 1, one as light as the ground under it (the
// lightest pixel of the area) 0; and the share of that ink in pixels only
// partly covered, which an enlarged small bitmap blurs over several pixels.
struct Ink {
    double ink = 0;
    double blurred = 0;
};
Ink inkIn(const QImage& image, QRect area) {
    int ground = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ground = std::max(ground, qGray(image.pixel(x, y)));
    Ink ink;
    double partial = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double cover = double(ground - qGray(image.pixel(x, y))) / std::max(1, ground);
            ink.ink += cover;
            if (cover > 0.15 && cover < 0.85) partial += cover;
        }
    ink.blurred = ink.ink > 0 ? partial / ink.ink : 0;
    return ink;
}

// The demo's font sheet on the stage is the window's, enlarged: every face
// and style keeps its ink (bold stays bold), drawn from outlines at the
// enlarged size, not blurred like the window enlarged smoothly. Comic Neue
// is a face of PostScript outlines, which FreeType darkens at small sizes:
// its window text is a little heavier. The hints grow with the page.
TEST(Stage, TextIsTheWindowsEnlarged) {
    const char* faces[] = {"Tahoma", "MS Sans Serif", "Arial", "Times New Roman", "Verdana", "Courier New",
                           "Comic Sans MS"};
    const char* styles[] = {"regular", "bold", "italic"};
    for (QSize screen : {QSize(2048, 1536), QSize(2880, 2160)}) {
        ClassroomFixture f(screen);
        Classroom demo(f.services, f.scheduler, {test::sourcePath("examples/demo"), "Písmo", false, installActions});
        demo.player().window->show();
        f.settle();
        ASSERT_TRUE(f.services.messages.empty());
        const QImage window = f.image(*demo.player().window);
        const double windowHint = QToolTip::font().pointSizeF();
        demo.setFullScreen(true);
        f.settle();
        const double factor = demo.stage()->factor();
        EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), windowHint * factor);
        const QImage stage = f.image(*demo.stage());
        const QImage smooth = window.scaled(window.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint origin = demo.stage()->pageOrigin();
        // Each face in three styles, a row of 16 pixels each.
        for (int row = 0; row < 21; ++row) {
            const std::string face = faces[row / 3];
            const QRect sample(170, 43 + 16 * row, 850, 16);
            const QRect enlarged(QPoint(int(sample.left() * factor), int(sample.top() * factor)),
                                 QSize(int(sample.width() * factor), int(sample.height() * factor)));
            const double ink = inkIn(window, sample).ink;
            const Ink onStage = inkIn(stage, enlarged.translated(origin));
            const double kept = onStage.ink / (factor * factor) / ink;
            const double least = face == "Comic Sans MS" ? 0.8 : 0.88;
            EXPECT_GT(kept, least) << face << " " << styles[row % 3] << " at " << factor;
            EXPECT_LT(kept, 1.12) << face << " " << styles[row % 3] << " at " << factor;
            EXPECT_LT(onStage.blurred, inkIn(smooth, enlarged).blurred) << face << " " << styles[row % 3] << " at " << factor;
        }
        demo.setFullScreen(false);
        EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), windowHint);
    }
}

// Presses, drags and clicks on the stage reach the page at the page's own
// pixels: the same gesture gives the same result as in the window.
TEST(Stage, InputReachesThePageInItsOwnPixels) {
    for (QSize screen : {QSize(2560, 1920), QSize(1366, 768), QSize(3840, 2160)}) {
        ClassroomFixture f(screen);
        f.key(Qt::Key_F11);
        ASSERT_TRUE(f.classroom->stage());
        f.player().showCoordinates = true;
        f.mouse().drag(f.onStage({101, 103}), f.onStage({333, 257}));
        EXPECT_EQ(f.picture("tah")->pos(), QPoint(100 + 232, 100 + 154)) << screen.width();
        EXPECT_EQ(f.window().readOut->caption, "s: 332,254") << screen.width();
        // One stage pixel left of the picture's edge is the page beside it.
        tool::InputDriver mouse = f.mouse();
        mouse.press(f.onStage({332, 270}) - QPoint(1, 0));
        mouse.release(f.onStage({332, 270}) - QPoint(1, 0));
        EXPECT_EQ(f.window().readOut->caption, "s: 332,254") << screen.width();
        mouse.press(f.onStage({332, 270}));
        mouse.release(f.onStage({332, 270}));
        EXPECT_EQ(f.window().readOut->caption, "s: 0,16") << screen.width();
        f.mouse().click(f.onStage({120, 510}));
        f.wait(10);
        EXPECT_EQ(f.player().document->currentPage, 2) << screen.width();
    }
}

// The stage's pixels as the page's, rounded down also on the black bands
// left of and above the page.
TEST(Stage, PagePoints) {
    ClassroomFixture f({1280, 1024});  // factor 1.25, the page at 0,32
    f.key(Qt::Key_F11);
    const Stage& stage = *f.classroom->stage();
    const struct {
        QPoint at, page;
    } cases[] = {{{0, 32}, {0, 0}},       {{1, 33}, {0, 0}},       {{2, 34}, {1, 1}},
                 {{1279, 991}, {1023, 767}}, {{0, 31}, {0, -1}},  {{0, 0}, {0, -26}},
                 {{5, 1000}, {4, 774}}};
    for (const auto& c : cases) EXPECT_EQ(stage.pagePoint(c.at), c.page) << c.at.x() << "," << c.at.y();
}

// The move strip has no window to move on the stage: the page stays.
TEST(Stage, TheMoveStripLeavesThePageInItsPlace) {
    ClassroomFixture f({2560, 1920});
    f.key(Qt::Key_F11);
    const QImage before = f.image(*f.classroom->stage());
    f.mouse().drag(f.onStage({500, 5}), f.onStage({620, 85}));
    EXPECT_EQ(f.window().pos(), QPoint(0, 0));
    EXPECT_TRUE(f.image(*f.classroom->stage()) == before);
}

TEST(Stage, HintsBelongToTheControlUnderThePointer) {
    ClassroomFixture f({2560, 1920});
    f.key(Qt::Key_F11);
    Stage& stage = *f.classroom->stage();
    const QPoint at = f.onStage({500, 5});  // the move strip
    QHelpEvent help(QEvent::ToolTip, at, stage.mapToGlobal(at));
    QApplication::sendEvent(stage.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Můžete přesouvat toto okno"));
    // Also while another program holds the focus, as in the window.
    EXPECT_TRUE(stage.testAttribute(Qt::WA_AlwaysShowToolTips));
    QToolTip::hideText();
}

TEST(Stage, StayOnTopGoesToTheStageAndBackToTheWindow) {
    ClassroomFixture f;
    f.key(Qt::Key_F11);
    f.window().setStayOnTop(true);
    EXPECT_TRUE(f.window().stayOnTop());
    EXPECT_TRUE(f.classroom->stage()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.classroom->stage()->isVisible());
    f.key(Qt::Key_Escape);
    EXPECT_TRUE(f.window().stayOnTop());
    EXPECT_TRUE(f.window().isVisible());
}

// Touch as an interactive whiteboard sends it: Qt's touch events.
struct TouchFixture : ClassroomFixture {
    using ClassroomFixture::ClassroomFixture;
    // One board for the whole test program, as the window system has it.
    static QPointingDevice* board() {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
    QTest::QTouchEventSequence touch() { return QTest::touchEvent(shown().windowHandle(), board()); }
};

TEST(Touch, ATapIsAClickAndATouchDragDrags) {
    for (QSize screen : {QSize(1280, 1024), QSize(2560, 1920)}) {
        TouchFixture f(screen);
        if (screen.width() > 1280) f.key(Qt::Key_F11);
        const auto at = [&](QPoint page) { return f.classroom->stage() ? f.onStage(page) : page; };
        f.touch().press(0, at({110, 110}));
        f.settle();
        for (int k = 1; k <= 5; ++k) {
            f.touch().move(0, at({110 + 20 * k, 110 + 10 * k}));
            f.settle();
        }
        f.touch().release(0, at({210, 160}));
        f.settle();
        EXPECT_EQ(f.picture("tah")->pos(), QPoint(200, 150)) << screen.width();
        f.wait(1000);
        f.touch().press(0, at({120, 510}));
        f.settle();
        f.touch().release(0, at({120, 510}));
        f.settle();
        f.wait(10);
        EXPECT_EQ(f.player().document->currentPage, 2) << screen.width();
    }
}

TEST(Touch, ALongTouchIsNoRightPress) {
    TouchFixture f;
    PressRecorder recorder;
    f.picture("tah")->installEventFilter(&recorder);
    f.touch().press(0, {110, 110});
    f.settle();
    f.wait(3000);
    f.touch().stationary(0);
    f.settle();
    f.touch().release(0, {110, 110});
    f.settle();
    EXPECT_EQ(recorder.presses, std::vector<Qt::MouseButton>{Qt::LeftButton});
    EXPECT_EQ(f.picture("tah")->pos(), QPoint(100, 100));
}

TEST(Touch, ASecondFingerDoesNothingToARunningDrag) {
    TouchFixture f;
    PressRecorder first, second;
    f.picture("tah")->installEventFilter(&first);
    f.picture("druha")->installEventFilter(&second);
    f.touch().press(0, {110, 110});
    f.settle();
    f.touch().move(0, {130, 120});
    f.settle();
    // The second finger lands on the other draggable picture and moves.
    f.touch().move(0, {130, 120}).press(1, {610, 110});
    f.settle();
    for (int k = 1; k <= 4; ++k) {
        f.touch().move(0, {130 + 10 * k, 120}).move(1, {610 + 30 * k, 110 + 30 * k});
        f.settle();
    }
    f.touch().stationary(0).release(1, {730, 230});
    f.settle();
    f.touch().move(0, {200, 150});
    f.settle();
    f.touch().release(0, {200, 150});
    f.settle();
    EXPECT_EQ(f.picture("tah")->pos(), QPoint(190, 140));
    EXPECT_EQ(f.picture("druha")->pos(), QPoint(600, 100));
    EXPECT_EQ(first.presses.size(), 1u);
    EXPECT_TRUE(second.presses.empty());
}

TEST(LessonChoice, AsksWithTheFolderChosenLastAndRemembersTheChoice) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("player.conf"), QSettings::IniFormat);
    std::vector<QString> offered;
    EXPECT_EQ(chooseLessonFolder(settings, "/usr/share/zelenoklas/demo", [&](const QString& start) { offered.push_back(start); return QString("/skola/les"); }),
              std::filesystem::path("/skola/les"));
    // Cancelled: nothing chosen, the last choice kept.
    EXPECT_EQ(chooseLessonFolder(settings, "/usr/share/zelenoklas/demo", [&](const QString& start) { offered.push_back(start); return QString(); }),
              std::filesystem::path());
    chooseLessonFolder(settings, "/usr/share/zelenoklas/demo", [&](const QString& start) { offered.push_back(start); return QString(); });
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0], "/usr/share/zelenoklas/demo");
    EXPECT_EQ(offered[1], "/skola/les");
    EXPECT_EQ(offered[2], "/skola/les");
    test::TempLesson lesson;
    EXPECT_FALSE(holdsLesson(lesson.root()));
    lesson.writeDefinition("<page pagename=\"a\">\r\n</page>\r\n");
    EXPECT_TRUE(holdsLesson(lesson.root()));
    // The demo installed beside the program is offered first.
    const std::filesystem::path installed = lesson.root() / "installed";
    std::filesystem::create_directories(installed / "bin");
    EXPECT_EQ(firstLessonOffer(installed / "bin"), QDir::homePath());
    std::filesystem::create_directories(installed / "share/zelenoklas/demo/media");
    std::filesystem::copy_file(lesson.root() / "media/defin1.htm", installed / "share/zelenoklas/demo/media/defin1.htm");
    EXPECT_EQ(firstLessonOffer(installed / "bin"), QString::fromStdString((installed / "share/zelenoklas/demo").string()));
}

}  // namespace
}  // namespace zk
