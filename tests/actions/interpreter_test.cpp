// The command language: the table of words, the dispatch from events, the
// deferred run and its failures.

#include "actions/action_interpreter.h"
#include "tests/support/player_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>
#include <set>

namespace zk {
namespace {

// Takes the table as a list in the order its words are tried: its size and the absence of
// duplicates are checked over the whole table, the order by samples.
TEST(CommandTable, EveryWordOnceInTheOrderTheyAreTested) {
    const auto& table = commandTable();
    // An ASSERT, because the samples below index the table up to 67 and must not be reached with a
    // shorter one.
    ASSERT_EQ(table.size(), 68u);
    std::set<std::string> words;
    // The second member of what insert returns is false for a word already in the set, so a
    // duplicate fails here and is named.
    for (const CommandWord& entry : table) EXPECT_TRUE(words.insert(entry.word).second) << entry.word;
    // Spot checks of the order: the first words, the families' edges, the last.
    const std::vector<std::pair<size_t, std::string>> expected = {
        {0, "ukaz"},       {1, "ns"},           {2, "texton"},   {4, "vyhodnotles"}, {21, "vyhodnotpram"},
        {22, "panelon"},   {26, "odkrNE"},      {29, "staytop"}, {33, "stayontop"},  {50, "offobr"},
        {51, "flashframe"}, {54, "onobrtext"}, {65, "spusti"},  {67, "ulozfile"},
    };
    for (const auto& [at, word] : expected) EXPECT_EQ(table[at].word, word) << at;
    // leftpopis and rightpopis hand over to onpopis, which must be tested after them.
    const auto at = [&](const char* word) {
        // Comparing with a std::string compares the characters, not pointers. The result is an
        // iterator, so EXPECT_LT below compares positions in the table.
        return std::find_if(table.begin(), table.end(), [&](const CommandWord& e) { return e.word == std::string(word); });
    };
    EXPECT_LT(at("leftpopis"), at("onpopis"));
    EXPECT_LT(at("rightpopis"), at("onpopis"));
    // The same letters in another case are no command word.
    EXPECT_TRUE(isCommandWord("odkrNE"));
    EXPECT_FALSE(isCommandWord("odkrne"));
    EXPECT_FALSE(isCommandWord("Ns"));
}

// Puts the given lines on page "a", which is page 1 and the one shown first. The empty page "b",
// page 2, is there as a target for "ns".
struct Commands : test::PlayerFixture {
    explicit Commands(const std::string& lines) {
        start("<page pagename=\"a\">\r\n" + lines + "</page>\r\n<page pagename=\"b\">\r\n</page>\r\n", installActions);
    }
};

// A spusti line has no event attribute to look up, so the pending event holds the command text
// itself and the line is -1. After start the command is still waiting: the window flag changes
// once the clock moves on by 1 ms and the deferred timer fires.
TEST(Interpreter, ASpustiLineDefersWithItsOwnCommandString) {
    Commands f("<spusti prikaz=\"stayontop\">\r\n");
    EXPECT_EQ(f.player->pendingEvent, "stayontop");
    EXPECT_EQ(f.player->pendingLine, -1);
    EXPECT_TRUE(f.window().deferredTimer->enabled());
    EXPECT_FALSE(f.window().windowFlags() & Qt::WindowStaysOnTopHint);
    f.wait(1);
    EXPECT_TRUE(f.window().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.window().deferredTimer->enabled());
}

// "ns" without a page name fails when the deferred run reaches it, not at the click. Until then
// the click leaves the window disabled under the hourglass, and the failure has to undo both and
// stop the timer, or the pupil would be locked out.
TEST(Interpreter, AFailingDeferredRunIsReportedOnceAndTheWindowGoesOn) {
    Commands f("<text pozice=\"10,20\" obsah=\"Bez strany\" onclick=\"ns\" name=\"t\">\r\n");
    f.click(12, 24);
    EXPECT_FALSE(f.window().inputEnabled());
    EXPECT_TRUE(f.window().hourglass());
    f.wait(1);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("\"ns\""), std::string::npos) << f.services.messages[0];
    EXPECT_FALSE(f.window().deferredTimer->enabled());
    EXPECT_TRUE(f.window().inputEnabled());
    EXPECT_FALSE(f.window().hourglass());
    // Time enough for a timer still running to fire again and add a second message.
    f.wait(100);
    EXPECT_EQ(f.services.messages.size(), 1u);  // not repeated at every tick
}

TEST(Interpreter, WhileAPageSwitchIsPendingTheWindowTakesNoInput) {
    Commands f(
        "<text pozice=\"10,20\" obsah=\"Na b\" onclick=\"ns-b\" name=\"t\">\r\n"
        "<text pozice=\"10,50\" obsah=\"Souradnice\" onclick=\"zobrazujsouradnice\" name=\"u\">\r\n");
    f.click(12, 24);
    f.click(12, 54);  // the window is disabled: this click runs nothing
    EXPECT_FALSE(f.player->showCoordinates);
    // Still the first click's event and line: the second click has not replaced the pending
    // command.
    EXPECT_EQ(f.player->pendingEvent, "onclick");
    EXPECT_EQ(f.player->pendingLine, 1);
    f.wait(1);
    EXPECT_EQ(f.document().currentPage, 2);
    // The click made while the window was disabled is dropped, not kept until the page has
    // changed.
    EXPECT_FALSE(f.player->showCoordinates);
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(Interpreter, EventAttributesAndTheirHandlers) {
    Commands f(
        "<text pozice=\"10,20\" obsah=\"A\" ONDOWN=\"ukaz\" name=\"dolu\">\r\n"
        "<text pozice=\"10,50\" obsah=\"B\" onup=\"zobrazujsouradnice\" name=\"nahoru\">\r\n"
        "<text pozice=\"10,80\" obsah=\"C\" onclick=\"presunujobjekty-navic\" name=\"klik\">\r\n");
    f.click(11, 25);
    EXPECT_FALSE(f.window().readOut->isHidden());  // the attribute name's case does not matter
    // Measured from the text's own corner at 10,20: 11 - 10 = 1 and 25 - 20 = 5.
    EXPECT_EQ(f.player->downX, 1);
    EXPECT_EQ(f.player->downY, 5);
    EXPECT_FALSE(f.player->showCoordinates);
    f.click(11, 55);
    EXPECT_TRUE(f.player->showCoordinates);
    f.click(11, 85);  // a further item changes nothing
    EXPECT_TRUE(f.player->moveAllObjects);
}

TEST(Interpreter, TheCommandWordIsMatchedInItsOwnLetterCase) {
    const struct {
        const char* command;
        int page;
    } cases[] = {{"ns-b", 2}, {"NS-b", 1}, {"Ns-b", 1}, {"ns-B", 2}};  // page names in any case
    for (const auto& c : cases) {
        // A new player for each case, so that every one starts on page 1 and a switch made by one
        // cannot hide the failure of the next.
        Commands f(std::string("<text pozice=\"10,20\" obsah=\"Na b\" onclick=\"") + c.command + "\" name=\"t\">\r\n");
        f.click(12, 24);
        f.wait(1);
        EXPECT_EQ(f.document().currentPage, c.page) << c.command;
        // Holds for the refused words too: a command that is not recognised must not leave the
        // window disabled.
        EXPECT_TRUE(f.window().inputEnabled()) << c.command;
    }
}

TEST(Interpreter, ThePressPointIsKnownToTheCommandItRuns) {
    // zapnipresunluz centres the substitute on the press: the point of this
    // very press, in page coordinates.
    test::PlayerFixture f;
    // The two sizes differ so that the result shows whose size is used for centring: with the 40
    // by 40 picture the corner would be 195,97.
    f.lesson.write("a.bmp", test::encoded(test::filled({40, 40}, Qt::red), "bmp"));
    f.lesson.write("z.bmp", test::encoded(test::filled({60, 50}, Qt::blue), "bmp"));
    f.start("<page pagename=\"a\">\r\n"
            "<img src=\"a.bmp\" pozice=\"200,100\" name1=\"kytka\" ondown=\"zapnipresunluz\" name=\"kytka\">\r\n"
            "<img src=\"z.bmp\" pozice=\"650,600\" name1=\"zkytka\" visible=\"no\" name=\"nahrada\">\r\n</page>\r\n",
            installActions);
    f.mouse(QEvent::MouseButtonPress, 215, 117);
    // Page coordinates here, not the offset 15,17 within the picture, unlike the press on a text
    // with "ukaz" above.
    EXPECT_EQ(f.player->downX, 215);
    EXPECT_EQ(f.player->downY, 117);
    // Half the substitute's size is taken from the press point: 215 - 60 / 2 = 185 and 117 - 50 /
    // 2 = 92. It stood at 650,600 before.
    EXPECT_EQ(f.picture("nahrada")->pos(), QPoint(185, 92));
    f.mouse(QEvent::MouseButtonRelease, 215, 117);
}

TEST(Interpreter, PointerComingGoingAndMovingRunTheirOwnAttributes) {
    Commands f(
        "<text pozice=\"300,300\" velikost=\"100,40\" obsah=\"Nad\" onover=\"onobr-znak\" onout=\"offobr-znak\" "
        "onmove=\"ukaz\" name=\"cil\">\r\n"
        "<text pozice=\"300,400\" velikost=\"100,40\" obsah=\"Pohyb\" onmove=\"onobr-stopa\" name=\"jen\">\r\n"
        "<text pozice=\"600,300\" velikost=\"20,20\" obsah=\"Z\" visible=\"no\" name=\"znak\">\r\n"
        "<text pozice=\"600,400\" velikost=\"20,20\" obsah=\"S\" visible=\"no\" name=\"stopa\">\r\n");
    // Starts outside both texts, so that the next move counts as coming in.
    f.input->hover({200, 200});
    f.input->hover({310, 310});  // in: onover, and the move over it: onmove
    EXPECT_FALSE(f.label("znak")->isHidden());
    EXPECT_FALSE(f.window().readOut->isHidden());
    f.input->hover({200, 200});  // out: onout
    EXPECT_TRUE(f.label("znak")->isHidden());
    // A move with no button held runs onmove; coming in alone runs nothing else.
    f.input->hover({310, 410});
    EXPECT_FALSE(f.label("stopa")->isHidden());
    // The second text has no onover, so the mark that the first one shows stays hidden.
    EXPECT_TRUE(f.label("znak")->isHidden());
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(f.services.messages.empty()) << f.services.messages.front();
}

TEST(Interpreter, AHintIsShownWhenThePointerRestsOnItsObject) {
    Commands f(
        "<text pozice=\"300,300\" velikost=\"100,40\" obsah=\"Nad\" hint=\"Dotkni se\" name=\"s\">\r\n"
        "<text pozice=\"300,400\" velikost=\"100,40\" obsah=\"Bez\" name=\"bez\">\r\n");
    LabelControl& hinted = *f.label("s");
    EXPECT_EQ(hinted.hint(), "Dotkni se");
    // True before any tooltip event has come, so it does not mean that the tooltip is on the
    // screen at this moment.
    EXPECT_TRUE(hinted.hintShown());
    EXPECT_FALSE(f.label("bez")->hintShown());
    // The tooltip event that the pointer's rest brings shows it.
    QHelpEvent rest(QEvent::ToolTip, QPoint(10, 10), hinted.mapToGlobal(QPoint(10, 10)));
    // sendEvent delivers at once, so the tooltip's text can be read on the next line without
    // running the event loop.
    QApplication::sendEvent(&hinted, &rest);
    EXPECT_EQ(QToolTip::text(), "Dotkni se");
    // The tooltip belongs to the whole application and would otherwise outlive this test's window.
    QToolTip::hideText();
}

}  // namespace
}  // namespace zk
