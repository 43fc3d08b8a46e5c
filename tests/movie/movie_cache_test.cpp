// The pictures a movie keeps of its characters from frame to frame: a frame
// drawn through them shows what drawing anew shows, within a level of
// rounding, at any scale; whole-pixel moves keep one picture; the budget
// holds.

#include "movie/movie_limits.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::MovieWriter;

// A red square moving 10 pixels a frame, a blue one 3, a line and a morph
// across three frames.
QByteArray movingThings() {
    MovieWriter writer(200, 100);
    writer.defineRectangle(1, 20, 20, Qt::red);
    writer.defineRectangle(2, 15, 25, Qt::blue);
    writer.defineLines(3, Qt::darkGreen, {{QPoint(5, 90), QPoint(60, 40), QPoint(120, 95)}});
    writer.defineMovingSquare(4, 12, QPoint(150, 10), QPoint(170, 60), Qt::magenta);
    writer.place(1, 1, 0, 0);
    writer.place(2, 2, 50, 30);
    writer.place(3, 3, 0, 0);
    writer.placeAtRatio(4, 4, 0);
    writer.showFrame();
    for (int frame = 1; frame < 3; ++frame) {
        writer.move(1, frame * 10, 0);
        writer.move(2, 50 + frame * 3, 30);
        writer.showFrame();
    }
    return writer.file();
}

QImage drawn(const MoviePlayer& player, double scale, MovieCache* cache) {
    QImage image(int(200 * scale), int(100 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    drawMovie(painter, player, MovieDrawing{true, cache});
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) largest = std::max(largest, std::abs(d));
        }
    return largest;
}

TEST(MovieCache, AFrameDrawnFromKeptPicturesShowsWhatDrawingAnewShows) {
    for (const double scale : {1.0, 2.5, 1.40625}) {
        SCOPED_TRACE(scale);
        MoviePlayer player(readMovie(movingThings(), "test.swf"));
        MovieCache cache;
        for (int frame = 0; frame < 6; ++frame) {  // round twice, pictures kept the second time
            EXPECT_LE(largestDifference(drawn(player, scale, &cache), drawn(player, scale, nullptr)), 2) << frame;
            player.advance();
        }
        EXPECT_GT(cache.bytes(), 0);
    }
}

TEST(MovieCache, AShapeMovedByWholePixelsKeepsOnePicture) {
    MoviePlayer player(readMovie(movingThings(), "test.swf"));
    MovieCache cache;
    drawn(player, 1, &cache);
    const qint64 first = cache.bytes();
    player.advance();
    player.advance();
    drawn(player, 1, &cache);
    EXPECT_EQ(cache.bytes(), first);
    // At 2.5 the blue square's 3 pixels are 7.5: a picture for the half.
    MovieCache scaled;
    MoviePlayer again(readMovie(movingThings(), "test.swf"));
    drawn(again, 2.5, &scaled);
    const qint64 start = scaled.bytes();
    again.advance();
    drawn(again, 2.5, &scaled);
    const qint64 second = scaled.bytes();
    EXPECT_GT(second, start);
    again.advance();
    drawn(again, 2.5, &scaled);
    EXPECT_EQ(scaled.bytes(), second) << "15 pixels are whole again";
}

TEST(MovieCache, TheBudgetHoldsAndWhatDoesNotFitIsDrawnAnew) {
    MoviePlayer player(readMovie(movingThings(), "test.swf"));
    MovieCache small(3000);  // room for the small square's picture and no more
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(drawn(player, 1, &small), drawn(player, 1, nullptr).convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << frame;
        EXPECT_LE(small.bytes(), 3000);
        player.advance();
    }
    // A character of more pixels than a kept picture may have.
    MovieWriter writer(1200, 1100);
    writer.defineRectangle(1, 1100, 1000, Qt::red);
    writer.place(1, 1, 0, 0);
    writer.showFrame();
    MoviePlayer large(readMovie(writer.file(), "large.swf"));
    MovieCache cache(MovieCache::budgetFor({1200, 1100}));
    QImage image(1200, 1100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawMovie(painter, large, MovieDrawing{true, &cache});
    painter.end();
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::red));
}

TEST(MovieCache, AnAreaOfMoreEdgesThanAFrameMayFillIsLeftOutAndTheRestDrawn) {
    for (const int edges : {1000, int(kMovieEdgesPerFrame) + 100}) {
        SCOPED_TRACE(edges);
        MovieWriter writer(400, 100);
        writer.defineRectangle(1, 20, 20, Qt::red);
        writer.defineSawtooth(2, edges);
        writer.defineRectangle(3, 20, 20, Qt::blue);
        writer.place(1, 1, 0, 0);
        writer.placeScaled(2, 2, 300.0 * 20 / (edges / 2), 10, 50);  // a band from 50 to 60 down
        writer.place(3, 3, 350, 0);
        writer.showFrame();
        MoviePlayer player(readMovie(writer.file(), "edges.swf"));
        const QImage frame = movieFrame(player);
        EXPECT_EQ(frame.pixelColor(10, 10), QColor(Qt::red));
        EXPECT_EQ(frame.pixelColor(360, 10), QColor(Qt::blue));
        EXPECT_EQ(frame.pixelColor(150, 55) == QColor(Qt::white), edges > kMovieEdgesPerFrame);
    }
}

}  // namespace
}  // namespace zk
