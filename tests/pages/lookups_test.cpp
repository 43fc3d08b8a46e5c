// Objects found through their lines: a lookup answers only with the control
// the line built on this visit, of the kind it asks for.

#include "actions/action_interpreter.h"
#include "pages/page_objects.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

struct Lesson : test::PlayerFixture {
    explicit Lesson(const std::string& definition) {
        lesson.write("obr/male.bmp", test::encoded(test::filled({100, 50}, Qt::red), "bmp"));
        lesson.write("obr/x.bmp", test::encoded(test::filled({20, 20}, Qt::green), "bmp"));
        start(definition, installActions);
    }
    void press(int x, int y) { mouse(QEvent::MouseButtonPress, x, y); }
    void release(int x, int y) { mouse(QEvent::MouseButtonRelease, x, y); }
};

TEST(Lookups, ALineThatBuiltAnotherKindHasNoObjectOfTheKindAsked) {
    // Picture 0 and label 0 stand at the same index of their arrays.
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"p\" src=\"obr/male.bmp\" pozice=\"500,500\">\r\n"
             "<text name=\"t\" obsah=\"Text\" pozice=\"10,100\" velikost=\"80,20\" ondown=\"zapnipresun\" name1=\"k\">\r\n"
             "</page>\r\n");
    const int textLine = firstLineNamed(*f.player, "t");
    EXPECT_EQ(pictureOfLine(*f.player, textLine), nullptr);
    EXPECT_NE(labelOfLine(*f.player, textLine), nullptr);
    EXPECT_EQ(labelNamed(*f.player, "p"), nullptr);
    EXPECT_EQ(panelNamed(*f.player, "t"), nullptr);
    EXPECT_EQ(movieNamed(*f.player, "p"), nullptr);
    // zapnipresun on a text has no picture to hand over: nothing happens,
    // and the unrelated picture stays.
    f.press(20, 105);
    f.release(20, 105);
    f.wait(200);
    EXPECT_FALSE(f.picture("p")->isHidden());
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(Lookups, APressedSortingPictureHidesOnlyDescriptionPictures) {
    // A caption whose name1 starts with "d" is no description picture.
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"obr\" src=\"obr/male.bmp\" pozice=\"10,100\" presouvani=\"on\" druh=\"1\" name1=\"x1\">\r\n"
             "<text name=\"cap\" obsah=\"Popis\" pozice=\"300,300\" name1=\"dcap\">\r\n"
             "<img name=\"popis\" src=\"obr/x.bmp\" pozice=\"600,100\" name1=\"d1\">\r\n"
             "</page>\r\n");
    f.press(20, 110);
    f.release(20, 110);
    EXPECT_FALSE(f.picture("obr")->isHidden());
    EXPECT_FALSE(f.picture("popis")->isHidden());  // the description of key "1" is shown
    EXPECT_FALSE(f.label("cap")->isHidden());
}

TEST(Lookups, PaneloffOfAPageNotLaidOverFreesNothingOfThisPage) {
    // Page p was shown on its own before, so its panel line kept an index.
    Lesson f("<page pagename=\"a\">\r\n"
             "<panel name=\"vlastni\" pozice=\"0,100\" velikost=\"200,100\">\r\n"
             "<text name=\"off\" obsah=\"Zavri\" pozice=\"300,300\" onclick=\"paneloff-p\">\r\n"
             "</page>\r\n"
             "<page pagename=\"p\">\r\n"
             "<panel name=\"cizi\" pozice=\"0,0\" velikost=\"50,50\">\r\n"
             "</page>\r\n");
    f.show("p");
    f.show("a");
    const int panelLine = firstLineNamed(*f.player, "vlastni");
    ASSERT_NE(panelOfLine(*f.player, panelLine), nullptr);
    f.click(305, 305);
    f.wait(10);
    EXPECT_NE(panelOfLine(*f.player, panelLine), nullptr);
    EXPECT_EQ(f.registry().panels.size(), 1u);
    EXPECT_NE(f.registry().panels[0], nullptr);
}

TEST(Lookups, ALineNotBuiltOnThisVisitPointsAtNoControl) {
    Lesson f("<page pagename=\"a\">\r\n"
             "</page>\r\n"
             "<page pagename=\"b\">\r\n"
             "<img name=\"x\" src=\"obr/x.bmp\">\r\n"
             "<img name=\"y\" src=\"obr/male.bmp\" pozice=\"300,300\">\r\n"
             "</page>\r\n");
    f.show("b");
    const int line = firstLineNamed(*f.player, "y");
    EXPECT_EQ(f.document().record(line)[slot::kObjectIndex], 1);
    f.show("a");
    EXPECT_EQ(f.document().record(line)[slot::kObjectIndex], -1) << "no record keeps a control of a page left";
    // The second visit ends at its first line; the line after it built nothing.
    std::filesystem::remove(f.lesson.root() / "obr/x.bmp");
    f.show("b");
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.document().record(line)[slot::kObjectIndex], -1);
    EXPECT_EQ(pictureNamed(*f.player, "y"), nullptr);
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

TEST(Lookups, ADraggedTextHasNoPictureToSnapIntoASlot) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"odp1\" src=\"obr/x.bmp\" pozice=\"0,0\" velikost=\"400,400\">\r\n"
             "<text name=\"t\" obsah=\"Text\" pozice=\"10,100\" velikost=\"60,20\" presouvani=\"on\" "
             "onup=\"vyhodnotstredni\" stredni=\"1\">\r\n"
             "</page>\r\n");
    f.drag(15, 105, 25, 115);
    EXPECT_EQ(f.document().record(firstLineNamed(*f.player, "odp1"))[slot::kStateValue], 0);
    EXPECT_EQ(f.label("t")->pos(), QPoint(20, 110)) << "it was dragged, and stays where it was let go";
    EXPECT_TRUE(f.services.messages.empty());
}

}  // namespace
}  // namespace zk
