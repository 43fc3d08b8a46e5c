#pragma once

// The scramblings that the lesson-writing tool applies to lesson files, and
// their inverses. The constants are shared by the player and the lesson tool.

#include <QByteArray>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

// Added to every byte of a byte-scrambled file and of every line of a
// line-scrambled definition file. With 7, the bytes that would scramble to CR
// and LF are 06 and 03, control bytes that never stand in lesson text.
inline constexpr std::uint8_t kScrambleOffset = 7;

// A scrambled picture keeps its first this many bytes after its end.
inline constexpr int kScrambleBlockLength = 64;

// The five bytes that end every scrambled media file.
inline constexpr std::string_view kScrambleTrailer = "<%C#>";

// The first character of a line-scrambled definition file.
inline constexpr char kLineScrambleMark = '$';

// Pictures get the block scrambling, all other files the byte scrambling;
// the test is on the lower-cased name, as a substring.
bool isPictureName(std::string_view lowerName);

bool hasScrambleTrailer(const QByteArray& bytes);

// Undo the trailer scrambling in place. For a picture the plain picture is
// followed by kScrambleBlockLength spare bytes, which decoders ignore.
// Throws LessonError for a scrambled picture too short to hold its block.
void descrambleInPlace(QByteArray& bytes, std::string_view lowerName, const std::string& nameForMessages);

std::string descrambleLine(std::string_view line);

// For the lesson tool.
QByteArray scrambleText(const QByteArray& plain);
QByteArray scramblePicture(const QByteArray& plain);  // throws LessonError when shorter than the block
QByteArray scrambleLines(const QByteArray& plain);    // throws LessonError for bytes that would become CR or LF
// Undo the trailer scrambling by name, dropping a picture's spare bytes, then
// the line scrambling when the first byte is the mark. Other bytes pass through.
QByteArray descrambleFile(const QByteArray& bytes, std::string_view name);

}  // namespace zk
