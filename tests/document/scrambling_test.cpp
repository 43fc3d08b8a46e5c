/*
 * Takes plain bytes through scrambling and back, and checks the bytes, the sizes and the refusals.
 * Two marks are involved: text and pictures end with a five-byte trailer, while line-based files
 * open with a "$" line and keep their line ends readable. The in-place form leaves an extra block
 * behind a picture, and the whole-file form removes it. Each test builds its own buffers, so their
 * order does not matter.
 */
#include "document/lesson_error.h"
#include "document/scrambling.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

QByteArray bytesOf(int size) {
    QByteArray bytes;
    // The step of 7 is odd, so 256 bytes in a row hold each byte value once: 3, 10, 17 and so on.
    // The sizes 300, 500 and 1000 therefore cover the full range, line ends included.
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(i * 7 + 3));
    return bytes;
}

TEST(Scrambling, TheTwoBytesThatWouldBecomeLineEndsAreControlBytes) {
    for (const char end : {'\r', '\n'}) {
        // Goes backwards from the line end to the byte that scrambling would turn into it,
        // wrapping within eight bits.
        const auto source = static_cast<std::uint8_t>(end - kScrambleOffset);
        EXPECT_LT(source, 0x20);
        EXPECT_NE(source, '\t');
        EXPECT_NE(source, '\r');
        EXPECT_NE(source, '\n');
    }
}

TEST(Scrambling, TextRoundTripIsExact) {
    const QByteArray plain = bytesOf(1000);
    QByteArray stream = scrambleText(plain);
    EXPECT_TRUE(hasScrambleTrailer(stream));
    descrambleInPlace(stream, "media/otazky.txt", "media/otazky.txt");
    EXPECT_EQ(stream, plain);
}

TEST(Scrambling, PictureLoadsAsThePictureFollowedByOneBlock) {
    const QByteArray plain = bytesOf(500);
    const QByteArray scrambled = scramblePicture(plain);
    // The 5 is the length of the trailer.
    EXPECT_EQ(scrambled.size(), plain.size() + kScrambleBlockLength + 5);
    EXPECT_NE(scrambled.left(kScrambleBlockLength), plain.left(kScrambleBlockLength));
    QByteArray stream = scrambled;
    descrambleInPlace(stream, "obr/a.jpg", "obr/a.jpg");
    // In-place descrambling drops the trailer but keeps one block after the picture, so a caller
    // must expect the longer stream.
    EXPECT_EQ(stream.size(), plain.size() + kScrambleBlockLength);
    EXPECT_EQ(stream.left(plain.size()), plain);
    EXPECT_EQ(descrambleFile(scrambled, "obr/a.jpg"), plain);  // the tool gives the file back exactly
}

TEST(Scrambling, ShortScrambledPictureIsAnError) {
    QByteArray shortOne = QByteArray(kScrambleBlockLength - 1, 'x') + "<%C#>";
    EXPECT_THROW(descrambleInPlace(shortOne, "a.png", "a.png"), LessonError);
    QByteArray justLongEnough = QByteArray(kScrambleBlockLength, 'x') + "<%C#>";
    EXPECT_NO_THROW(descrambleInPlace(justLongEnough, "a.png", "a.png"));
    // The limit holds for scrambling too: a picture must fill at least one block.
    EXPECT_THROW(scramblePicture(bytesOf(kScrambleBlockLength - 1)), LessonError);
}

TEST(Scrambling, FilesWithoutTheTrailerOrShorterThanItStayAsTheyAre) {
    // The last two inputs are the trailer's final three and first four bytes: a part of it must
    // not count as a match.
    for (const QByteArray& bytes : {QByteArray("plain text"), QByteArray("C#>"), QByteArray("<%C#")}) {
        QByteArray stream = bytes;
        descrambleInPlace(stream, "a.txt", "a.txt");
        EXPECT_EQ(stream, bytes);
    }
}

TEST(Scrambling, AFileThatIsOnlyTheTrailer) {
    // A text of no bytes, scrambled: nothing is left.
    QByteArray text("<%C#>");
    descrambleInPlace(text, "a.txt", "a.txt");
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(scrambleText(QByteArray()), QByteArray("<%C#>"));
    // A picture needs its block before the trailer.
    QByteArray picture("<%C#>");
    EXPECT_THROW(descrambleInPlace(picture, "a.bmp", "a.bmp"), LessonError);
}

TEST(Scrambling, LinesRoundTripKeepsLineEnds) {
    const QByteArray plain = "<page pagename=\"\xFAvod\">\r\n<img src=\"a.bmp\">\r\n\r\n</page>\r\n";
    const QByteArray scrambled = scrambleLines(plain);
    EXPECT_TRUE(scrambled.startsWith("$\r\n"));
    // The one extra line end belongs to the mark line. A scrambled byte that turned into a line
    // end would raise the count further.
    EXPECT_EQ(scrambled.count('\r'), plain.count('\r') + 1);
    EXPECT_EQ(scrambled.count('\n'), plain.count('\n') + 1);
    EXPECT_EQ(descrambleFile(scrambled, "defin1.htm"), plain);
    // For a single line "$" is an ordinary byte to shift; it is a mark only at the start of a
    // file.
    EXPECT_EQ(descrambleLine(std::string("$")), std::string(1, static_cast<char>('$' - kScrambleOffset)));
}

TEST(Scrambling, TheMarkLineEndsAsTheFirstLineDoes) {
    const struct {
        QByteArray plain;
        QByteArray end;
    } cases[] = {
        {"a\r\nb", "\r\n"}, {"a\nb", "\n"}, {"a\rb\nc", "\r"}, {"\r\nb", "\r\n"}, {"\rb", "\r"}, {"\nb", "\n"},
        {"\nb\rc", "\n"}, {"ab", "\r\n"},
    };
    for (const auto& c : cases) {
        const QByteArray scrambled = scrambleLines(c.plain);
        EXPECT_EQ(scrambled.mid(1, c.end.size()), c.end) << c.plain.toStdString();
        // The size catches a mark line that is too long: for "a\rb\nc" the total is 1 + 1 + 5 = 7,
        // and a "\r\n" there would still pass the comparison above.
        EXPECT_EQ(scrambled.size(), 1 + c.end.size() + c.plain.size()) << c.plain.toStdString();
        EXPECT_EQ(descrambleFile(scrambled, "defin1.htm"), c.plain) << c.plain.toStdString();
    }
}

TEST(Scrambling, LinesRefuseBytesThatWouldBecomeLineEnds) {
    // Once shifted, such a byte could not be told from a real line end, so the line would break in
    // two when read back.
    for (const char bad : {static_cast<char>('\r' - kScrambleOffset), static_cast<char>('\n' - kScrambleOffset)}) {
        const QByteArray plain = QByteArray("ab") + bad + "cd";
        EXPECT_THROW(scrambleLines(plain), LessonError);
    }
}

TEST(Scrambling, DescrambleCopiesOtherFilesUnchanged) {
    const QByteArray plain = bytesOf(300);
    EXPECT_EQ(descrambleFile(plain, "a.bin"), plain);
    // The trailer decides, not the file name: scrambled text is restored even under ".bin".
    EXPECT_EQ(descrambleFile(scrambleText(plain), "a.bin"), plain);
}

}  // namespace
}  // namespace zk
