// The photo games on their pages: the photo drawn into its frame, the
// puzzle's pieces and clock, the uncover game's cells and guesses.

#include "actions/action_interpreter.h"
#include "games/photo/photo_branches.h"
#include "games/puzzle/puzzle_rules.h"
#include "games/uncover/uncover_page.h"
#include "pages/page_objects.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::encoded;
using test::filled;

constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
constexpr QRgb kGround = rgb(16, 16, 16);
constexpr QRgb kClear = rgb(52, 52, 52);
constexpr QRgb kGrey = rgb(221, 221, 221);

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// A photo whose pixel at x, y is (x, y, 7): where a pixel came from shows.
QImage coordinatePhoto(int width, int height) {
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) photo.setPixel(x, y, qRgb(x, y, 7));
    return photo;
}

struct PhotoGames : test::PlayerFixture, ::testing::Test {
    PhotoGames() {
        lesson.write("hry/foto/prvoda.bmp", encoded(coordinatePhoto(200, 150), "bmp"));
        lesson.write("hry/seznam.txt", "prvoda.bmp\r\n");
        lesson.write("obr/a.bmp", encoded(filled({8, 8}, Qt::gray), "bmp"));
    }
    void startPage(const std::string& lines) {
        start("<page pagename=\"hra\">\r\n" + lines + "</page>\r\n", installActions);
    }
    void run(const std::string& command) {
        actionInterpreter(*player, command, -1);
        settle();
    }
    int photoLine() { return document().findLine("name=\"foto\"", "", document().currentPage); }
    LineObjectRecord& photoRecord() { return document().record(photoLine()); }
    PictureControl* cover() { return registry().pictures[static_cast<size_t>(photoRecord()[slot::kCoverIndex])]; }
    std::vector<PictureControl*> pieces() {
        std::vector<PictureControl*> found;
        for (const auto& p : registry().pictures)
            if (p && p->objectName() == "puzzlePiece") found.push_back(p.data());
        return found;
    }
    PictureControl* pieceOfCell(int cell) {
        return registry().pictures[static_cast<size_t>(player->exercises.at(cell, puzzle::kPiece))];
    }
    // Drags every piece onto its home cell, the front one first.
    void solvePuzzle() {
        const ExerciseTable& table = player->exercises;
        const std::vector<PictureControl*> cut = pieces();
        for (auto piece = cut.rbegin(); piece != cut.rend(); ++piece) {
            const int cell = (*piece)->tag() % puzzle::kPlaceFactor;
            drag((*piece)->x() + 5, (*piece)->y() + 5, table.at(cell, 1) + 5, table.at(cell, 2) + 5);
        }
    }
    // The caption of a label some overlay or page built; nullptr when none.
    LabelControl* labelCaptioned(const QString& caption) {
        for (const auto& l : registry().labels)
            if (l && l->caption == caption) return l.data();
        return nullptr;
    }
};

const std::string kPuzzle =
    "<puzzle src=\"hry/seznam.txt\" pozice=\"100,100\" velikost=\"126,96\" onclick=\"-\" name=\"foto\">\r\n"
    "<puzzlevstup pozice=\"600,100\" velikost=\"62,0\">\r\n"
    "<text pozice=\"900,600\" velikost=\"80,30\" obsah=\"\" visible=\"no\" name=\"cas\">\r\n";

TEST_F(PhotoGames, ALargerPhotoIsCutToItsCentreInsideTheDarkBorder) {
    startPage(kPuzzle);  // a frame of 126 x 96 takes 120 x 90 of the 200 x 150 photo
    EXPECT_EQ(photoRecord()[slot::kOriginX], 3);
    EXPECT_EQ(photoRecord()[slot::kOriginY], 3);
    EXPECT_EQ(photoRecord()[slot::kPictureWidth], 120);
    EXPECT_EQ(photoRecord()[slot::kPictureHeight], 90);
    const QImage& canvas = picture("foto")->canvas;
    EXPECT_EQ(at(canvas, 2, 2), kGround);
    EXPECT_EQ(at(canvas, 3, 3), rgb(40, 30, 7));  // (200 - 120) / 2, (150 - 90) / 2
    EXPECT_EQ(at(canvas, 122, 92), rgb(159, 119, 7));
    EXPECT_EQ(at(canvas, 123, 93), kGround);
    EXPECT_FALSE(picture("foto")->ownEnabled());
}

TEST_F(PhotoGames, AnOddSpareIsSplitWithTheOddPixelOnTheRightAndBelow) {
    // 81 and 61 pixels more than the 120 x 90 the frame shows: 40 and 30 left
    // and above, 41 and 31 right and below; the older game cut by its frame so too.
    lesson.write("hry/foto/prlicha.bmp", encoded(coordinatePhoto(201, 151), "bmp"));
    lesson.write("hry/licha.txt", "prlicha.bmp\r\n");
    lesson.write("odkr/licha.bmp", encoded(coordinatePhoto(201, 151), "bmp"));
    lesson.write("odkr/licha.txt", "licha.bmp\r\n");
    for (const std::string game : {"<puzzle src=\"hry/licha.txt\" velikost=\"126,96\"",
                                   "<odkryvackastara src=\"odkr/licha.txt\" velikost=\"120,90\""}) {
        startPage(game + " pozice=\"100,100\" name=\"foto\">\r\n");
        const QImage& canvas = picture("foto")->canvas;
        const QPoint origin(photoRecord()[slot::kOriginX], photoRecord()[slot::kOriginY]);
        const QPoint shown = game.starts_with("<puzzle") ? origin : QPoint(0, 0);
        EXPECT_EQ(at(canvas, shown.x(), shown.y()), rgb(40, 30, 7)) << game;
        EXPECT_EQ(at(canvas, shown.x() + 119, shown.y() + 89), rgb(159, 119, 7)) << game;
    }
    EXPECT_EQ(photoRecord()[slot::kOriginX], -40);  // (120 - 201) / 2, truncated
    EXPECT_EQ(photoRecord()[slot::kPictureWidth], 201);
    // A frame no higher than its border shows no row of the photo.
    startPage("<puzzle src=\"hry/licha.txt\" velikost=\"126,6\" pozice=\"100,100\" name=\"foto\">\r\n");
    EXPECT_EQ(photoRecord()[slot::kPictureWidth], 120);
    EXPECT_EQ(photoRecord()[slot::kPictureHeight], 0);
}

TEST_F(PhotoGames, ACameraPhotoIsShownAndThePageGoesOn) {
    // 24 megapixels, more than a page may decode whole; grey, to be written
    // quickly: the frame shows its centre, light, in a dark surround.
    QImage photo(6000, 4000, QImage::Format_Grayscale8);
    photo.fill(40);
    for (int y = 2000 - 60; y < 2000 + 60; ++y) std::fill_n(photo.scanLine(y) + 3000 - 80, 160, uchar(230));
    lesson.write("hry/foto/prfotak.jpg", encoded(photo, "jpeg"));
    photo = QImage();
    lesson.write("hry/fotak.txt", "prfotak.jpg\r\n");
    startPage("<puzzle src=\"hry/fotak.txt\" pozice=\"100,100\" velikost=\"486,366\" name=\"foto\">\r\n"
              "<puzzlevstup pozice=\"600,100\" velikost=\"62,0\">\r\n<text obsah=\"po\" name=\"po\">\r\n");
    EXPECT_EQ(services.messages, std::vector<std::string>{});
    EXPECT_NE(label("po"), nullptr);
    EXPECT_EQ(player->store->pageDecodedBytes(), 4LL * 480 * 360);  // the part the frame shows
    const QImage& canvas = picture("foto")->canvas;
    EXPECT_NEAR(qRed(canvas.pixel(243, 183)), 230, 4);
    EXPECT_NEAR(qRed(canvas.pixel(243 - 100, 183)), 40, 4);
    EXPECT_EQ(photoRecord()[slot::kPictureWidth], 480);
    run("startpuzzle-3x3");
    EXPECT_EQ(pieces().size(), 9u);
}

TEST_F(PhotoGames, APhotoSmallerInOneDirectionIsCutInTheOtherAndCentredInThisOne) {
    lesson.write("hry/foto/prsiroka.bmp", encoded(coordinatePhoto(200, 40), "bmp"));
    lesson.write("hry/siroka.txt", "prsiroka.bmp\r\n");
    startPage("<odkryvacka src=\"hry/siroka.txt\" pozice=\"10,20\" velikost=\"106,106\" name=\"foto\">\r\n");
    EXPECT_EQ(picture("foto")->geometry(), QRect(10, 20, 106, 106));
    EXPECT_EQ(cover()->geometry(), QRect(10, 20, 106, 106));
    EXPECT_EQ(photoRecord()[slot::kOriginX], 3);
    EXPECT_EQ(photoRecord()[slot::kOriginY], 33);  // (106 - 40) / 2
    const QImage& canvas = picture("foto")->canvas;
    EXPECT_EQ(at(canvas, 3, 33), rgb(50, 0, 7));
    EXPECT_EQ(at(canvas, 3, 32), kGround);
    EXPECT_EQ(at(canvas, 102, 72), rgb(149, 39, 7));
    EXPECT_EQ(at(canvas, 102, 73), kGround);
}

TEST_F(PhotoGames, TheOldGameCentresThePhotoWholeAndHidesItsChoices) {
    lesson.write("odkr/velka.bmp", encoded(coordinatePhoto(200, 150), "bmp"));
    lesson.write("odkr/seznam.txt", "ne\r\nvelka.bmp\r\nne\r\nne\r\n");
    startPage("<text obsah=\"a\" name1=\"volba0\" name=\"v0\">\r\n"
              "<text obsah=\"b\" name1=\"volba12\" name=\"v12\">\r\n"
              "<text obsah=\"c\" name1=\"volba13\" name=\"v13\">\r\n"
              "<odkryvackastara src=\"odkr/seznam.txt\" pozice=\"10,10\" velikost=\"100,100\" name=\"foto\">\r\n");
    EXPECT_EQ(*drawnPhoto(*player, photoLine()), "velka.bmp");
    EXPECT_EQ(photoRecord()[slot::kOriginX], -50);
    EXPECT_EQ(photoRecord()[slot::kPictureWidth], 200);
    EXPECT_EQ(at(picture("foto")->canvas, 0, 0), rgb(50, 25, 7));
    EXPECT_TRUE(label("v0")->isHidden());  // the right one too: alone it would give the answer away
    EXPECT_TRUE(label("v12")->isHidden());
    EXPECT_FALSE(label("v13")->isHidden());
    EXPECT_TRUE(cover()->transparentCanvas());
}

TEST_F(PhotoGames, AListWithoutAPhotoIsToldAndTheRestOfThePageIsBuilt) {
    lesson.write("hry/prazdny.txt", "");
    lesson.write("odkr/ne.txt", "ne\r\n");
    startPage("<puzzle src=\"hry/prazdny.txt\" pozice=\"100,100\" velikost=\"126,96\" name=\"foto\">\r\n"
              "<odkryvackastara src=\"odkr/ne.txt\" pozice=\"10,10\" velikost=\"100,100\" name=\"stara\">\r\n"
              "<odkryvackastara src=\"hry/prazdny.txt\" pozice=\"10,10\" velikost=\"100,100\">\r\n"
              "<puzzlevstup pozice=\"600,100\" velikost=\"62,0\">\r\n"
              "<text obsah=\"po\" name=\"po\">\r\n");
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{
                  "The picture list \"hry/prazdny.txt\" names no photo: the game on this page has no photo.",
                  "The picture list \"odkr/ne.txt\" names no photo other than \"ne\": the game on this page has no photo.",
                  "The picture list \"hry/prazdny.txt\" names no photo: the game on this page has no photo."}));
    EXPECT_NE(label("po"), nullptr);
    run("startpuzzle-3x2");
    run("startodkr-3x2");
    run("ramecekupuzzle");
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(player->exercises.count(), 0);
    EXPECT_EQ(services.messages.size(), 3u);
}

TEST_F(PhotoGames, StartCutsThePiecesIntoTheColumnAndGreysThePhotoUnderItsGrid) {
    startPage(kPuzzle);
    run("startpuzzle-3x2");
    const ExerciseTable& table = player->exercises;
    EXPECT_EQ(table.at(0, 1), 6);
    EXPECT_EQ(table.at(0, 2), 2);
    // Pieces of 42 x 48 (the frame, border included, divided); cell 5 is
    // column 1 of row 1; slot 2 lies one pixel below slot 1, at 610.
    EXPECT_EQ(QRect(table.at(5, 1), table.at(5, 2), table.at(5, 3), table.at(5, 4)), QRect(142, 148, 42, 48));
    EXPECT_EQ(QRect(table.at(8, 1), table.at(8, 2), table.at(8, 3), table.at(8, 4)), QRect(610, 149, 42, 48));
    const std::vector<PictureControl*> cut = pieces();
    ASSERT_EQ(cut.size(), 6u);
    // Every cell drawn once; the 1st, 3rd and 5th piece in slot 1, each in
    // front of the one before.
    std::set<int> homes;
    for (size_t e = 0; e < cut.size(); ++e) {
        homes.insert(cut[e]->tag());
        EXPECT_EQ(cut[e]->pos(), QPoint(610, e % 2 == 0 ? 100 : 149)) << e;
        EXPECT_EQ(pieceOfCell(cut[e]->tag()), cut[e]) << e;
    }
    EXPECT_EQ(homes, (std::set<int>{1, 2, 3, 4, 5, 6}));
    const QObjectList& order = window().children();
    EXPECT_LT(order.indexOf(cut[0]), order.indexOf(cut[2]));
    EXPECT_LT(order.indexOf(cut[2]), order.indexOf(cut[4]));
    // A piece holds its cell of the photo as it was: cell 5 from 42,48 of
    // the frame, the photo's 39,45 (the photo starting at 3,3, cut from 40,30).
    EXPECT_EQ(at(pieceOfCell(5)->canvas, 0, 0), rgb(40 + 39, 30 + 45, 7));
    const QImage& frame = picture("foto")->canvas;
    EXPECT_EQ(at(frame, 10, 10), kGrey);
    EXPECT_EQ(at(frame, 2, 2), kGround);
    for (const QPoint line : {QPoint(42, 10), QPoint(84, 60), QPoint(10, 48), QPoint(0, 10), QPoint(10, 0)})
        EXPECT_EQ(at(frame, line.x(), line.y()), kGround) << line.x() << "," << line.y();
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:00"));
}

TEST_F(PhotoGames, AReleasedPieceLandsOnTheNearestFreePlaceAndLocksAtHome) {
    startPage(kPuzzle);
    run("startpuzzle-3x2");
    const ExerciseTable& table = player->exercises;
    // The front piece of slot 1 goes far below the page: the slot 2 centre
    // is nearest, and the piece stays in the column, in no cell.
    PictureControl* first = pieces()[4];
    const int home = first->tag();
    drag(620, 110, 620, 2000);
    EXPECT_EQ(first->pos(), QPoint(610, 149));
    EXPECT_EQ(first->tag(), home + 80000);
    EXPECT_EQ(table.at(8, puzzle::kTaken), 0);
    // Onto a cell that is not its own: it lies there, taken, still movable.
    const int wrongCell = home == 1 ? 2 : 1;
    const QPoint wrong(table.at(wrongCell, 1), table.at(wrongCell, 2));
    drag(620, 159, wrong.x() + 21, wrong.y() + 24);
    EXPECT_EQ(first->pos(), wrong);
    EXPECT_EQ(table.at(wrongCell, puzzle::kTaken), 1);
    EXPECT_TRUE(first->ownEnabled());
    // Dropped where it lies, it moves to the nearest other free place and
    // frees the cell.
    click(wrong.x() + 21, wrong.y() + 24);
    EXPECT_NE(first->pos(), wrong);
    EXPECT_EQ(table.at(wrongCell, puzzle::kTaken), 0);
    // A piece dropped onto the cell the first one takes goes past it.
    const QPoint own(table.at(home, 1), table.at(home, 2));
    PictureControl* second = pieces()[5];
    const int secondHome = second->tag();
    drag(first->x() + 21, first->y() + 24, own.x() + 21, own.y() + 24);
    EXPECT_EQ(first->pos(), own);
    EXPECT_FALSE(first->ownEnabled());  // home: locked at once, while others are wrong
    drag(620, 159, own.x() + 21, own.y() + 24);
    EXPECT_NE(second->pos(), own);
    EXPECT_EQ(second->tag() % 10000, secondHome);
    EXPECT_TRUE(picture("foto")->isEnabled() && !picture("foto")->ownEnabled());
}

TEST_F(PhotoGames, APieceLandsByItsCentre) {
    startPage(kPuzzle);
    run("startpuzzle-2x1");  // pieces of 63 x 96, cell centres at x 131 and 194
    PictureControl* front = pieces()[1];
    // Its left at 132 puts its centre at 163, a pixel nearer cell 2.
    drag(610, 110, 142, 110);
    EXPECT_EQ(front->pos(), QPoint(163, 100));
}

TEST_F(PhotoGames, TheLastPieceHomeStopsTheClockAndOpensThePhoto) {
    startPage("<img src=\"obr/a.bmp\" pozice=\"0,0\" name=\"a\">\r\n" + kPuzzle);
    run("startpuzzle-2x1");
    wait(5400);
    const ExerciseTable& table = player->exercises;
    const std::vector<PictureControl*> cut = pieces();
    for (auto piece = cut.rbegin(); piece != cut.rend(); ++piece) {  // the front one first
        const int cell = (*piece)->tag();
        drag((*piece)->x() + 5, (*piece)->y() + 5, table.at(cell, 1) + 5, table.at(cell, 2) + 5);
    }
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:05"));
    wait(60000);
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:05"));
    EXPECT_EQ(document().attributeValue(photoLine(), "onclick"), "panelon-prvoda.bmp");
    EXPECT_TRUE(picture("foto")->ownEnabled());
    EXPECT_TRUE(picture("foto")->hintShown());
    for (PictureControl* piece : pieces()) EXPECT_TRUE(!piece->ownEnabled() && piece->hintShown());
    EXPECT_TRUE(picture("a")->ownEnabled());
}

TEST_F(PhotoGames, TheFinishedPuzzleNamesItsOwnPhotoWhateverListsLaterLinesRead) {
    // A later photo line of the page, or of an overlay, whose list is empty.
    lesson.write("hry/prazdny.txt", "");
    const std::string emptyGame = "<odkryvacka src=\"hry/prazdny.txt\" pozice=\"900,900\" velikost=\"20,20\">\r\n";
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "overlay" : "page");
        start("<page pagename=\"hra\">\r\n" + kPuzzle + (overlay ? "" : emptyGame) +
                  "</page>\r\n<page pagename=\"okno\">\r\n"
                  "<panel pozice=\"900,900\" velikost=\"30,30\" visible=\"yes\">\r\n" +
                  emptyGame + "</page>\r\n",
              installActions);
        run("startpuzzle-2x1");
        if (overlay) run("panelon-okno");
        solvePuzzle();
        EXPECT_EQ(document().attributeValue(photoLine(), "onclick"), "panelon-prvoda.bmp");
        EXPECT_TRUE(picture("foto")->ownEnabled());
    }
}

TEST_F(PhotoGames, AWonGameWhoseLineHasNoOnclickOpensItsPhotoAllTheSame) {
    const std::string panel = "<page pagename=\"prvoda.bmp\">\r\n<panel pozice=\"700,300\" velikost=\"100,50\" "
                              "visible=\"yes\">\r\n<text obsah=\"Okno\">\r\n</page>\r\n";
    start("<page pagename=\"hra\">\r\n"
          "<puzzle src=\"hry/seznam.txt\" pozice=\"100,100\" velikost=\"126,96\" name=\"foto\">\r\n"
          "<puzzlevstup pozice=\"600,100\" velikost=\"62,0\">\r\n</page>\r\n"
          "<page pagename=\"odkr\">\r\n"
          "<odkryvacka src=\"hry/seznam.txt\" pozice=\"100,100\" velikost=\"207,158\" name=\"foto\">\r\n"
          "<text pozice=\"400,100\" obsah=\"Voda\" onclick=\"odkrNE-x\" name1=\"volba0\" name=\"v0\">\r\n"
          "</page>\r\n" + panel,
          installActions);
    run("startpuzzle-2x1");
    solvePuzzle();
    click(110, 110);
    EXPECT_NE(labelCaptioned("Okno"), nullptr) << "the solved puzzle's photo";
    show("odkr");
    run("startodkr-2x2");
    click(410, 105);
    ASSERT_EQ(labelCaptioned("Okno"), nullptr);
    click(110, 110);
    EXPECT_NE(labelCaptioned("Okno"), nullptr) << "the guessed photo";
}

TEST_F(PhotoGames, ThePuzzlePageShowsThePhotosSectionDescription) {
    lesson.write("obr/popis.png", encoded(filled({30, 20}, Qt::green, QImage::Format_ARGB32), "png"));
    start("<page pagename=\"hra\">\r\n"
          "<img src=\"obr/a.bmp\" pozice=\"700,500\" visible=\"no\" name=\"ramecek3\">\r\n" + kPuzzle +
              "</page>\r\n<page pagename=\"pramenna2\">\r\n"
              "<img src=\"obr/a.bmp\" name1=\"djina\">\r\n<img src=\"obr/popis.png\" name1=\"dvoda\">\r\n"
              "</page>\r\n",
          installActions);
    PictureControl* description = picture("ramecek3");
    EXPECT_TRUE(description->isVisible());
    EXPECT_EQ(description->size(), QSize(30, 20));  // prvoda.bmp: "pr" the section, "voda" the description
}

TEST_F(PhotoGames, ALaterCellTakenIsPassedOverAsTheFirstIs) {
    startPage(kPuzzle);
    run("startpuzzle-3x2");
    const ExerciseTable& table = player->exercises;
    // Onto the last cell, which is not the piece's own: the cell is taken.
    PictureControl* first = pieces()[5];
    if (first->tag() == 6) first = pieces()[4];
    const QPoint last(table.at(6, 1), table.at(6, 2));
    drag(first->x() + 5, first->y() + 5, last.x() + 5, last.y() + 5);
    ASSERT_EQ(first->pos(), last);
    EXPECT_EQ(table.at(6, puzzle::kTaken), 1);
    PictureControl* next = pieces()[first == pieces()[5] ? 4 : 5];
    drag(next->x() + 5, next->y() + 5, last.x() + 5, last.y() + 5);
    EXPECT_NE(next->pos(), last);
    EXPECT_EQ(first->pos(), last);
}

TEST_F(PhotoGames, TheClockStartsAgainAfterMidnightAndCountsMinutesPast59) {
    startPage(kPuzzle);
    run("startpuzzle-2x1");
    wait(75 * 60 * 1000);
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 75:00"));
    // The time of day below the start: midnight has passed.
    player->games.clockStart = services.msecsSinceMidnight() / 1000 + 10;
    wait(900);
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:00"));
    wait(1800);
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:02"));
}

TEST_F(PhotoGames, AStartAgainStartsANewGameOnThePhotoDrawnAgain) {
    startPage(kPuzzle);
    run("startpuzzle-2x1");
    solvePuzzle();
    ASSERT_TRUE(picture("foto")->ownEnabled());
    wait(3000);
    // Of another size: the first set goes, the new one is cut from the photo
    // as the page showed it, not from the grey grid, and the clock starts anew.
    run("startpuzzle-3x2");
    settle();
    EXPECT_EQ(pieces().size(), 6u);
    EXPECT_EQ(player->exercises.at(0, 1), 6);
    EXPECT_FALSE(picture("foto")->ownEnabled());
    EXPECT_EQ(at(pieceOfCell(5)->canvas, 0, 0), rgb(40 + 39, 30 + 45, 7));
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:00"));
    wait(1800);
    EXPECT_EQ(label("cas")->caption, QString::fromUtf8("ČAS: 00:01"));
    // Of the same size, in the middle of a game: six pieces again, all in the column.
    drag(pieces()[5]->x() + 5, pieces()[5]->y() + 5, 105, 105);
    run("startpuzzle-3x2");
    settle();
    ASSERT_EQ(pieces().size(), 6u);
    for (PictureControl* piece : pieces()) EXPECT_EQ(piece->x(), 610);
    for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(player->exercises.at(cell, puzzle::kTaken), 0) << cell;
    solvePuzzle();
    EXPECT_EQ(document().attributeValue(photoLine(), "onclick"), "panelon-prvoda.bmp");
}

TEST_F(PhotoGames, ThePuzzlePlaysAgainOnAVisitAfterAnotherPage) {
    start("<page pagename=\"hra\">\r\n" + kPuzzle + "</page>\r\n<page pagename=\"jina\">\r\n</page>\r\n",
          installActions);
    run("startpuzzle-2x1");
    solvePuzzle();
    show("jina");
    show("hra");
    EXPECT_FALSE(picture("foto")->ownEnabled());
    run("startpuzzle-2x1");
    ASSERT_EQ(pieces().size(), 2u);
    solvePuzzle();
    EXPECT_TRUE(picture("foto")->ownEnabled());
}

TEST_F(PhotoGames, APuzzleThatCannotBeLaidOutIsToldAndLeavesTheTable) {
    startPage("<puzzle src=\"hry/seznam.txt\" pozice=\"100,100\" velikost=\"126,96\" name=\"foto\">\r\n");
    run("startpuzzle-3x2");
    EXPECT_EQ(services.messages, (std::vector<std::string>{"The puzzle cannot start: its page has no <puzzlevstup "
                                                           "line for the input column."}));
    startPage(kPuzzle);
    player->exercises.at(0, 1) = 77;
    run("startpuzzle-25x24");
    EXPECT_EQ(services.messages.back(),
              "The puzzle 25x24 has too many pieces: the cells and the rows together may be at most 600.");
    EXPECT_EQ(player->exercises.at(0, 1), 77);
    EXPECT_TRUE(pieces().empty());
}

const std::string kUncover =
    "<odkryvacka src=\"hry/seznam.txt\" pozice=\"100,100\" velikost=\"207,158\" onclick=\"-\" name=\"foto\">\r\n"
    "<text pozice=\"900,600\" velikost=\"80,30\" obsah=\"\" visible=\"no\" name=\"cas\">\r\n"
    "<text pozice=\"400,100\" obsah=\"Voda\" onclick=\"odkrNE-x\" name1=\"volba0\" name=\"v0\">\r\n"
    "<text pozice=\"400,130\" obsah=\"Les\" onclick=\"odkrNE-x\" name1=\"volba1\" name=\"v1\">\r\n";

TEST_F(PhotoGames, TheCoverIsCutIntoNumberedCellsAndAPressUncoversOneOnce) {
    startPage(kUncover);
    run("startodkr-4x3");
    const QImage& canvas = cover()->canvas;
    // Cells of 51 x 52; the numbers light grey in the middle of each, in
    // bold strokes: the "1" of cell 1 takes 144 pixels (102 when regular).
    const auto inkOf = [&](QRect cell, int& count) {
        QRect ink;
        count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (at(canvas, x, y) == rgb(238, 238, 238)) {
                    ink |= QRect(x, y, 1, 1);
                    ++count;
                }
        return ink;
    };
    // Centred: as much dark around the ink on either side, within a pixel.
    const auto expectCentred = [&](QRect cell, QRect ink) {
        EXPECT_LE(std::abs((ink.left() - cell.left()) - (cell.right() - ink.right())), 1) << cell.x();
        EXPECT_LE(std::abs((ink.top() - cell.top()) - (cell.bottom() - ink.bottom())), 1) << cell.y();
    };
    int lit = 0;
    expectCentred(QRect(0, 0, 51, 52), inkOf(QRect(0, 0, 51, 52), lit));
    EXPECT_GT(lit, 125);
    expectCentred(QRect(153, 104, 51, 52), inkOf(QRect(153, 104, 51, 52), lit));  // "12", the last cell
    EXPECT_EQ(at(canvas, 2, 2), kGround);
    EXPECT_EQ(label("cas")->caption, "0");
    click(100 + 51, 100 + 52);  // the corner of cell 6: its left and top edge
    click(100 + 60, 100 + 60);
    EXPECT_EQ(label("cas")->caption, "1");
    EXPECT_EQ(player->exercises.at(6, uncover::kUncovered), 1);
    EXPECT_EQ(at(canvas, 51, 52), kClear);
    EXPECT_EQ(at(canvas, 50, 52), kGround);
    EXPECT_EQ(at(canvas, 101, 103), kClear);
    EXPECT_EQ(at(canvas, 102, 52), kGround);
    // The strip right of the cells is no cell.
    click(100 + 205, 100 + 10);
    EXPECT_EQ(label("cas")->caption, "1");
}

TEST_F(PhotoGames, TheRevealLeavesTheStripDarkAndARightGuessClearsTheWholeCover) {
    startPage(kUncover);
    run("startodkr-4x3");
    click(410, 135);  // Les: wrong
    EXPECT_EQ(label("v1")->fontColour, QColor(255, 0, 0));
    EXPECT_TRUE(label("v1")->font().strikeOut());
    run("ramecekupuzzle");
    const QImage& canvas = cover()->canvas;
    EXPECT_EQ(at(canvas, 0, 0), kClear);
    EXPECT_EQ(at(canvas, 203, 155), kClear);
    EXPECT_EQ(at(canvas, 204, 10), kGround);
    EXPECT_EQ(at(canvas, 10, 156), kGround);
    EXPECT_EQ(label("cas")->caption, "0");
    click(410, 105);  // Voda: right
    EXPECT_EQ(label("v0")->fontColour, QColor(54, 179, 54));
    EXPECT_FALSE(label("v0")->font().strikeOut());
    EXPECT_EQ(at(cover()->canvas, 204, 10), kClear);
    EXPECT_EQ(at(cover()->canvas, 206, 157), kClear);
    EXPECT_FALSE(cover()->ownEnabled());
    EXPECT_EQ(cover()->hint(), QString::fromUtf8("Klikněte pro více informací!"));
    EXPECT_EQ(document().attributeValue(photoLine(), "onclick"), "panelon-prvoda.bmp");
    EXPECT_TRUE(picture("foto")->hintShown());
    // The cover no longer counts presses.
    click(130, 130);
    EXPECT_EQ(label("cas")->caption, "0");
}

TEST_F(PhotoGames, ACellHoldsItsLeftAndTopEdgeNotItsRightAndBottomOne) {
    startPage(kUncover);  // a cover of 207 x 158 in cells of 51 x 52, a strip of 3 and 2 left over
    run("startodkr-4x3");
    struct Case {
        int x, y, cell;
    };
    for (const Case& c : {Case{50, 51, 1}, Case{51, 0, 2}, Case{0, 52, 5}, Case{152, 155, 11}, Case{153, 155, 12},
                          Case{203, 155, 12}, Case{204, 100, 0}, Case{100, 156, 0}, Case{203, 103, 8}, Case{203, 104, 12}})
        EXPECT_EQ(coveredCellAt(*player, c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(PhotoGames, TheCoversLastRowsAreDarkTillTheirCellsAreUncovered) {
    startPage(kUncover);
    const QImage& built = cover()->canvas;
    for (const QPoint p : {QPoint(0, 157), QPoint(206, 157), QPoint(206, 0)}) EXPECT_EQ(at(built, p.x(), p.y()), kGround);
    run("startodkr-4x3");
    click(100 + 200, 100 + 150);  // cell 12, the last
    const QImage& canvas = cover()->canvas;
    EXPECT_EQ(at(canvas, 153, 104), kClear);
    EXPECT_EQ(at(canvas, 203, 155), kClear);
    EXPECT_EQ(at(canvas, 203, 156), kGround);
    EXPECT_EQ(at(canvas, 204, 155), kGround);
    EXPECT_EQ(at(canvas, 152, 155), kGround);
    EXPECT_EQ(label("cas")->caption, "1");
}

TEST_F(PhotoGames, ASecondStartStartsAfreshAndTheRevealWaitsForAStart) {
    lesson.write("obr/popis.png", encoded(filled({30, 20}, Qt::green, QImage::Format_ARGB32), "png"));
    start("<page pagename=\"puzzle\">\r\n" + kPuzzle + "</page>\r\n<page pagename=\"hra\">\r\n"
          "<img src=\"obr/a.bmp\" pozice=\"700,500\" visible=\"no\" name=\"ramecek3\">\r\n" + kUncover +
              "</page>\r\n<page pagename=\"pramenna2\">\r\n<img src=\"obr/popis.png\" name1=\"dvoda\">\r\n"
              "</page>\r\n",
          installActions);
    run("startpuzzle-3x2");
    show("hra");
    // The table still holds the puzzle's cells: the reveal before a start
    // uncovers nothing and shows no description.
    run("ramecekupuzzle");
    EXPECT_EQ(at(cover()->canvas, 10, 10), kGround);
    EXPECT_EQ(at(cover()->canvas, 120, 120), kGround);  // in the puzzle's first cell
    EXPECT_FALSE(picture("ramecek3")->isVisible());
    run("startodkr-4x3");
    click(110, 110);
    click(110 + 51, 110);
    click(410, 105);  // right: the whole cover clear, the cover deaf
    ASSERT_EQ(at(cover()->canvas, 120, 120), kClear);
    run("startodkr-4x3");
    const QImage& canvas = cover()->canvas;
    for (const QPoint p : {QPoint(10, 10), QPoint(60, 10), QPoint(120, 120), QPoint(206, 157)})
        EXPECT_EQ(at(canvas, p.x(), p.y()), kGround) << p.x() << "," << p.y();
    EXPECT_EQ(label("cas")->caption, "0");
    EXPECT_EQ(player->exercises.at(1, uncover::kUncovered), 0);
    click(110, 110);
    EXPECT_EQ(label("cas")->caption, "1");
    EXPECT_EQ(at(cover()->canvas, 10, 10), kClear);
    // Started, the reveal uncovers and describes.
    run("ramecekupuzzle");
    EXPECT_EQ(at(cover()->canvas, 120, 120), kClear);
    EXPECT_TRUE(picture("ramecek3")->isVisible());
}

TEST_F(PhotoGames, AnUncoverGameOfMoreThan600CellsIsToldAndNotStarted) {
    startPage(kUncover);
    run("startodkr-25x25");
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"The uncover game 25x25 has too many cells: it may have at most 600."}));
    EXPECT_EQ(player->exercises.count(), 0);
    EXPECT_FALSE(cover()->onMouseDown);
}

}  // namespace
}  // namespace zk
