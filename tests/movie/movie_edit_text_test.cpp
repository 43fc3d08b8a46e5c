// Edit texts as a movie shows them: placed in their bounds with the gutter,
// margins and indent, aligned, wrapped and justified, their lines apart by
// the fonts' ascent, descent and the leading, styled by their HTML, drawn in
// the embedded font's glyphs or the player's faces; checked by the pixels
// drawn. The fonts' glyphs are boxes, so each glyph's place shows exactly.

#include "movie/edit_text_layout.h"
#include "movie/movie_limits.h"
#include "movie/movie_renderer.h"
#include "tests/support/movie_writer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::BoxGlyph;
using test::EditTextSpec;
using test::MovieWriter;

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kBlack(0, 0, 0), kGreen(0, 255, 0);

// Regular: A a box 10 wide and 20 high, B 10 by 10, "<" 4 by 4; bold and
// italic faces of the same name have lower boxes for A.
// z is nothing at all: no box, no advance; "." no box and an advance of 1.
const std::vector<BoxGlyph> kRegular = {{'A', 10, 20, 12}, {'B', 10, 10, 12}, {' ', 0, 0, 6}, {'<', 4, 4, 6},
                                        {0x160, 8, 8, 10},  {'z', 0, 0, 0},    {'*', 6, 6, 8},  {'.', 0, 0, 1}};
enum : int { kRegularFont = 1, kBoldFont = 2, kItalicFont = 3, kSansFont = 4, kField = 10 };

MovieWriter movieWithFonts(QColor background = kWhite, int version = 8,
                           const std::vector<std::pair<std::pair<char32_t, char32_t>, int>>& kerning = {}) {
    MovieWriter movie(200, 160, background, version);
    movie.defineBoxFont(kRegularFont, "Box", kRegular, false, false, kerning);
    movie.defineBoxFont(kBoldFont, "Box", {{'A', 10, 5, 12}}, true, false);
    movie.defineBoxFont(kItalicFont, "Box", {{'A', 10, 15, 12}}, false, true);
    movie.defineDeviceFont(kSansFont, "_sans");
    return movie;
}

// The movie's first frame with one edit text placed at x, y, drawn without
// smoothing so each pixel is the text's colour or not.
QImage drawn(MovieWriter movie, EditTextSpec spec, int x = 0, int y = 0) {
    if (!spec.fontId) spec.fontId = kRegularFont;
    movie.defineEditText(kField, spec);
    movie.place(1, kField, x, y);
    movie.showFrame();
    MoviePlayer player(readMovie(movie.file(), "test.swf"));
    return movieFrame(player, MovieDrawing{false});
}

// The first and last column, or row, of a rectangle that holds `colour`;
// -1, -1 when none does.
std::pair<int, int> span(const QImage& image, QColor colour, QRect within, bool columns) {
    std::pair<int, int> found{-1, -1};
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) == colour) {
                const int at = columns ? x : y;
                if (found.first < 0 || at < found.first) found.first = at;
                found.second = std::max(found.second, at);
            }
    return found;
}
std::pair<int, int> columns(const QImage& image, QColor colour, QRect within = QRect(0, 0, 200, 160)) {
    return span(image, colour, within, true);
}
std::pair<int, int> rows(const QImage& image, QColor colour, QRect within = QRect(0, 0, 200, 160)) {
    return span(image, colour, within, false);
}
using Span = std::pair<int, int>;

TEST(MovieEditText, AlignsALineBetweenTheGutterAndTheMargins) {
    struct Case {
        int align, leftMargin, rightMargin, indent;
        int firstColumn;
    };
    // A field from 0 to 100: 2 pixels of gutter each side, the A's advance 12.
    const Case cases[] = {
        {0, 0, 0, 0, 2},   {0, 10, 0, 0, 12},  {0, 0, 0, 5, 7},   {1, 0, 0, 0, 86},
        {1, 0, 10, 0, 76}, {2, 0, 0, 0, 44},   {2, 10, 20, 0, 39}, {3, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " margins " << c.leftMargin << "," << c.rightMargin);
        EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .align = c.align, .leftMargin = c.leftMargin,
                          .rightMargin = c.rightMargin, .indent = c.indent, .text = "A"};
        const QImage image = drawn(movieWithFonts(), spec);
        EXPECT_EQ(columns(image, kBlack), Span(c.firstColumn, c.firstColumn + 9));
        // The baseline lies the gutter and the ascent (24) below the top.
        EXPECT_EQ(rows(image, kBlack), Span(6, 25));
    }
}

TEST(MovieEditText, WrapsAtSpacesJustifiesAllButTheLastLineAndSpacesLinesByTheLeading) {
    // "AA AA" is 54 wide, the room 66: the third word goes to the next line.
    EditTextSpec spec{.bounds = QRect(0, 0, 70, 100), .align = 3, .leading = 4, .wordWrap = true, .text = "AA AA AA"};
    const QImage image = drawn(movieWithFonts(), spec);
    const QRect firstLine(0, 0, 200, 30), secondLine(0, 30, 200, 70);
    // The first line reaches the right edge of the room (68), its last box
    // 2 short of its advance.
    EXPECT_EQ(columns(image, kBlack, firstLine), Span(2, 65));
    EXPECT_EQ(image.pixelColor(44, 15), kBlack);  // the second word moved on by the stretch of 12
    EXPECT_EQ(image.pixelColor(30, 15), kWhite);
    // The last line keeps to the left; its baseline 8 + 4 + 24 below the first.
    EXPECT_EQ(columns(image, kBlack, secondLine), Span(2, 23));
    EXPECT_EQ(rows(image, kBlack, secondLine), Span(42, 61));

    // Without word wrap the line runs on and is cut at the bounds, unless
    // the bounds grow with the text.
    spec.wordWrap = false;
    spec.align = 0;
    const QImage unwrapped = drawn(movieWithFonts(), spec);
    EXPECT_EQ(rows(unwrapped, kBlack), Span(6, 25));
    EXPECT_EQ(columns(unwrapped, kBlack).second, 69);
    spec.autoSize = true;
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(2, 83));
}

TEST(MovieEditText, APasswordShowsAStarForEachCharacter) {
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .password = true, .text = "AB"};
    const QImage image = drawn(movieWithFonts(), spec);
    EXPECT_EQ(columns(image, kBlack), Span(2, 15));  // two stars 6 wide, 8 apart
    EXPECT_EQ(rows(image, kBlack), Span(20, 25));
}

TEST(MovieEditText, AdvancesCountInWholeTwipsTheFractionCutOff) {
    // At 31 pixels an advance of 1 is 19.375 twips, counted as 19: a hundred
    // of them move the A on by 95 pixels, not 96.875.
    EditTextSpec spec{.bounds = QRect(0, 0, 150, 40), .height = 31, .text = std::string(100, '.') + "A"};
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(97, 106));
}

TEST(MovieEditText, PlainTextBreaksAtItsLineEnds) {
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 100), .text = "A\rB\r\nA"};
    const QImage image = drawn(movieWithFonts(), spec);
    // Lines 32 apart: the boxes end on the baselines 26, 58 and 90.
    EXPECT_EQ(rows(image, kBlack), Span(6, 89));
    EXPECT_EQ(rows(image, kBlack, QRect(0, 30, 100, 30)), Span(48, 57));  // B is 10 high
    EXPECT_EQ(columns(image, kBlack), Span(2, 11));
}

TEST(MovieEditText, HtmlSetsParagraphsAlignmentColoursFacesAndEntities) {
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 150), .html = true,
                      .text = "<p align=\"right\"><font color=\"#ff0000\">A</font><b>A</b></p>"
                              "<p>A&lt;<i>A</i></p><p><FONT COLOR='#0000ff'>A<br>A</FONT></p>"};
    const QImage image = drawn(movieWithFonts(), spec);
    const QRect first(0, 0, 100, 30), second(0, 30, 100, 30);
    // Right: the red A, then the bold face's low A, ending at 98.
    EXPECT_EQ(columns(image, kRed), Span(74, 83));
    EXPECT_EQ(rows(image, kRed), Span(6, 25));
    EXPECT_EQ(columns(image, kBlack, first), Span(86, 95));
    EXPECT_EQ(rows(image, kBlack, first), Span(21, 25));
    // The next paragraph at the left: A, the "<" of the entity, the italic A.
    EXPECT_EQ(columns(image, kBlack, second), Span(2, 29));
    EXPECT_EQ(rows(image, kBlack, QRect(14, 30, 4, 30)), Span(54, 57));
    EXPECT_EQ(rows(image, kBlack, QRect(20, 30, 10, 30)), Span(43, 57));
    // <br> breaks the line inside a paragraph; the blue runs on to the end.
    EXPECT_EQ(rows(image, kBlue), Span(70, 121));
}

TEST(MovieEditText, PlainTextTakesTheFieldsFontAsItIsHtmlSaysBoldItself) {
    // The field's font is the bold face: plain text is drawn in it, HTML
    // without <b> in the regular face of that name.
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .fontId = kBoldFont, .text = "A"};
    EXPECT_EQ(rows(drawn(movieWithFonts(), spec), kBlack), Span(21, 25));
    spec.html = true;
    EXPECT_EQ(rows(drawn(movieWithFonts(), spec), kBlack), Span(6, 25));
}

TEST(MovieEditText, HtmlSizesMarginsUnderlinesAndKerning) {
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 100), .html = true,
                      .text = "<textformat leftmargin=\"10\"><font size=\"64\"><u>A</u></font></textformat>"};
    const QImage image = drawn(movieWithFonts(), spec);
    // Twice the size: a box of 20 by 40 on a baseline 2 + 48 down, after the
    // margin; the underline under the baseline.
    EXPECT_EQ(columns(image, kBlack, QRect(0, 0, 100, 50)), Span(12, 31));
    EXPECT_EQ(rows(image, kBlack, QRect(20, 0, 1, 50)), Span(10, 49));
    EXPECT_EQ(image.pixelColor(20, 51), kWhite);
    EXPECT_EQ(image.pixelColor(20, 54), kBlack);

    // A kerning pair of -4 draws the second A 4 nearer, where HTML asks.
    const auto kerned = movieWithFonts(kWhite, 8, {{{'A', 'A'}, -4}});
    EditTextSpec pair{.bounds = QRect(0, 0, 100, 40), .html = true, .text = "<font kerning=\"1\">AA</font>"};
    EXPECT_EQ(columns(drawn(kerned, pair), kBlack), Span(2, 19));
    EXPECT_EQ(drawn(kerned, pair).pixelColor(12, 20), kBlack);
    pair.text = "AA";
    EXPECT_EQ(drawn(kerned, pair).pixelColor(12, 20), kWhite);
}

TEST(MovieEditText, AListItemHasABulletAndItsTextOneEmIn) {
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .html = true, .text = "<li>A</li>"};
    const QImage image = drawn(movieWithFonts(), spec);
    EXPECT_EQ(columns(image, kBlack, QRect(30, 0, 70, 40)), Span(34, 43));
    // The dot: round, 8 across, about the middle of the A's height.
    EXPECT_EQ(image.pixelColor(18, 15), kBlack);
    EXPECT_EQ(columns(image, kBlack, QRect(0, 0, 30, 40)), Span(14, 21));
}

TEST(MovieEditText, AHostileLengthOfTextIsLaidOutOnlySoFar) {
    // Characters without advance pile up at the left; past the limit the
    // rest is not drawn.
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .text = {}};
    spec.text = std::string(kMovieEditTextCharacters - 1, 'z') + "A";
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(2, 11));
    spec.text = std::string(kMovieEditTextCharacters, 'z') + "A";
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(-1, -1));
    // Text past the source limit is not read, tags counted.
    spec.html = true;
    std::string tags;
    for (int i = 0; i < kMovieEditTextSource / 3; ++i) tags += "<b>";
    spec.text = tags + "A";
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(2, 11));
    spec.text = tags + "<b>A";
    EXPECT_EQ(columns(drawn(movieWithFonts(), spec), kBlack), Span(-1, -1));
}

TEST(MovieEditText, IsLaidOutOnceForTheMovieAndDrawnFromThere) {
    MovieWriter writer = movieWithFonts();
    writer.defineEditText(kField, EditTextSpec{.bounds = QRect(0, 0, 100, 40), .fontId = kRegularFont, .text = "A"});
    writer.place(1, kField, 0, 0);
    writer.showFrame();
    MoviePlayer player(readMovie(writer.file(), "test.swf"));
    movieFrame(player);
    movieFrame(player);
    const Movie& movie = player.movie();
    ASSERT_EQ(movie.drawingCache->editTexts.size(), 1u);
    const EditText* edit = movie.character<EditText>(kField);
    ASSERT_TRUE(edit);
    EXPECT_EQ(editTextLayout(*edit, movie).get(), movie.drawingCache->editTexts.at(edit).get());
}

TEST(MovieEditText, ABorderIsAWhiteBoxWithABlackLineOnWholePixels) {
    EditTextSpec spec{.bounds = QRect(0, 0, 50, 30), .colour = kRed, .border = true, .text = "A"};
    const QImage image = drawn(movieWithFonts(kGreen), spec, 10, 10);
    EXPECT_EQ(image.pixelColor(9, 9), kGreen);
    for (const QPoint line : {QPoint(10, 10), QPoint(60, 10), QPoint(10, 40), QPoint(60, 40), QPoint(35, 10), QPoint(35, 40)})
        EXPECT_EQ(image.pixelColor(line), kBlack) << line.x() << "," << line.y();
    EXPECT_EQ(image.pixelColor(50, 25), kWhite);
    EXPECT_EQ(image.pixelColor(61, 41), kGreen);
    EXPECT_EQ(columns(image, kRed), Span(12, 21));
}

TEST(MovieEditText, DeviceTextIsDrawnInThePlayersFaceInsideItsBounds) {
    EditTextSpec spec{.bounds = QRect(0, 0, 60, 30), .fontId = kSansFont, .height = 20, .colour = kBlue,
                      .useOutlines = false, .text = "Hello Hello Hello"};
    const QImage image = drawn(movieWithFonts(), spec, 20, 20);
    const Span across = columns(image, kBlue), down = rows(image, kBlue);
    EXPECT_GE(across.first, 22);
    EXPECT_LE(across.first, 25);
    EXPECT_EQ(across.second, 79);  // cut at the bounds
    EXPECT_GE(down.first, 22);
    EXPECT_LE(down.second, 49);
    EXPECT_GT(down.second - down.first, 8);
}

TEST(MovieEditText, TextOfMoviesBeforeVersionSixIsWindows1250) {
    // 0x8A is Š in Windows-1250; the font has a glyph 8 by 8 for it.
    EditTextSpec spec{.bounds = QRect(0, 0, 100, 40), .text = "\x8A"};
    EXPECT_EQ(rows(drawn(movieWithFonts(kWhite, 5), spec), kBlack), Span(18, 25));
}

}  // namespace
}  // namespace zk
