#pragma once

// The small text helpers the whole program shares. Texts are Windows-1250 bytes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// Pieces of text between occurrences of separator. A text that ends in the
// separator gives an empty last piece; an empty text gives one empty piece.
std::vector<std::string> splitText(std::string_view separator, std::string_view text);

// A decimal integer with an optional sign, or a hexadecimal one after "$" or
// "0x"; leading spaces are allowed. Anything else, or a value outside the
// 32-bit range, is not a number.
std::optional<int> parseInteger(std::string_view text);

// As parseInteger, but a text that is not a number abandons the operation
// with a LessonError that quotes it.
int requireInteger(std::string_view text);

// A count and up to 10 integers from a comma-separated attribute value.
struct NumberList {
    static constexpr int kCapacity = 10;
    int count = 0;
    std::array<int, kCapacity> numbers{};

    // Number k, counted from 0. Beyond the count (or the capacity) it is 0.
    int operator[](int k) const { return k >= 0 && k < count ? numbers[static_cast<size_t>(k)] : 0; }
};

// sideSetting picks one half of a value written with "l:" and "p:" markers.
NumberList parseNumberList(std::string_view text, std::string_view sideSetting);

// Lines of a text ended by CR LF, LF or CR. A line end at the very end makes
// no further empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// The same, but nothing for a text of more than mostLines lines, found
// without making the lines past them.
std::optional<std::vector<std::string>> splitLinesUpTo(std::string_view bytes, size_t mostLines);

// A size for the messages of the limits: whole megabytes, rounded up ("3 MB").
std::string megabytes(long long bytes);

}  // namespace zk
