// Picture lines become picture controls with the places, sizes, contents,
// frames, transparency and parents their attributes ask for.

#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::encoded;
using test::filled;

// A 40x30 picture whose every pixel tells where it is: red = x * 4, green = y * 4.
QImage coordinates() {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 0));
    return image;
}

// The same as a PNG whose alpha falls from the left (255) to the right.
QImage coordinatesWithAlpha() {
    QImage image = coordinates().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), 0, 255 - x * 6));
        }
    return image;
}

// A 20x20 picture in the key colour, magenta, at its top left corner; each
// other corner has a colour of its own, the centre is green.
QImage keyed() {
    QImage image = filled({20, 20}, QColor(255, 0, 255));
    image.setPixel(19, 0, qRgb(255, 255, 0));
    image.setPixel(0, 19, qRgb(0, 255, 255));
    image.setPixel(19, 19, qRgb(255, 128, 0));
    image.setPixel(10, 10, qRgb(0, 255, 0));
    return image;
}

struct Pictures : test::PlayerFixture {
    explicit Pictures(const std::string& lines) {
        lesson.write("pozadi.bmp", encoded(filled({1024, 768}, QColor(0, 0, 200)), "bmp"));
        lesson.write("a.bmp", encoded(coordinates(), "bmp"));
        lesson.write("a.png", encoded(coordinatesWithAlpha(), "png"));
        lesson.write("klic.bmp", encoded(keyed(), "bmp"));
        lesson.write("zelena.bmp", encoded(filled({30, 30}, Qt::green), "bmp"));
        lesson.write("dolnitok/sip4.gif", test::readBinary(test::sourcePath("tests/lessons/movement/obr/sipka.gif")));
        start("<page pagename=\"a\" src=\"pozadi.bmp\">\r\n" + lines + "</page>\r\n");
    }
};

TEST(PictureBranch, SizeCropsOrPadsAndPosunShiftsThePicture) {
    Pictures f(
        "<img src=\"a.bmp\" pozice=\"10,20\" name=\"cela\">\r\n"
        "<img src=\"a.bmp\" pozice=\"100,20\" velikost=\"10,5\" name=\"vyrez\">\r\n"
        "<img src=\"a.bmp\" pozice=\"200,20\" velikost=\"10,5\" posun=\"7,3\" name=\"posun\">\r\n");
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    const PictureControl& whole = *f.picture("cela");
    EXPECT_EQ(whole.geometry(), QRect(10, 20, 40, 30));
    EXPECT_EQ(whole.canvas.pixel(39, 29), coordinates().pixel(39, 29));
    const PictureControl& part = *f.picture("vyrez");
    EXPECT_EQ(part.size(), QSize(10, 5));
    EXPECT_EQ(part.canvas.pixel(9, 4), coordinates().pixel(9, 4));
    const PictureControl& shifted = *f.picture("posun");
    EXPECT_EQ(shifted.canvas.pixel(0, 0), coordinates().pixel(7, 3));
    EXPECT_EQ(shifted.canvas.pixel(9, 4), coordinates().pixel(16, 7));
    // What the window shows is the picture, unscaled.
    EXPECT_EQ(f.windowImage().pixel(10 + 5, 20 + 6), coordinates().pixel(5, 6));
}

TEST(PictureBranch, PngPartKeepsItsAlphaToTheRightEdge) {
    Pictures f("<img src=\"a.png\" pozice=\"0,100\" velikost=\"20,10\" posun=\"20,5\" name=\"p\">\r\n");
    const QImage& png = f.picture("p")->png();
    ASSERT_EQ(png.size(), QSize(20, 10));
    EXPECT_EQ(png.pixel(0, 0), coordinatesWithAlpha().pixel(20, 5));
    EXPECT_EQ(qAlpha(png.pixel(19, 9)), qAlpha(coordinatesWithAlpha().pixel(39, 14)));
    // Blended over the blue background as its alpha says.
    const QRgb shown = f.windowImage().pixel(19, 109);
    const int alpha = 255 - 39 * 6;
    EXPECT_NEAR(qBlue(shown), 200 * (255 - alpha) / 255, 2);
}

TEST(PictureBranch, StredniCutsTheControlOutOfTheBackground) {
    test::PlayerFixture f;
    QImage background(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) background.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    f.lesson.write("pozadi.bmp", encoded(background, "bmp"));
    f.lesson.write("a.bmp", encoded(coordinates(), "bmp"));
    f.start(
        "<page pagename=\"a\" src=\"pozadi.bmp\">\r\n"
        "<img src=\"a.bmp\" pozice=\"500,400\" velikost=\"30,20\" stredni=\"1\" name=\"s\">\r\n"
        "<img src=\"a.bmp\" pozice=\"100,100\" stredni=\"1\" name=\"bez\">\r\n"
        "<img src=\"a.bmp\" pozice=\"700,500\" velikost=\"0,20\" stredni=\"1\" name=\"uzky\">\r\n"
        "<img src=\"a.bmp\" pozice=\"800,500\" velikost=\"20,0\" stredni=\"1\" name=\"nizky\">\r\n"
        "<img src=\"a.bmp\" pozice=\"900,600\" velikost=\"1,20\" stredni=\"1\" name=\"sloupec\">\r\n"
        "<img src=\"a.bmp\" pozice=\"900,700\" velikost=\"20,1\" stredni=\"1\" name=\"radek\">\r\n"
        "</page>\r\n");
    const PictureControl& cut = *f.picture("s");
    EXPECT_EQ(cut.size(), QSize(30, 20));
    EXPECT_EQ(cut.canvas.pixel(0, 0), background.pixel(500, 400));
    EXPECT_EQ(cut.canvas.pixel(29, 19), background.pixel(529, 419));
    // Under it the background now holds the piece from 294, 99.
    EXPECT_EQ(f.window().background->canvas.pixel(500, 400), background.pixel(294, 99));
    EXPECT_EQ(f.window().background->canvas.pixel(529, 419), background.pixel(323, 118));
    // Only the control's rectangle: below and beside it the background is as it was.
    EXPECT_EQ(f.window().background->canvas.pixel(529, 420), background.pixel(529, 420));
    EXPECT_EQ(f.window().background->canvas.pixel(530, 419), background.pixel(530, 419));
    // Without a size there is nothing to cut: an empty control, the background unchanged.
    EXPECT_EQ(f.picture("bez")->size(), QSize(0, 0));
    EXPECT_EQ(f.window().background->canvas.pixel(100, 100), background.pixel(100, 100));
    // A column or a row one pixel wide is cut like any other piece.
    EXPECT_EQ(f.picture("sloupec")->canvas.pixel(0, 19), background.pixel(900, 619));
    EXPECT_EQ(f.window().background->canvas.pixel(900, 619), background.pixel(294, 118));
    EXPECT_EQ(f.picture("radek")->canvas.pixel(19, 0), background.pixel(919, 700));
    EXPECT_EQ(f.window().background->canvas.pixel(919, 700), background.pixel(313, 99));
    // No more with a size of no width or no height.
    for (const QPoint at : {QPoint(700, 500), QPoint(800, 500), QPoint(1000, 700), QPoint(0, 0)})
        EXPECT_EQ(f.window().background->canvas.pixel(at), background.pixel(at)) << at.x() << "," << at.y();
}

TEST(PictureBranch, CorrectPointPlacementAndVisibility) {
    Pictures f(
        "<img src=\"a.bmp\" upravspravne=\"1\" spravne=\"500,300\" velikost=\"100,50\" name=\"s\">\r\n"
        "<img src=\"a.bmp\" visible=\"No\" name=\"ukazany\">\r\n"
        "<img src=\"a.bmp\" visible=\"no\" name=\"skryty\">\r\n");
    EXPECT_EQ(f.picture("s")->pos(), QPoint(450, 275));
    EXPECT_FALSE(f.picture("ukazany")->isHidden());
    EXPECT_TRUE(f.picture("skryty")->isHidden());
}

TEST(PictureBranch, FramesLieFlushInsideTheControl) {
    const struct {
        const char* frame;
        int width;
        QRgb colour;
    } cases[] = {
        {"#FF0000-3", 3, qRgb(255, 0, 0)}, {"#0000FF-4", 4, qRgb(0, 0, 255)}, {"255-1", 1, qRgb(255, 0, 0)},
        {"$00FFFF-2", 2, qRgb(255, 255, 0)}, {"#FFFF00-5", 5, qRgb(255, 255, 0)},
        {"cerna", 2, qRgb(0, 0, 0)},  // no width part: two pixels; a colour that is no number: black
        {"#FF0000-siroky", 2, qRgb(255, 0, 0)},  // a width that is no number: two pixels
    };
    for (const auto& c : cases) {
        Pictures f(std::string("<img src=\"zelena.bmp\" ramecek=\"") + c.frame + "\" name=\"r\">\r\n");
        const QImage& canvas = f.picture("r")->canvas;
        ASSERT_EQ(canvas.size(), QSize(30, 30)) << c.frame;
        for (int d = 0; d < 30; ++d) {
            const bool inFrame = d < c.width || d >= 30 - c.width;
            // Along the middle row and column: frame pixels, then the picture.
            EXPECT_EQ(canvas.pixel(d, 15) == (c.colour | 0xFF000000u), inFrame) << c.frame << " x " << d;
            EXPECT_EQ(canvas.pixel(15, d) == (c.colour | 0xFF000000u), inFrame) << c.frame << " y " << d;
        }
        EXPECT_EQ(canvas.pixel(0, 0), c.colour | 0xFF000000u) << c.frame;
        EXPECT_EQ(canvas.pixel(29, 29), c.colour | 0xFF000000u) << c.frame;
    }
}

TEST(PictureBranch, TransparencyByTheTopLeftPixelShowsWhatLiesBehind) {
    Pictures f("<img src=\"klic.bmp\" pozice=\"300,300\" transparent=\"1\" name=\"k\">\r\n");
    const QImage shown = f.windowImage();
    // The key is the top left pixel's colour: there and wherever else it
    // stands, the background shows, exactly; the other corners keep theirs.
    EXPECT_EQ(shown.pixel(300, 300), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(305, 312), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(319, 300), qRgb(255, 255, 0));
    EXPECT_EQ(shown.pixel(300, 319), qRgb(0, 255, 255));
    EXPECT_EQ(shown.pixel(319, 319), qRgb(255, 128, 0));
    EXPECT_EQ(shown.pixel(310, 310), qRgb(0, 255, 0));
}

TEST(PictureBranch, TheFrameIsDrawnBeforeTheColourKeyIsTaken) {
    // The frame's colour lies at the top left pixel, so it is the key: the
    // frame is clear and the picture's magenta inside it shows.
    Pictures f("<img src=\"klic.bmp\" pozice=\"300,300\" ramecek=\"#FF0000-2\" transparent=\"1\" name=\"k\">\r\n");
    const QImage shown = f.windowImage();
    EXPECT_EQ(shown.pixel(300, 300), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(319, 310), qRgb(0, 0, 200));
    EXPECT_EQ(shown.pixel(305, 305), qRgb(255, 0, 255));
    EXPECT_EQ(shown.pixel(310, 310), qRgb(0, 255, 0));
}

TEST(PictureBranch, CentrovatAndCenterCentreTheControlInTheirBox) {
    // The 40x30 picture at 100,100; divisions truncate toward zero.
    const struct {
        std::string attributes;
        QRect geometry;
    } cases[] = {
        {"centrovat=\"100,50\"", {130, 110, 40, 30}},
        {"centrovat=\"41,31\"", {100, 100, 40, 30}},
        {"centrovat=\"11,11\"", {86, 91, 40, 30}},  // -29 / 2 and -19 / 2
        {"velikost=\"20,10\" centrovat=\"100,50\"", {140, 120, 20, 10}},
        {"center=\"100,50\"", {130, 110, 40, 30}},
        {"centrovat=\"100,50\" center=\"60,50\"", {140, 120, 40, 30}},  // both: each from where the other left it
    };
    for (const auto& c : cases) {
        Pictures f("<img src=\"a.bmp\" pozice=\"100,100\" " + c.attributes + " name=\"c\">\r\n");
        const PictureControl& picture = *f.picture("c");
        EXPECT_EQ(picture.geometry(), c.geometry) << c.attributes;
        // The picture is drawn from the control's own corner.
        EXPECT_EQ(picture.canvas.pixel(0, 0), coordinates().pixel(0, 0)) << c.attributes;
    }
}

TEST(PictureBranch, AModelLineGivesPlaceSizeAndPartInTheTray) {
    Pictures f(
        "<img src=\"a.bmp\" pozice=\"1,2\" velikost=\"5,5\" posun=\"1,1\" name1=\"x\" name2=\"autovelikost\" "
        "name=\"kopie\">\r\n"
        "<img src=\"a.bmp\" pozice=\"50,60\" velikost=\"20,10\" posun=\"5,6\" name1=\"zx\" name=\"model\">\r\n"
        "<img src=\"a.bmp\" pozice=\"1,2\" name1=\"y\" name2=\"autovelikost\" name=\"bezmodelu\">\r\n");
    const PictureControl& copy = *f.picture("kopie");
    // The model's place 810 and 43 on, its size 3 wider, its part.
    EXPECT_EQ(copy.geometry(), QRect(860, 103, 23, 10));
    EXPECT_EQ(copy.canvas.pixel(0, 0), coordinates().pixel(5, 6));
    EXPECT_EQ(copy.canvas.pixel(22, 9), coordinates().pixel(27, 15));
    // Without its model a line keeps its own geometry.
    EXPECT_EQ(f.picture("bezmodelu")->geometry(), QRect(1, 2, 40, 30));
}

TEST(PictureBranch, LayerPicturesOfPngSourcesAndTheirParts) {
    Pictures f(
        "<lesnipatra src=\"a.bmp\" pozice=\"50,400\" name=\"kotva\">\r\n"
        "<lesnipatra src=\"a.bmp\" pozice=\"500,10\" name=\"druha\">\r\n"
        "<zastupcepatra src=\"a.png\" pozice=\"100,20\" velikost=\"20,10\" druh=\"1\" vrstva=\"1\" name=\"velikost\">\r\n"
        "<zastupcepatra src=\"a.png\" pozice=\"100,20\" druh=\"1\" vrstva=\"1\" name=\"cela\">\r\n"
        "<zastupcepatra src=\"a.png\" pozice=\"100,20\" velikost=\"20,10\" posun=\"5,6\" druh=\"1\" vrstva=\"1\" "
        "name=\"cast\">\r\n"
        "<zastupcepatra src=\"a.bmp\" pozice=\"100,20\" velikost=\"20,10\" posun=\"5,6\" druh=\"1\" vrstva=\"1\" "
        "name=\"bitmapa\">\r\n");
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    // Placed from the page's first anchor.
    EXPECT_EQ(f.picture("velikost")->pos(), QPoint(147, 420));
    // A PNG layer picture takes its size as given, with no room for an arrow.
    EXPECT_EQ(f.picture("velikost")->size(), QSize(20, 10));
    EXPECT_EQ(f.picture("cela")->size(), QSize(40 + 18, 30));
    EXPECT_EQ(f.picture("velikost")->png().pixel(0, 0), coordinatesWithAlpha().pixel(0, 0));
    // posun shows the part from that point, in a PNG and in a bitmap (3 pixels in).
    EXPECT_EQ(f.picture("cast")->png().pixel(0, 0), coordinatesWithAlpha().pixel(5, 6));
    EXPECT_EQ(f.picture("cast")->png().pixel(19, 9), coordinatesWithAlpha().pixel(24, 15));
    const PictureControl& bitmap = *f.picture("bitmapa");
    EXPECT_EQ(bitmap.size(), QSize(20 + 18, 10));
    EXPECT_EQ(bitmap.canvas.pixel(3, 0), coordinates().pixel(5, 6));
    EXPECT_EQ(bitmap.canvas.pixel(22, 9), coordinates().pixel(24, 15));
}

TEST(PictureBranch, TheArrowLiesOverTheLeftOfALayerPicture) {
    Pictures f(
        "<lesnipatra src=\"a.bmp\" pozice=\"50,400\" name=\"kotva\">\r\n"
        "<zastupcepatra src=\"a.bmp\" pozice=\"100,20\" sipka=\"4\" druh=\"1\" vrstva=\"1\" name=\"z\">\r\n");
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    const QImage arrow =
        QImage(QString::fromStdString(test::sourcePath("tests/lessons/movement/obr/sipka.gif").string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(arrow.size(), QSize(20, 20));
    ASSERT_NE(arrow.pixel(0, 0), QColor(Qt::white).rgb());
    const QImage& canvas = f.picture("z")->canvas;
    ASSERT_EQ(canvas.size(), QSize(40 + 18, 30));
    // From the control's corner: the arrow over the picture, then the picture.
    EXPECT_EQ(canvas.pixel(0, 0), arrow.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(19, 19), arrow.pixel(19, 19));
    EXPECT_EQ(canvas.pixel(20, 0), coordinates().pixel(17, 0));
    EXPECT_EQ(canvas.pixel(3, 25), coordinates().pixel(0, 25));
}

TEST(PictureBranch, SizesOfNoWidthOrNoHeightAreKeptAndNegativeOnesAreNone) {
    const struct {
        std::string line;
        QSize size;
    } cases[] = {
        {"<img src=\"a.bmp\" velikost=\"0,10\" name=\"x\">", {0, 10}},
        {"<img src=\"a.bmp\" velikost=\"10,0\" name=\"x\">", {10, 0}},
        {"<img src=\"a.bmp\" velikost=\"-5,-5\" name=\"x\">", {0, 0}},
        {"<zastupcepatra src=\"a.png\" velikost=\"0,10\" druh=\"1\" vrstva=\"1\" name=\"x\">", {0, 10}},
        {"<zastupcepatra src=\"a.png\" velikost=\"10,0\" druh=\"1\" vrstva=\"1\" name=\"x\">", {10, 0}},
        {"<panel velikost=\"0,10\" name=\"x\">", {0, 10}},
        {"<panel velikost=\"10,0\" name=\"x\">", {10, 0}},
    };
    for (const auto& c : cases) {
        Pictures f(c.line + "\r\n");
        ASSERT_TRUE(f.services.messages.empty()) << c.line << ": " << f.services.messages.front();
        const int line = f.document().findLine("name=\"x\"", "", 1);
        const QWidget* built = f.document().record(line)[10] == 3
                                   ? static_cast<const QWidget*>(f.registry().panels.at(0).data())
                                   : f.picture("x");
        ASSERT_NE(built, nullptr) << c.line;
        EXPECT_EQ(built->size(), c.size) << c.line;
    }
}

TEST(PanelBranch, ColourByNumberOrTheButtonFace) {
    const struct {
        const char* colour;  // the color attribute, if any
        QRgb shown;
    } cases[] = {
        {nullptr, qRgb(192, 192, 192)},
        {"zelena", qRgb(192, 192, 192)},  // no number: the button face
        {"#FF8000", qRgb(255, 128, 0)},
        {"255", qRgb(255, 0, 0)},
        {"$FF0000", qRgb(0, 0, 255)},
    };
    for (const auto& c : cases) {
        Pictures f(std::string("<panel pozice=\"100,200\" velikost=\"300,200\" visible=\"yes\"") +
                   (c.colour ? std::string(" color=\"") + c.colour + "\"" : std::string()) + " name=\"deska\">\r\n");
        EXPECT_EQ(f.windowImage().pixel(250, 300), c.shown) << (c.colour ? c.colour : "none");
    }
}

TEST(PictureBranch, OnAPanelTheControlCountsFromThePanelsCorner) {
    Pictures f(
        "<panel pozice=\"100,200\" velikost=\"300,200\" color=\"#FFFFFF\" visible=\"yes\" name=\"deska\">\r\n"
        "<panel pozice=\"500,200\" velikost=\"100,100\" name=\"skryta\">\r\n"
        "<img src=\"zelena.bmp\" pozice=\"10,10\" parent=\"deska\" name=\"na\">\r\n"
        "<img src=\"zelena.bmp\" pozice=\"10,10\" parent=\"skryta\" name=\"neviditelny\">\r\n"
        "<img src=\"zelena.bmp\" pozice=\"10,10\" parent=\"nikde\" name=\"bez\">\r\n");
    const PanelControl& panel = *f.registry().panels[0];
    EXPECT_EQ(f.picture("na")->parentWidget(), &panel);
    EXPECT_EQ(f.picture("na")->pos(), QPoint(10, 10));
    const QImage shown = f.windowImage();
    EXPECT_EQ(shown.pixel(110, 210), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(109, 209), qRgb(255, 255, 255));
    // A hidden panel hides what stands on it; a parent not on the page changes nothing.
    EXPECT_TRUE(f.registry().panels[1]->isHidden());
    EXPECT_FALSE(f.picture("neviditelny")->isVisible());
    EXPECT_EQ(f.picture("bez")->parentWidget(), &f.window());
}

TEST(PictureBranch, LayerPicturesStandFromTheirAnchor) {
    Pictures f(
        "<lesnipatra src=\"a.bmp\" pozice=\"50,400\" name=\"kotva\">\r\n"
        "<zastupcepatra src=\"a.bmp\" pozice=\"100,20\" druh=\"2\" vrstva=\"3\" name=\"z\">\r\n");
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    EXPECT_TRUE(f.picture("kotva")->isHidden());
    const PictureControl& layer = *f.picture("z");
    EXPECT_EQ(layer.geometry(), QRect(147, 420, 40 + 18, 30));
    EXPECT_EQ(layer.canvas.pixel(3, 0), coordinates().pixel(0, 0));  // drawn 3 pixels in
    const int line = f.document().findLine("name=\"z\"", "", 1);
    EXPECT_EQ(f.document().record(line)[14], 2);
    EXPECT_EQ(f.document().record(line)[15], 3);
    EXPECT_EQ(layer.cursor().shape(), Qt::PointingHandCursor);
}

TEST(PictureBranch, LayerNumbersThatAreNotNumbersStopThePage) {
    Pictures f(
        "<zastupcepatra src=\"a.bmp\" pozice=\"1,1\" druh=\"dva\" vrstva=\"1\" name=\"z\">\r\n"
        "<img src=\"a.bmp\" name=\"potom\">\r\n");
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("\"dva\""), std::string::npos) << f.services.messages[0];
    EXPECT_EQ(f.registry().pictures.size(), 1u);  // the line after it was not built
    EXPECT_TRUE(f.window().inputEnabled());
}

TEST(PictureBranch, PromenaSetsARecordSlot) {
    Pictures f(
        "<img src=\"a.bmp\" promena=\"14,3\" name=\"p\">\r\n"
        "<img src=\"a.bmp\" promena=\"25,3\" name=\"mimo\">\r\n"
        "<zastupcepresun src=\"a.bmp\" name=\"zp\">\r\n");
    const auto record = [&](const char* name) {
        return f.document().record(f.document().findLine(std::string("name=\"") + name + "\"", "", 1));
    };
    EXPECT_EQ(record("p")[14], 3);
    EXPECT_EQ(record("mimo")[14], 0);  // a slot past the record is ignored
    EXPECT_EQ(record("zp")[14], 0);
    EXPECT_EQ(record("p")[10], 1);
}

TEST(PictureBranch, AnimatedGifFollowsItsFrameDelays) {
    Pictures f("<img src=\"ptak.gif\" gif=\"1\" name=\"g\">\r\n");
    // The lesson has no such GIF: written here, then the page shown again.
    f.lesson.write("ptak.gif", test::readBinary(test::sourcePath("tests/data/images/gif-features/animated_loop.gif")));
    f.services.messages.clear();
    f.show("a");
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    PictureControl& gif = *f.picture("g");
    ASSERT_TRUE(gif.showsGif());
    const GifImage& frames = f.player->store->workingGif;
    ASSERT_GT(frames.frames.size(), 1u);
    EXPECT_EQ(gif.gifFrame(), 0);
    f.wait(std::max(frames.delaysMs[0], 20) - 1);
    EXPECT_EQ(gif.gifFrame(), 0);
    f.wait(1);
    EXPECT_EQ(gif.gifFrame(), frames.delaysMs[0] >= 20 ? 1 : 0);
}

}  // namespace
}  // namespace zk
