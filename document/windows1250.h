#pragma once

// Lesson text is Windows-1250 bytes from the definition file to the display.
// These are the only conversions and the only lower-casing of lesson text.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk::win1250 {

// The Unicode character of one byte. The five bytes the code page leaves
// undefined (81, 83, 88, 90, 98) map to the C1 control of the same number.
char16_t toUnicode(std::uint8_t byte);

// Lower case as the code page defines it, accented capitals included.
std::uint8_t lowerByte(std::uint8_t byte);
std::string lower(std::string_view text);
void lowerInPlace(std::string& text);
void lowerInPlace(char* data, size_t size);

QString toQString(std::string_view text);
std::string toUtf8(std::string_view text);

// The reverse way, for names that come from the outside (file names, command
// line): characters the code page lacks become "?".
std::string fromQString(const QString& text);

// One Unicode character lower-cased the way the code page lower-cases it, so
// that names on disk compare with names in the lesson.
char16_t lowerUnicode(char16_t c);

}  // namespace zk::win1250
