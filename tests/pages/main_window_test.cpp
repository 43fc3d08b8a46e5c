// The main window's start-up and page switching, on the offscreen platform
// with virtual time and recording services.

#include "pages/working_line.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// A lesson on a screen of the given size with two backgrounds, started on definition.
struct PlayerFixture : test::PlayerFixture {
    // Within this namespace the name PlayerFixture means this derived struct, so a test that wants
    // no ready-made backgrounds has to write test::PlayerFixture. The pictures are written before
    // start() because start-up builds page one at once and reads them from the lesson folder.
    explicit PlayerFixture(const std::string& definition, QSize screen = {1280, 1024}) : test::PlayerFixture(screen) {
        lesson.write("obr/velke.bmp", test::encoded(test::filled({1024, 768}, Qt::blue), "bmp"));
        lesson.write("obr/male.bmp", test::encoded(test::filled({100, 50}, Qt::red), "bmp"));
        start(definition);
    }
};

// Holds three pages, and the tests count its lines from 0: 0 to 2 are page "jedna", 3 and 4 "Dva",
// 5 to 7 "tri". So record(1) is picture "a" and record(6) is picture "b". The fixture does not
// write obr/nic.bmp, which makes showing "tri" fail at its background. Adding or moving a line
// shifts these record numbers.
constexpr const char* kTwoPages =
    "<page pagename=\"jedna\" src=\"obr/velke.bmp\">\r\n"
    "<img name=\"a\" src=\"obr/male.bmp\" pozice=\"10,20\">\r\n"
    "</page>\r\n"
    "<page pagename=\"Dva\" src=\"obr/male.bmp\">\r\n"
    "</page>\r\n"
    "<page pagename=\"tri\" src=\"obr/nic.bmp\">\r\n"
    "<img name=\"b\" src=\"obr/male.bmp\">\r\n"
    "</page>\r\n";

// The window is 1024x768 and each offset is half the difference to the screen: 1280 gives (1280 -
// 1024) / 2 = 128, and 801 gives 33 / 2 = 16. The height rule matters at 800, where halving would
// also give 16 but 0 is expected.
TEST(MainWindow, PlacementByScreenSize) {
    const struct {
        QSize screen;
        QPoint position;
    } cases[] = {
        {{1280, 1024}, {128, 128}},
        {{1024, 800}, {0, 0}},    // below 801 pixels high: at the top
        {{1024, 801}, {0, 16}},   // 801 high: centred
        {{1000, 900}, {-12, 66}}, // narrower than the window: half the shortfall to the left
        {{1023, 900}, {0, 66}},   // -1 / 2 truncates toward zero
        {{800, 600}, {-112, 0}},
    };
    for (const auto& c : cases) {
        PlayerFixture f(kTwoPages, c.screen);
        EXPECT_EQ(f.window().pos(), c.position) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(MainWindow, StartUpShowsPageOneInTheBorderlessWindow) {
    PlayerFixture f(kTwoPages);
    EXPECT_EQ(f.window().windowTitle(), "Zelenoklas - Borovan");
    EXPECT_TRUE(f.window().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.window().size(), QSize(1024, 768));
    EXPECT_EQ(f.player->document->currentPage, 1);
    EXPECT_TRUE(f.window().inputEnabled());
    // This point lies outside the 100x50 picture, so blue here can only come from the page's own
    // 1024x768 background.
    EXPECT_EQ(f.window().background->canvas.pixel(500, 500), QColor(Qt::blue).rgb());
    EXPECT_TRUE(f.window().infoPanel->isHidden());
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(MainWindow, MoveStripIsTheTopmostLastLabel) {
    PlayerFixture f(kTwoPages);
    ASSERT_EQ(f.registry().labels.size(), 1u);
    const LabelControl& strip = *f.registry().labels.back();
    EXPECT_EQ(strip.tag(), -999);
    EXPECT_EQ(strip.geometry(), QRect(0, 0, 974, 15));
    EXPECT_EQ(strip.hint(), QString::fromUtf8("Můžete přesouvat toto okno"));
    EXPECT_TRUE(strip.hintShown());
    EXPECT_TRUE(strip.transparent);
    EXPECT_FALSE(strip.isHidden());
    EXPECT_EQ(strip.cursor().shape(), Qt::PointingHandCursor);
    // Qt keeps child widgets in stacking order, and raising one moves it to the end of the list.
    // The last child widget that is not hidden is therefore the topmost one, which is what the
    // loop leaves in top.
    const QObjectList& siblings = f.window().children();
    const QWidget* top = nullptr;
    for (const QObject* child : siblings)
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden()) top = static_cast<const QWidget*>(child);
    EXPECT_EQ(top, &strip);
}

TEST(MainWindow, ShowingAPageRebuildsItFromScratch) {
    PlayerFixture f(kTwoPages);
    // A QPointer turns null when its object is destroyed, so the check after the page change
    // proves the label was freed and not merely dropped from the registry. A raw pointer would
    // dangle there.
    QPointer<LabelControl> firstStrip = f.registry().labels.front();
    f.registry().pictures.front()->move(300, 300);  // as if the pupil had dragged it
    f.player->document->record(1)[3] = 77;         // records persist across visits
    // The page is named "jedna" in the definition, so this also checks that page names are found
    // whatever their case.
    f.show("JEDNA");
    EXPECT_TRUE(firstStrip.isNull());  // freed, later, outside its own events
    ASSERT_EQ(f.registry().labels.size(), 1u);
    ASSERT_EQ(f.registry().pictures.size(), 1u);
    EXPECT_EQ(f.registry().pictures.front()->pos(), QPoint(10, 20));
    // Slot 1 holds the index of the line's control among the controls of its kind: 0 is the first
    // picture, -1 means none. It is set anew on each visit, while slot 3 below keeps the 77
    // written above.
    EXPECT_EQ(f.player->document->record(1)[1], 0);
    EXPECT_EQ(f.player->document->record(2)[1], -1);  // "</page" builds nothing
    EXPECT_EQ(f.player->document->record(1)[3], 77);
    f.show("dva");
    EXPECT_EQ(f.player->document->currentPage, 2);
    // The smaller picture covers its part; the previous background stays elsewhere.
    EXPECT_EQ(f.window().background->canvas.pixel(50, 25), QColor(Qt::red).rgb());
    EXPECT_EQ(f.window().background->canvas.pixel(500, 500), QColor(Qt::blue).rgb());
}

TEST(MainWindow, APngBackgroundShowsItsPictureOverThePreviousBackground) {
    PlayerFixture f("<page pagename=\"jedna\" src=\"obr/velke.bmp\">\r\n</page>\r\n"
                    "<page pagename=\"dva\" src=\"obr/pul.png\">\r\n</page>\r\n");
    // Written after start-up, which is early enough: only page one is built there, and this
    // picture is not read until "dva" is shown.
    f.lesson.write("obr/pul.png", test::encoded(test::leftHalfOnly({100, 50}, Qt::red), "png"));
    f.show("dva");
    const QImage& canvas = f.window().background->canvas;
    EXPECT_EQ(canvas.pixel(20, 20), QColor(Qt::red).rgb());
    EXPECT_EQ(canvas.pixel(80, 20), QColor(Qt::blue).rgb());  // clear: the page before shows through
    EXPECT_EQ(canvas.pixel(500, 500), QColor(Qt::blue).rgb());
    // The canvas checks above see only the stored image. This one looks at what the window really
    // paints, so the point is mapped from the background's coordinates to the window's.
    EXPECT_EQ(f.windowImage().pixel(f.window().background->mapTo(&f.window(), QPoint(20, 20))),
              QColor(Qt::red).rgb());
}

TEST(MainWindow, AMissingPageChangesNothingButAddsAStrip) {
    PlayerFixture f(kTwoPages);
    f.show("nikde");
    EXPECT_EQ(f.player->document->currentPage, 1);
    // A page that is not found leaves the existing controls alone but still adds a strip: one from
    // start-up and one from this call. The two failed calls below bring the count to 4.
    EXPECT_EQ(f.registry().labels.size(), 2u);
    EXPECT_TRUE(f.window().inputEnabled());
    showPage(*f.player, "", 9);  // a number past the last page
    showPage(*f.player, "", 0);  // no name, no number
    EXPECT_EQ(f.player->document->currentPage, 1);
    EXPECT_EQ(f.registry().labels.size(), 4u);
}

// The table holds pointers to members, so one loop can check each timer by its place in the
// window. Every case gets a fresh player, which keeps one timer's state out of the next case.
TEST(MainWindow, APageChangeStopsTheTimersTwoToFiveButNotTheDeferral) {
    const struct {
        const char* name;
        std::unique_ptr<Timer> MainWindow::*timer;
        bool stopped;
    } cases[] = {
        {"motionTimer", &MainWindow::motionTimer, true},
        {"movieTimer", &MainWindow::movieTimer, true},
        {"repeatTimer", &MainWindow::repeatTimer, true},
        {"searchTimer", &MainWindow::searchTimer, true},
        {"deferredTimer", &MainWindow::deferredTimer, false},  // the deferred run that may be switching the page
    };
    for (const auto& c : cases) {
        PlayerFixture f(kTwoPages);
        // The member pointer yields the unique_ptr, and the outer star then yields the timer
        // itself.
        Timer& timer = *(f.window().*c.timer);
        // Switched on by hand, so no page needs content that would start this timer.
        timer.setEnabled(true);
        f.show("dva");
        EXPECT_EQ(timer.enabled(), !c.stopped) << c.name;
        // Also when the page asked for is not there.
        timer.setEnabled(true);
        // The timers stop before it is known whether the page exists, so a failed change has the
        // same effect on them as a successful one.
        f.show("nikde");
        EXPECT_EQ(timer.enabled(), !c.stopped) << c.name << " (a missing page)";
    }
}

TEST(MainWindow, APageChangeHidesTheInfoWindowAndForgetsTheOverlays) {
    PlayerFixture f(kTwoPages);
    f.window().showInfoPicture(test::filled({50, 40}, Qt::green));
    // Put straight into the registry; no page of this name is needed, as only the clearing of the
    // list is checked.
    f.registry().overlayPages = {"prekryv"};
    ASSERT_FALSE(f.window().infoPanel->isHidden());
    f.show("dva");
    EXPECT_TRUE(f.window().infoPanel->isHidden());
    EXPECT_TRUE(f.registry().overlayPages.empty());
    f.window().showInfoPicture(test::filled({50, 40}, Qt::green));
    f.show("nikde");  // a page that is not there still hides it
    EXPECT_TRUE(f.window().infoPanel->isHidden());
}

TEST(MainWindow, AnErrorInAPageBuildEndsItButTheLessonGoesOn) {
    PlayerFixture f(kTwoPages);
    f.show("tri");
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("obr/nic.bmp"), std::string::npos) << f.services.messages[0];
    // The page number changes even though the build failed at the background, so the player counts
    // as being on page 3.
    EXPECT_EQ(f.player->document->currentPage, 3);
    EXPECT_EQ(f.player->document->record(6)[1], -1);  // the line after the error built nothing
    // Page one's picture is gone as well: the old controls are dropped although the new page
    // fails.
    EXPECT_TRUE(f.registry().pictures.empty());
    EXPECT_TRUE(f.window().inputEnabled());
    EXPECT_FALSE(f.window().hourglass());
    EXPECT_EQ(f.registry().labels.size(), 1u);  // the strip still comes
    f.show("jedna");
    EXPECT_EQ(f.player->document->currentPage, 1);
}

TEST(MainWindow, ATagIsBuiltByTheBranchALayerAboveGivesIt) {
    test::PlayerFixture f;
    // The callback gets the player before page one is built. A branch set after start() would come
    // too late for the puzzle line.
    f.start("<page pagename=\"a\">\r\n<puzzle src=\"x.txt\">\r\n</page>\r\n", [](Player& player) {
        player.tags.setBranch("<puzzle", [](Player& p, WorkingLine& line, QWidget&) { p.games.clockStart = 100 + line.index; });
    });
    EXPECT_EQ(f.player->games.clockStart, 101);
    // A newly made table knows the tag but has no builder for it, so setBranch above changed only
    // that player's table. A tag the table does not know cannot be given a branch and throws, as
    // the next check shows.
    EXPECT_EQ(TagTable().find("<puzzle")->build, nullptr) << "the pages do not build it themselves";
    EXPECT_THROW(TagTable().setBranch("<nic", nullptr), std::logic_error);
}

TEST(MainWindow, ALessonThatCannotStartSaysWhichFolderAndWhy) {
    const struct {
        const char* name;
        const char* folder;      // below the test's own folder
        // No value and an empty string are different cases: the first writes no file, the second
        // writes an empty one, and each has its own message. The picture case passes its length,
        // 16, because its bytes include zeros, at which a plain C string would end.
        std::optional<std::string> definition;  // FOLDER/media/defin1.htm; none: not there
        std::string message;     // %s stands for the folder; empty: the lesson starts
    } cases[] = {
        {"a missing folder", "nikde", std::nullopt, "The lesson cannot start: the folder \"%s\" does not exist."},
        {"a file", "lekce.txt", std::nullopt, "The lesson cannot start: \"%s\" is a file, not a lesson folder."},
        {"no definition file", "bez", std::nullopt,
         "The lesson cannot start: the folder \"%s\" has no definition file media/defin1.htm."},
        {"an empty definition file", "prazdna", "",
         "The lesson cannot start: the definition file media/defin1.htm in the folder \"%s\" is empty."},
        {"only blanks and comments", "poznamky", "  \r\n// jen poznamka\r\n\t\r\n",
         "The lesson cannot start: the definition file media/defin1.htm in the folder \"%s\" is empty."},
        {"a picture saved as the definition file", "obrazek", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "The lesson cannot start: the definition file media/defin1.htm in the folder \"%s\" is not a text file."},
        {"markup without a page", "bez-stran", "<html>\r\n<body>\r\n<img src=\"a.bmp\">\r\n</html>\r\n",
         "The lesson cannot start: the definition file media/defin1.htm in the folder \"%s\" has no page "
         "(no line holds \"<page\")."},
        {"a page", "dobra", "<page pagename=\"a\">\r\n</page>\r\n", ""},
    };
    test::TempLesson place;
    place.write("lekce.txt", "<page pagename=\"a\">\r\n</page>\r\n");
    // Any file below "bez" makes the folder exist, so that case fails for its definition file
    // alone. Nothing is written below "nikde", which stays missing.
    place.write("bez/obr/a.bmp", "x");
    for (const auto& c : cases) {
        if (c.definition) place.write(std::string(c.folder) + "/media/defin1.htm", *c.definition);
        const std::filesystem::path folder = place.root() / c.folder;
        std::string expected = c.message;
        if (const size_t at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, folder.string());
        test::PlayerFixture f;
        // The player is made directly, not through start(), so that it opens exactly this folder.
        // It is kept in the fixture because the window and registry checks below go through it.
        f.player = std::make_unique<Player>(f.services, f.scheduler, folder);
        if (expected.empty()) {
            EXPECT_TRUE(f.player->started()) << c.name << ": " << f.player->startFailure;
            EXPECT_TRUE(f.services.messages.empty()) << c.name;
            continue;
        }
        EXPECT_FALSE(f.player->started()) << c.name;
        EXPECT_EQ(f.player->startFailure, expected) << c.name;
        // Comparing the whole list also proves that the failure is reported once, in the same
        // words as startFailure.
        EXPECT_EQ(f.services.messages, std::vector<std::string>{expected}) << c.name;
        // The window is left without a page, not even the move strip.
        EXPECT_EQ(f.player->document, nullptr) << c.name;
        EXPECT_TRUE(f.registry().labels.empty()) << c.name;
        EXPECT_TRUE(f.window().background->canvas.isNull()) << c.name;
    }
}

TEST(MainWindow, AMissingDefinitionFileLeavesTheWindowWithoutAPage) {
    PlayerFixture f("");
    ASSERT_EQ(f.services.messages.size(), 1u);
    // Only the file's name is looked for here; the full wording of each message is checked by the
    // table in the test above.
    EXPECT_NE(f.services.messages[0].find("defin1.htm"), std::string::npos) << f.services.messages[0];
    EXPECT_EQ(f.player->document, nullptr);
    EXPECT_TRUE(f.registry().labels.empty());
    EXPECT_TRUE(f.window().background->canvas.isNull());
}

}  // namespace
}  // namespace zk
