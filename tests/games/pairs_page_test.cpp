// Connecting pairs on a page, through real event delivery: the press, the
// rubber band, the release with its arrow and the pair's picture, the hints,
// and the solution in its two greens.

#include "actions/action_interpreter.h"
#include "games/pairs/coordinate_file.h"
#include "games/pairs/pairs_page.h"
#include "platform/canvas.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
constexpr QRgb kGround = rgb(200, 200, 200);
constexpr QRgb kBlack = rgb(0, 0, 0);
constexpr QRgb kGreen = rgb(0, 128, 0);
constexpr QRgb kLightGreen = rgb(0, 221, 0);
constexpr QRgb kProp = rgb(255, 255, 0);

// Points 1 and 4 both lie within reach of (55, 105); 2 and 3 of (350, 95).
// Right: 1 -> 2 and 4 -> 2 (line 2 lists 1 and 4), 2 -> 3, 3 -> 5.
const char* const kPoints =
    "1:Tr\xE1va:50,150:\r\n"
    "2:Zaj\xED" "c:350,150:1,4\r\n"
    "3:Li\x9Aka:350,40:2\r\n"
    "4:Sova:50,50:\r\n"
    "5:My\x9A:150,280:3\r\n";

// The surface (named pruh1, so that the solution shows on it) lies at
// 100, 100; the clean picture is hidden; prop35 is the 3 -> 5 pair's picture.
struct Pairs : test::PlayerFixture {
    explicit Pairs(const std::string& points = kPoints, const std::string& extraLines = {}) {
        lesson.write("plocha.bmp", test::encoded(test::filled({400, 300}, QColor(200, 200, 200)), "bmp"));
        lesson.write("plocha.png", test::encoded(test::filled({400, 300}, QColor(200, 200, 200)), "png"));
        lesson.write("prop.bmp", test::encoded(test::filled({400, 300}, QColor(255, 255, 0)), "bmp"));
        lesson.write("body.txt", points);
        start("<page pagename=\"a\">\r\n"
              "<img src=\"prop.bmp\" pozice=\"600,0\" velikost=\"10,10\" name=\"jinde\">\r\n"
              "<img src=\"plocha.bmp\" pozice=\"100,100\" visible=\"no\" name=\"cista\">\r\n"
              "<img src=\"plocha.bmp\" pozice=\"100,100\" name=\"pruh1\">\r\n"
              "<img src=\"prop.bmp\" pozice=\"0,0\" visible=\"no\" name=\"prop35\">\r\n" +
                  extraLines +
                  "<spojovani src=\"body.txt\" namearea1=\"pruh1\" namearea0=\"cista\">\r\n"
                  "</page>\r\n",
              installActions);
    }
    // A colour of the surface's own bitmap, in its pixels.
    QRgb surface(int x, int y) { return picture("pruh1")->canvas.pixel(x, y) & 0xFFFFFFu; }
    QRgb clean(int x, int y) { return picture("cista")->canvas.pixel(x, y) & 0xFFFFFFu; }
    // Gestures in the surface's pixels.
    void press(int x, int y) { mouse(QEvent::MouseButtonPress, x + 100, y + 100); }
    void moveTo(int x, int y) { mouse(QEvent::MouseMove, x + 100, y + 100); }
    void release(int x, int y) { mouse(QEvent::MouseButtonRelease, x + 100, y + 100); }
    void hover(int x, int y) { input->hover({x + 100, y + 100}); }
    void connect(int x1, int y1, int x2, int y2) { drag(x1 + 100, y1 + 100, x2 + 100, y2 + 100, 4); }
    int dragStart() { return player->exercises.at(0, pairs::kDragStartField); }
};

TEST(PairsPage, ThePressTakesTheHighestNumberedNearPoint) {
    Pairs f;
    f.press(50, 160);
    EXPECT_EQ(f.dragStart(), 1);
    EXPECT_EQ(f.picture("pruh1")->cursor().shape(), Qt::PointingHandCursor);
    f.release(250, 230);
    f.press(55, 105);  // points 1 and 4
    EXPECT_EQ(f.dragStart(), 4);
    EXPECT_EQ(f.picture("pruh1")->cursor().shape(), Qt::PointingHandCursor);
    f.release(55, 105);
    EXPECT_EQ(f.dragStart(), 0);
    f.press(350, 95);  // points 2 and 3
    EXPECT_EQ(f.dragStart(), 3);
    f.release(350, 95);
    // Away from every point no drag starts, and moves draw nothing.
    f.press(250, 230);
    EXPECT_EQ(f.dragStart(), 0);
    EXPECT_EQ(f.picture("pruh1")->cursor().shape(), Qt::ArrowCursor);
    f.moveTo(250, 150);
    EXPECT_EQ(f.picture("pruh1")->canvas, f.picture("cista")->canvas);
    f.release(350, 150);
    EXPECT_EQ(f.surface(200, 150), kGround);
    EXPECT_FALSE(f.player->games.connectionDone[1][2]);
}

TEST(PairsPage, TheRubberBandFollowsThePointerFromTheCleanPicture) {
    Pairs f;
    f.press(50, 150);
    f.moveTo(200, 150);
    // A black line, pen 3, from point 1 to the pointer, its head 12 back and aside.
    EXPECT_EQ(f.surface(120, 149), kBlack);
    EXPECT_EQ(f.surface(120, 151), kBlack);
    EXPECT_EQ(f.surface(120, 152), kGround);
    EXPECT_EQ(f.surface(201, 150), kBlack);
    EXPECT_EQ(f.surface(202, 150), kGround);
    EXPECT_EQ(f.surface(188, 162), kBlack);
    EXPECT_EQ(f.surface(188, 138), kBlack);
    EXPECT_EQ(f.surface(194, 156), kBlack);  // on the way to the wing
    // The clean picture keeps no band; the next move wipes the last one.
    EXPECT_EQ(f.clean(120, 150), kGround);
    f.moveTo(50, 250);
    EXPECT_EQ(f.surface(120, 150), kGround);
    EXPECT_EQ(f.surface(188, 162), kGround);
    EXPECT_EQ(f.surface(50, 200), kBlack);
    // Let go away from every point: nothing stays.
    f.release(250, 230);
    EXPECT_EQ(f.surface(50, 200), kGround);
    EXPECT_EQ(f.clean(50, 200), kGround);
}

TEST(PairsPage, ARightConnectionStaysAsAThickGreenArrowNinetyOneShortOfItsPoints) {
    Pairs f;
    f.connect(50, 150, 345, 150);
    EXPECT_TRUE(f.player->games.connectionDone[1][2]);
    // From 141 to 259 (91 short of 50 and 350), pen 5: x 139 to 261, y 148 to 152.
    for (auto colourAt : {&Pairs::surface, &Pairs::clean}) {
        EXPECT_EQ((f.*colourAt)(139, 150), kGreen);
        EXPECT_EQ((f.*colourAt)(138, 150), kGround);
        EXPECT_EQ((f.*colourAt)(261, 150), kGreen);
        EXPECT_EQ((f.*colourAt)(262, 150), kGround);
        EXPECT_EQ((f.*colourAt)(200, 148), kGreen);
        EXPECT_EQ((f.*colourAt)(200, 152), kGreen);
        EXPECT_EQ((f.*colourAt)(200, 153), kGround);
        EXPECT_EQ((f.*colourAt)(200, 147), kGround);
        // The outer head's wings at 247,162 and 247,138, closed by a line
        // between them; the inner head's at 251,158 and 251,142.
        EXPECT_EQ((f.*colourAt)(247, 164), kGreen);
        EXPECT_EQ((f.*colourAt)(247, 165), kGround);
        EXPECT_EQ((f.*colourAt)(245, 155), kGreen);
        EXPECT_EQ((f.*colourAt)(247, 136), kGreen);
    }
    EXPECT_EQ(f.picture("pruh1")->cursor().shape(), Qt::PointingHandCursor);
    // Hovering over the end point before the release does not keep its hint.
    f.hover(50, 150);
    f.connect(50, 150, 350, 150);
    EXPECT_FALSE(f.picture("pruh1")->hintShown());
}

TEST(PairsPage, TheEndPointsListDecides) {
    Pairs f;
    f.connect(350, 150, 50, 150);  // 2 -> 1: only line 2 lists 1
    EXPECT_FALSE(f.player->games.connectionDone[2][1]);
    EXPECT_EQ(f.surface(200, 150), kGround);
    EXPECT_EQ(f.clean(200, 150), kGround);
    f.connect(50, 50, 350, 40);  // 4 -> 3: 3 lists 2 only
    EXPECT_EQ(f.clean(200, 45), kGround);
    f.connect(50, 150, 350, 150);
    EXPECT_TRUE(f.player->games.connectionDone[1][2]);
}

TEST(PairsPage, ThePairsPictureGoesOnTheCleanPictureBeforeItsArrow) {
    Pairs f;
    EXPECT_EQ(f.clean(10, 10), kGround);
    f.connect(350, 40, 150, 280);  // 3 -> 5, prop35
    EXPECT_EQ(f.clean(10, 10), kProp);
    EXPECT_EQ(f.clean(0, 0), kProp);  // at 0,0 of the clean picture
    EXPECT_EQ(f.surface(10, 10), kProp);
    EXPECT_EQ(f.surface(250, 160), kGreen);  // the arrow, over the picture
    // A right pair without a picture of its own adds none.
    Pairs g;
    g.connect(50, 150, 350, 150);
    EXPECT_EQ(g.clean(10, 10), kGround);
}

TEST(PairsPage, HoveringNamesThePointAndMovingAwayClearsIt) {
    Pairs f;
    PictureControl& surface = *f.picture("pruh1");
    f.hover(52, 148);
    EXPECT_EQ(surface.hint(), QString::fromUtf8("Tráva"));
    EXPECT_TRUE(surface.hintShown());
    EXPECT_EQ(surface.cursor().shape(), Qt::PointingHandCursor);
    f.hover(150, 270);
    EXPECT_EQ(surface.hint(), QString::fromUtf8("Myš"));
    f.hover(250, 230);
    EXPECT_TRUE(surface.hint().isEmpty());
    EXPECT_FALSE(surface.hintShown());
    EXPECT_EQ(surface.cursor().shape(), Qt::ArrowCursor);
    // A press switches the hint off even on a point.
    f.hover(52, 148);
    f.press(52, 148);
    EXPECT_FALSE(surface.hintShown());
    f.release(52, 148);
}

TEST(PairsPage, TheSolutionDrawsThePupilsArrowsInTheLighterGreen) {
    Pairs f;
    f.connect(50, 150, 350, 150);
    actionInterpreter(*f.player, "spravnepropojeni", -1);
    f.settle();
    EXPECT_EQ(f.surface(200, 150), kLightGreen);  // 1 -> 2, found
    EXPECT_EQ(f.clean(200, 150), kLightGreen);
    // 2 -> 3 is 110 long: its arrow runs up the middle half, from y 122 to
    // 68, its head at the top (the old one ran back from 59 to 131).
    EXPECT_EQ(f.surface(350, 100), kGreen);
    EXPECT_EQ(f.surface(350, 124), kGreen);
    EXPECT_EQ(f.surface(350, 125), kGround);
    EXPECT_EQ(f.surface(362, 80), kGreen);  // the outer head's wings, 12 below the tip
    EXPECT_EQ(f.surface(338, 80), kGreen);
    EXPECT_EQ(f.surface(362, 110), kGround);
    // 1 -> 2 points from 1 to 2: its heads at 2's end.
    EXPECT_EQ(f.surface(247, 138), kLightGreen);
    EXPECT_EQ(f.surface(153, 138), kGround);
    // 4 -> 2, the second partner of 2: from 136,79 to 264,121.
    EXPECT_EQ(f.surface(200, 100), kGreen);
    // 3 -> 5 over the picture it did not get: the pupil did not draw it.
    EXPECT_EQ(f.surface(250, 160), kGreen);
    EXPECT_EQ(f.surface(10, 10), kGround);
    // Later drags still work and draw over it.
    f.connect(50, 150, 350, 150);
    EXPECT_EQ(f.surface(200, 150), kGreen);
}

TEST(PairsPage, ArrowsAreDrawnWithARoundPen) {
    Pairs f;
    f.connect(50, 150, 345, 150);
    // The line from 141 to 259, pen 5: its ends are round, its corners clear.
    EXPECT_EQ(f.surface(139, 150), kGreen);
    EXPECT_EQ(f.surface(139, 149), kGreen);
    EXPECT_EQ(f.surface(139, 148), kGround);
    EXPECT_EQ(f.surface(140, 148), kGreen);
    EXPECT_EQ(f.surface(139, 152), kGround);
    // The tip at 259: the line's square end would cover 261, 152.
    EXPECT_EQ(f.surface(261, 152), kGround);
    EXPECT_EQ(f.surface(261, 151), kGreen);
}

TEST(PairsPage, APageBuiltAgainForgetsItsConnections) {
    Pairs f;
    f.connect(50, 150, 350, 150);
    ASSERT_TRUE(f.player->games.connectionDone[1][2]);
    f.show("a");
    EXPECT_FALSE(f.player->games.connectionDone[1][2]);
    EXPECT_EQ(f.surface(200, 150), kGround);
    EXPECT_EQ(f.clean(200, 150), kGround);
    // The solution then draws every arrow in the darker green.
    actionInterpreter(*f.player, "spravnepropojeni", -1);
    f.settle();
    EXPECT_EQ(f.surface(200, 150), kGreen);
    // And the game plays again.
    f.connect(50, 150, 350, 150);
    EXPECT_TRUE(f.player->games.connectionDone[1][2]);
}

TEST(PairsPage, ConnectedPointsAtOnePlaceDrawNoArrow) {
    Pairs f("1:a:200,150:\r\n2:b:200,150:1\r\n3:c:100,40:1\r\n");
    // A drag that ends where it started: 2 -> 2, which no line may list.
    f.connect(200, 150, 205, 150);
    EXPECT_FALSE(f.player->games.connectionDone[2][2]);
    actionInterpreter(*f.player, "spravnepropojeni", -1);  // 1 -> 2 has length 0
    f.settle();
    EXPECT_EQ(f.surface(200, 150), kGround);
    EXPECT_EQ(f.surface(150, 95), kGreen);  // 1 -> 3 still drawn (reversed, 114 long)
}

TEST(PairsPage, TheTwentiethPointTakesPartInTheSolution) {
    std::string points;
    for (int k = 1; k <= 20; ++k)
        points += std::to_string(k) + ":p:" + (k == 20 ? "50,150" : k == 19 ? "350,150" : "390,290") + ":" +
                  (k == 19 ? "20" : "") + "\r\n";
    Pairs f(points);
    actionInterpreter(*f.player, "spravnepropojeni", -1);
    f.settle();
    EXPECT_EQ(f.surface(200, 150), kGreen);  // 20 -> 19
}

TEST(PairsPage, TheSolutionPassesOverPartnersThatAreNoPoints) {
    // Records another exercise wrote: point 2 lists "point 50", whose record
    // holds 0, 0.
    Pairs f;
    f.player->exercises.at(2, pairs::kPartnerCountField) = 3;
    f.player->exercises.at(2, pairs::kFirstPartnerField + 2) = 50;
    actionInterpreter(*f.player, "spravnepropojeni", -1);
    f.settle();
    EXPECT_EQ(f.surface(200, 150), kGreen);   // 1 -> 2 as always
    EXPECT_EQ(f.surface(175, 75), kGround);   // no arrow from 0, 0 to 350, 150
}

TEST(PairsPage, ASurfaceShowingAPngIsDrawnOnAsItsOwnBitmap) {
    Pairs f(kPoints, "<img src=\"plocha.png\" pozice=\"100,100\" name=\"png\">\r\n"
                     "<spojovani src=\"body.txt\" namearea1=\"png\" namearea0=\"cista\">\r\n");
    PictureControl& surface = *f.picture("png");
    ASSERT_FALSE(surface.png().isNull());
    f.connect(50, 150, 350, 150);
    EXPECT_TRUE(surface.png().isNull());
    EXPECT_EQ(surface.canvas.pixel(10, 0) & 0xFFFFFFu, kGround);
    EXPECT_EQ(surface.canvas.pixel(200, 150) & 0xFFFFFFu, kGreen);
}

TEST(PairsPage, TooManyPointsAreCutWithOneMessageNamingTheFile) {
    std::string points;
    for (int k = 1; k <= 21; ++k) points += std::to_string(k) + ":p:" + std::to_string(10 * k) + ",10:\r\n";
    Pairs f(points);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("\"body.txt\""), std::string::npos) << f.services.messages[0];
    EXPECT_EQ(f.player->exercises.at(0, pairs::kPointCountField), 20);
    EXPECT_EQ(f.player->games.pointNames.size(), 21u);
}

TEST(PairsPage, WithoutItsPicturesTheGameTakesNoInput) {
    Pairs f(kPoints, "<img src=\"plocha.bmp\" pozice=\"600,100\" name=\"jina\">\r\n"
                     "<spojovani src=\"body.txt\" namearea1=\"jina\" namearea0=\"chybi\">\r\n");
    // The later line names no clean picture: its surface stays deaf.
    EXPECT_FALSE(f.picture("jina")->onMouseDown);
    f.input->press({650, 250});
    EXPECT_EQ(f.dragStart(), 0);
    f.input->release({650, 250});
    // spravnepropojeni without a clean picture does nothing.
    actionInterpreter(*f.player, "spravnepropojeni", -1);
    EXPECT_TRUE(f.services.messages.empty());
}


TEST(PairsDrawing, FarOffPointsAreDrawnAsTheirLinesCrossThePicture) {
    // Lines that leave the picture far behind are cut near it; where the
    // cut falls on whole pixels the pixels are those of the whole line.
    const auto drawn = [](auto draw) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        draw(image);
        return image;
    };
    struct Case {
        QPoint from, to;
    };
    const Case cases[] = {
        {{-5000, 10}, {30, 10}},      // from far left
        {{30, 20}, {30, 6000}},       // to far below
        {{-4980, -4970}, {20, 30}},   // from far up left, at 45 degrees
        {{6000, 15}, {-6000, 15}},    // across, both ends far off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x()) + "," + std::to_string(c.from.y()));
        const QImage cut = drawn([&](QImage& image) { drawPairArrow(image, {c.from, c.to, {c.to, c.to}, {c.to, c.to}}, 0xFF008000u); });
        const QImage whole = drawn([&](QImage& image) { drawLine(image, c.from, c.to, 0xFF008000u, kArrowPen, PenTip::Round); });
        EXPECT_EQ(cut, whole);
    }
    // A line that passes the picture by draws nothing.
    const QImage passing = drawn([](QImage& image) { drawRubberBand(image, {-5000, -300}, {5000, -200}); });
    EXPECT_EQ(passing, drawn([](QImage&) {}));
}

}  // namespace
}  // namespace zk
