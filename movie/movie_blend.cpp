#include "movie/movie_layers.h"

namespace zk {

// Only the normal way of putting a layer down is drawn yet; the other blend
// modes are drawn as normal.
void compositeLayer(QPainter& target, const QImage& layer, QPoint origin, int) {
    target.save();
    target.setTransform(QTransform());
    target.drawImage(origin, layer);
    target.restore();
}

}  // namespace zk
