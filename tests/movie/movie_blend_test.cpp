// Blend modes: an object put onto what lies below it with each of the
// format's modes, checked by the pixel it leaves over a known backdrop; the
// alpha and erase modes acting on the layer of a group, and on nothing
// outside one. The movies are written here.

#include "movie/movie_layers.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::MovieWriter;
using test::TimelineWriter;

MoviePlayer play(const MovieWriter& writer) { return MoviePlayer(readMovie(writer.file(), "test.swf")); }

// Within two of each channel: the painter rounds premultiplied values.
::testing::AssertionResult near(const QColor& drawn, const QColor& expected) {
    const bool close = std::abs(drawn.red() - expected.red()) <= 2 && std::abs(drawn.green() - expected.green()) <= 2 &&
                       std::abs(drawn.blue() - expected.blue()) <= 2 && std::abs(drawn.alpha() - expected.alpha()) <= 2;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn " << drawn.name(QColor::HexArgb).toStdString() << ", expected "
                                         << expected.name(QColor::HexArgb).toStdString();
}

const QColor kBackdrop(200, 100, 50);
const QColor kSource(100, 150, 200);
const QColor kHalfSource(100, 150, 200, 128);

struct BlendCase {
    const char* name;
    int mode;
    QColor source;
    QColor expected;
};

// The expected pixels worked out by hand from the modes' definitions, the
// source's colour weighted by its alpha where it is not opaque.
const BlendCase kCases[] = {
    {"normal", kBlendNormal, kSource, kSource},
    {"layer", kBlendLayer, kSource, kSource},
    {"multiply", kBlendMultiply, kSource, QColor(78, 59, 39)},
    {"multiply half", kBlendMultiply, kHalfSource, QColor(139, 79, 45)},
    {"screen", kBlendScreen, kSource, QColor(222, 191, 211)},
    {"lighten", kBlendLighten, kSource, QColor(200, 150, 200)},
    {"darken", kBlendDarken, kSource, QColor(100, 100, 50)},
    {"difference", kBlendDifference, kSource, QColor(100, 50, 150)},
    {"add", kBlendAdd, kSource, QColor(255, 250, 250)},
    {"add half", kBlendAdd, kHalfSource, QColor(250, 175, 150)},
    {"subtract", kBlendSubtract, kSource, QColor(100, 0, 0)},
    {"subtract half", kBlendSubtract, kHalfSource, QColor(150, 25, 0)},
    {"invert", kBlendInvert, kSource, QColor(55, 155, 205)},
    {"invert half", kBlendInvert, kHalfSource, QColor(127, 127, 128)},
    {"overlay", kBlendOverlay, kSource, QColor(188, 118, 78)},
    {"hard light", kBlendHardLight, kSource, QColor(157, 127, 167)},
    // Outside the layer of a group they have nothing to act on.
    {"alpha outside a layer", kBlendAlpha, kSource, kBackdrop},
    {"erase outside a layer", kBlendErase, kSource, kBackdrop},
};

// Each source twice: at the stage's left edge, where its layer is cut, and
// within the stage; every pixel of each checked, to the layers' edges.
TEST(MovieBlend, EachModePutsTheSourceOntoTheBackdropByItsFormula) {
    for (const BlendCase& c : kCases) {
        SCOPED_TRACE(c.name);
        MovieWriter movie(60, 20);
        movie.defineRectangle(1, 60, 20, kBackdrop);
        movie.defineRectangle(2, 20, 20, c.source);
        movie.place(1, 1, 0, 0);
        movie.placeBlended(2, 2, 0, 0, c.mode);
        movie.placeBlended(3, 2, 30, 0, c.mode);
        movie.showFrame();
        const QImage frame = movieFrame(play(movie));
        for (int x = 0; x < 60; ++x) {
            const bool covered = x < 20 || (x >= 30 && x < 50);
            EXPECT_TRUE(near(frame.pixelColor(x, 10), covered ? c.expected : kBackdrop)) << "at " << x;
        }
    }
}

// A mask clips a blended object as it clips any other: the modes worked out
// on the pixels and those the painter draws alike.
TEST(MovieBlend, AMaskLimitsWhereTheModeActs) {
    for (int mode : {kBlendSubtract, kBlendMultiply, kBlendInvert}) {
        SCOPED_TRACE(mode);
        MovieWriter movie(40, 20);
        movie.defineRectangle(1, 40, 20, kBackdrop);
        movie.defineRectangle(2, 10, 20, Qt::black);  // the mask: the left half of the source
        movie.defineRectangle(3, 20, 20, kSource);
        movie.place(1, 1, 0, 0);
        movie.place(2, 2, 10, 0, 3);
        movie.placeBlended(3, 3, 10, 0, mode);
        movie.showFrame();
        const QImage frame = movieFrame(play(movie));
        EXPECT_NE(frame.pixelColor(15, 10), kBackdrop);
        EXPECT_EQ(frame.pixelColor(25, 10), kBackdrop);
    }
}

// A group drawn as a layer: its erase child clears the group's pixels below
// it, its alpha child keeps them as far as it is opaque and only where it is
// drawn; a child above draws over the hole; the whole group then goes onto
// the stage as normal. The same group drawn without a layer draws neither.
TEST(MovieBlend, AlphaAndEraseActOnTheLayerOfTheirGroup) {
    for (const bool asLayer : {true, false}) {
        SCOPED_TRACE(asLayer ? "as a layer" : "without a layer");
        MovieWriter movie(80, 20);
        movie.defineRectangle(1, 80, 20, kBackdrop);
        movie.defineRectangle(2, 60, 20, Qt::blue);
        movie.defineRectangle(3, 20, 20, Qt::red);
        movie.defineRectangle(4, 20, 20, QColor(255, 0, 0, 128));
        movie.defineRectangle(5, 10, 10, Qt::green);
        movie.defineRectangle(6, 10, 20, QColor(100, 150, 200));
        TimelineWriter group;
        group.place(1, 2, 0, 0);
        group.placeBlended(2, 3, 0, 0, kBlendErase);
        group.placeBlended(3, 4, 20, 0, kBlendAlpha);
        group.place(4, 5, 5, 0);
        // Subtract onto the group's layer where nothing is drawn yet: shown
        // as it is.
        group.placeBlended(5, 6, 65, 0, kBlendSubtract);
        group.showFrame();
        movie.sprite(7, group);
        movie.place(1, 1, 0, 0);
        if (asLayer) movie.placeBlended(2, 7, 0, 0, kBlendLayer);
        else movie.place(2, 7, 0, 0);
        movie.showFrame();
        const QImage frame = movieFrame(play(movie));
        EXPECT_EQ(frame.pixelColor(10, 5), QColor(Qt::green));  // drawn above the erase
        EXPECT_EQ(frame.pixelColor(50, 10), QColor(Qt::blue));   // past the alpha child
        if (asLayer) {
            EXPECT_EQ(frame.pixelColor(2, 15), kBackdrop);                          // erased
            EXPECT_TRUE(near(frame.pixelColor(30, 10), QColor(100, 50, 152)));     // half kept
            EXPECT_TRUE(near(frame.pixelColor(70, 10), QColor(100, 150, 200)));    // on nothing
        } else {
            EXPECT_EQ(frame.pixelColor(2, 15), QColor(Qt::blue));
            EXPECT_EQ(frame.pixelColor(30, 10), QColor(Qt::blue));
            EXPECT_TRUE(near(frame.pixelColor(70, 10), QColor(100, 0, 0)));  // onto the stage's backdrop
        }
    }
}

}  // namespace
}  // namespace zk
