/*
 * Queues a release and a press of the left button through Qt's window-system entry, so that Qt
 * itself finds the receiver from the pointer's position.
 */
#include "platform/press_handover.h"

#include <QCursor>
#include <QDateTime>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Qt's own entry for mouse input as the window system reports it.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace zk {

void handOverPress(QWidget& window) {
    QPointer<QWidget> target(&window);
    QMetaObject::invokeMethod(&window, [target] {
        if (!target) return;
        // A window shown through the full-screen stage takes its input there.
        QWidget* shown = target;
        if (const QGraphicsProxyWidget* proxy = target->graphicsProxyWidget())
            if (proxy->scene() && !proxy->scene()->views().isEmpty()) shown = proxy->scene()->views().front();
        // Null for a widget with no native window of its own; nothing is sent then.
        QWindow* handle = shown->windowHandle();
        if (!handle) return;
        const QPoint global = QCursor::pos();
        const QPointF local = QPointF(global - shown->mapToGlobal(QPoint(0, 0)));
        // Keeping the low 31 bits makes the millisecond count fit a non-negative int.
        const int stamp = static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
        // The fourth argument is the buttons held after the event: none here, left for the press.
        // The release goes first to end the old control's hold on the mouse.
        qt_handleMouseEvent(handle, local, QPointF(global), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, stamp);
        qt_handleMouseEvent(handle, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, stamp);
    }, Qt::QueuedConnection);
}

}  // namespace zk
