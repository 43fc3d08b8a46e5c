// Text lines become labels with the place, size, font, alignment, colour,
// style and caption their attributes ask for.

#include "platform/fonts.h"
#include "tests/support/player_fixture.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zk {
namespace {

// Starts a player on a one-page lesson whose page holds the given tag lines. All of it happens in
// the constructor, so a test can look up its labels as soon as the object exists, and each object
// is a player of its own, which lets the tests with a table of cases build one per case.
struct Texts : test::PlayerFixture {
    explicit Texts(const std::string& lines) {
        // The three lines end in three ways: with CR LF, with a bare LF, and with nothing at the
        // end of the file. The accented letters are single bytes, not UTF-8, so reading the file
        // has to convert them.
        lesson.write("texty/tri.txt", "prvn\xED\r\ndruh\xE1\ntret\xED");
        start("<page pagename=\"a\">\r\n" + lines + "</page>\r\n");
    }
};

// Position and shift add up: 10 + 5 and 20 + 5 put the label at 15,25.
TEST(TextBranch, WithoutSizeTheLabelIsAsLargeAsItsText) {
    Texts f("<text pozice=\"10,20\" posun=\"5,5\" obsah=\"Strom a les\" name=\"t\">\r\n");
    const LabelControl& label = *f.label("t");
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.pos(), QPoint(15, 25));
    // The width comes from Qt's metrics, but the height is that of the font's cell as cellMetrics
    // gives it, the same measure the other tests here use for a line of text.
    EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance("Strom a les"), cellMetrics(label.font()).height()));
    EXPECT_TRUE(label.transparent);
    EXPECT_FALSE(label.wordWrap);
    EXPECT_EQ(label.font().family(), "Tahoma");
    // isHidden() tells whether the label itself is hidden; isVisible() would also depend on its
    // parents being shown.
    EXPECT_FALSE(label.isHidden());
}

TEST(TextBranch, WithSizeTheTextWrapsInsideIt) {
    Texts f("<text pozice=\"0,0\" velikost=\"60,30\" obsah=\"jedna dva tri ctyri pet sest\" name=\"t\">\r\n");
    const LabelControl& label = *f.label("t");
    EXPECT_EQ(label.size(), QSize(60, 30));
    EXPECT_TRUE(label.wordWrap);
    EXPECT_FALSE(label.autoSize());
}

// A zero in one direction is still a size that was asked for, so the label must not fall back to
// the measure of its text.
TEST(TextBranch, ASizeOfNoWidthOrNoHeightIsKept) {
    Texts f(
        "<text pozice=\"0,0\" velikost=\"60,0\" obsah=\"jedna\" name=\"nizky\">\r\n"
        "<text pozice=\"0,50\" velikost=\"0,20\" obsah=\"jedna\" name=\"uzky\">\r\n");
    EXPECT_EQ(f.label("nizky")->size(), QSize(60, 0));
    EXPECT_EQ(f.label("uzky")->size(), QSize(0, 20));
}

TEST(TextBranch, FontHeightsFollowTheOldConvention) {
    // A positive size is the height of the whole cell and wins over height when both are given; a
    // negative height is the height of the characters alone, so -20 gives a pixel size of 20.
    Texts f(
        "<text obsah=\"A\" height=\"-20\" size=\"12\" name=\"bunka\">\r\n"
        "<text obsah=\"A\" height=\"-20\" name=\"znak\">\r\n"
        "<text obsah=\"A\" size=\"velka\" name=\"nic\">\r\n"
        "<text obsah=\"A\" height=\"velka\" name=\"nicvyska\">\r\n");
    EXPECT_LE(cellMetrics(f.label("bunka")->font()).height(), 12);  // the whole cell 12 pixels, not 12 points
    // One pixel of slack: the cell may come out as 11 or 12, but no smaller font passes.
    EXPECT_GE(cellMetrics(f.label("bunka")->font()).height(), 11);
    EXPECT_EQ(f.label("znak")->font().pixelSize(), 20);
    EXPECT_EQ(f.label("nic")->font().pixelSize(), 11);  // not a number: the default
    EXPECT_EQ(f.label("nicvyska")->font().pixelSize(), 11);
}

TEST(TextBranch, TheCellHoldsTheAccentsOfCapitals) {
    // Tahoma's character height is 20 pixels, its cell with the room above
    // for accents taller; a cell of 20 holds smaller characters.
    Texts f(
        "<text obsah=\"\xDA" "vod\" height=\"-20\" name=\"znak\">\r\n"
        "<text obsah=\"\xDA" "vod\" size=\"20\" name=\"bunka\">\r\n");
    const LabelControl& character = *f.label("znak");
    const LabelControl& cell = *f.label("bunka");
    EXPECT_EQ(character.font().pixelSize(), 20);
    // The characters take 20 pixels, so more than 22 means that real room for the accent was added
    // above them.
    EXPECT_GT(character.height(), 22);
    EXPECT_LE(cell.height(), 20);
    // The accent room has to fit into the same 20 pixels, which leaves less than 20 for the
    // characters.
    EXPECT_LT(cell.font().pixelSize(), 20);
    // The accent of "Ú" is drawn: there are dark pixels above the cap height.
    QImage image(character.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the white ground, leftover dark ones could pass
    // for the accent.
    image.fill(Qt::white);
    // QWidget::render() is not const, hence the cast; the label object itself is not const.
    const_cast<LabelControl&>(character).render(&image);
    // The baseline lies ascent rows down, and a plain capital reaches capHeight above it. With an
    // ascent of 20 and a cap height of 14, say, capitals start at row 6, and ink in rows 0 to 5
    // can come from an accent.
    const int capTop = cellMetrics(character.font()).ascent - QFontMetrics(character.font()).capHeight();
    bool accent = false;
    // The scan stays in the left quarter of the label, where the accented first letter of four
    // stands. If there were no rows above the capitals, the loop would not run and the test would
    // fail.
    for (int y = 0; y < capTop && !accent; ++y)
        for (int x = 0; x < image.width() / 4; ++x) accent = accent || qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(accent);
}

TEST(TextBranch, AlignmentStyleAndColour) {
    const struct {
        std::string attributes;
        Qt::Alignment horizontal;
        const char* style;  // B, I, U, S
        QColor colour;
    } cases[] = {
        {"align=\"right\"", Qt::AlignRight, "", Qt::black},
        {"align=\"r\"", Qt::AlignRight, "", Qt::black},
        {"align=\"Right\"", Qt::AlignLeft, "", Qt::black},  // a capital R is not "r"
        {"align=\"center\"", Qt::AlignHCenter, "", Qt::black},
        {"style=\"I\"", Qt::AlignLeft, "I", Qt::black},  // lower-cased first
        {"style=\"-b-i\"", Qt::AlignLeft, "BI", Qt::black},
        {"style=\"italic bold\"", Qt::AlignLeft, "BI", Qt::black},
        {"style=\"underline-s\"", Qt::AlignLeft, "US", Qt::black},
        {"color=\"#00FF00\"", Qt::AlignLeft, "", QColor(0, 255, 0)},
        {"color=\"255\"", Qt::AlignLeft, "", QColor(255, 0, 0)},
        {"color=\"$FF0000\"", Qt::AlignLeft, "", QColor(0, 0, 255)},
        {"color=\"zelena\"", Qt::AlignLeft, "", Qt::black},  // a colour name is no number
    };
    for (const auto& c : cases) {
        Texts f("<text obsah=\"x\" " + c.attributes + " name=\"t\">\r\n");
        const LabelControl& label = *f.label("t");
        // The alignment also carries the vertical part, so the horizontal one is masked out before
        // comparing.
        EXPECT_EQ(label.alignment & Qt::AlignHorizontal_Mask, c.horizontal) << c.attributes;
        const QFont& font = label.font();
        // The letters are gathered in the fixed order B, I, U, S, so "italic bold" gives "BI"
        // whatever order the attribute names them in.
        std::string style;
        if (font.bold()) style += 'B';
        if (font.italic()) style += 'I';
        if (font.underline()) style += 'U';
        if (font.strikeOut()) style += 'S';
        EXPECT_EQ(style, c.style) << c.attributes;
        // A plain number holds red in its lowest byte: 255 is red and $FF0000 is blue. The # form
        // reads as red, green, blue.
        EXPECT_EQ(label.fontColour, c.colour) << c.attributes;
    }
}

// The file's text replaces the one in obsah, and a backslash in the path works as a separator.
TEST(TextBranch, ASideFileGivesOneCaptionLinePerFileLine) {
    Texts f("<text obsah=\"nahrazeno\" src=\"texty\\tri.txt\" name=\"t\">\r\n");
    // Every line of the caption ends in CR LF, whichever ending it had in the file, the last one
    // included.
    EXPECT_EQ(f.label("t")->caption, QString::fromUtf8("první\r\ndruhá\r\ntretí\r\n"));
    // The line break at the end of the caption adds no empty fourth line to the height.
    EXPECT_EQ(f.label("t")->height(), 3 * cellMetrics(f.label("t")->font()).height());
}

TEST(TextBranch, AmpersandMarksTheNextCharacter) {
    Texts f(
        "<text obsah=\"&Les\" name=\"znacka\">\r\n"
        "<text obsah=\"A&&B\" name=\"dve\">\r\n");
    // Both labels use the default font, so one set of metrics measures both.
    const QFontMetrics metrics(f.label("znacka")->font());
    EXPECT_EQ(f.label("znacka")->width(), metrics.horizontalAdvance("Les"));  // the "&" is not shown
    EXPECT_EQ(f.label("dve")->width(), metrics.horizontalAdvance("A&B"));
    EXPECT_EQ(f.label("znacka")->caption, "&Les");  // the caption itself keeps it
}

// The order of the lines matters: the text with the missing file stands in the middle, to show
// that the one before it is complete and the one after it is not built.
TEST(TextBranch, RecordsVisibilityAndAMissingSideFile) {
    Texts f(
        "<text obsah=\"a\" visible=\"no\" promena=\"14,3\" name=\"skryty\">\r\n"
        "<text obsah=\"b\" src=\"nic.txt\" name=\"chyba\">\r\n"
        "<text obsah=\"c\" name=\"potom\">\r\n");
    EXPECT_TRUE(f.label("skryty")->isHidden());
    const int line = f.document().findLine("name=\"skryty\"", "", 1);
    // promena="14,3" puts the value 3 into field 14 of the line's record.
    EXPECT_EQ(f.document().record(line)[14], 3);
    EXPECT_EQ(f.document().record(line)[10], 2);
    // An assertion that stops the test, because the next check reads the first message.
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("nic.txt"), std::string::npos);
    EXPECT_EQ(f.registry().labels.size(), 3u);  // two texts and the move strip: the last text was not built
}

// Where the label's text is drawn: the box of its dark pixels on white.
QRect ink(LabelControl& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    // Starts as a null rectangle, which uniting with a pixel replaces; a label without ink
    // therefore returns an empty box. The box is in the label's own coordinates, so labels at
    // different places can be compared directly.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// An auto-sized italic caption has room for the slant of its last letter:
// all of it shows, as in a wide label, and the text starts where it does
// without that room, also when aligned right.
TEST(TextBranch, AnItalicCaptionShowsAllOfItsLastLetter) {
    for (const std::string face : {"Tahoma", "Times New Roman", "Arial"}) {
        const std::string attributes = "namefont=\"" + face + "\" size=\"-20\" style=\"italic\" obsah=\"Kurzivou psal\"";
        Texts f("<text pozice=\"10,10\" " + attributes + " name=\"vlevo\">\r\n"
                "<text pozice=\"10,50\" align=\"right\" " + attributes + " name=\"vpravo\">\r\n"
                "<text pozice=\"10,90\" velikost=\"300,30\" " + attributes + " name=\"siroky\">\r\n");
        // At 300 pixels this label has room to spare, so its ink is the full shape the other two
        // must match.
        const QRect wide = ink(*f.label("siroky"));
        for (const char* name : {"vlevo", "vpravo"}) {
            const QRect shown = ink(*f.label(name));
            // Were the right-aligned text pushed into the room kept for the slant, its left edge
            // would move away from the wide label's.
            EXPECT_EQ(shown.left(), wide.left()) << face << " " << name;
            // A last letter cut off at the label's edge would end further left than in the wide
            // label.
            EXPECT_EQ(shown.right(), wide.right()) << face << " " << name;
        }
    }
}

TEST(TextBranch, VerticalPlacementByTheFirstLetterOfValign) {
    const struct {
        const char* valign;
        Qt::Alignment vertical;
    } cases[] = {
        {"bottom", Qt::AlignBottom}, {"b", Qt::AlignBottom}, {"middle", Qt::AlignVCenter},
        {"top", Qt::AlignTop},       {"x", Qt::AlignTop},    {"Bottom", Qt::AlignTop},  // a capital is not "b"
    };
    for (const auto& c : cases) {
        Texts f(std::string("<text pozice=\"10,10\" velikost=\"100,90\" obsah=\"Ab\" valign=\"") + c.valign +
                "\" align=\"right\" name=\"t\">\r\n");
        LabelControl& label = *f.label("t");
        EXPECT_EQ(label.alignment & Qt::AlignVertical_Mask, c.vertical) << c.valign;
        EXPECT_EQ(label.alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight) << c.valign << ": align kept";
        // Where it is painted: in the top, middle or bottom third.
        const QRect box = ink(label);
        // Needed before the bounds below: an empty box has top 0 and bottom -1, which would pass
        // as text in the top third.
        ASSERT_FALSE(box.isEmpty()) << c.valign;
        // The label is 90 pixels high, so each third is 30 rows: bottom gives 2 and rows 60 to 89,
        // middle gives 1 and rows 30 to 59.
        const int third = c.vertical == Qt::AlignBottom ? 2 : c.vertical == Qt::AlignVCenter ? 1 : 0;
        EXPECT_GE(box.top(), third * 30) << c.valign;
        EXPECT_LT(box.bottom(), (third + 1) * 30) << c.valign;
    }
}

TEST(TextBranch, PaintedWrappedInItsSizeAndAligned) {
    Texts f(
        "<text pozice=\"0,0\" velikost=\"60,200\" obsah=\"jedna dva tri ctyri pet sest\" name=\"zalomeny\">\r\n"
        "<text pozice=\"0,300\" velikost=\"200,20\" obsah=\"ab\" align=\"right\" name=\"vpravo\">\r\n"
        "<text pozice=\"0,400\" velikost=\"200,20\" obsah=\"ab\" align=\"center\" name=\"stred\">\r\n"
        "<text pozice=\"0,500\" velikost=\"200,20\" obsah=\"ab\" name=\"vlevo\">\r\n");
    LabelControl& wrapped = *f.label("zalomeny");
    const QRect lines = ink(wrapped);
    const int lineHeight = cellMetrics(wrapped.font()).height();
    // The ink of two lines cannot be taller than two cells, so anything above that takes a third
    // line.
    EXPECT_GT(lines.height(), 2 * lineHeight) << "three lines at least";
    EXPECT_LT(lines.right(), 60);
    // "ab" is far narrower than 200: flush right, in the middle, flush left.
    const QRect right = ink(*f.label("vpravo")), centre = ink(*f.label("stred")), left = ink(*f.label("vlevo"));
    EXPECT_GT(right.left(), 150);
    EXPECT_GE(right.right(), 190);
    // The limits 60 and 140 lie equally far from the middle of the label at 100.
    EXPECT_GT(centre.left(), 60);
    EXPECT_LT(centre.right(), 140);
    EXPECT_LT(left.left(), 10);
    EXPECT_LT(left.right(), 50);
}

// The parent is found by name regardless of letter case, and a name that no panel has leaves the
// text on the window.
TEST(TextBranch, OnAPanelByItsParent) {
    Texts f(
        "<panel pozice=\"100,200\" velikost=\"300,200\" visible=\"yes\" name=\"deska\">\r\n"
        "<text pozice=\"10,10\" obsah=\"na panelu\" parent=\"DESKA\" name=\"na\">\r\n"
        "<text pozice=\"10,10\" obsah=\"mimo\" parent=\"nikde\" name=\"mimo\">\r\n"
        "<textjst pozice=\"20,20\" velikost=\"100,40\" obsah=\"jst\" parent=\"deska\" name=\"j\">\r\n");
    EXPECT_EQ(f.label("na")->parentWidget(), f.registry().panels.at(0).data());
    // The position counts from the panel's corner: 10,10 on a panel at 100,200, not 110,210.
    EXPECT_EQ(f.label("na")->pos(), QPoint(10, 10));
    EXPECT_FALSE(f.label("na")->isHidden());
    EXPECT_EQ(f.label("mimo")->parentWidget(), &f.window());
    // A justified text takes no parent: it stays on the window.
    EXPECT_EQ(f.built(f.registry().justifiedLabels, "j")->parentWidget(), &f.window());
}

TEST(TextBranch, AJustifiedTextIsNotMovedByPosun) {
    Texts f(
        "<textjst pozice=\"10,20\" posun=\"5,5\" velikost=\"100,40\" obsah=\"jst\" name=\"j\">\r\n"
        "<text pozice=\"10,80\" posun=\"5,7\" velikost=\"100,40\" obsah=\"t\" name=\"t\">\r\n");
    EXPECT_EQ(f.built(f.registry().justifiedLabels, "j")->pos(), QPoint(10, 20));
    // The two shifts differ, 10 + 5 and 80 + 7, so an exchange of the axes would show.
    EXPECT_EQ(f.label("t")->pos(), QPoint(15, 87));
}

}  // namespace
}  // namespace zk
