// Dragging through real event delivery: objects follow the pointer, snap into
// answer slots, scroll the strip and show their description pictures.

#include "actions/action_interpreter.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Starts the player on a page "a" made of the given lines. The bitmaps are written first, so that
// the page finds them when it is built. "a.bmp" is 40 by 40, which puts a picture's centre 20
// pixels from its corner; the two strips differ only in width.
struct Drag : test::PlayerFixture {
    explicit Drag(const std::string& lines) {
        lesson.write("a.bmp", test::encoded(test::filled({40, 40}, Qt::red), "bmp"));
        lesson.write("pruh1200.bmp", test::encoded(test::filled({1200, 50}, Qt::blue), "bmp"));
        lesson.write("pruh800.bmp", test::encoded(test::filled({800, 50}, Qt::blue), "bmp"));
        start("<page pagename=\"a\">\r\n" + lines + "</page>\r\n", installActions);
    }
    // Reads field 14 of the line's record. For an answer slot it is the number of the picture
    // held, for a picture the number of the slot it sits in; 0 means free or in none.
    int state(const std::string& name) {
        return document().record(document().findLine("name=\"" + name + "\"", "", 1))[14];
    }
};

// The picture keeps the distance between its corner and the press point. Pressed at 110,120 with
// its corner at 100,100, that is 10,20, so a release at 310,220 leaves it at 300,200.
TEST(Dragging, ThePictureFollowsTheLeftButtonOnly) {
    Drag f("<img src=\"a.bmp\" pozice=\"100,100\" presouvani=\"ON\" name=\"p\">\r\n");
    f.drag(110, 120, 310, 220);
    EXPECT_EQ(f.picture("p")->pos(), QPoint(300, 200));
    // The right button grabs but does not move it.
    f.mouse(QEvent::MouseButtonPress, 305, 205, Qt::RightButton);
    f.mouse(QEvent::MouseMove, 405, 305);
    f.mouse(QEvent::MouseButtonRelease, 405, 305, Qt::RightButton);
    EXPECT_EQ(f.picture("p")->pos(), QPoint(300, 200));
    // The right button's press was recorded all the same: 305 less the picture's left edge at 300.
    EXPECT_EQ(f.player->dragGrabX, 5);
    // Off the page is allowed.
    f.drag(305, 205, 1100, 900, 4);
    // The grab point is 5,5 into the picture, and nothing clamps the result to the page.
    EXPECT_EQ(f.picture("p")->pos(), QPoint(1095, 895));
}

// The digits pair the pictures: name1 "x1" brings up the description with name1 "d1", and "x2" the
// one with "d2". A press hides the description shown before, so one at most is in view.
TEST(Dragging, PressShowsOneDescriptionPictureAndItsLabelPicture) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" presouvani=\"on\" druh=\"1\" name1=\"x1\" name=\"p1\">\r\n"
        "<img src=\"a.bmp\" pozice=\"60,10\" presouvani=\"on\" druh=\"1\" name1=\"x2\" ondown=\"onstit-stit9\" name=\"p2\">\r\n"
        "<img src=\"a.bmp\" pozice=\"300,300\" name1=\"d1\" visible=\"no\" name=\"popis1\">\r\n"
        "<img src=\"a.bmp\" pozice=\"350,300\" name1=\"d2\" visible=\"no\" ondown=\"onstit-stit3\" name=\"popis2\">\r\n"
        "<img src=\"a.bmp\" pozice=\"400,300\" visible=\"no\" name=\"stit3\">\r\n"
        "<img src=\"a.bmp\" pozice=\"450,300\" visible=\"no\" name=\"stit9\">\r\n");
    f.mouse(QEvent::MouseButtonPress, 15, 15, Qt::RightButton);  // any button
    f.mouse(QEvent::MouseButtonRelease, 15, 15, Qt::RightButton);
    EXPECT_FALSE(f.picture("popis1")->isHidden());
    EXPECT_TRUE(f.picture("popis2")->isHidden());
    f.click(65, 15);
    EXPECT_TRUE(f.picture("popis1")->isHidden());
    EXPECT_FALSE(f.picture("popis2")->isHidden());
    // The description picture's own ondown decides the label picture, not p2's.
    EXPECT_FALSE(f.picture("stit3")->isHidden());
    EXPECT_TRUE(f.picture("stit9")->isHidden());
}

// It is the picture's centre that is tested against the slots, and a slot's edge counts as inside.
// Dropped at 300,300, the centre lies in both odp1 (200 to 300) and odp2 (250 to 350), and the
// earlier slot wins.
TEST(Dragging, SnapIntoTheFirstFreeSlotEdgesIncluded) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" velikost=\"40,40\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"7\" "
        "name=\"p\">\r\n"
        "<text pozice=\"200,200\" velikost=\"100,100\" obsah=\"\" name=\"odp1\">\r\n"
        "<text pozice=\"250,250\" velikost=\"100,100\" obsah=\"\" name=\"odp2\">\r\n");
    // The centre (30, 30) dragged onto odp1's right bottom corner, which odp2 also covers.
    f.drag(30, 30, 300, 300);
    // This kind of slot places the picture 4,3 in from its own corner. The picture then holds the
    // slot's number and the slot holds the picture's "stredni".
    EXPECT_EQ(f.picture("p")->pos(), QPoint(204, 203));
    EXPECT_EQ(f.state("p"), 1);
    EXPECT_EQ(f.state("odp1"), 7);
    EXPECT_EQ(f.state("odp2"), 0);
    // Out of the slot and dropped outside every slot: both free again.
    f.drag(224, 223, 600, 600);
    // Pressed at 224,223 the grab point is 20,20, so the drop at 600,600 leaves the corner at
    // 580,580.
    EXPECT_EQ(f.picture("p")->pos(), QPoint(580, 580));
    EXPECT_EQ(f.state("p"), 0);
    EXPECT_EQ(f.state("odp1"), 0);
}

// A picture with name2 "luzn2" snaps into a slot whether or not it belongs there, and records the
// slot's number in its own line. The slot records the picture's name1 only if "spravne" lists that
// slot's number.
TEST(Dragging, ACheckedSlotStaysFreeForAPictureItDoesNotAccept) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" presouvani=\"on\" name2=\"luzn2\" name1=\"5\" spravne=\"2,3\" name=\"p\">\r\n"
        "<img src=\"a.bmp\" pozice=\"10,100\" presouvani=\"on\" name2=\"luzn2\" name1=\"6\" spravne=\"1\" name=\"q\">\r\n"
        "<text pozice=\"200,200\" velikost=\"100,100\" obsah=\"\" name=\"odp1\">\r\n");
    f.drag(30, 30, 250, 250);
    EXPECT_EQ(f.picture("p")->pos(), QPoint(200, 200));  // no offsets for this slot kind
    EXPECT_EQ(f.state("p"), 1);
    EXPECT_EQ(f.state("odp1"), 0);  // not accepted: still free
    // "p" still lies in odp1, but the slot counts as free, so "q" snaps onto the same spot and
    // takes it.
    f.drag(30, 120, 260, 260);
    EXPECT_EQ(f.picture("q")->pos(), QPoint(200, 200));
    EXPECT_EQ(f.state("odp1"), 6);
    EXPECT_EQ(f.state("q"), 1);
    // Taken out again and dropped outside every slot: the slot it left is free.
    f.drag(210, 210, 610, 610);
    EXPECT_EQ(f.picture("q")->pos(), QPoint(600, 600));
    EXPECT_EQ(f.state("q"), 0);
    EXPECT_EQ(f.state("odp1"), 0);
}

// Both ends of the move must be updated: the slot left behind goes back to 0 as the new one is
// filled. Otherwise odp1 would stay taken with no picture in it.
TEST(Dragging, ACheckedSlotIsFreedWhenItsPictureMovesToAnother) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" presouvani=\"on\" name2=\"luzn2\" name1=\"6\" spravne=\"1,2\" name=\"q\">\r\n"
        "<text pozice=\"200,200\" velikost=\"100,100\" obsah=\"\" name=\"odp1\">\r\n"
        "<text pozice=\"400,200\" velikost=\"100,100\" obsah=\"\" name=\"odp2\">\r\n");
    f.drag(30, 30, 250, 250);
    EXPECT_EQ(f.state("odp1"), 6);
    // The picture moves by 240,40 to 440,240, which puts its centre at 460,260, inside odp2; the
    // snap then pulls it to the slot's corner.
    f.drag(210, 210, 450, 250);
    EXPECT_EQ(f.picture("q")->pos(), QPoint(400, 200));
    EXPECT_EQ(f.state("q"), 2);
    EXPECT_EQ(f.state("odp1"), 0);
    EXPECT_EQ(f.state("odp2"), 6);
}

TEST(Dragging, ABuiltPageHasItsAnswerSlotsFreeAndItsPicturesInNone) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" velikost=\"40,40\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"7\" "
        "name=\"zd1\">\r\n"
        "<img src=\"a.bmp\" pozice=\"10,100\" presouvani=\"on\" name2=\"luzn2\" name1=\"6\" spravne=\"2\" name=\"q\">\r\n"
        "<zastupcepresun src=\"a.bmp\" pozice=\"10,200\" name1=\"5\" spravne=\"3\" name=\"z\">\r\n"
        "<text pozice=\"200,200\" velikost=\"100,100\" obsah=\"\" name=\"odp1\">\r\n"
        "<text pozice=\"400,200\" velikost=\"100,100\" obsah=\"\" name=\"odp2\">\r\n"
        "<text pozice=\"600,200\" velikost=\"100,100\" obsah=\"\" promena=\"14,9\" name=\"odp3\">\r\n"
        "<text pozice=\"600,400\" velikost=\"100,20\" obsah=\"\" name=\"odpoved\">\r\n"
        "<img src=\"a.bmp\" pozice=\"600,600\" name=\"jiny\">\r\n");
    f.drag(30, 30, 250, 250);
    f.drag(30, 120, 450, 250);
    // Both slots must really be filled, or the reset checked further down would prove nothing.
    ASSERT_EQ(f.state("odp1"), 7);
    ASSERT_EQ(f.state("odp2"), 6);
    // Values an earlier visit or a command left behind.
    for (const char* name : {"z", "odp3", "odpoved", "jiny"})
        f.document().stateValue(f.document().findLine(std::string("name=\"") + name + "\"", "", 1)) = 4;
    f.show("a");
    // The pictures are home again: the slots are free (odp3 has what its
    // promena sets) and no picture sits in one. Lines that are no slot and
    // hold no picture of one keep theirs.
    const struct {
        // "odpoved" begins like a slot's name but has no number after it, and "jiny" is a plain
        // picture, so the rebuild leaves the 4 in both.
        const char* name;
        int state;
    } cases[] = {{"zd1", 0}, {"q", 0}, {"z", 0}, {"odp1", 0}, {"odp2", 0}, {"odp3", 9}, {"odpoved", 4}, {"jiny", 4}};
    for (const auto& c : cases) EXPECT_EQ(f.state(c.name), c.state) << c.name;
    // So a slot can be filled again.
    f.drag(30, 30, 250, 250);
    // The same drag as at the start works again only if the picture is back at 10,10 and odp1 is
    // free.
    EXPECT_EQ(f.picture("zd1")->pos(), QPoint(204, 203));
    EXPECT_EQ(f.state("odp1"), 7);
}

// The release moves the picture first and reads "stredni" afterwards, before it writes either
// record. A bad number therefore leaves the picture in the slot's place while both lines still say
// 0.
TEST(Dragging, AnOccupantNumberThatIsNoIntegerStopsTheReleaseAfterTheSnap) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"10,10\" velikost=\"40,40\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"7x\" name=\"p\">\r\n"
        "<text pozice=\"200,200\" velikost=\"100,100\" obsah=\"\" name=\"odp1\">\r\n");
    f.drag(30, 30, 250, 250);
    // The count is asserted because the next line reads the first message.
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("\"7x\""), std::string::npos) << f.services.messages[0];
    EXPECT_EQ(f.picture("p")->pos(), QPoint(204, 203));  // the snap stays
    EXPECT_EQ(f.state("odp1"), 0);
    EXPECT_EQ(f.state("p"), 0);
}

// Field 15 takes the view in which the picture was dropped: 1 if the picture with name1 "vrstva1"
// is visible, 2 if it is hidden or the page has none.
TEST(Dragging, TheReleaseRecordsTheLayerViewShown) {
    const struct {
        const char* view;  // the line of the first layer view, if any
        int layer;
    } cases[] = {
        {"<img src=\"a.bmp\" pozice=\"600,100\" name1=\"vrstva1\" name=\"pohled\">\r\n", 1},
        {"<img src=\"a.bmp\" pozice=\"600,100\" name1=\"vrstva1\" visible=\"no\" name=\"pohled\">\r\n", 2},
        {"", 2},
    };
    // Each case builds its own page, so no recorded view carries over from the case before.
    for (const auto& c : cases) {
        Drag f(std::string("<img src=\"a.bmp\" pozice=\"100,100\" presouvani=\"on\" druh=\"1\" name=\"p\">\r\n"
                           "<img src=\"a.bmp\" pozice=\"100,300\" presouvani=\"on\" name=\"bez\">\r\n") +
               c.view);
        f.drag(120, 120, 320, 320);
        EXPECT_EQ(f.document().record(f.document().findLine("name=\"p\"", "", 1))[15], c.layer) << c.view;
        // A picture without druh belongs to no view: nothing is recorded.
        f.drag(120, 320, 320, 520);
        EXPECT_EQ(f.document().record(f.document().findLine("name=\"bez\"", "", 1))[15], 0) << c.view;
    }
}

// The command sets a flag on the player that lasts beyond the page. Objects are wired as they are
// built, so on the first pass only those after the command line drag, and on the next pass those
// before it do too.
TEST(Dragging, AfterPresunujobjektyEveryObjectBuiltFromThenOnDrags) {
    Drag f(
        "<img src=\"a.bmp\" pozice=\"100,100\" name=\"pred\">\r\n"
        "<spusti prikaz=\"presunujobjekty\">\r\n"
        "<img src=\"a.bmp\" pozice=\"300,100\" name=\"po\">\r\n"
        "<text pozice=\"500,100\" velikost=\"60,20\" obsah=\"text\" name=\"text\">\r\n");
    ASSERT_TRUE(f.player->moveAllObjects);
    f.drag(110, 110, 160, 210);
    EXPECT_EQ(f.picture("pred")->pos(), QPoint(100, 100));  // wired before the switch
    f.drag(310, 110, 360, 210);
    EXPECT_EQ(f.picture("po")->pos(), QPoint(350, 200));
    f.drag(510, 105, 560, 205);
    EXPECT_EQ(f.label("text")->pos(), QPoint(550, 200));
    // Built again, the first picture drags too.
    f.show("a");
    f.drag(110, 110, 160, 210);
    EXPECT_EQ(f.picture("pred")->pos(), QPoint(150, 200));
}

// The strip has to cover the page from 28 to 996. With a width of 1200 its left edge may go no
// lower than 996 - 1200 = -204 and no higher than 28. The 800 strip is narrower than that span and
// stays at 28.
TEST(Dragging, TheStripNeverShowsAGap) {
    const struct {
        const char* picture;
        int dragBy;
        int left;
    } cases[] = {
        {"pruh1200.bmp", -1000, -204}, {"pruh1200.bmp", 1000, 28}, {"pruh1200.bmp", -100, -72},
        {"pruh800.bmp", -500, 28},     {"pruh800.bmp", 500, 28},
    };
    for (const auto& c : cases) {
        Drag f(std::string("<img src=\"") + c.picture +
               "\" pozice=\"28,500\" presouvani=\"onspecialni1\" name=\"pruh\">\r\n"
               "<text pozice=\"100,480\" obsah=\"na pruhu\" name1=\"pruh\" name=\"t\">\r\n"
               "<img src=\"a.bmp\" pozice=\"0,500\" name1=\"leva\" visible=\"no\" name=\"l\">\r\n"
               "<img src=\"a.bmp\" pozice=\"980,500\" name1=\"prava\" visible=\"no\" name=\"r\">\r\n");
        // The pointer also moves 40 pixels down, yet the strip must keep its top at 500.
        f.drag(500, 520, 500 + c.dragBy, 560);
        EXPECT_EQ(f.picture("pruh")->pos(), QPoint(c.left, 500)) << c.picture << " " << c.dragBy;
        // A text whose name1 is the strip's name travels with it: with the strip at -72 it has
        // moved by -100, from 100 to 0.
        EXPECT_EQ(f.label("t")->x(), 100 + c.left - 28) << c.picture << " " << c.dragBy;
        // The side pictures show that more of the strip lies beyond an edge. At -72 the strip ends
        // at 1128, so both are visible; at -204 it ends exactly at 996 and the right one is
        // hidden.
        EXPECT_EQ(f.picture("l")->isHidden(), !(c.left < 28));
        EXPECT_EQ(f.picture("r")->isHidden(), !(c.left + f.picture("pruh")->width() > 996));
    }
}

TEST(Dragging, TheStripFollowsTheLeftButtonOnly) {
    Drag f(
        "<img src=\"pruh1200.bmp\" pozice=\"28,500\" presouvani=\"onspecialni1\" name=\"pruh\">\r\n");
    f.mouse(QEvent::MouseButtonPress, 500, 520, Qt::RightButton);
    f.mouse(QEvent::MouseMove, 400, 520);
    f.mouse(QEvent::MouseButtonRelease, 400, 520, Qt::RightButton);
    EXPECT_EQ(f.picture("pruh")->x(), 28);
    // Two hover points are needed: a drag wrongly left on by the right button would show as
    // movement between them.
    f.input->hover({450, 520});
    f.input->hover({300, 530});
    EXPECT_EQ(f.picture("pruh")->x(), 28);
    f.drag(500, 520, 400, 520);
    EXPECT_EQ(f.picture("pruh")->x(), -72);
}

TEST(Dragging, CoordinatesShowThePressPointThenThePagePosition) {
    Drag f(
        "<spusti prikaz=\"zobrazujsouradnice\">\r\n"
        "<img src=\"a.bmp\" pozice=\"288,175\" presouvani=\"on\" name=\"p\">\r\n");
    f.mouse(QEvent::MouseButtonPress, 300, 214);
    // On the press the read-out gives the point within the picture: 300 - 288 and 214 - 175.
    EXPECT_EQ(f.window().readOut->caption, "s: 12,39");
    EXPECT_FALSE(f.window().readOut->isHidden());
    f.mouse(QEvent::MouseMove, 310, 225);
    f.mouse(QEvent::MouseButtonRelease, 310, 225);
    // After the move it gives the picture's corner on the page: 288 + 10 and 175 + 11.
    EXPECT_EQ(f.window().readOut->caption, "s: 298,186");
}

TEST(Dragging, TheClickComesBeforeTheRelease) {
    // The click shows the first layer view; the release then records view 1.
    Drag f(
        "<img src=\"a.bmp\" pozice=\"100,100\" presouvani=\"on\" druh=\"1\" onclick=\"onobr-pohled\" name=\"p\">\r\n"
        "<img src=\"a.bmp\" pozice=\"600,100\" name1=\"vrstva1\" visible=\"no\" name=\"pohled\">\r\n");
    f.drag(120, 120, 320, 320);
    const int line = f.document().findLine("name=\"p\"", "", 1);
    // Were the release handled first, the view would still be hidden and the record would say 2.
    EXPECT_EQ(f.document().record(line)[15], 1);
}

}  // namespace
}  // namespace zk
