#pragma once

#include <QEvent>
#include <QPoint>
#include <functional>

class QWidget;

namespace zk {
class Scheduler;
}

namespace zk::tool {

// Mouse input for a top-level window, delivered the way the window system
// delivers a mouse's: the pointer moves as the screen's pointer does (with
// enter and leave on the way), presses and releases come at its place with
// the buttons held, and a move off the window still goes to the window, which
// holds the grab.
//
// Points are window pixels of the window where it stood when the gesture
// began, so that a gesture that moves the window (its move strip) moves it as
// a hand would: the pointer goes where the hand goes, not where the window went.
class InputDriver {
public:
    // settle runs what each event caused before the next one comes. The event
    // clock follows the scheduler's time, and never goes back, also from one
    // driver to the next.
    InputDriver(QWidget& window, const Scheduler& clock, std::function<void()> settle);

    // The button goes down and stays held.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // The pointer moves with the buttons held.
    void move(QPoint at);
    // The pointer moves as with no button held.
    void hover(QPoint at);
    // The button comes up.
    void release(QPoint at, Qt::MouseButton button);
    // The button pressed last comes up; the left one when none was.
    void release(QPoint at);
    // The left button pressed and released at one point. The buttons held
    // before stay held: the click happens beside them.
    void click(QPoint at);
    // The left button pressed at from, steps moves in even steps to to and
    // released there, beside the buttons held before, as with click.
    void drag(QPoint from, QPoint to, int steps = 10);

    // Puts the pointer off the window, above and left of it, as before the
    // first gesture of a session.
    void parkPointer();

private:
    // One event at a point of the window as it stood when its top left
    // corner was at start on the screen.
    void send(QPoint start, QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type);
    // Where the window's top left corner is on the screen now.
    QPoint origin() const;

    QWidget& window_;
    const Scheduler& clock_;
    std::function<void()> settle_;
    Qt::MouseButtons held_;
    Qt::MouseButton lastPressed_ = Qt::NoButton;
};

}  // namespace zk::tool
