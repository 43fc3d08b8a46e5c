#pragma once

// Colours as the lessons write them: "#RRGGBB", or an integer in the old
// colour numbering 0x00BBGGRR (red in the low byte), decimal or after "$".

#include <optional>
#include <string_view>

namespace zk {

// The colour number, or nothing when the text is not a colour.
std::optional<int> parseLessonColour(std::string_view text);

// A colour number as red, green and blue.
inline int redOf(int colour) { return colour & 0xFF; }
inline int greenOf(int colour) { return (colour >> 8) & 0xFF; }
inline int blueOf(int colour) { return (colour >> 16) & 0xFF; }
inline int lessonColour(int red, int green, int blue) { return red | green << 8 | blue << 16; }

}  // namespace zk
