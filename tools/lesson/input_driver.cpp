#include "tools/lesson/input_driver.h"

#include "platform/scheduler.h"

#include <QCursor>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <algorithm>

namespace zk::tool {
namespace {

// Events lie this far apart on the event clock, beyond any double-click
// interval, so that two scripted clicks are never taken for a double click.
constexpr qint64 kEventSpacingMs = 1000;

// The event clock's last time, shared by every driver of the process: the
// window system keeps the last press for all windows of the process, so a
// driver of a second player (whose scheduler may stand anywhere) must send
// its first press after the first player's last one, not at its time.
qint64 lastEventMs = 0;

}  // namespace

InputDriver::InputDriver(QWidget& window, const Scheduler& clock, std::function<void()> settle)
    : window_(window), clock_(clock), settle_(std::move(settle)) {}

QPoint InputDriver::origin() const { return window_.mapToGlobal(QPoint(0, 0)); }

void InputDriver::send(QPoint start, QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button,
                       QEvent::Type type) {
    const QPoint global = start + at;
    const QPoint local = window_.mapFromGlobal(global);
    // The pointer moves first; presses and releases then come at its place.
    if (QCursor::pos() != global) QCursor::setPos(global);
    // Inside the window the pointer's own move was delivered; outside it the
    // move still goes to the window, which holds the grab.
    const bool inside = window_.rect().contains(local);
    if (type != QEvent::MouseMove || !inside) {
        const qint64 stamp = std::max(clock_.nowMs(), lastEventMs) + kEventSpacingMs;
        lastEventMs = stamp;
        qt_handleMouseEvent(window_.windowHandle(), QPointF(local), QPointF(global), buttons, button, type,
                            Qt::NoModifier, static_cast<int>(stamp));
    }
    settle_();
}

void InputDriver::press(QPoint at, Qt::MouseButton button) {
    held_ |= button;
    lastPressed_ = button;
    send(origin(), at, held_, button, QEvent::MouseButtonPress);
}

void InputDriver::move(QPoint at) { send(origin(), at, held_, Qt::NoButton, QEvent::MouseMove); }

void InputDriver::hover(QPoint at) { send(origin(), at, Qt::NoButton, Qt::NoButton, QEvent::MouseMove); }

void InputDriver::release(QPoint at, Qt::MouseButton button) {
    held_ &= ~Qt::MouseButtons(button);
    lastPressed_ = Qt::NoButton;
    send(origin(), at, held_, button, QEvent::MouseButtonRelease);
}

void InputDriver::release(QPoint at) {
    release(at, lastPressed_ != Qt::NoButton ? lastPressed_ : Qt::LeftButton);
}

void InputDriver::click(QPoint at) {
    const QPoint start = origin();
    send(start, at, held_ | Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    send(start, at, held_, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void InputDriver::drag(QPoint from, QPoint to, int steps) {
    const QPoint start = origin();
    send(start, from, held_ | Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // Each step's point rounds toward the start, as integer division does.
    for (int k = 1; k <= steps; ++k) {
        const QPoint step((to.x() - from.x()) * k / steps, (to.y() - from.y()) * k / steps);
        send(start, from + step, held_ | Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    }
    send(start, to, held_, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void InputDriver::parkPointer() { QCursor::setPos(origin() - QPoint(50, 50)); }

}  // namespace zk::tool
