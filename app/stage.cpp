#include "app/stage.h"

#include "app/page_proxy.h"
#include "pages/main_window.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace zk {

Stage::Stage() {
    setWindowTitle(MainWindow::kTitle);
    setWindowFlag(Qt::FramelessWindowHint);
    // Hints show as in the window, whichever program holds the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    // Only what changed is drawn again: a dragged picture repaints its own
    // place and the one it left, never the whole board.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The page and the black around it paint every pixel: no fill under them.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setScene(new QGraphicsScene(this));
    scene()->setSceneRect(0, 0, MainWindow::kWidth, MainWindow::kHeight);
}

Stage::~Stage() { release(); }

double Stage::fittingFactor(QSize area) {
    return std::min(static_cast<double>(area.width()) / MainWindow::kWidth,
                    static_cast<double>(area.height()) / MainWindow::kHeight);
}

void Stage::embed(MainWindow& window, QSize area) {
    release();
    window_ = &window;
    windowPlace_ = window.pos();
    window.hide();
    window.move(0, 0);
    quitOnClose_ = window.testAttribute(Qt::WA_QuitOnClose);
    windowFlags_ = window.windowFlags();
    proxy_ = new PageProxy;
    proxy_->setWidget(&window);
    scene()->addItem(proxy_);
    // The page stays where the stage puts it: the move strip has no window to move.
    window.installEventFilter(this);
    window.show();
    windowHintFont_ = QToolTip::font();
    resize(area);
    fit();
}

void Stage::release() {
    if (!proxy_) return;
    MainWindow* window = window_;
    QGraphicsProxyWidget* proxy = proxy_;
    proxy_ = nullptr;
    window_ = nullptr;
    window->removeEventFilter(this);
    QToolTip::setFont(windowHintFont_);
    // The window goes back to being a top-level window of its own.
    proxy->setWidget(nullptr);
    delete proxy;
    // Shown in the scene, the window counts as visible; hidden first, it is
    // shown on the screen again.
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    // The scene took away the window's closing of the program.
    window->setAttribute(Qt::WA_QuitOnClose, quitOnClose_);
    // A native window made anew when the lesson changed its flags meanwhile.
    if (window->windowFlags() != windowFlags_) window->setWindowFlags(window->windowFlags());
    window->move(windowPlace_);
    window->show();
}

void Stage::drawBackground(QPainter* painter, const QRectF& exposed) {
    // Black around the page only: the page paints all of its own place, and
    // black under it first would double what a drag repaints.
    const QRectF page = sceneRect();
    if (page.contains(exposed)) return;
    QGraphicsView::drawBackground(painter, exposed);
}

QPoint Stage::pageOrigin() const { return mapFromScene(QPointF(0, 0)); }

void Stage::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

void Stage::fit() {
    factor_ = fittingFactor(size());
    const bool widthLimits = static_cast<qint64>(width()) * MainWindow::kHeight <=
                             static_cast<qint64>(height()) * MainWindow::kWidth;
    scaledSide_ = std::max(1, widthLimits ? width() : height());
    pageSide_ = widthLimits ? MainWindow::kWidth : MainWindow::kHeight;
    setTransform(QTransform::fromScale(factor_, factor_));
    // Hints grow with the page, as its texts do.
    if (!window_) return;
    QFont hint = windowHintFont_;
    if (hint.pointSizeF() > 0) hint.setPointSizeF(hint.pointSizeF() * factor_);
    else hint.setPixelSize(std::max(1, qRound(hint.pixelSize() * factor_)));
    QToolTip::setFont(hint);
}

QPoint Stage::pagePoint(QPoint at) const {
    const QPoint fromOrigin = at - pageOrigin();
    const auto toPage = [this](int stagePixels) {
        const qint64 scaled = static_cast<qint64>(stagePixels) * pageSide_;
        // Rounded down, left and above the page too.
        return static_cast<int>(scaled >= 0 ? scaled / scaledSide_ : -((-scaled + scaledSide_ - 1) / scaledSide_));
    };
    return {toPage(fromOrigin.x()), toPage(fromOrigin.y())};
}

void Stage::mousePressEvent(QMouseEvent* event) { deliver(event, QEvent::GraphicsSceneMousePress); }
void Stage::mouseDoubleClickEvent(QMouseEvent* event) { deliver(event, QEvent::GraphicsSceneMouseDoubleClick); }
void Stage::mouseMoveEvent(QMouseEvent* event) { deliver(event, QEvent::GraphicsSceneMouseMove); }
void Stage::mouseReleaseEvent(QMouseEvent* event) { deliver(event, QEvent::GraphicsSceneMouseRelease); }

// The view's own mapping works in floating point and rounds where the page
// would truncate; the scene gets the page pixel itself.
void Stage::deliver(QMouseEvent* event, QEvent::Type sceneType) {
    const QPointF scenePoint(pagePoint(event->position().toPoint()));
    const QPoint screenPoint = event->globalPosition().toPoint();
    QGraphicsSceneMouseEvent mouse(sceneType);
    mouse.setWidget(viewport());
    if (sceneType == QEvent::GraphicsSceneMousePress || sceneType == QEvent::GraphicsSceneMouseDoubleClick) {
        mouse.setButtonDownScenePos(event->button(), scenePoint);
        mouse.setButtonDownScreenPos(event->button(), screenPoint);
    }
    mouse.setScenePos(scenePoint);
    mouse.setScreenPos(screenPoint);
    mouse.setLastScenePos(lastScenePoint_);
    mouse.setLastScreenPos(lastScreenPoint_);
    lastScenePoint_ = scenePoint;
    lastScreenPoint_ = screenPoint;
    mouse.setButtons(event->buttons());
    mouse.setButton(event->button());
    mouse.setModifiers(event->modifiers());
    mouse.setSource(event->source());
    mouse.setFlags(event->flags());
    mouse.setAccepted(false);
    QCoreApplication::sendEvent(scene(), &mouse);
    event->setAccepted(mouse.isAccepted());
    // The pointer takes the cursor of the control under it.
    const QGraphicsItem* under = scene()->itemAt(scenePoint, QTransform());
    if (under && under->hasCursor()) viewport()->setCursor(under->cursor());
    else viewport()->unsetCursor();
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move && window_ && watched == window_ && window_->pos() != QPoint(0, 0))
        window_->move(0, 0);
    return QGraphicsView::eventFilter(watched, event);
}

bool Stage::viewportEvent(QEvent* event) {
    // Hints belong to the control under the pointer, as in the window.
    if (event->type() == QEvent::ToolTip && window_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint page = pagePoint(help->pos());
        QWidget* under = window_->childAt(page);
        if (!under) under = window_;
        QHelpEvent forwarded(QEvent::ToolTip, under->mapFrom(window_, page), help->globalPos());
        QApplication::sendEvent(under, &forwarded);
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}

}  // namespace zk
