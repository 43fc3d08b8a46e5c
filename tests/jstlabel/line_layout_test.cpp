// The justified label's line layout, with a measure in which every character
// is 10 pixels wide, so that each case can be followed by hand.

#include "JstLabel/line_layout.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zk {

// For readable failures.
void PrintTo(const JustifiedLine& line, std::ostream* os) {
    *os << "{\"" << line.text.toStdString() << "\", Extra " << line.extra << ", Spaces " << line.spaces << "}";
}
bool operator==(const JustifiedLine& a, const JustifiedLine& b) {
    return a.text == b.text && a.extra == b.extra && a.spaces == b.spaces;
}

namespace {

int tenEach(QStringView text) { return 10 * static_cast<int>(text.size()); }

struct SplitCase {
    const char* what;
    const char* text;
    int width;
    std::vector<JustifiedLine> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.what; }

class SplitIntoLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntoLinesTest, GivesTheLines) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitIntoLines(QString::fromLatin1(c.text), c.width, tenEach), c.lines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIntoLinesTest,
    ::testing::Values(
        SplitCase{"an empty caption is one empty line", "", 100, {{"", 0, 0}}},
        SplitCase{"a caption that fits is one line, not justified (it is the last)", "ab cd", 100, {{"ab cd", 0, 0}}},
        SplitCase{"a single character is never measured", "W", 0, {{"W", 0, 0}}},
        // The first line's natural width is 70; widened by Extra it ends at the width.
        SplitCase{"two lines: the first justified over its one gap to the right edge",
                  "aaa bbb ccc", 85, {{"aaa bbb", 15, 1}, {"ccc", 0, 0}}},
        // 15 pixels over 2 gaps: 7 + 7, one pixel short of the right edge.
        SplitCase{"two lines: Extra not a multiple of the gaps",
                  "aa bb cc dd ee", 95, {{"aa bb cc", 15, 2}, {"dd ee", 0, 0}}},
        // The fit test looks one character ahead: "aaa bbb" would fill the 70
        // pixels exactly, but with the space after it the text is wider.
        SplitCase{"a line filling the width before a space breaks one word earlier",
                  "aaa bbb ccc", 70, {{"aaa", 40, 0}, {"bbb ccc", 0, 0}}},
        SplitCase{"CR LF ends a line without justifying it",
                  "ab\r\ncd", 100, {{"ab", 0, 0}, {"cd", 0, 0}}},
        SplitCase{"a paragraph after CR LF is justified like the first",
                  "x\r\naa bb cc dd ee", 95, {{"x", 0, 0}, {"aa bb cc", 15, 2}, {"dd ee", 0, 0}}},
        SplitCase{"both paragraphs wrap; the line before the break is left as it is",
                  "aa bb cc dd ee\r\naa bb cc dd ee", 95,
                  {{"aa bb cc", 15, 2}, {"dd ee", 0, 0}, {"aa bb cc", 15, 2}, {"dd ee", 0, 0}}},
        SplitCase{"a CR alone breaks too", "ab\rcd", 100, {{"ab", 0, 0}, {"cd", 0, 0}}},
        SplitCase{"a caption ending in CR LF gives an empty last line",
                  "ab\r\ncd\r\n", 100, {{"ab", 0, 0}, {"cd", 0, 0}, {"", 0, 0}}},
        SplitCase{"blank lines between paragraphs stay", "ab\r\n\r\ncd", 100, {{"ab", 0, 0}, {"", 0, 0}, {"cd", 0, 0}}},
        SplitCase{"a CR as the very last character is never examined and stays in the line",
                  "ab\r", 100, {{"ab\r", 0, 0}}},
        SplitCase{"a lone LF is an ordinary character, measured like any other",
                  "ab\ncd ef", 60, {{"ab\ncd", 10, 0}, {"ef", 0, 0}}},
        SplitCase{"tabs count as single spaces, also in the last line and as the last character",
                  "aa\tbb\tcc\tdd\tee\t", 95, {{"aa bb cc", 15, 2}, {"dd ee ", 0, 0}}},
        SplitCase{"of two spaces at a break, the second starts the next line",
                  "aa  bb", 35, {{"aa", 15, 0}, {" bb", 0, 0}}},
        // Each piece reaches one character past the width (that character is
        // not drawn there) and the next line starts again with it.
        SplitCase{"a word wider than the label is broken inside",
                  "abcdefgh", 35, {{"abcd", 0, 0}, {"defg", 0, 0}, {"gh", 0, 0}}},
        SplitCase{"a wide word after a fitting one goes on a line of its own and is broken",
                  "ab cdefgh", 35, {{"ab", 15, 0}, {"cdef", 0, 0}, {"fgh", 0, 0}}},
        SplitCase{"characters wider than the label: every piece still moves on",
                  "abc", 5, {{"ab", 0, 0}, {"bc", 0, 0}, {"c", 0, 0}}},
        SplitCase{"a word filling the width before a space is not broken",
                  "abc d", 30, {{"abc", 0, 0}, {"d", 0, 0}}},
        SplitCase{"a word filling the width before CR LF is not broken",
                  "abc\r\nd", 30, {{"abc", 0, 0}, {"d", 0, 0}}},
        SplitCase{"width 0", "ab cd", 0, {{"ab", 0, 0}, {"b", -10, 0}, {"cd", 0, 0}, {"d", 0, 0}}},
        SplitCase{"a negative width does not add lines past the end of the text",
                  "a\r\n", -10, {{"a", 0, 0}, {"", 0, 0}}}));

// Whatever the text and the width, the layout ends, lines that fit are never
// wider than the width, and a justified line's Extra is what it lacks.
TEST(SplitIntoLines, EndsAndKeepsWithinTheWidthForAnyTextAndWidth) {
    const char* texts[] = {"", "a", " ", "  ", "\r\n", "\r\n\r\n", "\r", "a\r", "\n\n", "word", "a b c d e f g",
                           "one two  three   four", " leading and trailing ", "x\r\ny\rz\n", "\t\tab\t",
                           "supercalifragilistic word", "a verylongwordindeed b\r\nc"};
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        for (int width = -20; width <= 120; ++width) {
            const auto lines = splitIntoLines(text, width, tenEach);
            SCOPED_TRACE(std::string("text \"") + t + "\" width " + std::to_string(width));
            ASSERT_FALSE(lines.empty());
            ASSERT_LE(lines.size(), static_cast<std::size_t>(text.size()) + 2);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const JustifiedLine& line = lines[k];
                EXPECT_GE(line.spaces, 0);
                if (line.spaces > 0) {  // justified: every space of the line is a gap
                    EXPECT_EQ(line.spaces, static_cast<int>(line.text.count(QLatin1Char(' ')))) << "line " << k;
                    EXPECT_EQ(line.extra, width - tenEach(line.text)) << "line " << k;
                }
                // Where every character fits, only a broken word's piece
                // reaches past the width (spaces at the end aside, they show
                // nothing, and a CR as the caption's last character, which is
                // never examined), by its last character, with which the next
                // line starts again.
                QStringView shown(line.text);
                if (k + 1 == lines.size() && shown.endsWith(QLatin1Char('\r'))) shown.chop(1);
                while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
                if (width < 10 || tenEach(shown) <= width) continue;
                EXPECT_LE(tenEach(line.text), width + 10) << "line " << k;
                ASSERT_LT(k + 1, lines.size()) << "the last line is wider than the width";
                EXPECT_TRUE(lines[k + 1].text.startsWith(line.text.back())) << "line " << k;
            }
        }
    }
}

struct GapCase {
    int extra;
    int spaces;
    std::vector<int> perGap;  // gaps 0, 1, 2 … from the right
};

TEST(ExtraForGap, SpreadsTheRemainderOverTheGapsLeftOfTheRightmost) {
    const GapCase cases[] = {
        {15, 0, {0, 0}},        // no gaps: nothing
        {0, 3, {0, 0, 0}},      // nothing to spread
        {12, 4, {3, 3, 3, 3}},  // a multiple: even
        {15, 2, {7, 7}},        // one short
        {10, 4, {2, 2, 3, 2}},
        {11, 4, {2, 2, 3, 3}},
        {7, 3, {2, 2, 2}},
        {5, 1, {5}},
        {23, 5, {4, 4, 5, 4, 5}},
    };
    for (const GapCase& c : cases) {
        const JustifiedLine line{"", c.extra, c.spaces};
        for (std::size_t n = 0; n < c.perGap.size(); ++n)
            EXPECT_EQ(extraForGap(line, static_cast<int>(n)), c.perGap[n])
                << "Extra " << c.extra << " Spaces " << c.spaces << " gap " << n;
        EXPECT_EQ(extraForGap(line, -1), extraForGap(line, 0)) << "a negative gap counts as gap 0";
    }
}

TEST(ExtraForGap, SumsToExtraOrOneShortAndGapZeroGetsTheQuotient) {
    for (int spaces = 1; spaces <= 12; ++spaces) {
        for (int extra = 0; extra <= 80; ++extra) {
            const JustifiedLine line{"", extra, spaces};
            const int q = extra / spaces;
            EXPECT_EQ(extraForGap(line, 0), q);
            int sum = 0;
            for (int n = 0; n < spaces; ++n) {
                const int e = extraForGap(line, n);
                EXPECT_TRUE(e == q || e == q + 1) << extra << "/" << spaces << " gap " << n;
                sum += e;
            }
            EXPECT_EQ(sum, extra % spaces == 0 ? extra : extra - 1) << extra << "/" << spaces;
        }
    }
}

struct AdvanceCase {
    const char* what;
    JustifiedLine line;
    std::vector<int> widths;
    int maxExtent;
    std::vector<int> advances;
};

TEST(JustifiedAdvances, WidenTheSpacesOfTheFittingCharactersFromTheRight) {
    const AdvanceCase cases[] = {
        {"a line that is not justified keeps its widths", {"ab c", 0, 0}, {10, 10, 10, 10}, 41, {10, 10, 10, 10}},
        {"7 + 7 over two gaps", {"aa bb cc", 15, 2}, {10, 10, 10, 10, 10, 10, 10, 10}, 96,
         {10, 10, 17, 10, 10, 17, 10, 10}},
        {"the rightmost gap gets the quotient, a remainder pixel goes further left",
         {"a b c d e", 10, 4}, {10, 10, 10, 10, 10, 10, 10, 10, 10}, 91, {10, 12, 10, 13, 10, 12, 10, 12, 10}},
        {"widths of their own", {"iW m", 5, 1}, {3, 12, 4, 12}, 41, {3, 12, 9, 12}},
        {"a space as the first character gets nothing", {" a b", 10, 2}, {10, 10, 10, 10}, 41, {10, 10, 15, 10}},
        {"characters beyond the extent get no advance", {"abcd", 0, 0}, {10, 10, 10, 10}, 36, {10, 10, 10}},
        {"a character ending exactly at the extent fits", {"abcd", 0, 0}, {10, 10, 10, 10}, 30, {10, 10, 10}},
        {"spaces are counted from the last fitting one", {"a b c", 4, 2}, {10, 10, 10, 10, 10}, 31, {10, 12, 10}},
        {"an empty line", {"", 0, 0}, {}, 100, {}},
        {"nothing fits", {"ab", 0, 0}, {10, 10}, 5, {}},
    };
    for (const AdvanceCase& c : cases)
        EXPECT_EQ(justifiedAdvances(c.line, c.widths, c.maxExtent), c.advances) << c.what;
}

}  // namespace
}  // namespace zk
