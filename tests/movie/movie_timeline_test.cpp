// Playing movies: what each frame shows as objects are placed, moved and
// removed, sprites run their own timelines, masks clip and actions stop and
// move timelines; checked by the pixels drawn. The movies are written here.

#include "document/lesson_error.h"
#include "movie/movie_limits.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::MovieWriter;
using test::TimelineWriter;

MoviePlayer play(const MovieWriter& writer) { return MoviePlayer(readMovie(writer.file(), "test.swf")); }

QColor at(const MoviePlayer& player, int x, int y) { return movieFrame(player).pixelColor(x, y); }

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kGreen(0, 128, 0);

TEST(MovieTimeline, PlacesMovesAndRemovesFrameByFrameAndLoops) {
    MovieWriter movie(100, 50);
    movie.defineRectangle(1, 20, 20, kRed);
    movie.place(1, 1, 10, 10);
    movie.showFrame();
    movie.move(1, 60, 10);
    movie.showFrame();
    movie.remove(1);
    movie.showFrame();
    MoviePlayer player = play(movie);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(at(player, 15, 15), kRed);
    EXPECT_EQ(at(player, 65, 15), kWhite);
    // The rectangle's edges: from its left top pixel to just before its size.
    EXPECT_EQ(at(player, 10, 10), kRed);
    EXPECT_EQ(at(player, 29, 29), kRed);
    EXPECT_EQ(at(player, 30, 30), kWhite);
    player.advance();
    EXPECT_EQ(at(player, 15, 15), kWhite);
    EXPECT_EQ(at(player, 65, 15), kRed);
    player.advance();
    EXPECT_EQ(at(player, 65, 15), kWhite);
    // At its end the movie loops, its list built again from the first frame.
    player.advance();
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(at(player, 15, 15), kRed);
    EXPECT_EQ(at(player, 65, 15), kWhite);
}

TEST(MovieTimeline, AReplacedCharacterKeepsItsPlaceAndANewPlacementStartsAfresh) {
    MovieWriter movie(60, 40);
    movie.defineRectangle(1, 10, 10, kRed);
    movie.defineRectangle(2, 10, 10, kBlue);
    movie.place(1, 1, 30, 20, 0, "kept");
    movie.showFrame();
    movie.replace(1, 2);  // no matrix: the place stays
    movie.showFrame();
    movie.remove(1);
    movie.place(1, 1, 0, 0);  // a new object: no name of the old one
    movie.showFrame();
    MoviePlayer player = play(movie);
    player.advance();
    EXPECT_EQ(at(player, 35, 25), kBlue);
    EXPECT_EQ(player.root().displayList().at(1).name, "kept");
    player.advance();
    EXPECT_EQ(at(player, 5, 5), kRed);
    EXPECT_EQ(player.root().displayList().at(1).name, "");
}

TEST(MovieTimeline, ALineStylesRunsStayApart) {
    MovieWriter movie(60, 40);
    movie.defineLines(1, kBlue, {{{5, 5}, {25, 5}}, {{5, 30}, {25, 30}}});
    movie.place(1, 1, 0, 0);
    movie.showFrame();
    MoviePlayer player = play(movie);
    EXPECT_EQ(at(player, 15, 5).blue(), 255);
    EXPECT_EQ(at(player, 15, 30).blue(), 255);
    // Nothing joins the end of the first run to the second.
    for (int y = 8; y < 28; ++y) EXPECT_EQ(at(player, 25, y), kWhite) << y;
    for (int y = 8; y < 28; ++y) EXPECT_EQ(at(player, 15, y), kWhite) << y;
}

TEST(MovieTimeline, AMorphShapeIsDrawnAtItsPlacementsRatio) {
    for (const auto& [ratio, left] : {std::pair(0, 0), std::pair(32768, 20), std::pair(65535, 40)}) {
        MovieWriter movie(60, 20);
        movie.defineMovingSquare(1, 10, {0, 5}, {40, 5}, kRed);
        movie.placeAtRatio(1, 1, ratio);
        movie.showFrame();
        MoviePlayer player = play(movie);
        EXPECT_EQ(at(player, left + 1, 10), kRed) << ratio;
        EXPECT_EQ(at(player, left + 8, 10), kRed) << ratio;
        EXPECT_EQ(at(player, left + 12, 10), kWhite) << ratio;
        if (left > 0) {
            EXPECT_EQ(at(player, left - 3, 10), kWhite) << ratio;
        }
    }
}

// A placed morph is built at its ratio once and drawn from that while its
// ratio and character stay; a new ratio or another morph in its place is
// drawn as it now is.
TEST(MovieTimeline, AMorphIsBuiltAgainOnlyWhenItsRatioOrCharacterChanges) {
    MovieWriter movie(60, 40);
    movie.defineMovingSquare(1, 10, {0, 5}, {40, 5}, kRed);
    movie.defineMovingSquare(2, 10, {0, 25}, {40, 25}, kBlue);
    movie.placeAtRatio(1, 1, 0);
    movie.showFrame();
    movie.moveToRatio(1, 65535);
    movie.showFrame();
    movie.replace(1, 2);
    movie.showFrame();
    MoviePlayer player = play(movie);
    EXPECT_EQ(at(player, 5, 10), kRed);
    const Shape* built = player.root().displayList().at(1).morph.shape.get();
    EXPECT_EQ(at(player, 5, 10), kRed);
    EXPECT_EQ(player.root().displayList().at(1).morph.shape.get(), built);
    player.advance();
    EXPECT_EQ(at(player, 5, 10), kWhite);
    EXPECT_EQ(at(player, 45, 10), kRed);
    player.advance();
    EXPECT_EQ(at(player, 45, 10), kWhite);
    EXPECT_EQ(at(player, 45, 30), kBlue);
}

TEST(MovieTimeline, AStopHoldsTheFrameAndPlayGoesOn) {
    MovieWriter movie(40, 40);
    movie.defineRectangle(1, 10, 10, kRed);
    movie.showFrame();
    movie.place(1, 1, 0, 0);
    movie.actions(TimelineWriter::stop());
    movie.showFrame();
    movie.remove(1);
    movie.showFrame();
    MoviePlayer player = play(movie);
    for (int i = 0; i < 5; ++i) player.advance();
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(at(player, 5, 5), kRed);
    player.play();
    player.advance();
    EXPECT_EQ(player.currentFrame(), 2);
    EXPECT_EQ(at(player, 5, 5), kWhite);
}

TEST(MovieTimeline, GoingToALabelOrBackBuildsThatFramesList) {
    MovieWriter movie(40, 40);
    movie.defineRectangle(1, 10, 10, kRed);
    movie.defineRectangle(2, 10, 10, kBlue);
    movie.label("start");
    movie.place(1, 1, 0, 0);
    movie.showFrame();
    movie.remove(1);
    movie.place(2, 2, 20, 0);
    movie.showFrame();
    // The third frame goes back to the label: the red is there again, the
    // blue is not.
    movie.actions(TimelineWriter::gotoLabel("START") + TimelineWriter::stop());
    movie.showFrame();
    MoviePlayer player = play(movie);
    player.advance();
    EXPECT_EQ(at(player, 25, 5), kBlue);
    player.advance();
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(at(player, 5, 5), kRed);
    EXPECT_EQ(at(player, 25, 5), kWhite);
    // Forward: the frame's changes are made.
    player.gotoFrame(1);
    EXPECT_EQ(at(player, 5, 5), kWhite);
    EXPECT_EQ(at(player, 25, 5), kBlue);
    // Going to the third frame runs its actions, which lead back to the label.
    player.gotoFrame(2);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(at(player, 5, 5), kRed);
}

TEST(MovieTimeline, ASpriteRunsItsOwnTimelineAndLoopsOnItsOwn) {
    MovieWriter movie(40, 40);
    movie.defineRectangle(1, 10, 10, kRed);
    movie.defineRectangle(2, 10, 10, kBlue);
    TimelineWriter inner = test::oneThenTheOther(1, 2);
    inner.remove(1);
    inner.showFrame();
    movie.sprite(3, inner);
    movie.place(1, 3, 10, 10, 0, "walker");
    movie.actions(TimelineWriter::stop());
    movie.showFrame();
    MoviePlayer player = play(movie);
    EXPECT_EQ(at(player, 15, 15), kRed);
    player.advance();
    EXPECT_EQ(player.currentFrame(), 0);  // the main timeline is stopped
    EXPECT_EQ(at(player, 15, 15), kBlue);
    player.advance();
    EXPECT_EQ(at(player, 15, 15), kWhite);
    player.advance();
    EXPECT_EQ(at(player, 15, 15), kRed);
}

TEST(MovieTimeline, ActionsSteerASpriteThroughItsName) {
    MovieWriter movie(40, 40);
    movie.defineRectangle(1, 10, 10, kRed);
    movie.defineRectangle(2, 10, 10, kBlue);
    TimelineWriter inner = test::oneThenTheOther(1, 2);
    movie.sprite(3, inner);
    movie.place(1, 3, 0, 0, 0, "light");
    movie.showFrame();
    movie.actions(TimelineWriter::setTarget("/light") + TimelineWriter::gotoFrame(1) + TimelineWriter::stop() +
                  TimelineWriter::setTarget("") + TimelineWriter::stop());
    movie.showFrame();
    MoviePlayer player = play(movie);
    player.advance();
    player.advance();
    player.advance();
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_EQ(at(player, 5, 5), kBlue);  // held at its second frame
}

TEST(MovieTimeline, AMaskShowsWhatLiesBelowItsDepthOnlyWhereItCovers) {
    MovieWriter movie(60, 30);
    movie.defineRectangle(1, 10, 10, kRed);   // the mask
    movie.defineRectangle(2, 40, 20, kBlue);  // what it clips
    movie.defineRectangle(3, 10, 10, kGreen);  // above the mask's depths
    movie.place(1, 1, 5, 5, 2);
    movie.place(2, 2, 0, 0);
    movie.place(3, 3, 45, 0);
    movie.showFrame();
    MoviePlayer player = play(movie);
    EXPECT_EQ(at(player, 8, 8), kBlue);     // inside the mask
    EXPECT_EQ(at(player, 25, 8), kWhite);   // the clipped part of the blue
    EXPECT_EQ(at(player, 50, 5), kGreen);   // past the mask's depth
}

// A go-to whose frame is pushed before it, as a number counted from 1 or as
// a string of digits or a label, with the scene's bias added.
TEST(MovieTimeline, AGoToOfAPushedFrameGoesThere) {
    const auto le = [](int v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8 & 0xFF); };
    const auto pushNumber = [&](qint32 n) {
        QByteArray value(1, char(7));
        for (int k = 0; k < 4; ++k) value.append(char(n >> (8 * k) & 0xFF));
        return QByteArray(1, char(0x96)) + le(int(value.size())) + value;
    };
    const auto pushString = [&](const std::string& text) {
        const QByteArray value = QByteArray(1, char(0)) + QByteArray(text.c_str(), qsizetype(text.size()) + 1);
        return QByteArray(1, char(0x96)) + le(int(value.size())) + value;
    };
    const auto goTo = [&](int bias) {
        return bias ? QByteArray(1, char(0x9F)) + le(3) + char(0x02) + le(bias) : QByteArray(1, char(0x9F)) + le(1) + char(0);
    };
    struct Case {
        QByteArray actions;
        int frame;  // 0-based, where the movie stands
    };
    const Case cases[] = {
        {pushNumber(3) + goTo(0), 2},
        {pushString("4") + goTo(0), 3},
        {pushString("konec") + goTo(0), 4},
        {pushNumber(2) + goTo(1), 2},
    };
    for (const Case& c : cases) {
        MovieWriter movie(20, 20);
        movie.actions(c.actions);
        movie.showFrame();
        for (int frame = 1; frame < 6; ++frame) {
            if (frame == 4) movie.label("konec");
            movie.showFrame();
        }
        MoviePlayer player = play(movie);
        EXPECT_EQ(player.currentFrame(), c.frame) << c.actions.toHex().toStdString();
        EXPECT_FALSE(player.playing()) << "a go-to without its play flag stops";
    }
}

// Hostile movies: bounded, never a hang or a crash.
TEST(MovieTimeline, GoTosThatLeadBackToThemselvesEndWithinTheirBound) {
    MovieWriter movie(20, 20);
    movie.actions(TimelineWriter::gotoFrame(1) + TimelineWriter::play());
    movie.showFrame();
    movie.actions(TimelineWriter::gotoFrame(0) + TimelineWriter::play());
    movie.showFrame();
    MoviePlayer player = play(movie);
    player.advance();
    SUCCEED();  // it came back
}

TEST(MovieTimeline, ASpriteThatPlacesItselfIsBoundedInDepth) {
    MovieWriter movie(60, 60);
    movie.defineRectangle(1, 5, 5, kRed);
    TimelineWriter inner;
    inner.place(1, 1, 0, 0);
    inner.place(2, 2, 1, 1);  // itself
    inner.showFrame();
    movie.sprite(2, inner);
    movie.place(1, 2, 0, 0);
    movie.showFrame();
    MoviePlayer player = play(movie);
    // Each level moves one pixel: as many levels are drawn as the bound allows.
    EXPECT_EQ(at(player, kMovieSpriteNesting - 1, kMovieSpriteNesting - 1), kRed);
    EXPECT_EQ(at(player, kMovieSpriteNesting + 5, kMovieSpriteNesting + 5), kWhite);
}

TEST(MovieTimeline, AShapeOfMoreEdgesThanTheBoundIsRefused) {
    MovieWriter movie(20, 20);
    movie.defineRectangle(1, 10, 10, kRed, int(kMovieEdgeLimit) + 10);
    movie.showFrame();
    try {
        play(movie);
        ADD_FAILURE() << "read";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("edges"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zk
