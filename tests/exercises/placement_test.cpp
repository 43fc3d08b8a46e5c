// The placement exercises where a script cannot look: the motion's rounding,
// the motion timer, and what a page that lacks a part of its exercise does.

#include "actions/action_interpreter.h"
#include "exercises/motion.h"
#include "exercises/movie_buttons.h"
#include "platform/canvas.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(Motion, OffsetIsTheRoundedShareHalvesToEven) {
    struct Case {
        int distance, progress, offset;
    };
    const Case cases[] = {
        {3, 164, 0},    {3, 168, 1},     {3, 496, 1},      {3, 500, 2},     {3, 832, 2},    {3, 836, 3},
        {3, 1000, 3},   {-250, 4, -1},   {-250, 8, -2},    {-250, 996, -249}, {-250, 1000, -250},
        {5, 100, 0},    {5, 300, 2},     {-5, 100, 0},     {-3, 500, -2},   {1, 500, 0},    {7, 2000, 7},
        {2000000, 1000, 2000000},        {-2000000, 999, -1998000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(motionOffset(c.distance, c.progress), c.offset) << c.distance << " at " << c.progress;
}

TEST(MovieButtons, EachNameShowsPastItsFrame) {
    struct Case {
        MovieButtons table;
        const char* name;
        int lastHiddenFrame;  // -1: never shown
    };
    const Case cases[] = {
        {MovieButtons::First, "1", 402},  {MovieButtons::First, "2", 58},   {MovieButtons::First, "3", 112},
        {MovieButtons::First, "4", 358},  {MovieButtons::First, "5", 458},  {MovieButtons::First, "8", -1},
        {MovieButtons::First, "6", -1},   {MovieButtons::Second, "8", 97},  {MovieButtons::Second, "1", -1},
        {MovieButtons::Second, "", -1},
    };
    for (const Case& c : cases) {
        if (c.lastHiddenFrame < 0) {
            for (int frame : {0, 500, 100000})
                EXPECT_FALSE(movieButtonShown(c.table, c.name, frame)) << c.name << " at " << frame;
            continue;
        }
        EXPECT_FALSE(movieButtonShown(c.table, c.name, c.lastHiddenFrame)) << c.name;
        EXPECT_TRUE(movieButtonShown(c.table, c.name, c.lastHiddenFrame + 1)) << c.name;
    }
}

TEST(Canvas, LineCoversItsEndsAndPenWidthAcross) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawLine(image, {2, 10}, {12, 10}, qRgb(255, 0, 0), 4);
    // Pen 4 on row 10 covers rows 8 to 11, columns 0 to 13.
    EXPECT_EQ(image.pixel(0, 8), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(13, 11), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(14, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 7), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 12), qRgb(255, 255, 255));
    image.fill(Qt::white);
    drawLine(image, {15, 15}, {5, 5}, qRgb(0, 0, 255), 1);  // backwards, diagonal
    for (int k = 5; k <= 15; ++k) EXPECT_EQ(image.pixel(k, k), qRgb(0, 0, 255)) << k;
    EXPECT_EQ(image.pixel(6, 5), qRgb(255, 255, 255));
}

struct Placement : test::PlayerFixture {
    explicit Placement(const std::string& lines) {
        lesson.write("kus.bmp", test::encoded(test::filled({60, 50}, Qt::blue), "bmp"));
        QImage map = test::filled({300, 200}, QColor(0x10, 0x20, 0x30));
        for (int y = 100; y < 200; ++y)
            for (int x = 0; x < 300; ++x) map.setPixel(x, y, qRgb(0x40, 0x50, 0x60));
        lesson.write("mapa.bmp", test::encoded(map, "bmp"));
        start("<page pagename=\"a\">\r\n" + lines +
                  "<text pozice=\"10,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"vyhodnotles\" name=\"b1\">\r\n"
                  "<text pozice=\"130,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"spravneles\" name=\"b2\">\r\n"
                  "<text pozice=\"250,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"vyhodnotles2\" name=\"b3\">\r\n"
                  "<text pozice=\"370,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"spravneles2\" name=\"b4\">\r\n"
                  "<text pozice=\"490,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"spravneluz2\" name=\"b5\">\r\n"
                  "<text pozice=\"610,700\" velikost=\"100,20\" obsah=\"x\" onclick=\"vyhodnotluzspr2\" name=\"b6\">\r\n"
                  "</page>\r\n",
              installActions);
    }
    void run(int button) { click(20 + 120 * (button - 1), 705); }
    QRgb canvasAt(const std::string& name, int x, int y) { return picture(name)->canvas.pixel(x, y) & 0xFFFFFFu; }
    int& record(const std::string& name, int slot) {
        return document().record(document().findLine("name=\"" + name + "\"", "", 1))[slot];
    }
    int layer(const std::string& name) { return record(name, 15); }
    int state(const std::string& name) { return record(name, 14); }
    // The colour the picture shows at x, y (its marks drawn into a copy included).
    QRgb shownAt(const std::string& name, int x, int y) { return picture(name)->shownGraphic().pixel(x, y) & 0xFFFFFFu; }
    void waitForTheMotion() { wait(20 + 25 * 249); }
};

constexpr QRgb kBlue = 0x0000FFu, kRed = 0xFF0000u, kGreen = 0x00FF1Eu;

const std::string kScene =
    "<patropicture src=\"kus.bmp\" pozice=\"100,100\" name=\"scena\">\r\n"
    "<lesnipatra src=\"mapa.bmp\" pozice=\"100,100\" name=\"mapa\">\r\n";

TEST(Placement, ASolutionWithNothingWrongLeavesTheMotionTimerAsItWas) {
    // Right, with its corner at 207 of the map's 300 columns (measured from
    // the scene's corner at 100).
    Placement f(kScene + "<zastupcepatra src=\"kus.bmp\" pozice=\"210,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,50\" name=\"z\">\r\n");
    Timer& timer = *f.window().motionTimer;
    int clockTicks = 0;
    timer.setOnTick([&](Timer&) { ++clockTicks; });
    timer.setInterval(900);
    timer.setEnabled(true);
    timer.tag = 1;
    f.run(2);
    EXPECT_EQ(timer.interval(), 900);
    EXPECT_EQ(timer.tag, 1);
    f.wait(900);
    EXPECT_EQ(clockTicks, 1);
    EXPECT_EQ(f.picture("z")->pos(), QPoint(307, 120));
}

TEST(Placement, ASecondSolutionRestartsTheMotionFromWhereThePicturesStand) {
    // From 107,120 to 150,160: the bottom-left corner onto 50,110 of the map.
    const std::string line =
        "<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,110\" name=\"z\">\r\n";
    Placement f(kScene + line);
    f.run(2);
    f.wait(20 + 25 * 124);  // 125 ticks: half way, still in the upper storey
    const QPoint halfWay(107 + 22, 120 + 20);  // 21.5 goes to the even 22
    EXPECT_EQ(f.picture("z")->pos(), halfWay);
    f.run(2);
    EXPECT_EQ(f.window().motionTimer->tag, 0);
    ASSERT_EQ(f.player->exercises.count(), 1);
    EXPECT_EQ(f.player->exercises.at(1, 1), 150 - halfWay.x());
    EXPECT_EQ(f.player->exercises.at(1, 3), halfWay.x());
    f.wait(20);
    EXPECT_EQ(f.window().motionTimer->tag, 4);
    f.wait(25 * 249);
    EXPECT_EQ(f.picture("z")->pos(), QPoint(150, 160));
    EXPECT_FALSE(f.window().motionTimer->enabled());
    // Once there it cannot be dragged, and pressing it runs its ondown.
    EXPECT_FALSE(f.picture("z")->onMouseMove);
    EXPECT_TRUE(f.picture("z")->onMouseDown);

    // A second solution that finds nothing wrong empties the table: the
    // running motion ticks on to its end with nothing to move.
    Placement g(kScene + line);
    g.run(2);
    g.wait(20 + 25 * 199);  // 200 ticks: in the lower storey already
    const QPoint stopped = g.picture("z")->pos();
    g.run(2);
    EXPECT_EQ(g.player->exercises.count(), 0);
    g.wait(25 * 50);
    EXPECT_EQ(g.picture("z")->pos(), stopped);
    EXPECT_EQ(g.window().motionTimer->tag, 1000);
    EXPECT_FALSE(g.window().motionTimer->enabled());
}

TEST(Placement, AMotionOverATableLeftUnfitStopsWithOneMessage) {
    // Another exercise left the table's count past its last record.
    Placement f(kScene + "<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,110\" name=\"z\">\r\n");
    f.run(2);
    f.player->exercises.at(0, 1) = 700;
    f.wait(20 + 25 * 10);
    EXPECT_EQ(f.services.messages.size(), 1u);
    EXPECT_FALSE(f.window().motionTimer->enabled());
}

TEST(Placement, APageWithoutItsMapOrRightPointJudgesAsAnAuthorWouldExpect) {
    // No map: nothing is marked and nothing moves. A line without a point
    // ("spravne" of one number) is wrong and stays where it is.
    Placement f("<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,50\" name=\"z\">\r\n");
    const QRgb before = f.canvasAt("z", 39, 25);
    f.run(1);
    f.run(2);
    EXPECT_EQ(f.canvasAt("z", 39, 25), before);
    EXPECT_EQ(f.player->exercises.count(), 0);
    EXPECT_TRUE(f.services.messages.empty());

    Placement g(kScene + "<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50\" name=\"z\">\r\n");
    g.run(1);
    EXPECT_EQ(g.canvasAt("z", 39, 25), 0xFF0000u);
    g.run(2);
    EXPECT_EQ(g.player->exercises.count(), 0);
    EXPECT_FALSE(g.window().motionTimer->enabled());
}

TEST(Placement, AViewOtherThanOneOrTwoIsWrongAndTheSolutionPutsItInItsOwn) {
    Placement f(kScene +
                "<img src=\"mapa.bmp\" pozice=\"0,0\" name1=\"spravnevrstva1\" visible=\"no\" name=\"m1\">\r\n"
                "<img src=\"mapa.bmp\" pozice=\"0,0\" name1=\"spravnevrstva2\" visible=\"no\" name=\"m2\">\r\n"
                "<img src=\"kus.bmp\" pozice=\"400,0\" name1=\"vrstva1\" name=\"v1\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"10,0\" druh=\"1\" vrstva=\"3\" spravne=\"50,50\" name=\"z\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"100,0\" druh=\"0\" vrstva=\"0\" spravne=\"50,50\" name=\"nula\">\r\n");
    f.run(3);
    EXPECT_EQ(f.canvasAt("z", 10, 25), 0xFF0000u);
    // View 0 is read on the first view's map, and belongs in view 0.
    EXPECT_EQ(f.canvasAt("nula", 10, 25), 0x00FF1Eu);
    // The lesson has no icon for the placed pictures: it is told once a command.
    EXPECT_EQ(f.services.messages.size(), 1u);
    f.run(4);
    EXPECT_EQ(f.services.messages.size(), 2u);
    EXPECT_EQ(f.layer("z"), 1);
    EXPECT_EQ(f.player->exercises.count(), 1);
    f.wait(20 + 25 * 249);
    EXPECT_EQ(f.picture("z")->pos(), QPoint(150, 138));
}

TEST(Placement, ASlotPictureWithoutANumberStopsTheSolutionBeforeItChangesAnything) {
    // "r" comes first and would take slot 2; "p" has no number.
    Placement f(
        "<text pozice=\"500,500\" velikost=\"80,60\" obsah=\"1\" name=\"odp1\">\r\n"
        "<text pozice=\"600,500\" velikost=\"80,60\" obsah=\"2\" name=\"odp2\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"300,300\" name1=\"3\" spravne=\"2\" name2=\"luzn2\" presouvani=\"on\" name=\"r\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"100,300\" name1=\"jedna\" spravne=\"1\" name2=\"luzn2\" name=\"p\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"200,300\" name1=\"2\" spravne=\"5\" name2=\"luzn2\" name=\"q\">\r\n");
    f.record("r", 14) = 7;
    f.run(5);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("jedna"), std::string::npos);
    // The page is as it was: the slots free, "r" where it sat and still
    // draggable, no motion set going.
    EXPECT_EQ(f.state("odp1"), 0);
    EXPECT_EQ(f.state("odp2"), 0);
    EXPECT_EQ(f.state("r"), 7);
    EXPECT_TRUE(f.picture("r")->onMouseMove);
    EXPECT_FALSE(f.window().motionTimer->enabled());
}

TEST(Placement, TheRedrawBeforeJudgingKeepsTheTransparencyAsBuilt) {
    Placement f(kScene +
                "<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,50\" transparent=\"1\" name=\"klic\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"10,120\" druh=\"1\" vrstva=\"1\" spravne=\"50,50\" name=\"bez\">\r\n");
    ASSERT_TRUE(f.picture("klic")->transparentCanvas());
    ASSERT_FALSE(f.picture("bez")->transparentCanvas());
    f.run(1);
    EXPECT_TRUE(f.picture("klic")->transparentCanvas());
    EXPECT_FALSE(f.picture("bez")->transparentCanvas());
}

TEST(Placement, TheLayeredSceneIsMeasuredFromTheScenePictureNotTheMapAnchor) {
    // The scene picture at 40,60, the map's anchor at 100,100. "z" has its
    // bottom-left corner at 107,170: row 110 of the map from the scene
    // picture (the lower storey, where it belongs), row 70 from the anchor.
    // "w" at 247,170 belongs in the upper storey.
    Placement f("<patropicture src=\"kus.bmp\" pozice=\"40,60\" name=\"scena\">\r\n"
                "<lesnipatra src=\"mapa.bmp\" pozice=\"100,100\" name=\"mapa\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"10,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,150\" name=\"z\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"150,20\" druh=\"1\" vrstva=\"1\" spravne=\"50,50\" name=\"w\">\r\n");
    f.run(1);
    EXPECT_EQ(f.canvasAt("z", 45, 48), kGreen);  // the tick
    EXPECT_EQ(f.canvasAt("w", 39, 25), kRed);    // the cross
    // The solution puts "w"'s corner on its right point from the scene picture.
    f.run(2);
    f.waitForTheMotion();
    EXPECT_EQ(f.picture("w")->pos(), QPoint(40 + 50, 60 + 50 - 50));
    EXPECT_EQ(f.picture("z")->pos(), QPoint(107, 120));
}

TEST(Placement, ASlotPictureMayAcceptSeveralSlotsAndOnlyTheMovedGetTheirMarkOnArrival) {
    Placement f(
        "<text pozice=\"300,450\" velikost=\"80,60\" obsah=\"1\" name=\"odp1\">\r\n"
        "<text pozice=\"400,450\" velikost=\"80,60\" obsah=\"2\" name=\"odp2\">\r\n"
        "<text pozice=\"500,450\" velikost=\"80,60\" obsah=\"3\" name=\"odp3\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"100,300\" name1=\"1\" spravne=\"1,2,3\" name2=\"luzn2\" presouvani=\"on\" name=\"prvni\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"200,300\" name1=\"2\" spravne=\"3,1\" name2=\"luzn2\" presouvani=\"on\" name=\"druhy\">\r\n");
    // "prvni" into slot 3, the last it accepts, which it then holds.
    f.drag(130, 325, 540, 475);
    ASSERT_EQ(f.picture("prvni")->pos(), QPoint(500, 450));
    EXPECT_EQ(f.state("odp3"), 1);
    // The solution, with nothing evaluated: "druhy"'s first slot is taken, its
    // second is free.
    f.run(5);
    EXPECT_EQ(f.state("druhy"), 1);
    EXPECT_EQ(f.state("odp1"), 2);
    f.waitForTheMotion();
    EXPECT_EQ(f.picture("druhy")->pos(), QPoint(300, 450));
    // Arrived, "druhy" carries the green line 3 pixels above its bottom; "prvni",
    // which did not move, is not marked.
    EXPECT_EQ(f.shownAt("druhy", 30, 47), kGreen);
    EXPECT_EQ(f.shownAt("prvni", 30, 47), kBlue);
    f.run(6);
    EXPECT_EQ(f.shownAt("prvni", 30, 47), kGreen);
}

TEST(Placement, APictureTheSlotSolutionSendsHomeHoldsNoSlot) {
    // "p" lies in slot 1, which it does not accept; "q" holds slot 2, the
    // only one "p" accepts; "y" accepts slot 1.
    Placement f(
        "<text pozice=\"300,450\" velikost=\"80,60\" obsah=\"1\" name=\"odp1\">\r\n"
        "<text pozice=\"400,450\" velikost=\"80,60\" obsah=\"2\" name=\"odp2\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"100,300\" name1=\"7\" spravne=\"1\" name2=\"luzn2\" presouvani=\"on\" name=\"y\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"200,300\" name1=\"8\" spravne=\"2\" name2=\"luzn2\" presouvani=\"on\" name=\"p\">\r\n"
        "<zastupcepresun src=\"kus.bmp\" pozice=\"600,300\" name1=\"9\" spravne=\"2\" name2=\"luzn2\" presouvani=\"on\" name=\"q\">\r\n");
    f.drag(230, 325, 340, 475);
    f.drag(630, 325, 440, 475);
    ASSERT_EQ(f.state("p"), 1);
    ASSERT_EQ(f.state("odp2"), 9);
    f.run(5);
    EXPECT_EQ(f.state("odp1"), 7);
    EXPECT_EQ(f.state("p"), 0);
    f.waitForTheMotion();
    EXPECT_EQ(f.picture("p")->pos(), QPoint(200, 300));
    EXPECT_EQ(f.shownAt("p", 30, 47), kRed);
    // A click on it at home frees no slot.
    f.click(230, 325);
    EXPECT_EQ(f.state("odp1"), 7);
    EXPECT_EQ(f.state("odp2"), 9);
}

TEST(Placement, TheTwoViewMotionRaisesOnlyInTheShownViewAndEndsEnlargingOnPress) {
    // View 1 is shown. "jedna" belongs in view 1 but was dropped in view 2,
    // "dva" belongs in view 2: both wrong, both moved.
    Placement f(kScene +
                "<img src=\"mapa.bmp\" pozice=\"0,0\" name1=\"spravnevrstva1\" visible=\"no\" name=\"m1\">\r\n"
                "<img src=\"mapa.bmp\" pozice=\"0,0\" name1=\"spravnevrstva2\" visible=\"no\" name=\"m2\">\r\n"
                "<img src=\"kus.bmp\" pozice=\"400,0\" name1=\"vrstva1\" name=\"v1\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"10,0\" druh=\"1\" vrstva=\"2\" spravne=\"50,150\" name=\"jedna\">\r\n"
                "<zastupcepatra src=\"kus.bmp\" pozice=\"150,0\" druh=\"2\" vrstva=\"1\" spravne=\"50,150\" name=\"dva\">\r\n"
                "<img src=\"kus.bmp\" pozice=\"700,600\" name=\"kryt\">\r\n");
    f.run(4);
    ASSERT_EQ(f.player->exercises.count(), 2);
    PictureControl& jedna = *f.picture("jedna");
    PictureControl& dva = *f.picture("dva");
    PictureControl& cover = *f.picture("kryt");
    cover.raise();
    dva.hide();
    jedna.onMouseUp = [](Control&, const MouseInfo&) {};
    f.wait(20);
    // Each tick shows the pictures and raises those of the view shown.
    EXPECT_FALSE(dva.isHidden());
    EXPECT_GT(test::zOrder(jedna), test::zOrder(cover));
    EXPECT_LT(test::zOrder(dva), test::zOrder(cover));
    f.waitForTheMotion();
    EXPECT_EQ(jedna.pos(), QPoint(150, 238));
    for (PictureControl* picture : {&jedna, &dva}) {
        EXPECT_FALSE(picture->onMouseMove);
        EXPECT_FALSE(picture->onMouseUp);
        EXPECT_FALSE(picture->onClick);
    }
    // Arrived, it carries the green rectangle; a press asks for its large
    // photo, which this lesson lacks.
    EXPECT_EQ(f.canvasAt("jedna", 10, 25), kGreen);
    const size_t told = f.services.messages.size();
    f.click(jedna.x() + 30, jedna.y() + 25);
    ASSERT_EQ(f.services.messages.size(), told + 1);
    EXPECT_NE(f.services.messages.back().find("velkeobr"), std::string::npos) << f.services.messages.back();
}

}  // namespace
}  // namespace zk
