// A lesson played with the prefetch and without it, step by step side by
// side on the same folder: every state, message and pixel is the same, and
// the prefetch did serve the page builds. Then the pages one click away, and
// the memory the prefetch takes on a long lesson.

#include "actions/action_interpreter.h"
#include "document/picture_prefetch.h"
#include "document/scrambling.h"
#include "pages/page_prefetch.h"
#include "tests/support/player_fixture.h"
#include "tools/lesson/headless_run.h"

#include <QCoreApplication>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zk {
namespace {

using test::encoded;
using test::filled;
using ::testing::ElementsAre;

QImage stripes(QSize size, QColor a, QColor b) {
    QImage image = filled(size, a);
    for (int y = 0; y < size.height(); y += 4)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, b.rgb());
    return image;
}

// Three pages linked by ns, with every kind of picture and every fault a
// picture can have: a kept GIF on two pages, a scrambled PNG, a picture past
// the page's budget, a missing file (which the page passes over without a
// word) and a damaged one; the third page includes the second.
void writeLesson(const test::TempLesson& lesson) {
    lesson.write("obr/pozadi1.jpg", encoded(stripes({1024, 768}, Qt::darkGreen, Qt::yellow), "jpeg"));
    lesson.write("obr/pozadi2.bmp", encoded(stripes({1024, 768}, Qt::darkBlue, Qt::white), "bmp"));
    lesson.write("obr/a.bmp", encoded(filled({60, 40}, Qt::red), "bmp"));
    lesson.write("obr/b.png", encoded(filled({50, 50}, QColor(0, 0, 255, 128), QImage::Format_ARGB32), "png"));
    lesson.write("obr/c.jpg", encoded(stripes({80, 60}, Qt::magenta, Qt::black), "jpeg"));
    lesson.write("obr/k.gif", std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13) +
                                  std::string("\xff\x00\x00\x00\xff\x00", 6) +
                                  std::string("\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x44\x0a\x00\x3b", 16));
    const QByteArray png = QByteArray::fromStdString(encoded(filled({40, 30}, Qt::cyan), "png"));
    lesson.write("obr/s.png", scramblePicture(png).toStdString());
    // A GIF whose screen of 5000 x 5000 pixels is past any page's budget.
    lesson.write("obr/velky.gif", std::string("GIF89a\x88\x13\x88\x13\x80\x00\x00", 13) +
                                      std::string("\xff\x00\x00\x00\x00\x00", 6) +
                                      std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 16));
    lesson.write("obr/vadny.jpg", encoded(filled({80, 60}, Qt::gray), "jpeg").substr(0, 200));
    lesson.writeDefinition(
        "<page pagename=\"uvod\" src=\"obr/pozadi1.jpg\">\r\n"
        "<img src=\"obr/a.bmp\" pozice=\"10,10\" name=\"dal\" onclick=\"ns-les\">\r\n"
        "<img src=\"obr/b.png\" pozice=\"100,10\" name=\"modra\" onclick=\"ns-chyby\">\r\n"
        "<img src=\"buffer:obr/k.gif\" pozice=\"200,10\" name=\"gif\">\r\n"
        "</page>\r\n"
        "<page pagename=\"les\" src=\"obr/pozadi2.bmp\">\r\n"
        "<img src=\"obr/c.jpg\" pozice=\"10,100\" name=\"zpet\" onclick=\"ns-uvod\">\r\n"
        "<img src=\"buffer:obr/k.gif\" pozice=\"200,100\" name=\"gif2\">\r\n"
        "<img src=\"obr/s.png\" pozice=\"300,100\" name=\"sifra\">\r\n"
        "<img src=\"obr/velky.gif\" pozice=\"400,100\" name=\"velky\">\r\n"
        "<img src=\"obr/chybi.jpg\" pozice=\"500,100\" name=\"chybi\">\r\n"
        "</page>\r\n"
        "<page pagename=\"chyby\">\r\n"
        "<img src=\"obr/vadny.jpg\" pozice=\"10,300\" name=\"vadny\">\r\n"
        "<vlozstranu pagename=\"les\">\r\n"
        "</page>\r\n");
}

TEST(PrefetchIdentity, ALessonIsTheSameStateByStateWithAndWithoutThePrefetch) {
    test::TempLesson lesson;
    writeLesson(lesson);
    std::ostringstream withOutput, withoutOutput;
    tool::HeadlessRun with(lesson.root(), {1280, 1024}, 1, withOutput, true);
    tool::HeadlessRun without(lesson.root(), {1280, 1024}, 1, withoutOutput, false);
    ASSERT_TRUE(with.player().prefetch);
    ASSERT_FALSE(without.player().prefetch);
    const std::vector<std::string> steps = {
        "state", "pixel 15 15", "pixel 120 20", "pixel 500 500",     // uvod
        "click 15 15", "wait 1", "state", "pixel 15 105", "pixel 305 105", "pixel 700 600",  // les
        "click 15 105", "wait 1", "state",                             // uvod again
        "rewrite",                                                     // c.jpg changes on disk
        "click 15 15", "wait 1", "state", "pixel 15 105", "pixel 16 106",  // les, the new c.jpg
        "click 15 105", "wait 1", "click 120 20", "wait 1", "state", "pixel 15 105",  // chyby
    };
    std::string withState, withoutState;
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        // The window idles and whatever the prefetch queued is decoded before the pupil acts.
        QCoreApplication::processEvents();
        with.player().prefetchStart->windowIdle();
        with.player().prefetch->waitForDone();
        if (step == "rewrite") {
            lesson.write("obr/c.jpg", encoded(stripes({80, 60}, Qt::darkCyan, Qt::white), "jpeg"));
            const auto file = lesson.root() / "obr/c.jpg";
            std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
            continue;
        }
        with.execute(step);
        without.execute(step);
        EXPECT_EQ(withOutput.str(), withoutOutput.str());
        EXPECT_EQ(with.windowImage(), without.windowImage());
    }
    const std::string shown = withoutOutput.str();
    // The lesson went where the script says and said what its faults are.
    EXPECT_NE(shown.find("page\t3\tchyby"), std::string::npos) << shown;
    EXPECT_NE(shown.find("message\tCannot read the picture \"obr/velky.gif\": it needs"), std::string::npos) << shown;
    EXPECT_NE(shown.find("message\tCannot read the picture \"obr/vadny.jpg\""), std::string::npos) << shown;
    // The page builds did take pictures decoded ahead (all but the first
    // page's, the kept GIF, the faulty ones and c.jpg once it had changed).
    EXPECT_GE(with.player().store->prefetchedUses(), 10);
    EXPECT_EQ(without.player().store->prefetchedUses(), 0);
}

TEST(PrefetchIdentity, ThePagesOneClickAwayAreThoseTheShownPagesNsCommandsName) {
    test::PlayerFixture f;
    f.lesson.write("obr/x.bmp", encoded(filled({4, 4}, Qt::red), "bmp"));
    f.start("<page pagename=\"jedna\">\r\n"
            "<img src=\"obr/x.bmp\" onclick=\"ns-Tri-navic\" onover=\"ns-dva\" onup=\"zf-obr/z.bmp\">\r\n"
            "<img src=\"obr/x.bmp\" ondown=\"Ns-ctyri\" onout=\"ns-neni\" onmove=\"ns-dva\">\r\n"
            "</page>\r\n"
            "<page pagename=\"dva\" src=\"obr/d.jpg\">\r\n"
            "<img src=\"buffer:obr/d1.gif\">\r\n<text src=\"texty/t.txt\">\r\n<img src=\"obr/d.jpg\">\r\n"
            "</page>\r\n"
            "<page pagename=\"tri\">\r\n<img src=\"obr/t.png\">\r\n</page>\r\n"
            "<page pagename=\"ctyri\">\r\n<img src=\"obr/c.bmp\" onclick=\"ns-pet\">\r\n</page>\r\n"
            "<page pagename=\"pet\">\r\n<img src=\"obr/p.bmp\">\r\n</page>\r\n",
            installActions);
    // Tri first (named first, letter case aside), then dva; "Ns" is no command,
    // neni no page; each picture once, whatever tag names it; a text is none.
    EXPECT_THAT(picturesOneClickAway(*f.player), ElementsAre("obr/t.png", "obr/d.jpg", "buffer:obr/d1.gif"));
    // A page laid over the shown one leads where its own commands lead.
    f.registry().overlayPages.push_back("ctyri");
    EXPECT_THAT(picturesOneClickAway(*f.player),
                ElementsAre("obr/t.png", "obr/d.jpg", "buffer:obr/d1.gif", "obr/p.bmp"));
}

// The prefetch waits for the page to be drawn and the window to be idle: a
// start-up or a switch that the window has not drawn yet decodes nothing.
TEST(PrefetchIdentity, DecodingAheadWaitsForThePageDrawnAndTheWindowIdle) {
    test::PlayerFixture f;
    f.lesson.write("obr/x.bmp", encoded(filled({4, 4}, Qt::red), "bmp"));
    f.lesson.write("obr/y.bmp", encoded(filled({4, 4}, Qt::blue), "bmp"));
    f.start("<page pagename=\"jedna\">\r\n<img src=\"obr/x.bmp\" onclick=\"ns-dva\">\r\n</page>\r\n"
            "<page pagename=\"dva\">\r\n<img src=\"obr/y.bmp\" onclick=\"ns-jedna\">\r\n</page>\r\n",
            installActions);
    PicturePrefetch& prefetch = *f.player->prefetch;
    const auto decodedAfterIdle = [&] {
        f.player->prefetchStart->windowIdle();
        prefetch.waitForDone();
        return prefetch.decodedCount();
    };
    // Page 1 drawn, its events handled: still nothing until the window idles.
    f.settle();
    prefetch.waitForDone();
    EXPECT_EQ(prefetch.decodedCount(), 0);
    EXPECT_EQ(decodedAfterIdle(), 1);  // y.bmp
    // A switch not yet drawn: idle or not, nothing more.
    showPage(*f.player, "dva", 0);
    EXPECT_EQ(decodedAfterIdle(), 1);
    f.settle();
    EXPECT_EQ(decodedAfterIdle(), 2);  // x.bmp
    EXPECT_EQ(decodedAfterIdle(), 2);  // once a build
}

// A run that ends at once never decodes ahead.
TEST(PrefetchIdentity, ARunThatEndsAtOnceDecodesNothingAhead) {
    test::TempLesson lesson;
    writeLesson(lesson);
    std::ostringstream output;
    tool::HeadlessRun run(lesson.root(), {1280, 1024}, 1, output, true);
    run.execute("state");
    run.player().prefetch->waitForDone();
    EXPECT_EQ(run.player().prefetch->decodedCount(), 0);
    run.execute("wait 1");
    run.player().prefetch->waitForDone();
    EXPECT_GT(run.player().prefetch->decodedCount(), 0);
}

// 200 pages of pictures, each leading to the next and back: the prefetch
// holds no more than its limit at any time, and serves every page after
// the first.
TEST(PrefetchIdentity, ALongLessonKeepsThePrefetchWithinItsLimit) {
    test::PlayerFixture f;
    constexpr int kPages = 200, kPicturesPerPage = 4;
    constexpr qint64 kPageBytes = kPicturesPerPage * 16 * 16 * 4;
    // Less than the two pages one click away: the page named first (the next) is kept whole.
    constexpr qint64 kLimit = kPageBytes * 3 / 2;
    std::string definition;
    for (int page = 1; page <= kPages; ++page) {
        const std::string name = "s" + std::to_string(page);
        definition += "<page pagename=\"" + name + "\">\r\n";
        for (int k = 0; k < kPicturesPerPage; ++k) {
            const std::string file = "obr/" + name + "_" + std::to_string(k) + ".bmp";
            f.lesson.write(file, encoded(filled({16, 16}, QColor(page, k * 60, 0)), "bmp"));
            definition += "<img src=\"" + file + "\" pozice=\"" + std::to_string(20 * k) + ",0\" onclick=\"ns-s" +
                          std::to_string(page % kPages + 1) + "\" onup=\"ns-s" +
                          std::to_string(page == 1 ? kPages : page - 1) + "\">\r\n";
        }
        definition += "</page>\r\n";
    }
    f.start(definition, [&](Player& player) {
        installActions(player);
        player.prefetchCacheBytes = kLimit;
    });
    for (int page = 2; page <= kPages; ++page) {
        f.settle();
        f.wait(1);  // the pupil reads the page: the window is idle
        f.player->prefetch->waitForDone();
        f.show("s" + std::to_string(page));
        ASSERT_TRUE(f.services.messages.empty()) << page;
        EXPECT_LE(f.player->prefetch->cachedBytes(), kLimit);
    }
    EXPECT_EQ(f.player->store->prefetchedUses(), (kPages - 1) * kPicturesPerPage);
    EXPECT_LE(f.player->prefetch->peakBytes(), kLimit);
    EXPECT_GT(f.player->prefetch->peakBytes(), kLimit - kPageBytes);  // it was full
}

// A page's background is drawn over the last page's: a picture that covers
// the whole canvas becomes the canvas, with nothing of the old one left.
TEST(PrefetchIdentity, APictureCoveringADrawnCanvasBecomesIt) {
    test::PlayerFixture f;
    f.start("<page pagename=\"a\">\r\n</page>\r\n");
    PictureControl control(&f.window(), f.services);
    control.resize(4, 4);
    control.drawOnCanvas(1, 1, filled({2, 2}, Qt::red));
    const QImage blue = filled({4, 4}, Qt::blue);
    control.drawOnCanvas(0, 0, blue);
    EXPECT_EQ(control.canvas, blue);
    EXPECT_EQ(control.canvas.constBits(), blue.constBits());  // shared, not painted
    // One that does not cover it is painted over what is there.
    control.drawOnCanvas(0, 0, filled({4, 2}, Qt::green));
    EXPECT_EQ(control.canvas.pixel(0, 3), QColor(Qt::blue).rgb());
    EXPECT_EQ(control.canvas.pixel(0, 0), QColor(Qt::green).rgb());
    EXPECT_EQ(blue.pixel(0, 0), QColor(Qt::blue).rgb());  // the picture itself unchanged
}

}  // namespace
}  // namespace zk
