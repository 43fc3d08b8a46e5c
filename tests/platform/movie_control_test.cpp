// The movie control on virtual time: its frame counter follows the clock at
// the movie's rate and loops at the end; it draws the movie's frames, or the
// movie's still where the movie cannot be played.

#include "document/lesson_error.h"
#include "movie/movie_layers.h"
#include "movie/movie_renderer.h"
#include "platform/movie_control.h"
#include "platform/recording_services.h"
#include "tests/support/movie_writer.h"

#include <QPainter>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace zk {
namespace {

using ::testing::HasSubstr;

// Low byte first; bits above the low 16 are dropped.
QByteArray le16(int v) {
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
    return b;
}
QByteArray le32(quint32 v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); }

// Long form: the low six bits of the first word are all set, which says that a 32-bit length
// follows. Code 20 gives 20 * 64 + 63 = 0x053F, stored as 3F 05.
QByteArray tag(int code, const QByteArray& body) { return le16(code << 6 | 0x3F) + le32(quint32(body.size())) + body; }

// A one-pixel-row still of 32-bit pixels (unused byte, red, green, blue).
QByteArray stillTag(const std::vector<QRgb>& row) {
    QByteArray pixels;
    for (QRgb p : row) pixels.append('\0').append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
    // compressBound gives the worst case; compress then puts the real length in size, and the
    // buffer is cut to it so that no stray zeros follow the packed data.
    uLongf size = compressBound(uLong(pixels.size()));
    QByteArray packed(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pixels.constData()),
             uLong(pixels.size()));
    packed.resize(qsizetype(size));
    return tag(20, le16(1) + char(5) + le16(int(row.size())) + le16(1) + packed);
}

// An uncompressed movie: a 100 x 50 stage (RECT of 12-bit fields), the rate
// in 8.8 fixed point, the frame count and the tags.
QByteArray movieFile(int rate, int frames, const QByteArray& tags = {}) {
    // Nbits 12; Xmin 0, Xmax 2000, Ymin 0, Ymax 1000 twips.
    const QByteArray rect("\x60\x00\x3E\x80\x00\x1F\x40", 7);
    // The closing zero word is the End tag, so other tags must come before it.
    const QByteArray body = rect + le16(rate) + le16(frames) + tags + le16(0);
    // The length counts the whole file, this 8-byte header included: without tags 8 + 7 + 2 + 2 +
    // 2 = 21.
    return QByteArray("FWS\x0A") + le32(quint32(8 + body.size())) + body;
}

class MovieControlTest : public ::testing::Test {
protected:
    MovieControlTest() : services(scheduler), movie(nullptr, services, scheduler) { movie.resize(100, 50); }

    void load(const QByteArray& file) {
        movie.setMovie(file, "media/film.swf");
    }

    // The frame at each of the given times on the virtual clock.
    std::vector<int> framesAt(std::initializer_list<qint64> times) {
        // The times are absolute and rise. The clock stays at the last one, so a later call or
        // play() goes on from there.
        std::vector<int> frames;
        for (qint64 t : times) {
            scheduler.advanceTo(t);
            frames.push_back(movie.currentFrame());
        }
        return frames;
    }

    QImage rendered(QColor under) {
        QImage image(movie.size(), QImage::Format_ARGB32);
        image.fill(under);
        // Empty render flags leave out the window background, which would otherwise hide the
        // pixels the control leaves unpainted.
        movie.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // Declared first because the other two take it when constructed; destroyed last, it outlives
    // them.
    VirtualScheduler scheduler;
    RecordingServices services;
    MovieControl movie;
};

TEST_F(MovieControlTest, FramesFollowTheClockAtTheMovieRateAndLoopAtTheEnd) {
    load(movieFile(10 << 8, 5));
    EXPECT_EQ(movie.frameCount(), 5);
    EXPECT_EQ(movie.currentFrame(), 0);
    EXPECT_FALSE(movie.playing());
    movie.play();
    EXPECT_TRUE(movie.playing());
    EXPECT_EQ(framesAt({99, 100, 250, 399, 400, 499, 500, 650, 5020}), (std::vector<int>{0, 1, 2, 3, 4, 4, 0, 1, 0}));
    EXPECT_TRUE(movie.playing());
    movie.stop();
    movie.setFrameNum(4);
    movie.play();
    EXPECT_EQ(framesAt({5120}), (std::vector<int>{0})) << "a movie at its last frame starts again from the first";
}

TEST_F(MovieControlTest, FramesCountFromTheStartSoThatNoDriftAddsUp) {
    // 12 frames a second: frame n is due at n * 83.33 ms, which no whole
    // interval between ticks gives.
    load(movieFile(12 << 8, 1000));
    movie.play();
    EXPECT_EQ(framesAt({83, 84, 166, 167}), (std::vector<int>{0, 1, 1, 2}));
    // Many small steps must not change the count, which depends on the time elapsed. Ticks of a
    // rounded 83 ms would reach frame 120 at 9960 already.
    for (qint64 t = 167; t < 9999; t += 7) scheduler.advanceTo(t);
    EXPECT_EQ(framesAt({9999, 10000, 60000}), (std::vector<int>{119, 120, 720}));
}

TEST_F(MovieControlTest, AFractionalRateIsKept) {
    // 0x0080 is 128/256, so a frame lasts 2000 ms. Cut to a whole number the rate would be 0 and
    // the movie would stand still.
    load(movieFile(0x0080, 10));  // half a frame a second
    movie.play();
    EXPECT_EQ(framesAt({1999, 2000, 5999, 6000}), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(MovieControlTest, StopHoldsTheFrameAndPlayGoesOnFromIt) {
    load(movieFile(10 << 8, 100));
    movie.play();
    scheduler.advanceTo(250);
    movie.stop();
    EXPECT_FALSE(movie.playing());
    EXPECT_EQ(framesAt({2000}), (std::vector<int>{2}));
    // Frame 2 had been due for 50 ms when stopped at 250. That part is dropped: counted from 2000,
    // frame 3 is due at 2100, not 2050.
    movie.play();
    EXPECT_EQ(framesAt({2099, 2100, 2300}), (std::vector<int>{2, 3, 5}));
}

TEST_F(MovieControlTest, SetFrameNumClampsAndPlayingGoesOnFromTheFrameSet) {
    load(movieFile(10 << 8, 20));
    movie.setFrameNum(-3);
    EXPECT_EQ(movie.currentFrame(), 0);
    movie.setFrameNum(500);
    EXPECT_EQ(movie.currentFrame(), 19);
    movie.setFrameNum(7);
    EXPECT_EQ(movie.currentFrame(), 7);
    movie.play();
    scheduler.advanceTo(150);
    EXPECT_EQ(movie.currentFrame(), 8);
    movie.setFrameNum(15);
    EXPECT_EQ(framesAt({249, 250, 649, 650}), (std::vector<int>{15, 16, 19, 0}));
    movie.stop();
    movie.setFrameNum(2);
    EXPECT_EQ(framesAt({2000}), (std::vector<int>{2})) << "a stopped movie stays where it was set";
}

TEST_F(MovieControlTest, ARateOfZeroDoesNotAdvance) {
    load(movieFile(0, 10));
    movie.play();
    EXPECT_EQ(framesAt({1000, 100000}), (std::vector<int>{0, 0}));
}

TEST_F(MovieControlTest, ANewMovieStartsAtItsFirstFrameStopped) {
    load(movieFile(10 << 8, 10));
    movie.play();
    scheduler.advanceTo(300);
    // The old movie is playing at frame 3, which the new one, with frames 0 to 2, does not have.
    // Both position and playing state must be reset.
    load(movieFile(10 << 8, 3));
    EXPECT_EQ(movie.currentFrame(), 0);
    EXPECT_FALSE(movie.playing());
    EXPECT_EQ(movie.frameCount(), 3);
    EXPECT_EQ(framesAt({1000}), (std::vector<int>{0}));
}

TEST_F(MovieControlTest, AMovieThatCannotBeReadIsAnErrorAndTheOldOneStays) {
    load(movieFile(10 << 8, 10));
    movie.setFrameNum(4);
    try {
        load("FWS\x0A garbage");
        // Without this line a load that throws nothing would go unnoticed.
        ADD_FAILURE() << "garbage read as a movie";
    } catch (const LessonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"media/film.swf\""));
    }
    // The old state may be replaced only after the new file has been read.
    EXPECT_EQ(movie.frameCount(), 10);
    EXPECT_EQ(movie.currentFrame(), 4);
}

TEST_F(MovieControlTest, AStillThatCannotBeReadIsNotShownAndTheMovieRuns) {
    load(movieFile(10 << 8, 5, stillTag({qRgb(10, 20, 30)})));
    // The next movie's picture is JPEG data cut after its start.
    load(movieFile(10 << 8, 8, tag(21, le16(1) + QByteArray("\xFF\xD8\xFF\xDB\x00\x43\x00", 7))));
    EXPECT_TRUE(movie.movie().still.isNull());
    EXPECT_THAT(movie.movie().stillProblem, HasSubstr("cut short"));
    QImage expected(movie.size(), QImage::Format_ARGB32);
    expected.fill(Qt::magenta);
    EXPECT_EQ(rendered(Qt::magenta), expected);
    EXPECT_EQ(movie.frameCount(), 8);
    movie.play();
    EXPECT_EQ(framesAt({250, 700}), (std::vector<int>{2, 7}));
}

TEST_F(MovieControlTest, WithoutAStillNothingIsPainted) {
    load(movieFile(10 << 8, 10));
    const QImage image = rendered(Qt::magenta);
    QImage expected(movie.size(), QImage::Format_ARGB32);
    expected.fill(Qt::magenta);
    EXPECT_EQ(image, expected);
}

TEST_F(MovieControlTest, APictureTheMovieHoldsButNeverPlacesIsNotShown) {
    load(movieFile(10 << 8, 10, stillTag({qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)})));
    ASSERT_TRUE(movie.plays());
    QImage expected(movie.size(), QImage::Format_ARGB32);
    expected.fill(Qt::magenta);
    EXPECT_EQ(rendered(Qt::magenta), expected);
}

TEST_F(MovieControlTest, TheWholeStageIsDrawnCentredWithItsProportionsAndNoBackground) {
    test::MovieWriter writer(100, 50, Qt::green);
    writer.defineRectangle(1, 50, 50, Qt::red);
    writer.place(1, 1, 50, 0);  // the right half of the stage
    writer.showFrame();
    load(writer.file());
    movie.resize(200, 200);
    const QImage image = rendered(Qt::magenta);
    // Twice the size, 50 pixels above and below; the left half of the
    // stage, where the movie draws nothing, shows the page.
    EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 52), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 147), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 47), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(150, 152), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(50, 100), QColor(Qt::magenta));
}

// On the full screen the page is drawn through a painter that scales it: the
// movie is drawn at that scale, its edges as sharp as the stage's pixels,
// not a picture of its 1:1 frame enlarged.
TEST_F(MovieControlTest, OnTheStageTheMovieIsDrawnAtTheStagesScale) {
    test::MovieWriter writer(100, 50);
    writer.defineLines(1, Qt::black, {{QPoint(5, 5), QPoint(95, 45)}});
    writer.place(1, 1, 0, 0);
    writer.showFrame();
    load(writer.file());
    for (const double factor : {2.0, 2.8125}) {
        SCOPED_TRACE(factor);
        const QSize size(int(100 * factor), int(50 * factor));
        QImage stage(size, QImage::Format_ARGB32_Premultiplied);
        stage.fill(Qt::white);
        {
            QPainter painter(&stage);
            painter.scale(factor, factor);
            movie.draw(painter, movie.rect());
        }
        MoviePlayer player(readMovie(writer.file(), "film.swf"));
        QImage sharp(size, QImage::Format_ARGB32_Premultiplied);
        sharp.fill(Qt::white);
        {
            QPainter painter(&sharp);
            painter.scale(factor, factor);
            drawMovie(painter, player);
        }
        const QImage enlarged = movieFrame(player).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto differing = [](const QImage& a, const QImage& b) {
            int count = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32;
            return count;
        };
        // The line's edges as the picture drawn at that size has them; the
        // enlarged 1:1 frame's are blurred over two pixels and more.
        EXPECT_LE(differing(stage, sharp), 4);
        EXPECT_GT(differing(enlarged, sharp), 50);
    }
}

// A movie of three frames: a red square moving right, stopped by its own
// action on the third.
QByteArray movingSquare() {
    test::MovieWriter writer(100, 50);
    writer.defineRectangle(1, 20, 20, Qt::red);
    writer.place(1, 1, 0, 0);
    writer.showFrame();
    writer.move(1, 40, 0);
    writer.showFrame();
    writer.move(1, 80, 0);
    writer.actions(test::TimelineWriter::stop());
    writer.showFrame();
    writer.remove(1);
    writer.showFrame();
    return writer.file();
}

TEST_F(MovieControlTest, SpritesGoOnFrameByFrameAndAFrameSetIsShownAtOnce) {
    test::MovieWriter writer(100, 50);
    writer.defineRectangle(1, 10, 10, Qt::red);
    writer.defineRectangle(2, 10, 10, Qt::blue);
    test::TimelineWriter blinking = test::oneThenTheOther(1, 2);
    writer.sprite(3, blinking);
    writer.place(1, 3, 0, 0);
    for (int frame = 0; frame < 4; ++frame) writer.showFrame();
    load(writer.file());
    movie.play();
    scheduler.advanceTo(84);  // one frame on: the sprite is at its second frame
    EXPECT_EQ(rendered(Qt::white).pixelColor(5, 5), QColor(Qt::blue));
    movie.stop();
    movie.setFrameNum(3);
    EXPECT_EQ(movie.currentFrame(), 3);
}

// A movie stopped by its own action on its second frame, whose sprite turns
// red and blue frame by frame; or, `still`, a sprite of one frame.
QByteArray blinkingSprite(bool still = false) {
    test::MovieWriter writer(100, 50);
    writer.defineRectangle(1, 10, 10, Qt::red);
    writer.defineRectangle(2, 10, 10, Qt::blue);
    test::TimelineWriter sprite = still ? test::TimelineWriter() : test::oneThenTheOther(1, 2);
    if (still) {
        sprite.place(1, 1, 0, 0);
        sprite.showFrame();
    }
    writer.sprite(3, sprite);
    writer.place(1, 3, 0, 0);
    writer.showFrame();
    writer.actions(test::TimelineWriter::stop());
    writer.showFrame();
    return writer.file();
}

TEST_F(MovieControlTest, OnceItHasPlayedAStoppedMovieKeepsItsSpritesGoingWhileItShows) {
    int ticks = 0;
    scheduler.afterTick = [&ticks] { ++ticks; };
    load(blinkingSprite());
    movie.show();
    const auto colour = [this] { return rendered(Qt::white).pixelColor(5, 5); };
    scheduler.advanceTo(1000);
    EXPECT_EQ(colour(), QColor(Qt::red)) << "a movie never played stands at its first frame";
    EXPECT_EQ(ticks, 0);
    movie.play();
    scheduler.advanceBy(84);  // its own stop holds the main timeline
    EXPECT_FALSE(movie.playing());
    EXPECT_EQ(colour(), QColor(Qt::blue));
    scheduler.advanceBy(84);
    EXPECT_EQ(colour(), QColor(Qt::red));
    movie.stop();
    scheduler.advanceBy(84);
    EXPECT_EQ(colour(), QColor(Qt::blue)) << "the lesson's stop holds the main timeline, not the sprites";
    movie.hide();
    ticks = 0;
    scheduler.advanceBy(10000);
    EXPECT_EQ(ticks, 0) << "a hidden movie's sprites cost nothing";
    movie.show();
    scheduler.advanceBy(84);
    EXPECT_EQ(colour(), QColor(Qt::red));
}

TEST_F(MovieControlTest, AStoppedMovieWithNothingMovingCostsNoTicks) {
    int ticks = 0;
    scheduler.afterTick = [&ticks] { ++ticks; };
    load(blinkingSprite(true));
    movie.show();
    movie.play();
    scheduler.advanceBy(84);
    EXPECT_FALSE(movie.playing());
    ticks = 0;
    scheduler.advanceBy(10000);
    EXPECT_EQ(ticks, 0);
    load(movieFile(10 << 8, 1));
    movie.play();
    scheduler.advanceBy(10000);
    EXPECT_EQ(ticks, 0) << "a playing movie of one still frame";
}

TEST_F(MovieControlTest, TheFramesAreDrawnAsTheCounterRunsUntilTheMoviesOwnStop) {
    load(movingSquare());
    EXPECT_EQ(rendered(Qt::white).pixelColor(10, 10), QColor(Qt::red));
    movie.play();
    scheduler.advanceTo(84);  // 12 frames a second
    EXPECT_EQ(movie.currentFrame(), 1);
    EXPECT_EQ(rendered(Qt::white).pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(rendered(Qt::white).pixelColor(50, 10), QColor(Qt::red));
    scheduler.advanceTo(1000);
    EXPECT_EQ(movie.currentFrame(), 2) << "the movie's stop holds its third frame";
    EXPECT_FALSE(movie.playing());
    EXPECT_EQ(rendered(Qt::white).pixelColor(90, 10), QColor(Qt::red));
    // Setting a frame draws it, and play goes on from there.
    movie.setFrameNum(3);
    EXPECT_EQ(rendered(Qt::white).pixelColor(90, 10), QColor(Qt::white));
    movie.setFrameNum(0);
    EXPECT_EQ(rendered(Qt::white).pixelColor(10, 10), QColor(Qt::red));
}

// Drawn on a page, a movie's blend modes act on the page below it: the
// pixels are those of the movie drawn over a background of the page's
// colour. Subtract, which the painter has no mode for, included.
TEST_F(MovieControlTest, BlendModesOnAPageActOnThePageAsOverTheMoviesBackground) {
    const QColor page(200, 100, 50);
    test::MovieWriter writer(100, 50, page);
    writer.defineRectangle(1, 100, 25, QColor(30, 60, 90));
    writer.defineRectangle(2, 10, 50, QColor(100, 150, 200, 160));
    writer.place(1, 1, 0, 25);
    const int modes[] = {kBlendMultiply, kBlendScreen, kBlendDifference, kBlendAdd, kBlendSubtract,
                         kBlendInvert, kBlendAlpha, kBlendOverlay, kBlendHardLight};
    int depth = 2;
    for (const int mode : modes) {
        writer.placeBlended(depth, 2, (depth - 2) * 11, 0, mode);
        ++depth;
    }
    writer.showFrame();
    load(writer.file());
    const QImage onPage = rendered(page).convertToFormat(QImage::Format_ARGB32);
    const QImage alone = movieFrame(MoviePlayer(readMovie(writer.file(), "test.swf"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(onPage.size(), alone.size());
    int differing = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const QRgb a = onPage.pixel(x, y), b = alone.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 || std::abs(qBlue(a) - qBlue(b)) > 1;
        }
    EXPECT_EQ(differing, 0);
    // The subtracted strip is not the page's colour.
    EXPECT_NE(onPage.pixelColor(4 * 11 + 5, 10), page);
}

}  // namespace
}  // namespace zk
