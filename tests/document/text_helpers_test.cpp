/*
 * Tables of inputs and expected results pin down the text helpers: splitting at a separator,
 * reading integers and number lists, splitting lines, and showing byte counts as megabytes. The
 * rows concentrate on edges such as empty text, trailing separators, overflow and mixed line ends.
 * The cases share no state, so a new one is just another row.
 */
#include "document/lesson_error.h"
#include "document/text_helpers.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using Pieces = std::vector<std::string>;

TEST(SplitText, PiecesBetweenSeparators) {
    const struct {
        std::string separator, text;
        Pieces pieces;
    } cases[] = {
        {"-", "ns-les", {"ns", "les"}},
        {"-", "a-b-", {"a", "b", ""}},  // a trailing separator gives an empty last piece
        {"-", "", {""}},                // an empty text gives one empty piece
        {"-", "--", {"", "", ""}},
        {",", "5,,7", {"5", "", "7"}},
        {"ab", "1ab2ab", {"1", "2", ""}},
        {"", "abc", {"abc"}},  // no separator to find: one piece, no endless loop
    };
    for (const auto& c : cases) EXPECT_EQ(splitText(c.separator, c.text), c.pieces) << c.text;
}

// The whole text must be a number: leading spaces pass, but a trailing one is refused. A sign goes
// before the hexadecimal prefix, so "-$10" reads as -16. A value just outside the range of int is
// refused, not wrapped.
TEST(ParseInteger, DecimalAndHexadecimalForms) {
    const struct {
        std::string text;
        // Empty means refused, which keeps bad text apart from a real zero.
        std::optional<int> value;
    } cases[] = {
        {"12", 12},          {"-7", -7},       {"+3", 3},        {"  42", 42},
        {"$ff", 255},        {"$FF", 255},     {"0x10", 16},     {"-$10", -16},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},  {"", {}},         {"-", {}},        {"12 ", {}},
        {"1.5", {}},         {"abc", {}},      {"$", {}},        {"0x", {}},
        {"9999999999999999999999", {}},
    };
    // The quotes in the failure message make a stray space visible, as in "12 ".
    for (const auto& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseInteger, RequireNamesTheTextThatIsNotANumber) {
    EXPECT_EQ(requireInteger("15"), 15);
    try {
        requireInteger("dvacet");
        FAIL() << "no error";
    } catch (const LessonError& error) {
        // The message must quote the text it could not read, so that an author can find it in the
        // lesson.
        EXPECT_NE(std::string(error.what()).find("\"dvacet\""), std::string::npos) << error.what();
    }
}

// A piece that is no number counts as 0 and keeps its place. With no side chosen, "l:10,20p:30,40"
// splits into "l:10", "20p:30" and "40", hence 0, 0, 40.
TEST(ParseNumberList, PiecesSidesAndLimits) {
    const struct {
        std::string text, side;
        std::vector<int> numbers;
    } cases[] = {
        {"120,340", "vpravo", {120, 340}},
        {"5,,7", "vpravo", {5, 0, 7}},
        {"", "vpravo", {0}},  // never shorter than one
        {"l:10,20p:30,40", "vpravo", {30, 40}},
        {"l:10,20p:30,40", "vlevo", {10, 20}},
        {"L:10,20P:30,40", "vpravo", {30, 40}},
        {"l:10,20p:30,40", "", {0, 0, 40}},  // no side chosen: the whole text
        {"x,$1F,-3", "vpravo", {0, 31, -3}},
        {"1,2,3,4,5,6,7,8,9,10,11,12", "vpravo", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // at most ten kept
    };
    for (const auto& c : cases) {
        const NumberList list = parseNumberList(c.text, c.side);
        // A wrong count ends the test here, before the loop could index past the end of the
        // expected numbers.
        ASSERT_EQ(list.count, static_cast<int>(c.numbers.size())) << c.text;
        for (int k = 0; k < list.count; ++k) EXPECT_EQ(list[k], c.numbers[static_cast<size_t>(k)]) << c.text << " #" << k;
    }
}

TEST(ParseNumberList, ANumberBeyondTheCountIsZero) {
    const NumberList list = parseNumberList("7", "vpravo");
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 0);
    EXPECT_EQ(list[9], 0);
    // Ten numbers are kept at most, so index 10 lies past the last possible one and -1 before the
    // first; both must read as 0.
    EXPECT_EQ(list[10], 0);
    EXPECT_EQ(list[-1], 0);
}

// "\r\n" is one line end, and a lone "\r" or "\n" is one too. In "a\r\r\nb" the first "\r" ends
// "a" and the following pair ends an empty line. Unlike splitText, no bytes give no lines.
TEST(SplitLines, EveryLineEndForm) {
    const struct {
        std::string bytes;
        Pieces lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines);
}

TEST(SplitLines, UpToACountOfLines) {
    const struct {
        std::string bytes;
        std::optional<Pieces> lines;  // nothing: more than two lines
    } cases[] = {
        {"a\nb", Pieces{"a", "b"}},
        {"a\r\nb\r\n", Pieces{"a", "b"}},  // the last line end makes no third line
        {"a\nb\nc", std::nullopt},
        {"\n\n\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLinesUpTo(c.bytes, 2), c.lines) << c.bytes;
}

TEST(Megabytes, WholeMegabytesRoundedUp) {
    const struct {
        long long bytes;
        const char* shown;
    } cases[] = {
        {0, "0 MB"},          {1, "1 MB"},           {1 << 20, "1 MB"},
        {(1 << 20) + 1, "2 MB"}, {64LL << 20, "64 MB"}, {(64LL << 20) - 1, "64 MB"},
    };
    // A single byte over a whole megabyte counts as another one, while 64 MB less one byte still
    // shows 64.
    for (const auto& c : cases) EXPECT_EQ(megabytes(c.bytes), c.shown) << c.bytes;
}

}  // namespace
}  // namespace zk
