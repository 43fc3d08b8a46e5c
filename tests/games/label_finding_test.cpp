// The label-finding exercises through real drags: the colour and area
// checks with names painted into the background, the marked labels with
// their companion pictures, the solutions, and the information picture.

#include "actions/action_interpreter.h"
#include "games/label_finding/label_finding.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
constexpr QRgb kWhite = rgb(255, 255, 255);
// The names picture: every pixel its own, so that a copy from the wrong place shows.
QRgb names(int x, int y) { return rgb(x % 256, y % 256, 200); }
constexpr QRgb kRed = rgb(255, 0, 0);
constexpr QRgb kFound = rgb(17, 190, 52);

// A label 100 x 30: its left half clear, its right half white.
QImage labelPicture() {
    QImage label(100, 30, QImage::Format_ARGB32);
    label.fill(Qt::transparent);
    for (int y = 0; y < 30; ++y)
        for (int x = 50; x < 100; ++x) label.setPixel(x, y, qRgba(255, 255, 255, 255));
    return label;
}

// The colour map: left of x 300 one region, right of it another, and along
// its bottom (rows 480 on) a third. It lies
// at 500, 500, hidden: its pixels are read at window coordinates as they stand.
QImage colourMap() {
    QImage map(600, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 600; ++x) map.setPixel(x, y, y >= 480 ? qRgb(70, 80, 90) : x < 300 ? qRgb(10, 20, 30) : qRgb(40, 50, 60));
    return map;
}

QImage information() {
    QImage picture(1024, 768, QImage::Format_ARGB32);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) picture.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, 100 + x % 100));
    return picture;
}

struct Labels : test::PlayerFixture {
    // withoutMap: a page without resenigif; namesPicture: the names picture's file.
    explicit Labels(const std::string& lines, bool withoutMap = false, const std::string& namesPicture = "nazvy.png") {
        lesson.write("pozadi.bmp", test::encoded(test::filled({1024, 768}, Qt::white), "bmp"));
        lesson.write("stit.png", test::encoded(labelPicture(), "png"));
        lesson.write("mapa.bmp", test::encoded(colourMap(), "bmp"));
        QImage nazvy(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) nazvy.setPixel(x, y, names(x, y));
        lesson.write("nazvy.png", test::encoded(nazvy, "png"));
        lesson.write("otaz.bmp", test::encoded(test::filled({40, 20}, Qt::blue), "bmp"));
        lesson.write("bitm/info.png", test::encoded(information(), "png"));
        // Names on a clear ground: the first one at 0, 0 (20 x 10), its
        // right half clear too.
        QImage clear(1024, 768, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) clear.setPixel(x, y, qRgba(0, 0, 255, 255));
        lesson.write("jmena.png", test::encoded(clear, "png"));
        start("<page pagename=\"a\" src=\"pozadi.bmp\">\r\n" +
                  std::string(withoutMap ? "" : "<img src=\"mapa.bmp\" pozice=\"500,500\" visible=\"no\" name=\"resenigif\">\r\n") +
                  "<img src=\"" + namesPicture + "\" pozice=\"0,0\" visible=\"no\" name=\"nazvy\">\r\n" + lines +
                  "</page>\r\n",
              installActions);
        // The commands the checks run without a line, in order.
        const auto run = player->events.actionInterpreter;
        player->events.actionInterpreter = [this, run](const std::string& event, int line) {
            if (line < 0) commands.push_back(event);
            run(event, line);
        };
    }
    QRgb background(int x, int y) { return window().background->canvas.pixel(x, y) & 0xFFFFFFu; }
    // Drags the label by the point 60, 10 of it so that its left top lands at x, y.
    void dropLabel(const std::string& name, int x, int y) {
        const QPoint at = picture(name)->pos();
        drag(at.x() + 60, at.y() + 10, x + 60, y + 10, 4);
    }
    std::vector<std::string> commands;
};

std::string label(int n, const std::string& at, const std::string& check, const std::string& right,
                  const std::string& right2 = {}, const std::string& extra = {}) {
    return "<img src=\"stit.png\" pozice=\"" + at + "\" presouvani=\"on\" onup=\"" + check + "-" + std::to_string(n) +
           "\" spravne=\"" + right + "\" spravne2=\"" + right2 + "\"" + extra + " name=\"stit" + std::to_string(n) +
           "\">\r\n";
}

TEST(LabelFinding, AnAreaLabelOnItsRectanglesRightEdgeIsRight) {
    Labels f(label(3, "700,600", "vyhodnotpangea2", "100,90,200,60", "20,30,40,10") +
             label(4, "700,650", "vyhodnotpangea2", "100,90,200,60", "20,50,40,10"));
    // Centre (x + 50, y + 15): x + 50 = 301 is one beyond the edge.
    f.dropLabel("stit4", 251, 110);
    EXPECT_FALSE(f.picture("stit4")->isHidden());
    EXPECT_EQ(f.picture("stit4")->pos(), QPoint(251, 110));
    EXPECT_TRUE(f.commands.empty());
    EXPECT_EQ(f.background(25, 55), kWhite);
    // x + 50 = 300 and y + 15 = 150: both edges count.
    f.dropLabel("stit3", 250, 135);
    EXPECT_TRUE(f.picture("stit3")->isHidden());
    EXPECT_EQ(f.commands, (std::vector<std::string>{"onobr-dotek3", "onobr-dotek3"}));
    // The name: the rectangle 20, 30, 40 x 10 of nazvy, copied to the same place.
    EXPECT_EQ(f.background(20, 30), names(20, 30));
    EXPECT_EQ(f.background(59, 39), names(59, 39));
    EXPECT_EQ(f.background(60, 39), kWhite);
    EXPECT_EQ(f.background(59, 40), kWhite);
    EXPECT_EQ(f.background(19, 30), kWhite);
}

TEST(LabelFinding, TheAreaSolutionShowsLabelsOneToFour) {
    Labels f(label(1, "700,50", "vyhodnotpangea2", "0,0,10,10", "0,0,10,10") +
             label(5, "700,100", "vyhodnotpangea2", "0,0,10,10", "0,20,10,10"));
    actionInterpreter(*f.player, "vyhodnotpangea2-0", -1);
    std::vector<std::string> expected;
    for (const char* k : {"1", "2", "3", "4"})
        for (const std::string& command : {"offobr-stit" + std::string(k), "onobr-dotek" + std::string(k), std::string("onobr-dotek3")})
            expected.push_back(command);
    EXPECT_EQ(f.commands, expected);
    EXPECT_EQ(f.background(5, 5), names(5, 5));
    EXPECT_EQ(f.background(5, 25), kWhite);
    EXPECT_FALSE(f.picture("stit5")->isHidden());
}

TEST(LabelFinding, AColourLabelIsRightAnywhereInItsRegion) {
    Labels f(label(1, "700,50", "vyhodnotpangea", "50,50", "0,0,10,10") +
             label(2, "700,100", "vyhodnotpangea", "50,50", "0,20,10,10"));
    // The reference point (x + 100, y + 15): 300, 400 lies in the other region.
    f.dropLabel("stit2", 200, 385);
    EXPECT_FALSE(f.picture("stit2")->isHidden());
    EXPECT_EQ(f.background(5, 25), kWhite);
    // 299, 400 is in the region of 50, 50, far from it.
    f.dropLabel("stit1", 199, 385);
    EXPECT_TRUE(f.picture("stit1")->isHidden());
    EXPECT_EQ(f.background(5, 5), names(5, 5));
    EXPECT_TRUE(f.commands.empty());
    // The spravne point's own row decides: 50,490 lies in the bottom band.
    Labels h(label(1, "700,50", "vyhodnotpangea", "50,490", "0,0,10,10") +
             label(2, "700,100", "vyhodnotpangea", "350,10", "0,0,10,10"));
    h.dropLabel("stit1", 400, 470);  // reference point 500, 485
    EXPECT_TRUE(h.picture("stit1")->isHidden());
    h.dropLabel("stit2", 300, 85);  // reference point 400, 100, the region of 350, 10
    EXPECT_TRUE(h.picture("stit2")->isHidden());
    // Off the colour map nothing matches, not even another point off it.
    Labels g(label(1, "700,50", "vyhodnotpangea", "700,700", "0,0,10,10"));
    g.dropLabel("stit1", 800, 685);
    EXPECT_FALSE(g.picture("stit1")->isHidden());
}

TEST(LabelFinding, TheColourSolutionPaintsEveryName) {
    Labels f(label(1, "700,50", "vyhodnotpangea", "50,50", "0,0,10,10") +
             label(8, "700,100", "vyhodnotpangea", "50,50", "0,20,10,10") +
             label(9, "700,150", "vyhodnotpangea", "50,50", "0,40,10,10"));
    actionInterpreter(*f.player, "vyhodnotpangea-0", -1);
    EXPECT_EQ(f.background(5, 5), names(5, 5));
    EXPECT_EQ(f.background(5, 25), names(5, 25));
    EXPECT_EQ(f.background(5, 45), kWhite);  // labels 1 to 8 only
    EXPECT_TRUE(f.picture("stit1")->isHidden());
    EXPECT_FALSE(f.picture("stit9")->isHidden());
    EXPECT_EQ(f.commands.front(), "offobr-stit1");
    EXPECT_EQ(f.commands.size(), 8u);
}

TEST(LabelFinding, AWrongMarkedLabelGetsARedStripAndKeepsItsAlpha) {
    Labels f(label(1, "700,50", "vyhodnotkras", "50,50"));
    f.dropLabel("stit1", 250, 385);  // reference point 350, 400: the other region
    PictureControl& stit = *f.picture("stit1");
    ASSERT_FALSE(stit.png().isNull());
    const QImage shown = stit.png();
    EXPECT_EQ(shown.pixel(82, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(shown.pixel(99, 29), qRgba(255, 0, 0, 255));
    EXPECT_EQ(shown.pixel(81, 10), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(shown.pixel(10, 10)), 0);
    // It can still be dragged, now into its region.
    f.dropLabel("stit1", 100, 385);
    EXPECT_EQ(stit.pos(), QPoint(100, 385));
    EXPECT_EQ(stit.png().pixel(90, 5) & 0xFFFFFFu, kFound);
}

TEST(LabelFinding, AFoundLabelIsLockedAndLendsItsCompanionsPress) {
    Labels f(label(5, "700,50", "vyhodnotkras", "50,50") +
             "<img src=\"otaz.bmp\" pozice=\"10,700\" visible=\"no\" ondown=\"onobr-vyklad\" name=\"otaz5\">\r\n"
             "<img src=\"otaz.bmp\" pozice=\"900,700\" visible=\"no\" name=\"vyklad\">\r\n"
             "<img src=\"otaz.bmp\" pozice=\"900,650\" visible=\"no\" name=\"naleznete\">\r\n");
    f.dropLabel("stit5", 150, 300);
    PictureControl& stit = *f.picture("stit5");
    PictureControl& companion = *f.picture("otaz5");
    EXPECT_EQ(f.commands, (std::vector<std::string>{"onobr-naleznete", "onobr-otaz5"}));
    EXPECT_FALSE(f.picture("naleznete")->isHidden());
    EXPECT_FALSE(companion.isHidden());
    // Over the label's left end: 150 - 40 + 16, 300 + 2, in front of it.
    EXPECT_EQ(companion.pos(), QPoint(126, 302));
    EXPECT_GT(f.window().children().indexOf(&companion), f.window().children().indexOf(&stit));
    EXPECT_EQ(stit.png().pixel(95, 15) & 0xFFFFFFu, kFound);
    const int line = stit.tag();
    EXPECT_EQ(f.document().attributeValue(line, "ondown"), "onobr-vyklad");
    // Pressing the label now does what pressing the companion does; it no
    // longer moves.
    f.drag(210, 320, 400, 400, 4);
    EXPECT_EQ(stit.pos(), QPoint(150, 300));
    EXPECT_FALSE(f.picture("vyklad")->isHidden());
}

TEST(LabelFinding, TheMarkedSolutionKeepsFoundLabelsAndMovesTheOthers) {
    Labels f(label(1, "700,50", "vyhodnotkras", "50,50") + label(2, "700,100", "vyhodnotkras", "100,60") +
             label(3, "700,150", "vyhodnotkras", "20,20") +
             "<img src=\"otaz.bmp\" pozice=\"10,700\" visible=\"no\" name=\"otaz1\">\r\n"
             "<img src=\"otaz.bmp\" pozice=\"10,700\" visible=\"no\" name=\"otaz2\">\r\n");
    f.dropLabel("stit1", 120, 200);  // found where it was dropped
    f.dropLabel("stit3", 650, 200);  // wrong: red
    f.commands.clear();
    actionInterpreter(*f.player, "vyhodnotkras-0", -1);
    EXPECT_EQ(f.picture("stit1")->pos(), QPoint(120, 200));
    // spravne 100, 60 is the reference point: left 100 - 100, top 60 - 15.
    EXPECT_EQ(f.picture("stit2")->pos(), QPoint(0, 45));
    EXPECT_EQ(f.picture("stit3")->pos(), QPoint(-80, 5));
    for (const char* name : {"stit1", "stit2", "stit3"})
        EXPECT_EQ(f.picture(name)->png().pixel(95, 15) & 0xFFFFFFu, kFound) << name;
    EXPECT_EQ(f.picture("otaz2")->pos(), QPoint(0 - 40 + 16, 47));
    // Label 1 was passed over; 2 and 3 were found.
    EXPECT_EQ(f.commands, (std::vector<std::string>{"onobr-naleznete", "onobr-otaz2", "onobr-naleznete", "onobr-otaz3"}));
}

TEST(LabelFinding, TheInformationPictureShowsExactlyThePartBehindInfop) {
    Labels f(label(1, "700,50", "vyhodnotkras", "50,50", "info") +
             "<img src=\"otaz.bmp\" pozice=\"200,150\" velikost=\"100,80\" visible=\"no\" name=\"infop\">\r\n");
    actionInterpreter(*f.player, "zkras-1", -1);
    PictureControl& info = *f.picture("infop");
    EXPECT_EQ(info.png().convertToFormat(QImage::Format_ARGB32), information().copy(200, 150, 100, 80));
    EXPECT_FALSE(info.isHidden());
    EXPECT_EQ(f.commands, (std::vector<std::string>{"onobrtop-infop"}));
    // A label that is not there changes nothing.
    actionInterpreter(*f.player, "zkras-7", -1);
    EXPECT_EQ(f.commands.size(), 1u);
}

TEST(LabelFinding, ANamesPictureWithAClearGroundIsPaintedAsItShows) {
    Labels f(label(1, "700,50", "vyhodnotpangea", "50,50", "0,0,20,10"), false, "jmena.png");
    f.dropLabel("stit1", 199, 385);
    ASSERT_TRUE(f.picture("stit1")->isHidden());
    EXPECT_EQ(f.background(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(f.background(9, 9), rgb(0, 0, 255));
    // Where the names picture is clear the background stays (the old copy
    // left black there).
    EXPECT_EQ(f.background(10, 0), kWhite);
    EXPECT_EQ(f.background(19, 9), kWhite);
}

TEST(LabelFinding, WithoutAColourMapNoLabelIsRight) {
    Labels f(label(1, "700,50", "vyhodnotkras", "50,50") + label(2, "700,100", "vyhodnotpangea", "50,50", "0,0,10,10"),
             true);
    // Where the map would say right: every drop gets the red mark.
    f.dropLabel("stit1", 120, 200);
    EXPECT_EQ(f.picture("stit1")->png().pixel(95, 15) & 0xFFFFFFu, kRed);
    f.dropLabel("stit2", 120, 250);
    EXPECT_FALSE(f.picture("stit2")->isHidden());
    EXPECT_EQ(f.background(5, 5), kWhite);
    // The solution moves the label to its place, and finds nothing there.
    actionInterpreter(*f.player, "vyhodnotkras-0", -1);
    EXPECT_EQ(f.picture("stit1")->pos(), QPoint(-50, 35));
    EXPECT_EQ(f.picture("stit1")->png().pixel(95, 15) & 0xFFFFFFu, kRed);
    EXPECT_TRUE(f.commands.empty());
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(LabelFinding, AFoundLabelNoLongerMovesNorIsJudgedAgain) {
    Labels f(label(5, "700,50", "vyhodnotkras", "50,50"));
    f.dropLabel("stit5", 150, 300);
    PictureControl& stit = *f.picture("stit5");
    ASSERT_EQ(f.commands, (std::vector<std::string>{"onobr-naleznete", "onobr-otaz5"}));
    // Dragged into the other region and let go: it stays, green, and its
    // release judges nothing.
    f.drag(210, 310, 660, 400, 4);
    EXPECT_EQ(stit.pos(), QPoint(150, 300));
    EXPECT_EQ(stit.png().pixel(95, 15) & 0xFFFFFFu, kFound);
    EXPECT_EQ(f.commands.size(), 2u);
}

TEST(LabelFinding, TheMarkedSolutionTakesSixteenLabels) {
    Labels f(label(16, "700,50", "vyhodnotkras", "50,50") + label(17, "700,100", "vyhodnotkras", "50,50"));
    actionInterpreter(*f.player, "vyhodnotkras-0", -1);
    EXPECT_EQ(f.picture("stit16")->pos(), QPoint(-50, 35));
    EXPECT_EQ(f.picture("stit16")->png().pixel(95, 15) & 0xFFFFFFu, kFound);
    EXPECT_EQ(f.picture("stit17")->pos(), QPoint(700, 100));
    EXPECT_EQ(f.commands, (std::vector<std::string>{"onobr-naleznete", "onobr-otaz16"}));
}

TEST(LabelFinding, AnOddSizedLabelsCentreAndPlace) {
    // A label 101 x 31: its centre is x + 50, y + 15, its reference point's
    // row y + 15, so the solution puts its top 15 above its spravne point.
    QImage odd(101, 31, QImage::Format_ARGB32);
    odd.fill(Qt::white);
    Labels f("<img src=\"liche.png\" pozice=\"700,50\" presouvani=\"on\" onup=\"vyhodnotkras-1\" spravne=\"150,50\" "
             "name=\"stit1\">\r\n");
    f.lesson.write("liche.png", test::encoded(odd, "png"));
    f.show("a");
    actionInterpreter(*f.player, "vyhodnotkras-0", -1);
    EXPECT_EQ(f.picture("stit1")->pos(), QPoint(49, 35));
    struct Case {
        QRect label;
        int x, y, width, height;
        bool right;
    };
    const Case cases[] = {
        {{0, 0, 11, 11}, 5, 5, 0, 0, true},   // centre 5, 5
        {{0, 0, 11, 11}, 0, 0, 5, 5, true},   // on the right and bottom edges
        {{0, 0, 11, 11}, 6, 0, 5, 5, false},
        {{0, 0, 11, 11}, 0, 6, 5, 5, false},
        {{0, 0, 11, 11}, 0, 0, 4, 5, false},
        {{0, 0, 11, 11}, 0, 0, 5, 4, false},
        {{10, 20, 101, 31}, 60, 35, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centreInArea(c.label, c.x, c.y, c.width, c.height), c.right)
            << c.label.width() << " at " << c.x << "," << c.y << " " << c.width << "x" << c.height;
}

TEST(LabelFinding, PureRules) {
    EXPECT_EQ(colourReferencePoint({10, 20, 100, 31}), QPoint(110, 35));
    EXPECT_TRUE(centreInArea({0, 0, 10, 10}, 5, 5, 0, 0));
    EXPECT_FALSE(centreInArea({0, 0, 10, 10}, 6, 5, 10, 10));
    EXPECT_FALSE(centreInArea({0, 0, 10, 10}, 0, 0, 4, 10));
    EXPECT_FALSE(centreInArea({0, 0, 10, 10}, 0, 0, 10, 4));
    EXPECT_FALSE(centreInArea({0, 0, 10, 10}, 0, 6, 10, 10));
    EXPECT_EQ(companionPlace({100, 50, 80, 20}, 30), QPoint(86, 52));
}

}  // namespace
}  // namespace zk
