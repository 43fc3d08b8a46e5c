// No page holds more decoded pixels than its budget: a small picture asking
// for a huge size, or many large ones, get a message, and the lesson goes on.

#include "platform/pixel_budget.h"

#include "actions/action_interpreter.h"
#include "document/lesson_error.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Checks two limits on picture memory: a count of the bitmap bytes a page's controls hold, and a
// bound on the bytes one page build may decode. The first test drives the counter alone; the
// others write a small bitmap into a lesson, start a player and read the outcome from the
// registry, the counter or the messages shown. A refusal must leave the count as it was and end
// only the current build, so two of the tests go on to another page.
TEST(PixelBudget, APageTakesUpToItsBoundAndGetsBackWhatGoes) {
    PixelBudget budget(1000);
    budget.charge(600, 1);
    EXPECT_THROW(budget.charge(500, 2), LessonError) << "past the page's bound";
    EXPECT_EQ(budget.used(), 600) << "a refused bitmap takes nothing";
    budget.refund(600, budget.page());
    // Exactly the bound still fits: the refund brought the count to 0, and 0 + 1000 is not past
    // 1000.
    budget.charge(1000, 3);
    // Kept from before the reset, because a refund must name the page it was charged to. If the
    // stale number were accepted below, the count would fall from 0 to -1000 and the new page
    // could hold too much.
    const int old = budget.page();
    budget.reset();
    budget.refund(1000, old);  // a control of the old page going later
    EXPECT_EQ(budget.used(), 0);
    EXPECT_THROW(budget.charge(PixelBudget::kControlBytes + 1, 4), LessonError) << "past one picture's bound";
}

TEST(PixelBudget, AHugeSizeIsRefusedBeforeAnythingIsAllocated) {
    test::PlayerFixture f;
    f.lesson.write("obr/male.bmp", test::encoded(test::filled({8, 8}, Qt::red), "bmp"));
    f.start("<page pagename=\"a\">\r\n"
            "<img name=\"obri\" src=\"obr/male.bmp\" velikost=\"32000,32000\">\r\n"
            "</page>\r\n"
            "<page pagename=\"b\">\r\n"
            "<img name=\"maly\" src=\"obr/male.bmp\" velikost=\"300,300\">\r\n"
            "</page>\r\n");
    ASSERT_EQ(f.services.messages.size(), 1u);
    // 32000 x 32000 x 4 bytes is 4096000000, or 3906.25 MB of 1048576 bytes, rounded up to 3907.
    // The size asked for counts, not the file's 8 x 8.
    EXPECT_NE(f.services.messages[0].find("The picture of line 1 needs 3907 MB"), std::string::npos)
        << f.services.messages[0];
    f.show("b");
    EXPECT_NE(f.picture("maly"), nullptr) << "the lesson goes on";
    EXPECT_EQ(f.services.messages.size(), 1u);
    // Page b's picture alone: 360000 bytes, with nothing left over from the picture refused on
    // page a.
    EXPECT_EQ(f.registry().pixelBudget->used(), 300 * 300 * 4);
}

TEST(PixelBudget, ARedrawnPictureTakesItsShareOnce) {
    test::PlayerFixture f;
    f.lesson.write("obr/male.bmp", test::encoded(test::filled({8, 8}, Qt::red), "bmp"));
    f.start("<page pagename=\"a\">\r\n<img name=\"p\" src=\"obr/male.bmp\" velikost=\"100,100\">\r\n</page>\r\n");
    PictureControl& picture = *f.picture("p");
    for (int k = 0; k < 5; ++k) {
        // Dropping the canvas makes the next draw start without one. If each draw were charged
        // anew, five rounds would add 200000 bytes to the 40000 expected below.
        picture.canvas = QImage();
        picture.drawOnCanvas(0, 0, test::filled({8, 8}, Qt::blue));
    }
    EXPECT_EQ(f.registry().pixelBudget->used(), 100 * 100 * 4);
}

// Each build of a page, or of a page laid over it, decodes up to the store's
// page budget; a build inside a build shares it, commands run later take
// nothing from it.
TEST(PageDecoding, EachBuildDecodesUpToItsBudget) {
    constexpr qint64 kPicture = 20 * 20 * 4;
    test::PlayerFixture f;
    f.lesson.write("obr/a.bmp", test::encoded(test::filled({20, 20}, Qt::red), "bmp"));
    const auto pictures = [](int count) {
        std::string lines;
        for (int k = 0; k < count; ++k)
            lines += "<img src=\"obr/a.bmp\" pozice=\"" + std::to_string(100 + 30 * k) + ",300\">\r\n";
        return lines;
    };
    const std::string after = "<text name=\"after\" obsah=\"x\" pozice=\"10,400\">\r\n";
    f.start("<page pagename=\"a\">\r\n"
            "<text obsah=\"o\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"panelon-c\">\r\n"
            "<text obsah=\"z\" pozice=\"10,130\" velikost=\"60,20\" onclick=\"zf-obr/a.bmp\">\r\n" +
                pictures(4) + after + "</page>\r\n" +
                "<page pagename=\"b\">\r\n" + pictures(3) + after + "</page>\r\n" +
                "<page pagename=\"c\">\r\n" + pictures(3) + "</page>\r\n" +
                "<page pagename=\"d\">\r\n" + pictures(2) + "<spusti prikaz=\"panelon-c\">\r\n" + after +
                "</page>\r\n",
            [](Player& player) {
                installActions(player);
                // Room for three pictures, 4800 bytes; the fourth of page a would make it 6400.
                player.pageDecodeBytes = 3 * kPicture;
            });
    // Empties the list as it reads it, so each check sees only what was shown since the last one.
    const auto messages = [&] {
        std::vector<std::string> shown = f.services.messages;
        f.services.messages.clear();
        return shown;
    };
    EXPECT_EQ(messages(), std::vector<std::string>{"Cannot read the picture \"obr/a.bmp\": it needs 1 MB decoded "
                                                   "beside the 1 MB of the page's other pictures, more than one page "
                                                   "may decode (1 MB)."});
    EXPECT_EQ(f.registry().pictures.size(), 3u);
    EXPECT_EQ(f.label("after"), nullptr) << "the build ends at the refused picture";

    f.click(15, 105);
    EXPECT_EQ(f.registry().pictures.size(), 6u) << "the overlay has a budget of its own";
    f.click(15, 135);
    EXPECT_EQ(messages(), std::vector<std::string>{}) << "a command's picture takes nothing from the page's";
    EXPECT_EQ(f.player->store->workingBitmap.size(), QSize(20, 20));

    f.show("b");
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(f.registry().pictures.size(), 3u);
    EXPECT_NE(f.label("after"), nullptr) << "the next page has the whole budget";

    // Two pictures of the page and the first of the overlay use up the three; the overlay's second
    // is refused, hence one message.
    f.show("d");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(f.registry().pictures.size(), 3u) << "the overlay built inside the page shares its budget";
}

}  // namespace
}  // namespace zk
