// The demo lesson's exercise pages played as a class plays them: again after
// a return, and with their solutions in view.

#include "actions/action_interpreter.h"
#include "document/windows1250.h"
#include "exercises/relation_grid.h"
#include "pages/page_objects.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zk {
namespace {

// The player on a copy of the demo lesson, whose search log may grow.
struct Demo : test::PlayerFixture {
    Demo() {
        std::filesystem::copy(test::sourcePath("examples/demo"), lesson.root(), std::filesystem::copy_options::recursive);
        start("", installActions);
    }
    void showPage(const char* utf8Name) { show(win1250::fromQString(QString::fromUtf8(utf8Name))); }
    int state(const std::string& name) { return document().stateValue(firstLineNamed(*player, name)); }
};

TEST(DemoExercisePages, TheGridPlaysAgainAfterASearchAndAReturn) {
    Demo f;
    f.showPage("kdo s kým v lese");
    f.click(926, 175);  // "Hledat nejlepší"
    f.wait(5);
    ASSERT_NE(f.state("odp1"), 0);
    f.showPage("uvod");
    f.showPage("kdo s kým v lese");
    // Every slot is free again, and zd1 dropped on the first one snaps in.
    for (int k = 1; k <= kGridSlots; ++k) EXPECT_EQ(f.state("odp" + std::to_string(k)), 0) << k;
    f.drag(476, 108, 64, 111);
    EXPECT_EQ(f.picture("zd1")->pos(), QPoint(28, 75));
    EXPECT_EQ(f.state("odp1"), 1);
}

TEST(DemoExercisePages, TheMapSolutionPlacesEveryNameOnTheMapWithNoEmptyBoxes) {
    Demo f;
    f.showPage("hledej na mapě");
    // Where the names of the other map page are painted, this page shows the map.
    EXPECT_NE(f.windowImage().pixel(100, 120), qRgb(255, 255, 255));
    f.click(750, 650);  // "Ukázat řešení"
    const QRect map(24, 72, 616, 628);
    for (int k = 1; k <= 6; ++k) {
        const std::string label = "stit" + std::to_string(k);
        const PictureControl* found = f.picture("otaz" + std::to_string(k));
        ASSERT_TRUE(found && !found->isHidden()) << label;
        EXPECT_TRUE(map.contains(f.picture(label)->geometry())) << label;
        EXPECT_TRUE(map.contains(found->geometry())) << label;
    }
}

}  // namespace
}  // namespace zk
