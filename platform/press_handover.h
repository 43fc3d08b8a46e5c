#pragma once

class QWidget;

namespace zk {

// Releases the left button where the pointer is and presses it again, as the
// window system delivers a mouse's input, once the event being handled now is
// done: the control that lies under the pointer then takes the press, and the
// pupil drags on without lifting the button. Nothing reaches the operating
// system's input.
void handOverPress(QWidget& window);

}  // namespace zk
