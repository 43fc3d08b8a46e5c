// The relation grid on a page: the borders drawn on the grid picture, the
// score text, a stored solution laid out, and the arrangement search with
// its log, maxbodu.txt, on the virtual clock.

#include "actions/action_interpreter.h"
#include "exercises/relation_grid_page.h"
#include "pages/page_objects.h"
#include "platform/canvas.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace zk {
namespace {

const std::string kDash(1, '\x96');
std::string item(int a, int b) { return "[" + std::to_string(a) + kDash + std::to_string(b) + "]"; }

// Colours without their alpha, as pixels are compared.
constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
constexpr QRgb kGrey = rgb(128, 128, 128);
constexpr QRgb kWhite = rgb(255, 255, 255);
constexpr QRgb kGreen = rgb(144, 194, 49);
constexpr QRgb kYellow = rgb(247, 212, 23);
constexpr QRgb kBrown = rgb(193, 130, 92);

// The columns (x) of one row, or the rows (y) of one column, of an image.
std::vector<QRgb> across(const QImage& image, int fixed, int from, int to, bool alongX) {
    std::vector<QRgb> colours;
    for (int k = from; k <= to; ++k) colours.push_back(image.pixel(alongX ? k : fixed, alongX ? fixed : k) & 0xFFFFFFu);
    return colours;
}

TEST(RelationGridDrawing, InnerBordersOnlyAWhiteLineThenTheRelationsColour) {
    QImage grid(410, 400, QImage::Format_RGB32);  // larger than the grid, to see where the lines end
    grid.fill(kGrey);
    BorderRelations relations{};
    relations[0] = Relation::Green;    // row 1, between columns 1 and 2 (x = 80)
    relations[1] = Relation::Yellow;   // row 1, columns 2 and 3 (x = 160)
    relations[2] = Relation::Brown;    // row 1, columns 3 and 4 (x = 240)
    relations[20] = Relation::Brown;   // column 1, between rows 1 and 2 (y = 79)
    relations[24] = Relation::Yellow;  // column 2, rows 1 and 2
    drawRelationBorders(grid, relations);
    using Row = std::vector<QRgb>;
    // A white line at x - 1 and the coloured one at x, both pen 4: the white
    // shows in one column, left of the coloured four.
    EXPECT_EQ(across(grid, 40, 76, 82, true), (Row{kGrey, kWhite, kGreen, kGreen, kGreen, kGreen, kGrey}));
    EXPECT_EQ(across(grid, 40, 156, 162, true), (Row{kGrey, kWhite, kYellow, kYellow, kYellow, kYellow, kGrey}));
    EXPECT_EQ(across(grid, 40, 236, 242, true), (Row{kGrey, kWhite, kBrown, kBrown, kBrown, kBrown, kGrey}));
    EXPECT_EQ(across(grid, 40, 316, 322, true), (Row{kGrey, kWhite, kWhite, kWhite, kWhite, kWhite, kGrey}));  // none
    EXPECT_EQ(across(grid, 200, 76, 82, true), (Row{kGrey, kWhite, kWhite, kWhite, kWhite, kWhite, kGrey}));  // row 3
    // Between rows both lines lie on y = 79: only the coloured one shows.
    EXPECT_EQ(across(grid, 40, 76, 81, false), (Row{kGrey, kBrown, kBrown, kBrown, kBrown, kGrey}));
    EXPECT_EQ(across(grid, 120, 76, 81, false), (Row{kGrey, kYellow, kYellow, kYellow, kYellow, kGrey}));
    EXPECT_EQ(across(grid, 200, 76, 81, false), (Row{kGrey, kWhite, kWhite, kWhite, kWhite, kGrey}));
    EXPECT_EQ(across(grid, 40, 313, 318, false), (Row{kGrey, kWhite, kWhite, kWhite, kWhite, kGrey}));  // rows 4 and 5
    // The lines between rows reach from x = 80 (c - 1) + 1 - 2 to 80 c; those
    // between columns cover every row, the last one to the picture's bottom;
    // a later line lies over an earlier one.
    EXPECT_EQ(across(grid, 78, 76, 82, true), (Row{kBrown, kBrown, kBrown, kYellow, kYellow, kYellow, kYellow}));
    EXPECT_EQ(across(grid, 80, 394, 396, false), (Row{kWhite, kWhite, kGrey}));
    // Each row's line between columns starts at its own row: above the line
    // between rows, row 1's green, not row 2's white.
    EXPECT_EQ(across(grid, 78, 74, 77, false), (Row{kGreen, kGreen, kGreen, kBrown}));
    EXPECT_EQ(grid.pixel(80, 0) & 0xFFFFFFu, kGreen);
    EXPECT_EQ(across(grid, 79, 398, 402, true), (Row{kWhite, kWhite, kWhite, kGrey, kGrey}));  // column 5 ends at x 400
    // No outer border.
    for (const QPoint p : {QPoint(0, 40), QPoint(1, 40), QPoint(399, 40), QPoint(396, 40), QPoint(40, 0), QPoint(40, 394),
                           QPoint(40, 391), QPoint(399, 394), QPoint(405, 40), QPoint(40, 398)})
        EXPECT_EQ(grid.pixel(p) & 0xFFFFFFu, kGrey) << p.x() << "," << p.y();
    // A picture smaller than the grid takes what falls on it.
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(kGrey);
    drawRelationBorders(small, relations);
    EXPECT_EQ(small.pixel(5, 5) & 0xFFFFFFu, kGrey);
}

// A grid page: which lines it has and what they hold.
struct GridPage {
    std::string green, yellow, brown;
    std::string solutions = "0";
    std::map<int, std::string> stredni;  // picture n's relation number; n + 10 by default
    std::set<std::string> without;       // names of lines left out
    std::string extra;                   // further lines, after the others
};

QPoint slotCorner(int k) { return {50 + 80 * ((k - 1) % 5), 100 + 79 * ((k - 1) / 5)}; }
QPoint home(int n) { return {560 + 75 * ((n - 1) % 5), 100 + 75 * ((n - 1) / 5)}; }
std::string at(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

std::string definitionOf(const GridPage& page) {
    std::string lines = "<page pagename=\"mrizka\">\r\n";
    const auto add = [&](const std::string& name, const std::string& line) {
        if (!page.without.contains(name)) lines += line + " name=\"" + name + "\">\r\n";
    };
    add("sraf", "<img src=\"sraf.bmp\" pozice=\"50,100\" velikost=\"400,395\"");
    for (int k = 1; k <= 25; ++k)
        add("odp" + std::to_string(k), "<text pozice=\"" + at(slotCorner(k)) + "\" velikost=\"80,79\" obsah=\"\"");
    for (int n = 1; n <= 25; ++n) {
        const auto own = page.stredni.find(n);
        const std::string number = own != page.stredni.end() ? own->second : std::to_string(n + 10);
        add("zd" + std::to_string(n), "<img src=\"kus.bmp\" pozice=\"" + at(home(n)) +
                                           "\" velikost=\"70,70\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"" +
                                           number + "\"");
    }
    add("skore", "<text pozice=\"500,20\" velikost=\"60,20\" obsah=\"-\"");
    add("vztahyzelene", "<text pozice=\"0,0\" velikost=\"1,1\" visible=\"no\" obsah=\"\" vztahy=\"" + page.green + "\"");
    add("vztahyzlute", "<text pozice=\"0,0\" velikost=\"1,1\" visible=\"no\" obsah=\"\" vztahy=\"" + page.yellow + "\"");
    add("vztahyhnede", "<text pozice=\"0,0\" velikost=\"1,1\" visible=\"no\" obsah=\"\" vztahy=\"" + page.brown + "\"");
    add("reseni", "<text pozice=\"0,0\" velikost=\"1,1\" visible=\"no\" obsah=\"\" vztahy=\"" + page.solutions + "\"");
    return lines + page.extra + "</page>\r\n<page pagename=\"jina\">\r\n</page>\r\n";
}

struct Grid : test::PlayerFixture {
    explicit Grid(const GridPage& page, int slice = 64) {
        lesson.write("kus.bmp", test::encoded(test::filled({70, 70}, Qt::blue), "bmp"));
        lesson.write("sraf.bmp", test::encoded(test::filled({4, 4}, Qt::black), "bmp"));
        lesson.write("sraf.png", test::encoded(test::leftHalfOnly({400, 395}, QColor(kGrey)), "png"));
        start(definitionOf(page), installActions);
        player->games.searchSliceArrangements = slice;
    }
    // As an event handler runs a command: a failure is shown.
    void run(const std::string& command) {
        runGuarded(services, [&] { actionInterpreter(*player, command, -1); });
    }
    int& state(const std::string& name) { return document().record(firstLineNamed(*player, name))[slot::kStateValue]; }
    int& slotState(int k) { return state("odp" + std::to_string(k)); }
    int& pictureState(int n) { return state("zd" + std::to_string(n)); }
    QPoint place(int n) { return picture("zd" + std::to_string(n))->pos(); }
    QString score() { return label("skore")->caption; }
    QRgb gridAt(int x, int y) { return picture("sraf")->canvas.pixel(x, y) & 0xFFFFFFu; }
    std::filesystem::path logPath() { return lesson.root() / "maxbodu.txt"; }
    std::string log() { return test::readBinary(logPath()); }
    Timer& searchTimer() { return *window().searchTimer; }
};

TEST(RelationGridPage, TheEvaluationDrawsEachBorderByItsListAndShowsTheScore) {
    GridPage page;
    // Relation numbers are picture number + 10.
    page.green = "zelen\xe9: " + item(11, 12) + item(12, 13) + item(13, 14);
    page.yellow = item(17, 12);  // written for 17 and 12: serves 12 over 17
    page.brown = item(11, 12) + item(0, 14);  // 11 and 12 green and brown: brown
    Grid f(page);
    // Row 1 holds pictures 1 to 4 (11 to 14), slot 7 (below slot 2) picture 7.
    for (int k = 1; k <= 4; ++k) f.slotState(k) = 10 + k;
    f.slotState(7) = 17;
    f.run("vyhodnocenistrednihra");
    // Borders: 11|12 brown, 12|13 and 13|14 green, 12 over 17 yellow, 14 | empty
    // and 14 over empty brown (the list holds an item with 0).
    EXPECT_EQ(f.score(), "6");
    EXPECT_EQ(f.gridAt(77, 40), kWhite);
    EXPECT_EQ(f.gridAt(79, 40), kBrown);
    EXPECT_EQ(f.gridAt(159, 40), kGreen);
    EXPECT_EQ(f.gridAt(239, 40), kGreen);
    EXPECT_EQ(f.gridAt(319, 40), kBrown);
    EXPECT_EQ(f.gridAt(120, 78), kYellow);  // between slots 2 and 7
    EXPECT_EQ(f.gridAt(280, 78), kBrown);   // slot 4 over slot 9, empty
    EXPECT_EQ(f.gridAt(40, 78), kWhite);    // 11 over empty: no item with 0 and 11
    EXPECT_EQ(f.gridAt(79, 120), kWhite);   // empty | 17
    EXPECT_EQ(f.gridAt(1, 1), rgb(0, 0, 0));  // the picture's own pixels stay where no border lies
    EXPECT_EQ(f.gridAt(200, 300), kWhite);  // the canvas, white where the picture is small

    // The pupil's arrangement changes: the borders follow.
    f.slotState(2) = 0;
    f.run("vyhodnocenistrednihra");
    EXPECT_EQ(f.gridAt(79, 40), kWhite);
    EXPECT_EQ(f.score(), "3");
}

TEST(RelationGridPage, TheBordersAreSeenOnAGridPictureInPng) {
    GridPage page;
    page.green = item(11, 12);
    page.without = {"sraf"};
    page.extra = "<img src=\"sraf.png\" pozice=\"50,100\" name=\"sraf\">\r\n";
    Grid f(page);
    f.slotState(1) = 11;
    f.slotState(2) = 12;
    f.run("vyhodnocenistrednihra");
    const QImage shown = f.windowImage();
    EXPECT_EQ(shown.pixel(50 + 79, 100 + 40) & 0xFFFFFFu, kGreen);
    EXPECT_EQ(shown.pixel(50 + 40, 100 + 40) & 0xFFFFFFu, kGrey);  // the picture itself
    EXPECT_EQ(shown.pixel(50 + 300, 100 + 40) & 0xFFFFFFu, kWhite);  // its clear half, on white
    // Where it shows: from its corner, the grey half ends at x 199.
    EXPECT_EQ(shown.pixel(50, 100) & 0xFFFFFFu, kGrey);
    EXPECT_EQ(shown.pixel(50 + 199, 100) & 0xFFFFFFu, kGrey);
    EXPECT_EQ(shown.pixel(50 + 200, 100) & 0xFFFFFFu, kWhite);
}

TEST(RelationGridPage, DraggedPicturesAreJudgedByTheirRelationNumbers) {
    GridPage page;
    page.green = item(15, 18);
    Grid f(page);
    // Picture 5 (15) into slot 1, picture 8 (18) into slot 2, centres inside.
    f.drag(home(5).x() + 35, home(5).y() + 35, 90, 140);
    f.drag(home(8).x() + 35, home(8).y() + 35, 170, 140);
    EXPECT_EQ(f.place(5), slotCorner(1) + QPoint(4, 3));
    EXPECT_EQ(f.slotState(1), 15);
    EXPECT_EQ(f.slotState(2), 18);
    f.run("vyhodnocenistrednihra");
    EXPECT_EQ(f.score(), "1");
    EXPECT_EQ(f.gridAt(80, 40), kGreen);
}

TEST(RelationGridPage, AStoredSolutionPutsItsPicturesInTheirSlotsAndTheOthersHome) {
    GridPage page;
    // Slot 1 picture 3, slot 2 empty, slot 3 picture 25, slot 4 a number of
    // no picture, slot 5 picture 1; the short solution leaves the rest empty.
    page.solutions = "reseni-3-0-25-26-1";
    page.green = item(13, 0);
    page.brown = item(35, 0);
    // Lines numbered 0 are none of the grid's slots and pictures: untouched.
    page.extra = "<text pozice=\"0,0\" velikost=\"1,1\" obsah=\"\" visible=\"no\" name=\"odp0\">\r\n"
                 "<img src=\"kus.bmp\" pozice=\"5,600\" velikost=\"20,20\" name=\"zd0\">\r\n";
    Grid f(page);
    f.state("odp0") = 5;
    f.state("zd0") = 7;
    f.picture("zd0")->move(300, 600);
    // Where the pupil left things: picture 2 in slot 9, picture 25 in slot 20.
    f.drag(home(2).x() + 35, home(2).y() + 35, slotCorner(9).x() + 40, slotCorner(9).y() + 40);
    f.pictureState(25) = 20;
    f.slotState(20) = 35;
    f.slotState(4) = 99;
    f.slotState(25) = 99;
    f.run("resenistredni");
    const std::map<int, int> placed = {{1, 3}, {3, 25}, {5, 1}};  // slot -> picture
    for (const auto& [slot, picture] : placed) {
        EXPECT_EQ(f.place(picture), slotCorner(slot) + QPoint(4, 3)) << picture;
        EXPECT_EQ(f.pictureState(picture), slot) << picture;
        EXPECT_EQ(f.slotState(slot), picture + 10) << slot;
    }
    for (int n = 1; n <= 25; ++n) {
        if (n == 3 || n == 25 || n == 1) continue;
        EXPECT_EQ(f.place(n), home(n)) << n;
        EXPECT_EQ(f.pictureState(n), 0) << n;
    }
    for (int k : {2, 4, 6, 9, 20, 25}) EXPECT_EQ(f.slotState(k), 0) << k;
    EXPECT_EQ(f.state("odp0"), 5);
    EXPECT_EQ(f.state("zd0"), 7);
    EXPECT_EQ(f.picture("zd0")->pos(), QPoint(300, 600));
    // Each is brought to the front as it is placed, the placed ones in slot
    // order, then those sent home.
    std::vector<int> fronts = {3, 25, 1};
    for (int n = 2; n <= 24; ++n)
        if (n != 3) fronts.push_back(n);
    const QObjectList& stack = f.picture("zd3")->parentWidget()->children();
    for (size_t k = 1; k < fronts.size(); ++k)
        EXPECT_LT(stack.indexOf(f.picture("zd" + std::to_string(fronts[k - 1]))),
                  stack.indexOf(f.picture("zd" + std::to_string(fronts[k]))))
            << fronts[k];
    // Row 1 holds 13, empty, 35, empty, 11: 13 | empty and 13 over empty
    // green, 35 beside and over empty slots brown three times.
    EXPECT_EQ(f.score(), "5");
    EXPECT_EQ(f.gridAt(79, 40), kGreen);
    EXPECT_EQ(f.gridAt(239, 40), kBrown);
}

TEST(RelationGridPage, TheSolutionIsDrawnFromTheStoredOnesAtRandom) {
    GridPage page;
    page.solutions = "a-1:b-0-1:";  // picture 1 in slot 1 or in slot 2; no empty third one
    Grid f(page);
    std::set<int> slots;
    for (int k = 0; k < 20; ++k) {
        f.run("resenistredni");
        slots.insert(f.pictureState(1));
    }
    EXPECT_EQ(slots, (std::set<int>{1, 2}));
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(RelationGridPage, ASolutionItemThatIsNoNumberStopsItThere) {
    GridPage page;
    page.solutions = "x-1-2-y-4";
    Grid f(page);
    f.slotState(4) = 77;
    f.run("resenistredni");
    EXPECT_EQ(f.services.messages, (std::vector<std::string>{"\"y\" is not a valid integer value."}));
    EXPECT_EQ(f.place(2), slotCorner(2) + QPoint(4, 3));
    EXPECT_EQ(f.slotState(2), 12);
    EXPECT_EQ(f.slotState(4), 77);  // not reached
    EXPECT_EQ(f.place(4), home(4));
    EXPECT_EQ(f.score(), "-");  // no evaluation
}

TEST(RelationGridPage, ARelationNumberThatIsNoNumberStopsTheSolutionAndTheSearch) {
    GridPage page;
    page.solutions = "x-1-2-3";
    page.stredni[2] = "dva";
    Grid f(page);
    f.lesson.write("maxbodu.txt", "");
    f.run("resenistredni");
    f.run("resenistredni2");
    const std::string message = "\"dva\" is not a valid integer value.";
    EXPECT_EQ(f.services.messages, (std::vector<std::string>{message, message}));
    EXPECT_EQ(f.slotState(1), 11);
    EXPECT_EQ(f.pictureState(2), 2);  // marked before its number was read
    EXPECT_EQ(f.slotState(2), 0);
    EXPECT_FALSE(f.searchTimer().enabled());
    f.wait(50);
    EXPECT_EQ(f.log(), "");
}

TEST(RelationGridPage, APageWithoutSomeOfItsPartsSkipsThem) {
    GridPage page;
    page.without = {"sraf", "skore", "reseni", "vztahyzelene", "odp2", "zd3"};
    page.brown = item(11, 0) + item(11, 14);
    page.solutions = "x-1-2-3-4";
    Grid f(page);
    f.slotState(1) = 11;
    f.slotState(6) = 11;
    // 11 | slot 2, which is missing (empty), 11 | empty slot 7 and 11 over
    // empty slot 11 brown; 11 over 11 none.
    EXPECT_EQ(evaluateRelationGrid(*f.player), 3);
    f.run("resenistredni");  // no stored solutions: nothing happens
    EXPECT_EQ(f.slotState(1), 11);
    EXPECT_EQ(f.place(1), home(1));
    EXPECT_TRUE(f.services.messages.empty());

    // With the solutions but without slot 2 and picture 3: picture 2 stays home, slot 3 is empty.
    page.without = {"odp2", "zd3"};
    Grid g(page);
    g.slotState(3) = 50;
    g.run("resenistredni");
    EXPECT_EQ(g.place(1), slotCorner(1) + QPoint(4, 3));
    EXPECT_EQ(g.place(2), home(2));
    EXPECT_EQ(g.pictureState(2), 0);
    EXPECT_EQ(g.slotState(3), 0);
    EXPECT_EQ(g.place(4), slotCorner(4) + QPoint(4, 3));
    EXPECT_EQ(g.score(), "2");  // 11 | the missing slot 2, and 11 over the empty slot 6
    EXPECT_TRUE(g.services.messages.empty());

    // The search on it: the missing slot stays empty, the missing picture counts as empty.
    g.lesson.write("maxbodu.txt", "");
    g.player->games.bestRelationScore = 41;  // nothing is logged
    g.run("resenistredni2");
    g.wait(3);
    EXPECT_TRUE(g.services.messages.empty());
    EXPECT_TRUE(g.searchTimer().enabled());
    EXPECT_EQ(g.log(), "");
}

// Lists under which most arrangements score between 20 and 34.
GridPage searchPage() {
    GridPage page;
    for (int a = 11; a <= 35; ++a)
        for (int b = a + 1; b <= 35; ++b)
            if ((a + b) % 3 != 0) page.green += item(a, b);
    return page;
}

struct LogLine {
    int score;
    std::vector<int> arrangement;
};

// The lines after skip bytes, each checked for its form and its CR LF.
std::vector<LogLine> logLines(const std::string& log, size_t skip) {
    std::vector<LogLine> lines;
    std::string rest = log.substr(skip);
    for (size_t end; (end = rest.find("\r\n")) != std::string::npos; rest.erase(0, end + 2)) {
        const std::string line = rest.substr(0, end);
        EXPECT_TRUE(line.starts_with("bodu:")) << line;
        const size_t colon = line.find(":  ", 5);
        EXPECT_NE(colon, std::string::npos) << line;
        LogLine parsed{std::stoi(line.substr(5, colon - 5)), {}};
        std::string numbers = line.substr(colon + 3);
        EXPECT_TRUE(numbers.ends_with("-")) << line;
        for (size_t dash; (dash = numbers.find('-')) != std::string::npos; numbers.erase(0, dash + 1))
            parsed.arrangement.push_back(std::stoi(numbers.substr(0, dash)));
        EXPECT_EQ(parsed.arrangement.size(), 25u) << line;
        lines.push_back(parsed);
    }
    EXPECT_EQ(rest, "") << "a line without its CR LF";
    return lines;
}

// The score the grid evaluation gives an arrangement of the page (picture n: n + 10).
int scoreOf(const GridPage& page, const std::vector<int>& arrangement) {
    GridValues values{};
    for (size_t k = 0; k < values.size() && k < arrangement.size(); ++k) values[k] = arrangement[k] + 10;
    const RelationLists lists{RelationList::parse(page.green), RelationList::parse(page.yellow), RelationList::parse(page.brown)};
    return relationScore(classifyBorders(lists, values));
}

TEST(RelationSearchPage, TheLogGetsEveryArrangementReachingTheBestAfterItsOldLinesUntouched) {
    const GridPage page = searchPage();
    Grid f(page);
    const std::string old = "p\xf8\xedklad\r\nbodu:40:  star\xfd\r\nbez konce";  // the last line has no line end
    f.lesson.write("maxbodu.txt", old);
    f.run("resenistredni2");
    f.wait(20);
    const std::string log = f.log();
    ASSERT_TRUE(log.starts_with(old + "\r\n"));
    const std::vector<LogLine> lines = logLines(log, old.size() + 2);
    ASSERT_GE(lines.size(), 4u);
    int best = 26;
    bool equal = false;
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_GE(lines[k].score, best) << k;
        equal = equal || lines[k].score == best;
        best = lines[k].score;
        EXPECT_EQ(scoreOf(page, lines[k].arrangement), lines[k].score) << k;
        EXPECT_EQ(std::set<int>(lines[k].arrangement.begin(), lines[k].arrangement.end()).size(), 25u);
    }
    EXPECT_TRUE(equal) << "equal scores are logged again";
    EXPECT_EQ(f.player->games.bestRelationScore, best);
    EXPECT_TRUE(f.services.messages.empty());

    // A second search in the same run logs only what reaches the first one's best.
    f.show("jina");
    f.show("mrizka");
    EXPECT_EQ(f.player->games.bestRelationScore, best);
    const size_t before = f.log().size();
    f.run("resenistredni2");
    f.wait(40);
    for (const LogLine& line : logLines(f.log(), before)) EXPECT_GE(line.score, best);
    EXPECT_TRUE(f.log().starts_with(log));
}

// Every picture related to every other: every arrangement scores 40.
GridPage everyScoreEqual() {
    GridPage page;
    page.green = item(1, 1);
    for (int n = 1; n <= 25; ++n) page.stredni[n] = "1";
    return page;
}

TEST(RelationSearchPage, EveryScoreEqualLogsEveryArrangement) {
    Grid f(everyScoreEqual(), 3);
    f.lesson.write("maxbodu.txt", "");
    f.run("resenistredni2");
    f.wait(4);
    const std::vector<LogLine> lines = logLines(f.log(), 0);
    ASSERT_EQ(lines.size(), 12u);
    std::set<std::vector<int>> distinct;
    for (const LogLine& line : lines) {
        EXPECT_EQ(line.score, 40);
        distinct.insert(line.arrangement);
    }
    EXPECT_EQ(distinct.size(), lines.size()) << "every tick draws afresh";
}

// Logging every arrangement, a search would fill the disk: it stops at its
// bound with one message, and the next search has a bound of its own.
TEST(RelationSearchPage, ASearchStopsAtItsBoundOfLinesWithOneMessage) {
    Grid f(everyScoreEqual(), 1000);
    f.lesson.write("maxbodu.txt", "star\xfd");
    const std::string stop = "The arrangement search stops: it has written 10000 lines (780000 bytes) to \"maxbodu.txt\", "
                             "as many as one search may.";
    f.run("resenistredni2");
    f.wait(30);
    EXPECT_EQ(f.services.messages, std::vector<std::string>{stop});
    EXPECT_FALSE(f.searchTimer().enabled());
    const std::string log = f.log();
    EXPECT_EQ(log.size(), 5 + 2 + size_t(kSearchLogLines) * kSearchLogLineBytes);
    EXPECT_EQ(logLines(log, 5 + 2).size(), size_t(kSearchLogLines));
    f.run("resenistredni2");
    f.wait(30);
    EXPECT_EQ(f.services.messages, std::vector<std::string>(2, stop));
    EXPECT_EQ(f.log().size(), log.size() + size_t(kSearchLogLines) * kSearchLogLineBytes);
}

TEST(RelationSearchPage, ASliceEndsShowingItsLastArrangementWithoutMovingAPicture) {
    const GridPage page = searchPage();
    Grid f(page, 10);
    f.lesson.write("maxbodu.txt", "");
    RandomSource replay = f.services.random();
    f.run("resenistredni2");
    f.wait(3);  // three ticks of ten
    Arrangement last{};
    for (int k = 0; k < 30; ++k) last = drawArrangement(replay);
    EXPECT_EQ(f.window().searchText->text().toStdString(), arrangementText(last));
    EXPECT_TRUE(f.window().searchText->isHidden());
    std::vector<int> numbers(last.begin(), last.end());
    const int score = scoreOf(page, numbers);
    EXPECT_EQ(f.score(), QString::number(score));
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(f.slotState(k), last[size_t(k - 1)] + 10) << k;
        EXPECT_EQ(f.pictureState(last[size_t(k - 1)]), k) << k;
    }
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(f.place(n), home(n)) << n;
    // Its borders are drawn: the ones right of slot 1 and of slot 2.
    const RelationList green = RelationList::parse(page.green);
    EXPECT_EQ(f.gridAt(80, 40), green.holds(last[0] + 10, last[1] + 10) ? kGreen : kWhite);
    EXPECT_EQ(f.gridAt(160, 40), green.holds(last[1] + 10, last[2] + 10) ? kGreen : kWhite);
    EXPECT_TRUE(f.searchTimer().enabled());
}

TEST(RelationSearchPage, ASliceOfManyLeavesWhatOneATickLeaves) {
    const GridPage page = searchPage();
    Grid one(page, 1), eight(page, 8);
    for (Grid* f : {&one, &eight}) {
        f->lesson.write("maxbodu.txt", "x\r\n");
        f->run("resenistredni2");
    }
    one.wait(96);
    eight.wait(12);
    EXPECT_EQ(one.log(), eight.log());
    EXPECT_GT(one.log().size(), 100u);
    EXPECT_EQ(one.window().searchText->text(), eight.window().searchText->text());
    EXPECT_EQ(one.score(), eight.score());
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(one.slotState(k), eight.slotState(k)) << k;
        EXPECT_EQ(one.pictureState(k), eight.pictureState(k)) << k;
    }
    EXPECT_EQ(one.picture("sraf")->canvas, eight.picture("sraf")->canvas);
    EXPECT_EQ(one.player->games.bestRelationScore, eight.player->games.bestRelationScore);
}

TEST(RelationSearchPage, AMissingLogStopsTheSearchWithItsMessage) {
    const GridPage page = searchPage();
    Grid f(page, 1);
    RandomSource replay = f.services.random();
    f.run("resenistredni2");
    f.wait(200);
    ASSERT_EQ(f.services.messages, (std::vector<std::string>{"Cannot open file \"maxbodu.txt\": No such file or directory."}));
    EXPECT_FALSE(f.searchTimer().enabled());
    EXPECT_FALSE(std::filesystem::exists(f.logPath()));
    // It stopped at the first arrangement worth logging, which stays shown.
    Arrangement first{};
    int score = 0;
    do {
        first = drawArrangement(replay);
        score = scoreOf(page, std::vector<int>(first.begin(), first.end()));
    } while (score < 26);
    EXPECT_EQ(f.window().searchText->text().toStdString(), arrangementText(first));
    EXPECT_EQ(f.score(), QString::number(score));
    EXPECT_EQ(f.player->games.bestRelationScore, score);
    f.wait(100);
    EXPECT_EQ(f.services.messages.size(), 1u);
}

TEST(RelationSearchPage, ALogThatIsNoPlainFileInsideTheLessonIsRefused) {
    const GridPage page = searchPage();
    struct Case {
        const char* what;
        std::function<void(Grid&, const std::filesystem::path& outside)> make;
        std::string message;
    };
    const Case cases[] = {
        {"a folder", [](Grid& f, const std::filesystem::path&) { std::filesystem::create_directory(f.logPath()); },
         "Cannot open file \"maxbodu.txt\": Is a directory."},
        {"a link out", [](Grid& f, const std::filesystem::path& outside) { std::filesystem::create_symlink(outside, f.logPath()); },
         "The file name \"maxbodu.txt\" leads outside the lesson folder."},
    };
    for (const Case& c : cases) {
        Grid f(page, 1);
        test::TempLesson elsewhere;
        elsewhere.write("log.txt", "keep\r\n");
        c.make(f, elsewhere.root() / "log.txt");
        f.run("resenistredni2");
        f.wait(200);
        EXPECT_EQ(f.services.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(f.searchTimer().enabled()) << c.what;
        EXPECT_EQ(test::readBinary(elsewhere.root() / "log.txt"), "keep\r\n") << c.what;
    }
    // Letter case does not matter, as on the lessons' own file system.
    Grid f(page, 1);
    f.lesson.write("MaxBodu.TXT", "");
    f.run("resenistredni2");
    f.wait(200);
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_TRUE(test::readBinary(f.lesson.root() / "MaxBodu.TXT").starts_with("bodu:"));
}

TEST(RelationSearchPage, APageChangeStopsTheSearch) {
    Grid f(searchPage());
    f.lesson.write("maxbodu.txt", "");
    f.run("resenistredni2");
    f.wait(5);
    f.show("jina");
    EXPECT_FALSE(f.searchTimer().enabled());
    const std::string log = f.log();
    f.wait(50);
    EXPECT_EQ(f.log(), log);
}

TEST(RelationSearchPage, ATimedSliceEndsWhenItsTimeIsUpOrItsCountIsDone) {
    struct Case {
        int arrangements;
        int microseconds;
        int draws;
    };
    const Case cases[] = {
        {1 << 20, 1, SearchSlice::kTimeCheckEvery},  // a microsecond has passed long before the clock is first asked
        {200, 60'000'000, 200},                      // a minute is far from over after 200
    };
    for (const Case& c : cases) {
        Grid f(searchPage(), c.arrangements);
        f.player->games.searchSliceMicroseconds = c.microseconds;
        f.lesson.write("maxbodu.txt", "");
        RandomSource replay = f.services.random();
        f.run("resenistredni2");
        f.wait(1);
        // How many arrangements the tick drew, from how far the source went.
        int draws = 0;
        while (replay.currentSeed() != f.services.random().currentSeed() && draws < (1 << 20)) {
            drawArrangement(replay);
            ++draws;
        }
        EXPECT_EQ(draws, c.draws) << c.microseconds;
        EXPECT_TRUE(f.searchTimer().enabled());
    }
}

TEST(RelationSearchPage, TheSearchTimerWithoutTheCommandSearchesNothing) {
    Grid f(searchPage());
    f.lesson.write("maxbodu.txt", "");
    f.slotState(1) = 11;
    f.searchTimer().setEnabled(true);
    f.wait(5);
    EXPECT_FALSE(f.searchTimer().enabled());
    EXPECT_EQ(f.log(), "");
    EXPECT_EQ(f.slotState(1), 11);
    EXPECT_EQ(f.score(), "-");
}

}  // namespace
}  // namespace zk
