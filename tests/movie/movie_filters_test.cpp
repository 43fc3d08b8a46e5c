// Flash 8 filters: read from PlaceObject3 field by field, and drawn on a red
// square of 20 pixels at 40,40 on a white stage of 100, checked by pixels.

#include "movie/filter_planes.h"
#include "movie/movie_layers.h"
#include "movie/movie_limits.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zk {
namespace {

using test::MovieWriter;

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

Filter blur(double size, int passes = 1) {
    Filter f;
    f.kind = Filter::Blur;
    f.blurX = f.blurY = size;
    f.passes = passes;
    return f;
}

Filter shadow(Filter::Kind kind, QColor colour, double size, double angle, double distance) {
    Filter f = blur(size);
    f.kind = kind;
    f.colour = colour;
    f.angle = angle;
    f.distance = distance;
    return f;
}

Filter bevel(QColor highlight, QColor shade, bool inner, bool onTop = false) {
    Filter f = shadow(Filter::Bevel, highlight, 0, std::numbers::pi / 4, 4);
    f.colour2 = shade;
    f.inner = inner;
    f.onTop = onTop;
    return f;
}

std::shared_ptr<const Movie> squareWith(const std::vector<Filter>& filters) {
    MovieWriter movie(100, 100);
    movie.defineRectangle(1, 20, 20, kRed);
    movie.placeWithFilters(1, 1, 40, 40, filters);
    movie.showFrame();
    return readMovie(movie.file(), "filters.swf");
}

// The stage drawn at `scale` device pixels a stage pixel.
QImage drawn(const std::vector<Filter>& filters, int scale = 1) {
    MoviePlayer player(squareWith(filters));
    return movieFrame(player, MovieDrawing{false}, QSize(100, 100) * scale);
}

bool near(const QColor& a, const QColor& b, int by = 2) {
    return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by && std::abs(a.blue() - b.blue()) <= by;
}

TEST(MovieFilters, AreReadBackFieldByField) {
    Filter dropShadow = shadow(Filter::DropShadow, QColor(1, 2, 3, 4), 5.5, 0.75, -21);
    dropShadow.strength = 1.5;
    dropShadow.inner = true, dropShadow.knockout = true, dropShadow.compositeSource = false;
    dropShadow.passes = 3;
    Filter glow = shadow(Filter::Glow, QColor(9, 8, 7, 6), 2, 0, 0);
    glow.blurY = 3;
    glow.passes = 15;
    Filter bevelled = bevel(QColor(255, 51, 51), QColor(0, 51, 204, 127), false, true);
    bevelled.passes = 2;
    Filter gradientBevel = shadow(Filter::GradientBevel, {}, 1, 3, 4);
    gradientBevel.stops = {{0, QColor(0, 0, 0, 255)}, {128, QColor(255, 0, 255, 0)}, {255, QColor(10, 20, 30, 40)}};
    gradientBevel.inner = true;
    Filter convolution;
    convolution.kind = Filter::Convolution;
    convolution.columns = 3, convolution.rows = 1;
    convolution.matrix = {0.5f, -1, 2};
    convolution.divisor = 2, convolution.bias = 10;
    convolution.defaultColour = QColor(5, 6, 7, 8);
    convolution.clamp = false, convolution.preserveAlpha = true;
    Filter matrix;
    matrix.kind = Filter::ColourMatrix;
    for (int k = 0; k < 20; ++k) matrix.matrix.push_back(float(k) - 0.25f);
    const std::vector<Filter> written = {dropShadow, blur(30, 31), glow, bevelled, gradientBevel, convolution, matrix};

    const auto movie = squareWith(written);
    const auto* place = std::get_if<PlaceObject>(&movie->timeline.frames.at(0).tags.at(0));
    ASSERT_TRUE(place && place->filters);
    const std::vector<Filter>& read = *place->filters;
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const Filter &a = read[i], &b = written[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.colour, b.colour);
        EXPECT_EQ(a.colour2, b.colour2);
        EXPECT_EQ(a.stops.size(), b.stops.size());
        for (size_t s = 0; s < a.stops.size() && s < b.stops.size(); ++s) {
            EXPECT_EQ(a.stops[s].ratio, b.stops[s].ratio);
            EXPECT_EQ(a.stops[s].colour, b.stops[s].colour);
        }
        EXPECT_DOUBLE_EQ(a.blurX, b.blurX);
        EXPECT_DOUBLE_EQ(a.blurY, b.blurY);
        EXPECT_NEAR(a.angle, b.angle, 1.0 / 65536);
        EXPECT_DOUBLE_EQ(a.distance, b.distance);
        EXPECT_DOUBLE_EQ(a.strength, b.strength);
        EXPECT_EQ(a.inner, b.inner);
        EXPECT_EQ(a.knockout, b.knockout);
        EXPECT_EQ(a.compositeSource, b.compositeSource);
        EXPECT_EQ(a.onTop, b.onTop);
        EXPECT_EQ(a.passes, b.passes);
        EXPECT_EQ(a.matrix, b.matrix);
        EXPECT_EQ(a.columns, b.columns);
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.divisor, b.divisor);
        EXPECT_EQ(a.bias, b.bias);
        EXPECT_EQ(a.defaultColour, b.defaultColour);
        EXPECT_EQ(a.clamp, b.clamp);
        EXPECT_EQ(a.preserveAlpha, b.preserveAlpha);
    }
}

// A blur's box is the odd number of device pixels its size spans, run once
// a pass; the size is in stage pixels, so it grows with the stage.
TEST(MovieFilters, ABlurSpreadsTheObjectByItsSizeItsPassesAndTheStagesScale) {
    struct Case {
        double size;
        int passes, scale;
        int lastUntouched;  // the last pixel left of the square the blur leaves white
    };
    for (const Case& c : {Case{10, 1, 1, 35}, Case{10, 2, 1, 31}, Case{10, 1, 2, 70}, Case{2, 1, 1, 39}, Case{5, 0, 1, 39}}) {
        SCOPED_TRACE(testing::Message() << c.size << " x" << c.passes << " at " << c.scale);
        const QImage image = drawn({blur(c.size, c.passes)}, c.scale);
        const int row = 50 * c.scale;
        EXPECT_EQ(image.pixelColor(c.lastUntouched, row), kWhite);
        EXPECT_NE(image.pixelColor(c.lastUntouched + 1, row), kWhite);
        EXPECT_EQ(image.pixelColor(50 * c.scale, row), kRed);
    }
    // One box of 9 pixels: the first pixel it reaches holds a ninth of the red.
    EXPECT_TRUE(near(drawn({blur(10)}).pixelColor(36, 50), QColor(255, 227, 227)));
}

TEST(MovieFilters, ADropShadowFallsAlongItsAngleAtItsDistance) {
    using std::numbers::pi;
    struct Case {
        double angle;
        QPoint shadowAt, bareAt;
    };
    for (const Case& c : {Case{0, {65, 45}, {45, 65}}, Case{pi / 2, {45, 65}, {65, 45}}, Case{pi, {35, 45}, {65, 45}}}) {
        SCOPED_TRACE(c.angle);
        const QImage image = drawn({shadow(Filter::DropShadow, kBlack, 0, c.angle, 10)});
        EXPECT_EQ(image.pixelColor(c.shadowAt), kBlack);
        EXPECT_EQ(image.pixelColor(c.bareAt), kWhite);
        EXPECT_EQ(image.pixelColor(45, 45), kRed);  // the object over its shadow
        EXPECT_EQ(image.pixelColor(55, 55), kRed);
    }
    // The distance in stage pixels, as the blur's size.
    const QImage twice = drawn({shadow(Filter::DropShadow, kBlack, 0, 0, 10)}, 2);
    EXPECT_EQ(twice.pixelColor(138, 90), kBlack);
    EXPECT_EQ(twice.pixelColor(140, 90), kWhite);
}

TEST(MovieFilters, KnockoutHiddenObjectAndInnerShadowsComposeAsTheirFlagsSay) {
    Filter knockout = shadow(Filter::DropShadow, kBlack, 0, 0, 10);
    knockout.knockout = true;
    const QImage onlyShadow = drawn({knockout});
    EXPECT_EQ(onlyShadow.pixelColor(45, 45), kWhite);  // the object and what it covers cut out
    EXPECT_EQ(onlyShadow.pixelColor(55, 45), kWhite);
    EXPECT_EQ(onlyShadow.pixelColor(65, 45), kBlack);

    Filter hidden = shadow(Filter::DropShadow, kBlack, 0, 0, 10);
    hidden.compositeSource = false;
    const QImage hiddenObject = drawn({hidden});
    EXPECT_EQ(hiddenObject.pixelColor(45, 45), kWhite);
    EXPECT_EQ(hiddenObject.pixelColor(55, 45), kBlack);  // the whole shadow, not cut

    Filter inner = shadow(Filter::DropShadow, kBlack, 0, std::numbers::pi / 2, 5);
    inner.inner = true;
    const QImage inside = drawn({inner});
    EXPECT_EQ(inside.pixelColor(50, 42), kBlack);  // the top edge shades the inside
    EXPECT_EQ(inside.pixelColor(50, 50), kRed);
    EXPECT_EQ(inside.pixelColor(50, 35), kWhite);  // nothing outside
    EXPECT_EQ(inside.pixelColor(50, 65), kWhite);
}

TEST(MovieFilters, AGlowSurroundsTheObjectByItsBlurAndStrength) {
    const Filter glow = shadow(Filter::Glow, kBlue, 5, 0, 0);
    const QImage image = drawn({glow});
    EXPECT_EQ(image.pixelColor(37, 50), kWhite);
    EXPECT_TRUE(near(image.pixelColor(38, 50), QColor(204, 204, 255)));  // a fifth of the blue
    EXPECT_EQ(image.pixelColor(50, 50), kRed);
    Filter strong = glow;
    strong.strength = 3;
    EXPECT_TRUE(near(drawn({strong}).pixelColor(38, 50), QColor(102, 102, 255)));
    Filter inner = glow;
    inner.inner = true;
    const QImage inside = drawn({inner});
    EXPECT_TRUE(near(inside.pixelColor(40, 50), QColor(153, 0, 102)));  // two fifths of the blue on the edge
    EXPECT_EQ(inside.pixelColor(50, 50), kRed);
    EXPECT_EQ(inside.pixelColor(38, 50), kWhite);
}

// At 45 degrees the light falls from the top left: the highlight there, the
// shadow at the bottom right; inside the object, outside it, or over both.
TEST(MovieFilters, ABevelLightsTheSideFacingItsAngleAndShadesTheOther) {
    const QImage inner = drawn({bevel(kGreen, kBlue, true)});
    EXPECT_EQ(inner.pixelColor(41, 41), kGreen);
    EXPECT_EQ(inner.pixelColor(58, 58), kBlue);
    EXPECT_EQ(inner.pixelColor(50, 50), kRed);
    EXPECT_EQ(inner.pixelColor(37, 37), kWhite);

    const QImage outer = drawn({bevel(kGreen, kBlue, false)});
    EXPECT_EQ(outer.pixelColor(38, 38), kGreen);
    EXPECT_EQ(outer.pixelColor(61, 61), kBlue);
    EXPECT_EQ(outer.pixelColor(41, 41), kRed);

    const QImage full = drawn({bevel(kGreen, kBlue, false, true)});
    EXPECT_EQ(full.pixelColor(38, 38), kGreen);
    EXPECT_EQ(full.pixelColor(41, 41), kGreen);
    EXPECT_EQ(full.pixelColor(58, 58), kBlue);

    Filter knockout = bevel(kGreen, kBlue, true);
    knockout.knockout = true;
    const QImage alone = drawn({knockout});
    EXPECT_EQ(alone.pixelColor(41, 41), kGreen);
    EXPECT_EQ(alone.pixelColor(50, 50), kWhite);
}

TEST(MovieFilters, GradientGlowsAndBevelsTakeTheirColoursByRatio) {
    Filter glow = shadow(Filter::GradientGlow, {}, 5, 0, 0);
    glow.stops = {{0, QColor(0, 255, 0, 0)}, {255, QColor(0, 255, 0, 255)}};
    const QImage glowing = drawn({glow});
    EXPECT_TRUE(near(glowing.pixelColor(38, 50), QColor(204, 255, 204)));
    EXPECT_EQ(glowing.pixelColor(37, 50), kWhite);

    Filter gradientBevel = bevel({}, {}, true);
    gradientBevel.kind = Filter::GradientBevel;
    gradientBevel.stops = {{0, kBlue}, {128, QColor(0, 0, 0, 0)}, {255, kGreen}};
    const QImage bevelled = drawn({gradientBevel});
    EXPECT_EQ(bevelled.pixelColor(41, 41), kGreen);  // the lit side at the high ratios
    EXPECT_EQ(bevelled.pixelColor(58, 58), kBlue);
    EXPECT_EQ(bevelled.pixelColor(50, 50), kRed);
}

TEST(MovieFilters, AColourMatrixAndAConvolutionWorkOnEachPixel) {
    Filter swap;
    swap.kind = Filter::ColourMatrix;
    swap.matrix = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(drawn({swap}).pixelColor(50, 50), kBlue);

    Filter rightNeighbour;
    rightNeighbour.kind = Filter::Convolution;
    rightNeighbour.columns = rightNeighbour.rows = 3;
    rightNeighbour.matrix = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    const QImage moved = drawn({rightNeighbour});
    EXPECT_EQ(moved.pixelColor(39, 50), kRed);
    EXPECT_EQ(moved.pixelColor(59, 50), kWhite);
    // Past the most taps the players allow the convolution is not drawn.
    Filter huge = rightNeighbour;
    huge.columns = huge.rows = 16;
    huge.matrix.assign(256, 0.0f);
    EXPECT_EQ(drawn({huge}).pixelColor(50, 50), kRed);
}

TEST(MovieFilters, ReachAddsUpAlongTheListAndStaysBounded) {
    EXPECT_EQ(filterReach({blur(10)}, 1), QMargins(4, 4, 4, 4));
    EXPECT_EQ(filterReach({blur(10), blur(10, 2)}, 2), QMargins(27, 27, 27, 27));
    EXPECT_EQ(filterReach({shadow(Filter::DropShadow, kBlack, 0, 0, 10)}, 1), QMargins(0, 0, 10, 0));
    Filter inner = shadow(Filter::DropShadow, kBlack, 30, 0, 10);
    inner.inner = true;
    EXPECT_EQ(filterReach({inner}, 1), QMargins());
    // The largest size and more passes than the players run: 15 boxes of
    // 127, whose spread fades out three deviations (285 pixels each) away.
    EXPECT_EQ(filterReach({blur(300, 31)}, 1), QMargins(856, 856, 856, 856));
}

// A blur whose passes over a large layer would cost more than the bound is
// run in fewer passes of a larger box, spreading as far.
TEST(MovieFilters, ABlurOverALargeLayerRunsWithinItsWork) {
    const BlurBox largest{127, 10, 15};
    const BlurBox small = withinWork(largest, 1000);
    EXPECT_EQ(small.radiusX, 127);
    EXPECT_EQ(small.passes, 15);
    const BlurBox fitted = withinWork(largest, kMovieLayerPixels);
    EXPECT_EQ(fitted.passes, 1);
    EXPECT_EQ(fitted.radiusX, 493);  // 15 x 127 x 128 = 243840, near 493 x 494
    EXPECT_EQ(fitted.radiusY, 40);
    EXPECT_EQ(withinWork(largest, kMovieBlurWork / 4).passes, 4);
}

}  // namespace
}  // namespace zk
