/*
 * Splits the size at "x" and judges each part by itself, so "6x0" keeps 6 columns and takes the
 * default 4 rows.
 */
#include "games/photo/grid_size.h"

#include "document/text_helpers.h"

namespace zk {

namespace {

int partOrDefault(const std::vector<std::string>& parts, size_t k, int fallback) {
    if (k >= parts.size()) return fallback;
    const std::optional<int> value = parseInteger(parts[k]);
    // No upper limit applies here; startPuzzle turns away oversized grids through puzzleFits.
    return value && *value > 0 ? *value : fallback;
}

}  // namespace

GridSize parseGridSize(std::string_view argument) {
    const std::vector<std::string> parts = splitText("x", argument);
    return {partOrDefault(parts, 0, GridSize::kDefaultColumns), partOrDefault(parts, 1, GridSize::kDefaultRows)};
}

}  // namespace zk
