#pragma once

#include <QEvent>
#include <QFont>
#include <QGraphicsView>
#include <QPoint>

class QGraphicsProxyWidget;

namespace zk {

class MainWindow;

// The full-screen stage: the page scaled uniformly by the largest factor that
// fits the screen, centred on black. The main window is shown through a
// scaled view of itself, so texts are laid out and drawn at the scaled size
// and every input reaches the page in its own pixels, exactly as unscaled.
class Stage : public QGraphicsView {
    Q_OBJECT
public:
    Stage();
    ~Stage() override;

    // The largest factor by which the page fits an area of that size.
    static double fittingFactor(QSize area);

    // Takes the window onto the stage, sized to area (the screen, when the
    // stage is shown full screen).
    void embed(MainWindow& window, QSize area);
    // Gives the window back as the top-level window it was, where it stood.
    void release();
    MainWindow* window() const { return window_; }
    double factor() const { return factor_; }
    // Where the page's top left corner lies on the stage.
    QPoint pageOrigin() const;
    // The page's pixel that the stage's pixel at shows, in whole page pixels,
    // worked out without rounding: the page reads exactly what it would read unscaled.
    QPoint pagePoint(QPoint at) const;

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit();
    // The mouse event to the scene at its page pixel.
    void deliver(QMouseEvent* event, QEvent::Type sceneType);

    QGraphicsProxyWidget* proxy_ = nullptr;
    MainWindow* window_ = nullptr;
    QPoint windowPlace_;
    bool quitOnClose_ = true;
    Qt::WindowFlags windowFlags_;
    double factor_ = 1;
    // The factor as the fraction scaledSide_ / pageSide_ of the side that limits it.
    int scaledSide_ = 1, pageSide_ = 1;
    // The hints' font in the window; on the stage they are enlarged by its factor.
    QFont windowHintFont_;
    QPointF lastScenePoint_;
    QPoint lastScreenPoint_;
};

}  // namespace zk
