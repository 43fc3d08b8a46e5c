// The detail view: a framed picture from another page and a large photo,
// opened by a command or by pressing an evaluated substitute picture.

#include "actions/action_interpreter.h"
#include "exercises/dragging.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Builds a two-page lesson with a few solid-colour pictures and checks which of them the detail
// view shows, where and in what order. The constructor writes the picture files before it starts
// the lesson with the page that holds the hidden frames. One test clicks the text carrying the
// command, the other calls the substitute's press function directly. Both then read the state of
// the page's controls.
struct Detail : test::PlayerFixture {
    Detail() {
        // The photos differ in size, 300x200 against 800x500, so the geometry alone tells which
        // one was opened.
        lesson.write("velkeobr/pr7.jpg", test::encoded(test::filled({300, 200}, Qt::darkGreen), "jpeg"));
        lesson.write("velkeobr/velkyK2.jpg", test::encoded(test::filled({800, 500}, Qt::darkRed), "jpeg"));
        lesson.write("detail.png", test::encoded(test::filled({90, 60}, Qt::yellow, QImage::Format_ARGB32), "png"));
        lesson.write("a.bmp", test::encoded(test::filled({20, 20}, Qt::gray), "bmp"));
        start(
            "<page pagename=\"reka\">\r\n"
            "<img src=\"a.bmp\" visible=\"no\" name=\"mlici\">\r\n"
            "<img src=\"a.bmp\" visible=\"no\" name=\"ramecek1\">\r\n"
            "<img src=\"a.bmp\" visible=\"no\" name=\"ramecek2\" name2=\"velky\">\r\n"
            "<img src=\"a.bmp\" visible=\"no\" name=\"ramecek3\">\r\n"
            "<img src=\"a.bmp\" visible=\"no\" name1=\"dK2\" name=\"popis\">\r\n"
            "<img src=\"a.bmp\" pozice=\"500,500\" name1=\"zK2\" name=\"zastupce\">\r\n"
            "<text pozice=\"10,20\" obsah=\"Detail\" onclick=\"maxd-prX7\" name=\"m\">\r\n"
            "</page>\r\n"
            "<page pagename=\"pramenna2\">\r\n"
            "<img src=\"detail.png\" name1=\"X7\" velikost=\"50,40\">\r\n"
            "</page>\r\n",
            installActions);
    }
};

TEST(DetailView, MaxdFramesThePictureOfTheSectionPageAndTheLargePhoto) {
    Detail f;
    f.click(12, 25);
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    const PictureControl& framed = *f.picture("ramecek3");
    EXPECT_EQ(framed.size(), QSize(50, 40));  // the key line's own size
    // The page's own pictures are all grey, so yellow can only have come from detail.png, which
    // the other page names.
    EXPECT_EQ(framed.png().pixel(0, 0), QColor(Qt::yellow).rgb());
    const PictureControl& photo = *f.picture("ramecek2");
    // Centred in a 732x477 box at (51, 123): x is 216 + 51 = 267, y is 138 + 123 = 261, as 277 / 2
    // truncates.
    EXPECT_EQ(photo.geometry(), QRect((732 - 300) / 2 + 51, (477 - 200) / 2 + 123, 300, 200));
    // From back to front: the dimmer, the frames, the framed picture; all shown.
    const QObjectList& order = f.window().children();
    // Qt keeps sibling widgets in stacking order, so a higher index is nearer the front.
    const auto z = [&](const QWidget* w) { return order.indexOf(const_cast<QWidget*>(w)); };
    EXPECT_LT(z(f.picture("mlici")), z(f.picture("ramecek1")));
    EXPECT_LT(z(f.picture("ramecek1")), z(&photo));
    EXPECT_LT(z(&photo), z(&framed));
    for (const char* name : {"mlici", "ramecek1", "ramecek2", "ramecek3"}) EXPECT_FALSE(f.picture(name)->isHidden()) << name;
}

TEST(DetailView, ASubstitutePressOpensItsLargePhotoAndDescription) {
    Detail f;
    PictureControl& substitute = *f.picture("zastupce");
    enlargedSubstitutePress(*f.player, substitute, MouseInfo{});
    // Half of a negative difference truncates towards zero: x is -34 + 51 = 17, y is -11 + 123 =
    // 112.
    const PictureControl& photo = *f.picture("ramecek2");
    // Larger than the box: it reaches past it on both sides.
    EXPECT_EQ(photo.geometry(), QRect((732 - 800) / 2 + 51, (477 - 500) / 2 + 123, 800, 500));
    // The description and the dimmer both start with visible="no", so only the press can have
    // shown them.
    EXPECT_FALSE(f.picture("popis")->isHidden());
    EXPECT_FALSE(f.picture("mlici")->isHidden());
}

}  // namespace
}  // namespace zk
