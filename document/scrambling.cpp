/*
 * Undoes and applies three reversible encodings: a shift of all bytes, a moved first block for
 * pictures, and a shift that leaves line ends alone. The file name decides between the first two,
 * and a fixed trailer shows that one of them was applied; the third is known by its first byte.
 * descrambleFile takes the trailer layer off first and looks for the line mark in what remains, so
 * its two steps cannot be swapped. No state is kept between calls.
 */
#include "document/scrambling.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/windows1250.h"

#include <cstring>

namespace zk {

// A match anywhere in the name counts, so "map.gif.txt" is a picture too. Scrambling and
// descrambling must agree on this answer, or the wrong inverse is applied.
bool isPictureName(std::string_view lowerName) {
    for (std::string_view ext : {".jpg", ".jpeg", ".bmp", ".gif", ".png"})
        if (lowerName.find(ext) != std::string_view::npos) return true;
    return false;
}

bool hasScrambleTrailer(const QByteArray& bytes) {
    const auto trailerSize = static_cast<qsizetype>(kScrambleTrailer.size());
    // The size test comes first; without it a shorter array would give a pointer before its start.
    return bytes.size() >= trailerSize &&
           std::string_view(bytes.constData() + bytes.size() - trailerSize, kScrambleTrailer.size()) ==
               kScrambleTrailer;
}

void descrambleInPlace(QByteArray& bytes, std::string_view lowerName, const std::string& nameForMessages) {
    if (!hasScrambleTrailer(bytes)) return;
    const qsizetype size = bytes.size();
    const qsizetype trailerSize = static_cast<qsizetype>(kScrambleTrailer.size());
    if (isPictureName(lowerName)) {
        // A scrambled picture is not readable without its first block; a short
        // one is an error rather than a picture made of whatever lies there.
        if (size < trailerSize + kScrambleBlockLength)
            throw LessonError(Message::counted("The scrambled picture \"%1\" is too short (%n bytes).", "bytes", int(size),
                                               {nameForMessages}));
        char* data = bytes.data();
        // For a scrambled file of 169 bytes the block is read from offset 169 - 5 - 64 = 100 and
        // written over the filler at 0. Below 133 bytes the two ranges overlap, hence memmove and
        // not memcpy.
        std::memmove(data, data + size - trailerSize - kScrambleBlockLength, kScrambleBlockLength);
        bytes.truncate(size - trailerSize);
    } else {
        // The work is done in the file's own buffer, so files of any size work.
        bytes.truncate(size - trailerSize);
        // The shift wraps modulo 256, so a stored 3 becomes 252 and every byte value has an exact
        // inverse.
        for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) - kScrambleOffset);
    }
}

// Shifts the whole line, so it must come without its line end: a CR or LF left in it would be
// changed as well.
std::string descrambleLine(std::string_view line) {
    std::string result(line);
    for (char& c : result) c = static_cast<char>(static_cast<std::uint8_t>(c) - kScrambleOffset);
    return result;
}

QByteArray scrambleText(const QByteArray& plain) {
    QByteArray result = plain;
    for (char& c : result) c = static_cast<char>(static_cast<std::uint8_t>(c) + kScrambleOffset);
    result.append(kScrambleTrailer.data(), static_cast<qsizetype>(kScrambleTrailer.size()));
    return result;
}

// A picture of 100 bytes becomes 64 zero bytes, its bytes 64 to 99, its first 64 bytes and the
// trailer, 169 in all.
QByteArray scramblePicture(const QByteArray& plain) {
    if (plain.size() < kScrambleBlockLength)
        throw LessonError(Message::text("A picture of fewer than %1 bytes cannot be scrambled.",
                                        {std::to_string(kScrambleBlockLength)}));
    QByteArray result(kScrambleBlockLength, '\0');
    result.append(plain.mid(kScrambleBlockLength));
    result.append(plain.left(kScrambleBlockLength));
    result.append(kScrambleTrailer.data(), static_cast<qsizetype>(kScrambleTrailer.size()));
    return result;
}

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line end of the file's first line, so that the mark line matches it.
QByteArray firstLineEnd(const QByteArray& text) {
    const qsizetype at = text.indexOf('\n');
    const qsizetype cr = text.indexOf('\r');
    // A CR that comes before the first LF decides, alone or as half of a CR LF pair. A text with
    // no line end gets CR LF.
    if (cr >= 0 && (at < 0 || cr < at)) return (cr + 1 < text.size() && text[cr + 1] == '\n') ? "\r\n" : "\r";
    return at >= 0 ? "\n" : "\r\n";
}

}  // namespace

QByteArray scrambleLines(const QByteArray& plain) {
    // The two plain bytes that the shift would turn into line ends: 13 - 7 = 6 and 10 - 7 = 3.
    // Descrambling leaves line ends as they are, so such a byte could not be recovered.
    const auto crSource = static_cast<char>('\r' - kScrambleOffset);
    const auto lfSource = static_cast<char>('\n' - kScrambleOffset);
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i] == crSource || plain[i] == lfSource)
            throw LessonError(Message::text("Byte %1 of the file (code %2) would become a line end when scrambled; "
                                            "the file cannot be line-scrambled.",
                                            {std::to_string(i), std::to_string(static_cast<std::uint8_t>(plain[i]))}));
    QByteArray result;
    // Three more bytes hold the mark and a line end of at most two.
    result.reserve(plain.size() + 3);
    // Lowered here because the loop below raises it again with the rest: '$' is 36, stored as 29
    // and back to 36.
    result.append(static_cast<char>(kLineScrambleMark - kScrambleOffset));
    // The matching line end also keeps the way back exact: a lone CR is chosen only when the text
    // does not begin with LF, so descrambleFile never takes a LF of the text for part of the mark
    // line.
    result.append(firstLineEnd(plain));
    result.append(plain);
    for (char& c : result)
        if (!isLineEnd(c)) c = static_cast<char>(static_cast<std::uint8_t>(c) + kScrambleOffset);
    return result;
}

QByteArray descrambleFile(const QByteArray& bytes, std::string_view name) {
    QByteArray result = bytes;
    const std::string lowerName = win1250::lower(name);
    if (hasScrambleTrailer(result)) {
        descrambleInPlace(result, lowerName, std::string(name));
        // Leaves the plain picture alone: the 169-byte example comes back as 164 bytes and is cut
        // to 100.
        if (isPictureName(lowerName)) result.chop(kScrambleBlockLength);
    }
    if (!result.isEmpty() && result[0] == kLineScrambleMark) {
        // Drop the mark line with its line end, then lower the other lines back.
        qsizetype end = 0;
        while (end < result.size() && !isLineEnd(result[end])) ++end;
        // One CR, one LF or one CR LF pair is taken, so an empty first line of the text survives.
        // A file that ends within the mark line leaves an empty result.
        if (end < result.size() && result[end] == '\r') ++end;
        if (end < result.size() && result[end] == '\n') ++end;
        result.remove(0, end);
        for (char& c : result)
            if (!isLineEnd(c)) c = static_cast<char>(static_cast<std::uint8_t>(c) - kScrambleOffset);
    }
    return result;
}

}  // namespace zk
