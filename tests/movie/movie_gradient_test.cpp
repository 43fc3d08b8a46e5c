// Gradient fills and line widths as the format's players draw them: the
// ramp built from the stops in file order, mixed in sRGB or in linear light,
// linear, radial and focal gradients with their spread; lines scaled as
// their kind says. Checked by the pixels of small movies written here.

#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zk {
namespace {

using test::GradientFill;
using test::MovieWriter;

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

QImage draw(const MovieWriter& writer, bool smooth = true) {
    MoviePlayer player(readMovie(writer.file(), "test.swf"));
    return movieFrame(player, MovieDrawing{smooth});
}

::testing::AssertionResult near(const QColor& drawn, const QColor& expected, int tolerance) {
    const int off = std::max({std::abs(drawn.red() - expected.red()), std::abs(drawn.green() - expected.green()),
                              std::abs(drawn.blue() - expected.blue())});
    if (off <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn " << drawn.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

// A linear gradient 512 pixels wide, two pixels to each of the ramp's 256
// entries: entry k shows at pixel 2k - 1, in the middle of its band.
TEST(MovieGradient, TheRampTakesTheStopsInFileOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, QColor>> stops;
        int interpolation;
        std::vector<std::pair<int, QColor>> entries;
    };
    const std::vector<Case> cases = {
        {"in order, mixed in sRGB",
         {{0, kBlack}, {255, kWhite}},
         0,
         {{1, QColor(1, 1, 1)}, {128, QColor(128, 128, 128)}, {255, kWhite}}},
        {"in order, mixed in linear light",
         {{0, kBlack}, {255, kWhite}},
         1,
         {{128, QColor(188, 188, 188)}, {255, kWhite}}},
        // A stop whose ratio lies before its predecessor's holds that colour
        // for one entry; the next stop mixes from its own ratio.
        {"out of order",
         {{50, kRed}, {150, kGreen}, {100, kBlue}, {200, kWhite}},
         0,
         {{20, kRed}, {100, QColor(128, 128, 0)}, {150, kGreen}, {151, kGreen}, {176, QColor(194, 194, 255)},
          {230, kWhite}}},
        // Past a stop placed before its predecessor, the next stop mixes
        // from its own ratio and stops at its colour.
        {"a stop past one out of order",
         {{0, kBlack}, {100, kWhite}, {50, kRed}, {60, kBlue}},
         0,
         {{50, QColor(128, 128, 128)}, {101, kWhite}, {102, kBlue}, {200, kBlue}}},
        // Stops of one ratio show one entry each, past that ratio.
        {"equal ratios",
         {{100, kRed}, {100, kGreen}, {100, kBlue}, {200, kBlack}},
         0,
         {{50, kRed}, {101, kRed}, {102, kGreen}, {103, QColor(0, 0, 247)}, {150, QColor(0, 0, 128)}, {230, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MovieWriter movie(520, 10);
        GradientFill fill;
        fill.side = 512;
        fill.centre = QPointF(256, 5);
        fill.stops = c.stops;
        fill.interpolation = c.interpolation;
        movie.defineGradientRectangle(1, QRect(0, 0, 512, 10), fill);
        movie.place(1, 1, 0, 0);
        movie.showFrame();
        const QImage image = draw(movie);
        for (const auto& [entry, colour] : c.entries)
            EXPECT_TRUE(near(image.pixelColor(2 * entry - 1, 5), colour, 1)) << "entry " << entry;
    }
}

// Where a point lies on the way from the focal point to the circle, on the
// ray from the focal point through it: 0 at the focal point, 1 on the circle.
double focalRatio(QPointF point, QPointF centre, double radius, QPointF focal) {
    const QPointF d = point - focal, f = focal - centre;
    // |f + s d| = radius, for the s > 0 where the ray meets the circle.
    const double a = QPointF::dotProduct(d, d), b = 2 * QPointF::dotProduct(f, d);
    const double c = QPointF::dotProduct(f, f) - radius * radius;
    const double s = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    return 1 / s;
}

double spreadAt(double t, int spread) {
    if (spread == 0) return std::clamp(t, 0.0, 1.0);
    if (spread == 2) return t - std::floor(t);
    const double u = std::fmod(std::abs(t), 2.0);
    return u <= 1 ? u : 2 - u;
}

// Black to white across the gradient square, so that a pixel's grey says
// where it lies on the gradient; points inside the square and past it, for
// each spread, against the geometry worked out here.
TEST(MovieGradient, RadialAndFocalGradientsSpreadPastTheirCircle) {
    const QPointF centre(200, 200);
    const double radius = 128;
    for (const auto& [kind, focalPoint] : {std::pair(0x12, 0.0), std::pair(0x13, 0.5), std::pair(0x13, -0.75)}) {
        for (int spread = 0; spread < 3; ++spread) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << ", focal " << focalPoint << ", spread " << spread);
            MovieWriter movie(400, 400);
            GradientFill fill;
            fill.kind = kind;
            fill.side = 2 * radius;
            fill.centre = centre;
            fill.spread = spread;
            fill.stops = {{0, kBlack}, {255, kWhite}};
            fill.focalPoint = focalPoint;
            movie.defineGradientRectangle(1, QRect(0, 0, 400, 400), fill);
            movie.place(1, 1, 0, 0);
            movie.showFrame();
            const QImage image = draw(movie);
            const QPointF focal = centre + QPointF(focalPoint * radius, 0);
            for (const QPoint& p : {QPoint(296, 200), QPoint(168, 200), QPoint(200, 264), QPoint(150, 120),
                                    QPoint(344, 200), QPoint(24, 200), QPoint(200, 380), QPoint(390, 390)}) {
                const double t = focalRatio(QPointF(p) + QPointF(0.5, 0.5), centre, radius, focal);
                const int grey = std::min(255, int(spreadAt(t, spread) * 256));
                EXPECT_TRUE(near(image.pixelColor(p), QColor(grey, grey, grey), 3))
                    << "at " << p.x() << "," << p.y() << ", t " << t;
            }
        }
    }
}

// A linear gradient whose square is the middle third of a strip: before it
// and past it, each spread.
TEST(MovieGradient, ALinearGradientPadsReflectsOrRepeats) {
    for (const auto& [spread, before, past] : {std::tuple(0, 0, 255), std::tuple(1, 64, 192), std::tuple(2, 192, 64)}) {
        SCOPED_TRACE(::testing::Message() << "spread " << spread);
        MovieWriter movie(768, 10);
        GradientFill fill;
        fill.centre = QPointF(384, 5);
        fill.spread = spread;
        fill.stops = {{0, kBlack}, {255, kWhite}};
        movie.defineGradientRectangle(1, QRect(0, 0, 768, 10), fill);
        movie.place(1, 1, 0, 0);
        movie.showFrame();
        const QImage image = draw(movie);
        // A quarter of the square before it and past it.
        EXPECT_TRUE(near(image.pixelColor(192, 5), QColor(before, before, before), 2));
        EXPECT_TRUE(near(image.pixelColor(575, 5), QColor(past, past, past), 2));
        EXPECT_TRUE(near(image.pixelColor(384, 5), QColor(128, 128, 128), 2));
    }
}

// One gradient placed twice, the second time through a colour transform:
// each drawn with its own colours.
TEST(MovieGradient, AGradientIsDrawnThroughEachPlacementsColourTransform) {
    MovieWriter movie(256, 30);
    GradientFill fill;
    fill.centre = QPointF(128, 5);
    fill.stops = {{0, kBlack}, {255, kWhite}};
    movie.defineGradientRectangle(1, QRect(0, 0, 256, 10), fill);
    movie.place(1, 1, 0, 0);
    movie.placeWithColour(2, 1, 0, 20, 0, 1, 0.5);
    movie.showFrame();
    const QImage image = draw(movie);
    EXPECT_TRUE(near(image.pixelColor(192, 5), QColor(193, 193, 193), 2));
    EXPECT_TRUE(near(image.pixelColor(192, 25), QColor(0, 193, 97), 2));
}

// A line painted with a gradient: the gradient lies in the shape's space
// and goes where the object is placed.
TEST(MovieGradient, ALinesGradientGoesWithTheObject) {
    MovieWriter movie(400, 40);
    GradientFill fill;
    fill.side = 200;
    fill.centre = QPointF(100, 20);
    fill.stops = {{0, kBlack}, {255, kWhite}};
    movie.defineLine(1, 400, false, false, QPoint(0, 20), QPoint(200, 20), &fill);
    movie.place(1, 1, 100, 0);
    movie.showFrame();
    const QImage image = draw(movie);
    EXPECT_TRUE(near(image.pixelColor(150, 20), QColor(65, 65, 65), 2));
    EXPECT_TRUE(near(image.pixelColor(250, 20), QColor(193, 193, 193), 2));
}

// How wide a black line is drawn across the row y: the sum of its cover.
double widthAcross(const QImage& image, int y) {
    double cover = 0;
    for (int x = 0; x < image.width(); ++x) cover += (255 - image.pixelColor(x, y).red()) / 255.0;
    return cover;
}

// An upright line a pixel wide, placed stretched: the plain kind scales as
// the object's smaller scale, the kinds that keep their width one way scale
// as the other way only, and no line is thinner than a pixel.
TEST(MovieGradient, LinesScaleAsTheirKindSays) {
    struct Case {
        double sx, sy;
        bool noHorizontal, noVertical;
        double width;
    };
    for (const Case& c : {Case{3, 5, false, false, 3}, Case{5, 3, false, false, 3}, Case{3, 5, true, false, 5},
                          Case{5, 3, true, false, 3}, Case{3, 5, false, true, 3}, Case{5, 3, false, true, 5},
                          Case{5, 3, true, true, 1}, Case{0.05, 0.05, false, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.sx << " x " << c.sy << (c.noHorizontal ? ", keeps across" : "")
                                          << (c.noVertical ? ", keeps up" : ""));
        MovieWriter movie(100, 100);
        movie.defineLine(1, 20, c.noHorizontal, c.noVertical, QPoint(10, 4), QPoint(10, 16));
        movie.placeScaled(1, 1, c.sx, c.sy, 20, 0);
        movie.showFrame();
        const QImage image = draw(movie);
        EXPECT_NEAR(widthAcross(image, int(10 * c.sy)), c.width, 0.25);
    }
}

// Without smoothing, a line of one pixel on a pixel boundary fills the pixel
// left of it, whose centre lies in the line's band.
TEST(MovieGradient, AOnePixelLineWithoutSmoothingFillsThePixelItsBandCovers) {
    MovieWriter movie(40, 40);
    movie.defineLine(1, 20, false, false, QPoint(10, 5), QPoint(10, 30));
    movie.place(1, 1, 0, 0);
    movie.showFrame();
    const QImage image = draw(movie, false);
    EXPECT_EQ(image.pixelColor(9, 20), kBlack);
    EXPECT_EQ(image.pixelColor(10, 20), kWhite);
}

}  // namespace
}  // namespace zk
