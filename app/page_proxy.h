#pragma once

#include <QGraphicsProxyWidget>

namespace zk {

// The page in the stage's scene. Qt renders the whole page for every area to
// be painted again: it walks all of the page's controls, then paints each one
// through a painter of its own, and a dragged picture repaints two such areas
// at every move. Where an area shows only the page's own controls, they are
// drawn here directly: only those the area shows, each only where no opaque
// control above it covers the area.
class PageProxy : public QGraphicsProxyWidget {
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* paintedOn) override;
};

}  // namespace zk
