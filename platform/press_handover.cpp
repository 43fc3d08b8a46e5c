/*
 * Queues a call that feeds Qt a left-button release and then a press at the pointer's position, so
 * both arrive after the current event has returned to the event loop.
 */
#include "platform/press_handover.h"

#include <QCursor>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Qt's own entry for mouse input as the window system reports it.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace zk {

void handOverPress(QWidget& window) {
    // Turns null if the widget is destroyed before the queued call runs.
    QPointer<QWidget> target(&window);
    QMetaObject::invokeMethod(&window, [target] {
        if (!target || !target->windowHandle()) return;
        QWindow* handle = target->windowHandle();
        const QPoint global = QCursor::pos();
        const QPointF local = QPointF(global - target->mapToGlobal(QPoint(0, 0)));
        // Masked to 31 bits so that the milliseconds fit a non-negative int.
        const int stamp = static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
        // The state is the buttons held after the event: none here, the left one for the press.
        qt_handleMouseEvent(handle, local, QPointF(global), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, stamp);
        qt_handleMouseEvent(handle, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, stamp);
    }, Qt::QueuedConnection);
}

}  // namespace zk
