#pragma once

// The photo list of a photo game: one photo name per line, kept as read.

#include "platform/random_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

std::vector<std::string> readPictureList(std::string_view bytes);

// The photo a page shows, drawn from the whole list; with skipNe drawn again
// while the drawn line is "ne" (the older uncover game marks photos it does
// not use so). Nothing when no line can be drawn: the list is empty, or,
// with skipNe, holds only "ne" lines, where drawing again would never end.
std::optional<int> drawPicture(const std::vector<std::string>& list, RandomSource& random, bool skipNe);

}  // namespace zk
