#include "games/photo/picture_list.h"

#include "document/text_helpers.h"

#include <algorithm>

namespace zk {

std::vector<std::string> readPictureList(std::string_view bytes) { return splitLines(bytes); }

std::optional<int> drawPicture(const std::vector<std::string>& list, RandomSource& random, bool skipNe) {
    const int count = static_cast<int>(list.size());
    if (count == 0) return std::nullopt;
    if (skipNe && std::all_of(list.begin(), list.end(), [](const std::string& line) { return line == "ne"; }))
        return std::nullopt;
    int chosen = random.below(count);
    // The generator runs through every seed, so a line that is not "ne" comes.
    while (skipNe && list[static_cast<size_t>(chosen)] == "ne") chosen = random.below(count);
    return chosen;
}

}  // namespace zk
