// The display and window commands: showing, hiding, raising and disabling
// objects by name, the numbered families, text styles, the picture over the
// whole window, the layer views, minimising and closing.

#include "actions/action_interpreter.h"
#include "pages/page_objects.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// A page whose texts at the left, 30 pixels apart, run the commands given,
// followed by the objects given. The texts of every page stand at the same
// place, where the page before was clicked too.
struct Page : test::PlayerFixture {
    Page(const std::vector<std::string>& commands, const std::string& objects) {
        lesson.write("cervena.bmp", test::encoded(test::filled({60, 60}, Qt::red), "bmp"));
        lesson.write("modra.bmp", test::encoded(test::filled({60, 60}, Qt::blue), "bmp"));
        lesson.write("zelena.bmp", test::encoded(test::filled({20, 20}, Qt::green), "bmp"));
        std::string lines;
        for (size_t k = 0; k < commands.size(); ++k)
            lines += "<text pozice=\"" + std::to_string(left_) + "," + std::to_string(20 + 30 * k) +
                     "\" velikost=\"100,20\" obsah=\"c\" onclick=\"" +
                     commands[k] + "\" name=\"prikaz" + std::to_string(k) + "\">\r\n";
        start("<page pagename=\"a\">\r\n" + lines + objects + "</page>\r\n", installActions);
    }
    // Clicks the text of command k.
    void run(size_t k) { click(left_ + 5, 25 + 30 * static_cast<int>(k)); }
    bool shown(const std::string& name) {
        const Control* object = objectOfLine(*player, firstLineNamed(*player, name));
        return object && !object->isHidden();
    }

private:
    static constexpr int left_ = 10;
};

TEST(DisplayCommands, WhichVisibilityCommandsRaiseAndDisable) {
    const struct {
        const char* command;
        bool startsHidden;
        bool raised;
        bool disabled;
    } cases[] = {
        {"onobr", true, false, false},
        {"onoffobr", true, false, false},
        {"onobrtop", false, true, false},  // shown already: only raised
        {"onoffobrtop", true, true, false},
        {"onoffobrenab", true, true, true},
    };
    for (const auto& c : cases) {
        // The red picture lies under the blue one where they overlap.
        Page f({std::string(c.command) + "-dole"},
               std::string("<img src=\"cervena.bmp\" pozice=\"300,300\" name=\"dole\"") +
                   (c.startsHidden ? " visible=\"no\"" : "") +
                   ">\r\n"
                   "<img src=\"modra.bmp\" pozice=\"330,330\" name=\"nahore\">\r\n");
        f.run(0);
        EXPECT_TRUE(f.shown("dole")) << c.command;
        EXPECT_EQ(f.windowImage().pixel(340, 340), QColor(c.raised ? Qt::red : Qt::blue).rgb()) << c.command;
        EXPECT_EQ(f.picture("dole")->ownEnabled(), !c.disabled) << c.command;
    }
}

TEST(DisplayCommands, ADisabledPictureLetsTheClickThroughAndALabelIsOnlyToggled) {
    Page f({"onoffobrenab-nad-popis", "onobr-pod"},
           "<img src=\"cervena.bmp\" pozice=\"300,300\" onclick=\"onobr-znak\" name=\"pod\">\r\n"
           "<img src=\"modra.bmp\" pozice=\"300,300\" name=\"nad\">\r\n"
           "<img src=\"zelena.bmp\" pozice=\"600,300\" visible=\"no\" name=\"znak\">\r\n"
           "<text pozice=\"400,400\" velikost=\"50,20\" obsah=\"popis\" name=\"popis\">\r\n");
    f.run(0);  // the blue picture hidden, disabled and raised; the text hidden
    EXPECT_FALSE(f.shown("nad"));
    EXPECT_FALSE(f.shown("popis"));
    EXPECT_TRUE(f.label("popis")->ownEnabled());
    f.run(0);  // shown again over the red one, but deaf
    EXPECT_TRUE(f.shown("nad"));
    EXPECT_TRUE(f.shown("popis"));
    EXPECT_EQ(f.windowImage().pixel(310, 310), QColor(Qt::blue).rgb());
    f.click(310, 310);
    EXPECT_TRUE(f.shown("znak")) << "the click reached the picture under the disabled one";
}

TEST(DisplayCommands, FamilyCommandsHideTheirWholeSetFirst) {
    const struct {
        const char* command;
        std::vector<std::string> shownAfter;
        std::vector<std::string> hiddenAfter;
    } cases[] = {
        // onobrtext hides text1 ... text10, then shows the objects named.
        {"onobrtext-text2-jiny", {"text2", "jiny", "text11"}, {"text1", "text9", "text10"}},
        // onstit hides stit1 ... stit9, then shows the picture named.
        {"onstit-stit2", {"stit2", "stit10"}, {"stit1", "stit8", "stit9"}},
        // onpopisd hides the pictures whose name1 is d1 ... d7, then shows the one given.
        {"onpopisd-d3", {"popis3", "popis8"}, {"popis1", "popis2", "popis7"}},
        // studnaplus hides stud0 ... stud9, then shows the stage it counted to.
        {"studnaplus", {"stud1", "stud10"}, {"stud0", "stud9", "studna"}},
    };
    const std::string objects =
        "<img src=\"zelena.bmp\" name=\"text1\">\r\n"
        "<text obsah=\"t\" visible=\"no\" name=\"text2\">\r\n"
        "<img src=\"zelena.bmp\" name=\"text9\">\r\n"
        "<text obsah=\"t\" name=\"text10\">\r\n"
        "<img src=\"zelena.bmp\" name=\"text11\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"jiny\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stit1\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stit2\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stit8\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stit9\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stit10\">\r\n"
        "<img src=\"zelena.bmp\" name1=\"d1\" name=\"popis1\">\r\n"
        "<img src=\"zelena.bmp\" name1=\"d2\" name=\"popis2\">\r\n"
        "<img src=\"zelena.bmp\" name1=\"d3\" visible=\"no\" name=\"popis3\">\r\n"
        "<img src=\"zelena.bmp\" name1=\"d7\" name=\"popis7\">\r\n"
        "<img src=\"zelena.bmp\" name1=\"d8\" name=\"popis8\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"studna\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stud0\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stud1\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stud9\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stud10\">\r\n";
    for (const auto& c : cases) {
        Page f({c.command}, objects);
        f.run(0);
        EXPECT_TRUE(f.services.messages.empty()) << c.command << ": " << f.services.messages.front();
        for (const std::string& name : c.shownAfter) EXPECT_TRUE(f.shown(name)) << c.command << ": " << name;
        for (const std::string& name : c.hiddenAfter) EXPECT_FALSE(f.shown(name)) << c.command << ": " << name;
    }
}

TEST(DisplayCommands, OnoffgifKeepsOnlyTheMembersNamedInTheirOwnLetterCase) {
    // gif2 is found by any case and toggled, but the set is compared in the
    // case written: "GIF2" is not "gif2", so gif2 is hidden with the rest.
    Page f({"onoffgif-gif2", "onoffgif-GIF2"},
           "<img src=\"zelena.bmp\" name=\"gif1\">\r\n"
           "<img src=\"zelena.bmp\" visible=\"no\" name=\"gif2\">\r\n"
           "<img src=\"zelena.bmp\" name=\"gif10\">\r\n");
    f.run(0);
    EXPECT_FALSE(f.shown("gif1"));
    EXPECT_TRUE(f.shown("gif2"));
    EXPECT_FALSE(f.shown("gif10"));
    f.picture("gif2")->hide();
    f.run(1);
    EXPECT_FALSE(f.shown("gif2"));
}

TEST(DisplayCommands, TextonSelectsAStyleByItsWordOrExactlyItsLetter) {
    const struct {
        const char* command;
        const char* style;  // B, I, U, S after the command
        QColor colour;
    } cases[] = {
        {"texton-B", "B", Qt::black},
        {"texton-Italic-underline", "IU", Qt::black},
        {"texton-s-u", "US", Qt::black},
        // Letters inside a longer word select nothing: "c#0000BB" holds a b
        // and is a colour, "obi" holds b and i and is nothing.
        {"texton-c#0000BB", "", QColor(0, 0, 0xBB)},
        {"texton-obi", "", Qt::black},
        {"texton-color$00FF00", "", QColor(0, 0xFF, 0)},
        {"textoff-bold", "", Qt::black},
    };
    for (const auto& c : cases) {
        Page f({c.command}, "");
        f.run(0);
        const LabelControl& label = *f.label("prikaz0");
        std::string style;
        if (label.font().bold()) style += 'B';
        if (label.font().italic()) style += 'I';
        if (label.font().underline()) style += 'U';
        if (label.font().strikeOut()) style += 'S';
        EXPECT_EQ(style, c.style) << c.command;
        EXPECT_EQ(label.fontColour, c.colour) << c.command;
    }
}

TEST(DisplayCommands, StyleWordsLeaveTheColourAsItWas) {
    Page f({}, "<text pozice=\"400,20\" velikost=\"100,20\" obsah=\"c\" color=\"#FF0000\" onclick=\"texton-b-Italic\" "
               "name=\"t\">\r\n"
               "<text pozice=\"400,50\" velikost=\"100,20\" obsah=\"c\" color=\"#FF0000\" style=\"b\" "
               "onclick=\"textoff-bold-x\" name=\"u\">\r\n");
    f.click(405, 25);
    EXPECT_TRUE(f.label("t")->font().bold());
    EXPECT_TRUE(f.label("t")->font().italic());
    EXPECT_EQ(f.label("t")->fontColour, QColor(Qt::red));
    f.click(405, 55);
    EXPECT_FALSE(f.label("u")->font().bold());
    EXPECT_EQ(f.label("u")->fontColour, QColor(Qt::red));
}

TEST(DisplayCommands, TheLabelPictureCycleCountsStitOneToEightOnly) {
    // stit0 and stit9 are shown but stand outside the cycle: none of the
    // eight is shown, so rightpopis goes to the second, leftpopis to the eighth.
    const std::string objects =
        "<img src=\"zelena.bmp\" name=\"stit0\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stit1\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stit2\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stit7\">\r\n"
        "<img src=\"zelena.bmp\" visible=\"no\" name=\"stit8\">\r\n"
        "<img src=\"zelena.bmp\" name=\"stit9\">\r\n";
    const struct {
        const char* command;
        const char* shown;
    } cases[] = {{"rightpopis", "stit2"}, {"leftpopis", "stit8"}};
    for (const auto& c : cases) {
        Page f({c.command}, objects);
        f.run(0);
        for (const char* name : {"stit1", "stit2", "stit7", "stit8"})
            EXPECT_EQ(f.shown(name), std::string(name) == c.shown) << c.command << ": " << name;
        // onpopis hides stit1 ... stit8 only.
        EXPECT_TRUE(f.shown("stit0")) << c.command;
        EXPECT_TRUE(f.shown("stit9")) << c.command;
    }
    // From the eighth, leftpopis goes to the seventh and rightpopis round to the first.
    const struct {
        const char* command;
        const char* shown;
    } fromEighth[] = {{"leftpopis", "stit7"}, {"rightpopis", "stit1"}};
    for (const auto& c : fromEighth) {
        Page f({c.command}, objects);
        f.picture("stit8")->show();
        f.run(0);
        for (const char* name : {"stit1", "stit2", "stit7", "stit8"})
            EXPECT_EQ(f.shown(name), std::string(name) == c.shown) << c.command << " from stit8: " << name;
    }
    // With two shown, the cycle goes on from the higher one.
    const struct {
        const char* command;
        const char* first;
        const char* second;
        const char* shown;
    } fromTwo[] = {{"rightpopis", "stit1", "stit7", "stit8"}, {"leftpopis", "stit2", "stit8", "stit7"}};
    for (const auto& c : fromTwo) {
        Page f({c.command}, objects);
        f.picture(c.first)->show();
        f.picture(c.second)->show();
        f.run(0);
        for (const char* name : {"stit1", "stit2", "stit7", "stit8"})
            EXPECT_EQ(f.shown(name), std::string(name) == c.shown) << c.command << " from two: " << name;
    }
}

TEST(DisplayCommands, ZfCentresThePictureOverTheWholeWindow) {
    const struct {
        QSize size;
        QPoint corner;
    } cases[] = {
        {{100, 50}, {462, 359}},
        {{101, 51}, {461, 358}},  // (1024 - 101) / 2 truncates
        {{1100, 800}, {-38, -16}},
    };
    for (const auto& c : cases) {
        Page f({"zf-velky.bmp"}, "");
        f.lesson.write("velky.bmp", test::encoded(test::filled(c.size, Qt::red), "bmp"));
        f.run(0);
        ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
        const PanelControl& panel = *f.window().infoPanel;
        EXPECT_EQ(panel.geometry(), QRect(0, 0, 1024, 768));
        EXPECT_EQ(f.window().infoPicture->geometry(), QRect(c.corner, c.size)) << c.size.width();
        // What the window shows: the picture from its corner on, white around it.
        const QImage shown = f.windowImage();
        const QPoint inside(std::max(c.corner.x(), 0), std::max(c.corner.y(), 0));
        EXPECT_EQ(shown.pixel(inside), QColor(Qt::red).rgb()) << c.size.width();
        if (c.corner.x() > 0) {
            EXPECT_EQ(shown.pixel(c.corner - QPoint(1, 1)), QColor(Qt::white).rgb()) << c.size.width();
        }
        // A click on the picture closes the window over the page.
        f.click(512, 384);
        EXPECT_TRUE(panel.isHidden()) << c.size.width();
    }
}

TEST(AnswerStatistics, OnlyTheWordZeroResetsTheCounts) {
    Page f({"statistika-00", "statistika-x", "statistika-0"},
           "<text pozice=\"300,300\" velikost=\"300,40\" obsah=\"\" name=\"statistika\">\r\n");
    f.player->games.totalAnswers = 3;
    f.player->games.correctAnswers = 2;
    const auto caption = [&] { return f.label("statistika")->caption.toStdString(); };
    for (size_t keeping : {0u, 1u}) {
        f.run(keeping);
        EXPECT_NE(caption().find("otázek: 3\r\n"), std::string::npos) << caption();
        EXPECT_NE(caption().find("odpovědí: 2"), std::string::npos) << caption();
    }
    f.run(2);
    EXPECT_NE(caption().find("otázek: 0\r\n"), std::string::npos) << caption();
    EXPECT_EQ(f.player->games.correctAnswers, 0);
}

TEST(DisplayCommands, ZfShowsAPngOverWhite) {
    Page f({"zf-pul.png"}, "");
    f.lesson.write("pul.png", test::encoded(test::leftHalfOnly({100, 50}, Qt::red), "png"));
    f.run(0);
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    ASSERT_EQ(f.window().infoPicture->geometry(), QRect(462, 359, 100, 50));
    const QImage shown = f.windowImage();
    EXPECT_EQ(shown.pixel(470, 370), QColor(Qt::red).rgb());
    EXPECT_EQ(shown.pixel(550, 370), QColor(Qt::white).rgb());
}

TEST(DisplayCommands, TheDemosLakeOverTheWindowIsAPngWithClearCorners) {
    test::PlayerFixture f;
    f.startOn(test::sourcePath("examples/demo"), installActions);
    f.show("p\xf8\xedkazy");
    f.click(100, 620);  // the small lake
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    ASSERT_EQ(f.window().infoPicture->geometry(), QRect(112, 104, 800, 560));
    const QImage shown = f.windowImage();
    EXPECT_EQ(shown.pixel(113, 105), QColor(Qt::white).rgb());  // a clear corner
    EXPECT_EQ(shown.pixel(512, 120), qRgb(0xbf, 0xe3, 0xf5));    // the sky
}

TEST(WindowCommands, MinimAndKk) {
    Page f({"minim", "kk"}, "");
    f.run(0);
    EXPECT_TRUE(f.window().isMinimized());
    EXPECT_FALSE(f.window().closed());
    f.window().showNormal();
    f.settle();
    f.run(1);
    EXPECT_TRUE(f.window().closed());
}

TEST(LayerViews, VrstvaShowsOneViewAndRaisesItsPicturesInPageOrder) {
    // Layer numbers come from the records (slot 15), here set by promena.
    Page f({"vrstva-1", "vrstva-2"},
           "<img src=\"zelena.bmp\" pozice=\"300,300\" vrstva=\"x\" promena=\"15,1\" name=\"jedna\">\r\n"
           "<img src=\"zelena.bmp\" pozice=\"300,300\" vrstva=\"x\" promena=\"15,2\" name=\"dve\">\r\n"
           "<img src=\"zelena.bmp\" pozice=\"300,300\" vrstva=\"x\" name=\"zadna\">\r\n"
           "<img src=\"zelena.bmp\" pozice=\"300,300\" promena=\"15,1\" name=\"bezvrstvy\">\r\n"
           "<img src=\"modra.bmp\" pozice=\"290,290\" name1=\"vrstva1\" visible=\"no\" name=\"pohled1\">\r\n"
           "<img src=\"cervena.bmp\" pozice=\"290,290\" name1=\"vrstva2\" visible=\"no\" name=\"pohled2\">\r\n"
           "<text pozice=\"500,500\" velikost=\"40,20\" obsah=\"lupa\" name1=\"lupa1\" visible=\"no\" name=\"lupa1\">\r\n"
           "<text pozice=\"500,500\" velikost=\"40,20\" obsah=\"lupa\" name1=\"lupa2\" name=\"lupa2\">\r\n"
           "<img src=\"zelena.bmp\" pozice=\"280,280\" name=\"pozdeji\">\r\n");
    const auto z = [&](const char* name) { return test::zOrder(*objectOfLine(*f.player, firstLineNamed(*f.player, name))); };
    f.run(0);
    EXPECT_TRUE(f.shown("pohled1"));
    EXPECT_FALSE(f.shown("pohled2"));
    EXPECT_TRUE(f.shown("lupa1"));
    EXPECT_FALSE(f.shown("lupa2"));
    // The view over what was built after it, its lens over the view, then the
    // view's pictures and those of no view over both, in page order.
    EXPECT_GT(z("pohled1"), z("pozdeji"));
    EXPECT_GT(z("lupa1"), z("pohled1"));
    EXPECT_GT(z("jedna"), z("lupa1"));
    EXPECT_GT(z("zadna"), z("jedna"));
    EXPECT_LT(z("dve"), z("pohled1"));
    EXPECT_LT(z("bezvrstvy"), z("pohled1"));  // no vrstva attribute: not one of the layered pictures
    f.run(1);
    EXPECT_FALSE(f.shown("pohled1"));
    EXPECT_TRUE(f.shown("pohled2"));
    EXPECT_FALSE(f.shown("lupa1"));
    EXPECT_TRUE(f.shown("lupa2"));
    EXPECT_GT(z("dve"), z("pohled2"));
    EXPECT_GT(z("zadna"), z("dve"));
    EXPECT_LT(z("jedna"), z("pohled2"));
    // What the window shows where they all overlap: the layer-less picture
    // built last among the raised ones, green, over the red view.
    EXPECT_EQ(f.windowImage().pixel(305, 305), QColor(Qt::green).rgb());
    EXPECT_EQ(f.windowImage().pixel(345, 345), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace zk
