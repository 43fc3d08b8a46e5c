/*
 * Compares the Windows-1250 conversions with outside references over all 256 byte values: iconv
 * for the Unicode values and Qt for lower case. A Czech phrase then goes through the string
 * functions built for whole texts. The lower-case test reads its results through toUnicode, so a
 * fault there can show up in both byte tests.
 */
#include "document/windows1250.h"

#include <QChar>
#include <gtest/gtest.h>
#include <iconv.h>

namespace zk {
namespace {

// The C library's own conversion of one byte, or nothing where the code page
// leaves the byte undefined.
std::optional<char16_t> iconvUnicode(std::uint8_t byte) {
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A converted byte must fill exactly one UTF-16 unit, leaving two of the four output bytes
    // unused.
    if (done == static_cast<size_t>(-1) || outLeft != 2) return std::nullopt;
    // The low byte comes first: 0x8E gives 7D 01, which joins to 0x017D. The casts to unsigned
    // keep a byte above 0x7F from spreading its sign into the upper half.
    return static_cast<char16_t>(static_cast<std::uint8_t>(out[0]) | static_cast<std::uint8_t>(out[1]) << 8);
}

TEST(Windows1250, EveryByteConvertsAsTheCLibraryConvertsIt) {
    // iconvUnicode also returns nothing when the converter cannot be opened, which would look like
    // an undefined byte. This check rules that out first.
    const iconv_t probe = iconv_open("UTF-16LE", "CP1250");
    ASSERT_NE(probe, reinterpret_cast<iconv_t>(-1)) << "iconv lacks CP1250";
    iconv_close(probe);
    int undefined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const auto expected = iconvUnicode(static_cast<std::uint8_t>(byte));
        if (expected) {
            EXPECT_EQ(win1250::toUnicode(static_cast<std::uint8_t>(byte)), *expected) << "byte " << byte;
        } else {
            ++undefined;
            // An undefined byte keeps its own value as its code, so 0x81 becomes U+0081.
            EXPECT_EQ(win1250::toUnicode(static_cast<std::uint8_t>(byte)), byte) << "undefined byte " << byte;
        }
    }
    EXPECT_EQ(undefined, 5);  // 81, 83, 88, 90, 98
}

TEST(Windows1250, LowerCaseIsUnicodeLowerCaseWithinTheCodePage) {
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t upper = win1250::toUnicode(static_cast<std::uint8_t>(byte));
        // Characters without a lower-case form come back unchanged, so this also checks that
        // lowerByte leaves digits, signs and small letters alone.
        const char16_t expected = QChar(upper).toLower().unicode();
        const char16_t lowered = win1250::toUnicode(win1250::lowerByte(static_cast<std::uint8_t>(byte)));
        // Every lower-case letter of a capital of the code page is in the code page too.
        EXPECT_EQ(lowered, expected) << "byte " << byte;
    }
}

TEST(Windows1250, CzechTextLowerCasesAndConverts) {
    const std::string word = "P\xD8\xCDLI\x8E \x8E" "lu\x9D" "ou\xE8k\xFD K\xD9\xD2";  // PŘÍLIŽ Žluťoučký KŮŇ
    EXPECT_EQ(win1250::toUtf8(word), "PŘÍLIŽ Žluťoučký KŮŇ");
    EXPECT_EQ(win1250::toUtf8(win1250::lower(word)), "příliž žluťoučký kůň");
    EXPECT_EQ(win1250::fromQString(QString::fromUtf8("kůň €")), "k\xF9\xF2 \x80");
    // A character outside the code page becomes a question mark and raises no error.
    EXPECT_EQ(win1250::fromQString(QString::fromUtf8("日")), "?");
}

}  // namespace
}  // namespace zk
