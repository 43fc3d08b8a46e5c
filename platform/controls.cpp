#include "platform/controls.h"

#include "platform/services.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace zk {

namespace {
constexpr int kHintShowMs = 10000;
}

Control::Control(QWidget* parent, Services& services) : QWidget(parent), services_(services) {
    setMouseTracking(true);  // moves are reported with no button held too
}

void Control::setOwnEnabled(bool enabled) {
    ownEnabled_ = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Control::setParentKeepingPosition(QWidget* parent) {
    const QPoint position = pos();
    const bool wasHidden = isHidden();
    setParent(parent);
    move(position);
    setVisible(!wasHidden);
}

void Control::clearHandlers() {
    onClick = nullptr;
    onMouseDown = onMouseMove = onMouseUp = nullptr;
    onEnter = onLeave = nullptr;
}

bool Control::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (hintShown_ && !hint_.isEmpty()) QToolTip::showText(help->globalPos(), hint_, this, {}, kHintShowMs);
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void Control::deliver(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButton button) {
    if (!handler) return;
    const MouseInfo info{button, event->buttons(), event->modifiers(), static_cast<int>(event->position().x()),
                         static_cast<int>(event->position().y())};
    const auto copy = handler;  // the handler may replace itself
    runGuarded(services_, [&] { copy(*this, info); });
}

void Control::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    deliver(onMouseDown, event, event->button());
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Control::mouseMoveEvent(QMouseEvent* event) { deliver(onMouseMove, event, Qt::NoButton); }

void Control::mouseReleaseEvent(QMouseEvent* event) {
    // The click comes first, then the release, as the platform delivers them:
    // only for the left button, released over the control that was pressed.
    const bool click = event->button() == Qt::LeftButton && leftPressedHere_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressedHere_ = false;
    QPointer<Control> self(this);
    if (click && onClick) {
        const auto copy = onClick;
        runGuarded(services_, [&] { copy(*this); });
    }
    if (self) deliver(onMouseUp, event, event->button());
}

void Control::enterEvent(QEnterEvent*) {
    // Enter and leave come in pairs, however the window system repeats them.
    if (pointerInside_) return;
    pointerInside_ = true;
    if (!onEnter) return;
    const auto copy = onEnter;
    runGuarded(services_, [&] { copy(*this); });
}

void Control::leaveEvent(QEvent*) {
    if (!pointerInside_) return;
    pointerInside_ = false;
    if (!onLeave) return;
    const auto copy = onLeave;
    runGuarded(services_, [&] { copy(*this); });
}

void PictureControl::drawOnCanvas(int x, int y, const QImage& image) {
    if (canvas.isNull()) {
        canvas = QImage(size(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
    }
    QPainter painter(&canvas);
    painter.drawImage(x, y, image);
    update();
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (canvas.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);  // unscaled, unsmoothed
}

LabelControl::LabelControl(QWidget* parent, Services& services) : Control(parent, services) {}

void LabelControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent) painter.fillRect(rect(), colour);
    if (caption.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(fontColour);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption);
}

void PanelControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour);
    if (!bevel) return;
    // A raised one-pixel bevel: light on the top and left, dark on the other two.
    painter.fillRect(0, 0, width(), 1, Qt::white);
    painter.fillRect(0, 0, 1, height(), Qt::white);
    painter.fillRect(0, height() - 1, width(), 1, QColor(128, 128, 128));
    painter.fillRect(width() - 1, 0, 1, height(), QColor(128, 128, 128));
}

}  // namespace zk
