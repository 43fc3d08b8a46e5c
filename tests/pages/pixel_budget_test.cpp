// No page holds more decoded pixels than its budget: a small picture asking
// for a huge size, or many large ones, get a message, and the lesson goes on.

#include "platform/pixel_budget.h"

#include "document/lesson_error.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(PixelBudget, APageTakesUpToItsBoundAndGetsBackWhatGoes) {
    PixelBudget budget(1000);
    budget.charge(600, 1);
    EXPECT_THROW(budget.charge(500, 2), LessonError) << "past the page's bound";
    EXPECT_EQ(budget.used(), 600) << "a refused bitmap takes nothing";
    budget.refund(600, budget.page());
    budget.charge(1000, 3);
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
    EXPECT_NE(f.services.messages[0].find("The picture of line 1 needs 3907 MB"), std::string::npos)
        << f.services.messages[0];
    f.show("b");
    EXPECT_NE(f.picture("maly"), nullptr) << "the lesson goes on";
    EXPECT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.registry().pixelBudget->used(), 300 * 300 * 4);
}

TEST(PixelBudget, ARedrawnPictureTakesItsShareOnce) {
    test::PlayerFixture f;
    f.lesson.write("obr/male.bmp", test::encoded(test::filled({8, 8}, Qt::red), "bmp"));
    f.start("<page pagename=\"a\">\r\n<img name=\"p\" src=\"obr/male.bmp\" velikost=\"100,100\">\r\n</page>\r\n");
    PictureControl& picture = *f.picture("p");
    for (int k = 0; k < 5; ++k) {
        picture.canvas = QImage();
        picture.drawOnCanvas(0, 0, test::filled({8, 8}, Qt::blue));
    }
    EXPECT_EQ(f.registry().pixelBudget->used(), 100 * 100 * 4);
}

}  // namespace
}  // namespace zk
