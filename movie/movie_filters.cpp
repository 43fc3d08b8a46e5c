#include "movie/movie_layers.h"

namespace zk {

bool drawnApart(int blendMode, const std::vector<Filter>& filters) {
    return blendMode > kBlendNormal || !filters.empty();
}

// Filters are not drawn yet: the object is shown as it is, and reaches no
// further than its own pixels.
QMargins filterReach(const std::vector<Filter>&, double) { return {}; }

void applyFilters(QImage&, const std::vector<Filter>&, double) {}

}  // namespace zk
