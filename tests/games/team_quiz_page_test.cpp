// A judged answer's look, and the team quiz on a page, through real clicks
// on its option rows: one answer a turn, the right option of a question marked twice, the end after
// an odd count of questions, a new contest after an end, and a header that
// asks for more rows than a question may have.

#include "actions/action_interpreter.h"
#include "games/game_objects.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// The option rows: volba<i> at 40, 60 + 40 i; tecka3 is hidden by the lesson.
std::string quizPage() {
    std::string page = "<page pagename=\"a\">\r\n<otazky src=\"otazky.txt\">\r\n"
                       "<text pozice=\"10,10\" velikost=\"600,30\" obsah=\"-\" name=\"otazka\">\r\n";
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i), y = std::to_string(60 + 40 * i);
        page += "<text pozice=\"40," + y + "\" velikost=\"300,30\" obsah=\"\" color=\"#000080\" onclick=\"volbaotazkovnik-" +
                n + "\" name=\"volba" + n + "\">\r\n";
        page += "<text pozice=\"10," + y + "\" velikost=\"20,30\" obsah=\"o\" name=\"volbaa" + n + "\">\r\n";
        page += "<text pozice=\"360," + y + "\" velikost=\"20,30\" obsah=\".\"" + (i == 3 ? " visible=\"no\"" : "") +
                " name=\"tecka" + n + "\">\r\n";
    }
    return page + "<text pozice=\"10,300\" velikost=\"400,30\" obsah=\"D\xE1l\" name=\"konecna\">\r\n</page>\r\n";
}

// count questions of the given options, each line of options as written.
std::string questions(int count, const std::string& header, const std::string& options) {
    std::string file = header + "\r\n";
    for (int q = 1; q <= count; ++q) file += "o:Q" + std::to_string(q) + "\r\n" + options;
    return file + "o:konec\r\n";
}
const std::string kFirstRight = "v:*a\r\nv:b\r\nv:c\r\n";

struct Quiz : test::PlayerFixture {
    explicit Quiz(const std::string& file) {
        lesson.write("otazky.txt", file);
        start(quizPage(), installActions);
    }
    void run(const std::string& command) {
        actionInterpreter(*player, command, -1);
        wait(5);
    }
    // A click on option row i, as a pupil clicks it.
    void choose(int i) {
        click(100, 75 + 40 * i);
        wait(5);
    }
    GameState& games() { return player->games; }
    QString text(const std::string& name) { return label(name)->caption; }
    bool shown(const std::string& name) { return !label(name)->isHidden(); }
};

TEST(JudgedAnswers, ARightAnswerKeepsTheStyleItHadAndAWrongOneIsStruckOut) {
    VirtualScheduler scheduler;
    RecordingServices services(scheduler);
    LabelControl label(nullptr, services);
    QFont font = label.font();
    font.setStrikeOut(true);
    font.setBold(true);
    label.setFont(font);
    markAnswer(label, true);
    EXPECT_TRUE(label.font().strikeOut());
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.fontColour, QColor(54, 179, 54));
    font.setStrikeOut(false);
    label.setFont(font);
    markAnswer(label, false);
    EXPECT_TRUE(label.font().strikeOut());
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.fontColour, QColor(255, 0, 0));
}

TEST(TeamQuizPage, ATurnTakesOneAnswer) {
    Quiz f(questions(4, "x:3", kFirstRight));
    f.run("zacatekotazek");
    for (int click = 0; click < 6; ++click) f.choose(1);
    EXPECT_EQ(f.games().scoreA, 1);
    // A later click on a wrong row judges nothing more.
    f.choose(2);
    EXPECT_FALSE(f.label("volba2")->font().strikeOut());
    EXPECT_EQ(f.label("volba2")->fontColour, QColor(0, 0, 0x80));
    EXPECT_EQ(f.games().scoreA, 1);
    // The next question takes its answer again.
    f.run("novaotazka");
    f.choose(1);
    f.choose(1);
    EXPECT_EQ(f.games().scoreB, 1);
    EXPECT_EQ(f.games().scoreA, 1);
}

TEST(TeamQuizPage, OfTwoMarkedOptionsTheLastCounts) {
    Quiz f(questions(2, "x:3", "v:*a\r\nv:b\r\nv:*c\r\n"));
    f.run("zacatekotazek");
    EXPECT_EQ(f.text("volba1"), "A) a");
    EXPECT_EQ(f.text("volba3"), "C) c");
    f.choose(1);
    EXPECT_EQ(f.games().scoreA, 0);
    EXPECT_TRUE(f.label("volba1")->font().strikeOut());
    EXPECT_EQ(f.label("volba3")->fontColour, QColor(54, 179, 54));
    f.run("novaotazka");
    f.choose(3);
    EXPECT_EQ(f.games().scoreB, 1);
}

TEST(TeamQuizPage, AFifthRightAnswerInTheLastTurnOfAnOddCountWins) {
    Quiz f(questions(9, "x:3", kFirstRight));
    f.run("zacatekotazek");
    for (int turn = 1; turn <= 9; ++turn) {
        f.choose(turn % 2 == 1 ? 1 : 2);  // team A right, team B wrong
        if (turn < 9) f.run("novaotazka");
    }
    EXPECT_EQ(f.games().scoreA, 5);
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("Dál"));  // no end test after team A's turn
    f.run("novaotazka");
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("VYHRÁL TÝM A!"));
    EXPECT_TRUE(f.shown("konecna"));
    EXPECT_FALSE(f.shown("otazka"));
}

TEST(TeamQuizPage, AnEndedContestTakesNoNextQuestion) {
    Quiz f(questions(12, "x:3", kFirstRight));
    f.run("zacatekotazek");
    for (int turn = 1; turn <= 10; ++turn) {
        f.choose(turn % 2 == 1 ? 1 : 2);
        if (turn < 10) f.run("novaotazka");
    }
    ASSERT_EQ(f.text("konecna"), QString::fromUtf8("VYHRÁL TÝM A!"));
    // Two questions are left, but no team may pass five.
    f.run("novaotazka");
    actionInterpreter(*f.player, "volbaotazkovnik-1", -1);
    EXPECT_EQ(f.games().turnNumber, 10);
    EXPECT_EQ(f.games().scoreA, 5);
    EXPECT_TRUE(f.shown("konecna"));
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("VYHRÁL TÝM A!"));
    // A new contest plays again.
    f.run("zacatekotazek");
    f.choose(1);
    EXPECT_EQ(f.games().scoreA, 1);
}

TEST(TeamQuizPage, ANewContestClearsTheResultAndShowsEveryRowTheEndHid) {
    Quiz f(questions(1, "x:2", "v:*a\r\nv:b\r\n"));
    f.run("zacatekotazek");
    f.choose(1);
    f.run("novaotazka");  // none left
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("DATABÁZE OTÁZEK VYČERPÁNA!"));
    for (const char* row : {"volba1", "volba3", "tecka1", "tecka2"}) EXPECT_FALSE(f.shown(row)) << row;
    // An ended contest takes no answer.
    f.choose(1);
    EXPECT_EQ(f.games().scoreA, 1);
    f.run("zacatekotazek");
    EXPECT_FALSE(f.shown("konecna"));
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("Dál"));
    // The third row too, though the file has two options; tecka3, which the
    // lesson hid, stays hidden.
    for (const char* row : {"otazka", "volba1", "volba2", "volba3", "tecka1", "tecka2"}) EXPECT_TRUE(f.shown(row)) << row;
    EXPECT_FALSE(f.shown("tecka3"));
    f.choose(2);
    EXPECT_TRUE(f.shown("konecna"));
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("Dál"));
}

TEST(TeamQuizPage, AHeaderAskingForTooManyRowsLeavesNoneToWalk) {
    Quiz f(questions(2, "Otazky:2147483647", kFirstRight));
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("2147483647"), std::string::npos) << f.services.messages[0];
    EXPECT_EQ(f.games().optionsPerQuestion, 3);
    // No question was read: the contest ends at once (the old player walked
    // 2147483647 option rows here first).
    f.run("zacatekotazek");
    EXPECT_EQ(f.text("konecna"), QString::fromUtf8("DATABÁZE OTÁZEK VYČERPÁNA!"));
    f.choose(1);
    EXPECT_EQ(f.games().scoreA, 0);
}

}  // namespace
}  // namespace zk
