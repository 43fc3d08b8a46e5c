#include "document/colours.h"

#include "document/text_helpers.h"

#include <string>

namespace zk {

std::optional<int> parseLessonColour(std::string_view text) {
    if (text.starts_with('#')) {
        // "#RRGGBB" is the number $BBGGRR: its digit pairs in reverse order.
        const auto pair = [&](size_t from) { return from < text.size() ? text.substr(from, 2) : std::string_view(); };
        std::string number = "$";
        number.append(pair(5)).append(pair(3)).append(pair(1));
        return parseInteger(number);
    }
    return parseInteger(text);
}

}  // namespace zk
