// The target-area exercises and the section descriptions through real event
// delivery: pictures dragged into their areas give way to the finished
// picture's parts on the background.

#include "actions/action_interpreter.h"
#include "exercises/section_description.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Every pixel its own colour, so that a copy shows where it came from.
QImage gradient(QSize size, int blue) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (blue + x / 256) % 256));
    return image;
}

// The finished picture as a PNG, clear from x = 440 on.
QImage finishedPng() {
    QImage image = gradient({1024, 768}, 200).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 440; x < image.width(); ++x) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

struct Areas : test::PlayerFixture {
    explicit Areas(const std::string& lines, const std::string& finishedSource = "hotovo.bmp") {
        lesson.write("pozadi.bmp", test::encoded(gradient({1024, 768}, 0), "bmp"));
        lesson.write("hotovo.bmp", test::encoded(gradient({1024, 768}, 200), "bmp"));
        lesson.write("hotovo.png", test::encoded(finishedPng(), "png"));
        lesson.write("kus.bmp", test::encoded(test::filled({40, 40}, Qt::red), "bmp"));
        start("<page pagename=\"a\" src=\"pozadi.bmp\">\r\n"
              "<img src=\"" + finishedSource + "\" pozice=\"0,0\" visible=\"no\" name=\"obr2\">\r\n" +
                  lines + "</page>\r\n",
              installActions);
    }
    int state(const std::string& name) { return document().record(document().findLine("name=\"" + name + "\"", "", 1))[14]; }
    QRgb background(int x, int y) { return window().background->canvas.pixel(x, y) & 0xFFFFFFu; }
    static QRgb finished(int x, int y) { return gradient({1024, 768}, 200).pixel(x, y) & 0xFFFFFFu; }
    // The finished picture's pixel shown at x, y of a column page.
    static QRgb finishedInColumns(int x, int y) { return finished(x - 165, y - 139); }
    static QRgb original(int x, int y) { return gradient({1024, 768}, 0).pixel(x, y) & 0xFFFFFFu; }
};

// Target 3's area is 300,100 to 360,140; a picture is judged by the centre
// a picture of the target's size (60 x 40) would have.
const std::string kSources =
    "<img src=\"kus.bmp\" pozice=\"10,500\" name1=\"3\" name2=\"pramen\" spravne=\"300,100\" velikost=\"60,40\" "
    "presouvani=\"on\" name=\"p3\">\r\n"
    "<img src=\"kus.bmp\" pozice=\"110,500\" name1=\"5\" name2=\"pramen\" spravne=\"500,100\" velikost=\"60,40\" "
    "presouvani=\"on\" name=\"p5\">\r\n"
    "<text pozice=\"400,700\" prepis=\"50,30\" velikost=\"60,20\" obsah=\"3\" onclick=\"vyhodnotpram-3\" name=\"t3\">\r\n"
    "<text pozice=\"500,700\" prepis=\"50,30\" velikost=\"60,20\" obsah=\"5\" onclick=\"vyhodnotpram-5\" name=\"t5\">\r\n";

TEST(TargetAreas, TheAreaHoldsItsEdges) {
    struct Case {
        QPoint dropAt;
        bool solved;
    };
    const Case cases[] = {{{270, 80}, true},  {{330, 120}, true},  {{269, 80}, false},
                          {{270, 79}, false}, {{331, 120}, false}, {{330, 121}, false}};
    for (const Case& c : cases) {
        Areas f(kSources);
        f.picture("p3")->move(c.dropAt);
        f.click(410, 705);
        EXPECT_EQ(f.state("p3"), c.solved ? 1 : 0) << c.dropAt.x() << "," << c.dropAt.y();
        EXPECT_EQ(f.picture("p3")->isHidden(), c.solved);
    }
}

TEST(TargetAreas, AWrongPictureGoesHomeAndTheRightOneFillsInTheScene) {
    Areas f(kSources);
    // Picture 3 dropped on target 5's area goes home when target 5 is judged.
    f.drag(15, 505, 515, 105);
    EXPECT_EQ(f.picture("p3")->pos(), QPoint(510, 100));
    f.click(510, 705);
    EXPECT_EQ(f.picture("p3")->pos(), QPoint(10, 500));
    EXPECT_EQ(f.state("p5"), 0);
    EXPECT_FALSE(f.label("t5")->isHidden());
    // In its own area it solves target 3: the picture and the line's text go,
    // plain background covers the target's marking and the finished
    // picture's part the line names shows.
    f.drag(15, 505, 305, 105);
    f.click(410, 705);
    EXPECT_EQ(f.state("p3"), 1);
    EXPECT_TRUE(f.picture("p3")->isHidden());
    EXPECT_TRUE(f.label("t3")->isHidden());
    EXPECT_EQ(f.background(296, 95), Areas::original(780, 120));
    EXPECT_EQ(f.background(485, 139), Areas::original(969, 164));
    EXPECT_EQ(f.background(486, 145), Areas::original(486, 145));
    EXPECT_EQ(f.background(296, 145), Areas::original(296, 145));
    EXPECT_EQ(f.background(400, 670), Areas::finished(400, 670));
    EXPECT_EQ(f.background(449, 699), Areas::finished(449, 699));
    EXPECT_EQ(f.background(450, 699), Areas::original(450, 699));
    // A solved target ignores its command: picture 5 in its area stays.
    f.picture("p5")->move(310, 110);
    f.label("t3")->show();
    f.click(410, 705);
    EXPECT_EQ(f.picture("p5")->pos(), QPoint(310, 110));
}

TEST(TargetAreas, TheWalkGoesOnAfterTheTargetIsSolved) {
    // Pictures 3 and 5 both in target 3's area, 5 after 3 in page order.
    Areas f(kSources);
    f.picture("p3")->move(305, 105);
    f.picture("p5")->move(310, 110);
    f.click(410, 705);
    EXPECT_EQ(f.state("p3"), 1);
    EXPECT_EQ(f.picture("p5")->pos(), QPoint(110, 500));
}

TEST(TargetAreas, NumbersNearTheEndsOfIntAreJudgedWithoutOverflow) {
    // Target 5's area and the column picture's part lie past the highest
    // int; target 3's part to reveal reaches below the lowest. The lesson
    // goes on, and nothing is copied from outside the pictures.
    Areas f(
        "<img src=\"kus.bmp\" pozice=\"10,500\" name1=\"3\" name2=\"pramen\" spravne=\"300,100\" velikost=\"60,40\" "
        "presouvani=\"on\" name=\"p3\">\r\n"
        "<img src=\"kus.bmp\" pozice=\"110,500\" name1=\"5\" name2=\"pramen\" spravne=\"2147483647,2147483647\" "
        "velikost=\"60,40\" presouvani=\"on\" name=\"p5\">\r\n"
        // The line that reveals from the lowest int builds nothing to click.
        "<odkaz pozice=\"400,-2147483000\" prepis=\"2147483647,2147483647\" onclick=\"vyhodnotpram-3\" name=\"t3\">\r\n"
        "<text pozice=\"500,700\" prepis=\"50,30\" velikost=\"60,20\" obsah=\"5\" onclick=\"vyhodnotpram-5\" name=\"t5\">\r\n"
        "<img src=\"kus.bmp\" pozice=\"210,500\" name1=\"1\" onup=\"vyhodnothorni\" misto=\"2147483647,2147483600\" "
        "velikost=\"40,40\" presouvani=\"on\" name=\"sloupec\">\r\n");
    f.picture("p3")->move(305, 105);
    f.player->events.actionInterpreter("onclick", f.document().findLine("name=\"t3\"", "", 1));
    EXPECT_EQ(f.state("p3"), 1);
    EXPECT_EQ(f.background(400, 0), Areas::original(400, 0));
    f.click(510, 705);
    EXPECT_EQ(f.state("p5"), 0);
    f.drag(215, 505, 215, 205);
    EXPECT_EQ(f.state("sloupec"), 1);
    EXPECT_EQ(f.background(165, 139), Areas::original(165, 139));
    EXPECT_TRUE(f.services.messages.empty()) << f.services.messages.front();
}

TEST(TargetAreas, AColumnHoldsItsEdges) {
    // The centre of a 40 x 40 picture onto column a (165, 139, 230 x 266).
    const struct {
        QPoint centre;
        bool solved;
    } cases[] = {{{165, 139}, true},  {{395, 405}, true},  {{164, 200}, false},
                 {{396, 200}, false}, {{300, 138}, false}, {{300, 406}, false}};
    for (const auto& c : cases) {
        Areas f("<img src=\"kus.bmp\" pozice=\"10,500\" name1=\"1\" onup=\"vyhodnothorni\" spravne=\"a\" misto=\"0,0\" "
                "velikost=\"40,40\" presouvani=\"on\" name=\"kus\">\r\n");
        f.drag(30, 520, c.centre.x(), c.centre.y());
        EXPECT_EQ(f.state("kus"), c.solved ? 1 : 0) << c.centre.x() << "," << c.centre.y();
    }
}

TEST(TargetAreas, AFinishedPictureInPngRevealsWhatItShows) {
    Areas f(kSources, "hotovo.png");
    f.drag(15, 505, 305, 105);
    f.click(410, 705);
    ASSERT_EQ(f.state("p3"), 1);
    EXPECT_EQ(f.background(400, 670), Areas::finished(400, 670));
    EXPECT_EQ(f.background(439, 699), Areas::finished(439, 699));
    EXPECT_EQ(f.background(440, 670), Areas::original(440, 670));  // clear: the background stays
}

TEST(TargetAreas, AColumnPictureRevealsOneOrTwoPartsFromTheSameCorner) {
    Areas f(
        "<img src=\"kus.bmp\" pozice=\"10,500\" name1=\"1\" onup=\"vyhodnothorni\" spravne=\"b\" misto=\"10,20\" "
        "velikost=\"30,40\" velikost1=\"50,10\" velikost2=\"20,60\" presouvani=\"on\" name=\"dva\">\r\n"
        "<img src=\"kus.bmp\" pozice=\"110,500\" name1=\"2\" onup=\"vyhodnothorni\" spravne=\"x\" misto=\"300,100\" "
        "velikost=\"30,40\" presouvani=\"on\" name=\"jeden\">\r\n"
        "<img src=\"kus.bmp\" pozice=\"210,500\" name1=\"tri\" onup=\"vyhodnothorni\" spravne=\"c\" misto=\"0,0\" "
        "velikost=\"30,40\" presouvani=\"on\" name=\"spatne\">\r\n");
    // Column c is no place for "dva": it stays where it was dropped.
    f.drag(15, 505, 705, 205);
    EXPECT_EQ(f.picture("dva")->pos(), QPoint(700, 200));
    EXPECT_EQ(f.state("dva"), 0);
    // Its centre on column b's right edge (625).
    f.drag(705, 205, 610, 205);
    EXPECT_TRUE(f.picture("dva")->isHidden());
    EXPECT_EQ(f.state("dva"), 1);
    EXPECT_EQ(f.background(175, 159), Areas::finishedInColumns(175, 159));
    EXPECT_EQ(f.background(224, 168), Areas::finishedInColumns(224, 168));  // velikost1
    EXPECT_EQ(f.background(194, 218), Areas::finishedInColumns(194, 218));  // velikost2
    EXPECT_EQ(f.background(200, 189), Areas::original(200, 189));  // velikost alone is not used
    // Any other column letter is column a; only velikost is revealed.
    f.drag(115, 505, 215, 205);
    EXPECT_EQ(f.state("jeden"), 1);
    EXPECT_EQ(f.background(465, 239), Areas::finishedInColumns(465, 239));
    EXPECT_EQ(f.background(494, 278), Areas::finishedInColumns(494, 278));
    EXPECT_EQ(f.background(495, 278), Areas::original(495, 278));
    // A name1 that is no number is told, and nothing else happens.
    f.drag(215, 505, 705, 205);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("tri"), std::string::npos);
    EXPECT_FALSE(f.picture("spatne")->isHidden());
}

TEST(SectionDescription, TheSectionPageLendsItsPictureToTheFrame) {
    test::PlayerFixture f;
    QImage description(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) description.setPixel(x, y, qRgba(x * 6, y * 8, 0, 200));
    f.lesson.write("popis.png", test::encoded(description, "png"));
    f.lesson.write("ram.bmp", test::encoded(test::filled({10, 10}, Qt::gray), "bmp"));
    f.lesson.write("jedle.bmp", test::encoded(test::filled({12, 8}, Qt::green), "bmp"));
    f.start(
        "<page pagename=\"hra\">\r\n<img src=\"ram.bmp\" pozice=\"100,100\" visible=\"no\" name=\"ramecek3\">\r\n</page>\r\n"
        "<page pagename=\"pramenna2\">\r\n<img src=\"popis.png\" name1=\"dsmrk\" velikost=\"20,10\" posun=\"5,6\">\r\n"
        "<img src=\"popis.png\" name1=\"ddub\">\r\n<img src=\"jedle.bmp\" name1=\"djedle\">\r\n</page>\r\n",
        installActions);
    PictureControl& frame = *f.picture("ramecek3");
    for (const char* none : {"xxsmrk.jpg", "prbuk.jpg", "pr.jpg"}) {
        showSectionDescription(*f.player, none);
        EXPECT_TRUE(frame.isHidden()) << none;
    }
    showSectionDescription(*f.player, "prsmrk.jpg");
    EXPECT_FALSE(frame.isHidden());
    EXPECT_EQ(frame.size(), QSize(20, 10));
    EXPECT_EQ(frame.png().pixel(0, 0), description.pixel(5, 6));
    EXPECT_EQ(frame.png().pixel(19, 9), description.pixel(24, 15));
    showSectionDescription(*f.player, "prdub.jpg");
    EXPECT_EQ(frame.size(), QSize(40, 30));
    EXPECT_EQ(frame.png().pixel(39, 29), description.pixel(39, 29));
    // A description that is no PNG is its own picture, not the PNG loaded last.
    showSectionDescription(*f.player, "prjedle.jpg");
    EXPECT_EQ(frame.size(), QSize(12, 8));
    EXPECT_EQ(frame.png().pixel(11, 7), QColor(Qt::green).rgb());
}

}  // namespace
}  // namespace zk
