#include "app/page_proxy.h"

#include "platform/controls.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>
#include <algorithm>

namespace zk {

namespace {

// A control to draw, and the parts of the area it shows (in page pixels).
struct Shown {
    Control* control;
    QRegion parts;
};
using ShownControls = QVarLengthArray<Shown, 16>;

bool holdsWidgets(const QWidget& widget) {
    const QObjectList& children = widget.children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) { return child->isWidgetType(); });
}

// The controls that show in the area, from the top down to the first one
// that paints all that is left of it; false when that is not all there is to
// draw (a control holding others, a widget of another kind, a part of the
// area no opaque control covers).
bool controlsCovering(const QWidget& page, QRect area, ShownControls& shown) {
    QRegion left(area);
    const QObjectList& children = page.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        auto* child = static_cast<QWidget*>(*it);
        if (child->isWindow() || child->isHidden() || !left.intersects(child->geometry())) continue;
        auto* control = qobject_cast<Control*>(child);
        if (!control || !control->updatesEnabled() || !control->mask().isEmpty() || holdsWidgets(*control))
            return false;
        shown.push_back({control, left & control->geometry()});
        // Nothing under an opaque control shows.
        if (control->testAttribute(Qt::WA_OpaquePaintEvent)) {
            left -= control->geometry();
            if (left.isEmpty()) return true;
        }
    }
    return false;
}

}  // namespace

void PageProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* paintedOn) {
    QWidget* page = widget();
    if (!page) return;
    const QRect exposed = option->exposedRect.toAlignedRect() & page->rect();
    if (exposed.isEmpty()) return;
    ShownControls shown;
    if (!controlsCovering(*page, exposed, shown)) {
        QGraphicsProxyWidget::paint(painter, option, paintedOn);
        return;
    }
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        Control& control = *it->control;
        for (const QRect& part : it->parts.translated(-control.pos())) {
            painter->save();
            painter->translate(control.pos());
            // Clipped as a rectangle of fractions, Qt puts each edge on the
            // stage pixel nearest to it, as a picture's edges are placed: the
            // parts of the area tile the stage. A whole rectangle is placed and
            // sized by rounding, which can leave a row between two parts unpainted.
            painter->setClipRect(QRectF(part), Qt::IntersectClip);
            // As a painter begun on the control starts.
            painter->setFont(control.font());
            painter->setPen(control.palette().color(control.foregroundRole()));
            control.draw(*painter, part);
            painter->restore();
        }
    }
}

}  // namespace zk
