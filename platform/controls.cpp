#include "platform/controls.h"

#include "platform/pixel_budget.h"

#include "platform/canvas.h"
#include "platform/caption_text.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <cmath>

namespace zk {

namespace {
constexpr int kHintShowMs = 10000;
}

Control::Control(QWidget* parent, Services& services) : QWidget(parent), services_(services) {
    setMouseTracking(true);  // moves are reported with no button held too
}

// A disabled control lets the mouse through to whatever lies under it. QWidget's own enabled state
// is not touched, so the look stays the same.
void Control::setOwnEnabled(bool enabled) {
    ownEnabled_ = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void Control::setParentKeepingPosition(QWidget* parent) {
    const QPoint position = pos();
    // setParent hides the widget and moves it to (0, 0), so both are saved before and put back
    // after. isHidden is asked rather than isVisible, because a control on a parent not yet shown
    // is not visible though nobody hid it.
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

// May be called from one of the control's own handlers: deletion waits for the event loop, and
// with the handlers gone, events that still arrive call nothing.
void Control::release() {
    clearHandlers();
    hide();
    deleteLater();
}

bool Control::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (hintShown_ && !hint_.isEmpty()) QToolTip::showText(help->globalPos(), hint_, this, {}, kHintShowMs);
        else QToolTip::hideText();
        // Reported as handled even without a hint, so QWidget does not act on the event as well.
        return true;
    }
    return QWidget::event(event);
}

void Control::draw(QPainter&, QRect) {}

void Control::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    draw(painter, event->rect());
}

void Control::deliver(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButton button) {
    if (!handler) return;
    // Positions are cut to whole pixels: 10.7 becomes 10.
    const MouseInfo info{button, event->buttons(), event->modifiers(), static_cast<int>(event->position().x()),
                         static_cast<int>(event->position().y())};
    const auto copy = handler;  // the handler may replace itself
    runGuarded(services_, [&] { copy(*this, info); });
}

void Control::mousePressEvent(QMouseEvent* event) {
    // Noted before the handler runs, as the control may not outlive it.
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    deliver(onMouseDown, event, event->button());
}

// The second press of a double click is a press and then a release, but no
// click: a toggle double-clicked ends as it began, a "next" link goes one page.
void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = false;
    deliver(onMouseDown, event, event->button());
}

void Control::mouseMoveEvent(QMouseEvent* event) { deliver(onMouseMove, event, Qt::NoButton); }

void Control::mouseReleaseEvent(QMouseEvent* event) {
    // The click comes first, then the release, as the platform delivers them:
    // only for the left button, released over the control that was pressed.
    const bool click = event->button() == Qt::LeftButton && leftPressedHere_ &&
                       rect().contains(event->position().toPoint());
    // Cleared before the click handler runs, so one press gives at most one click, even if the
    // handler starts an event loop of its own.
    if (event->button() == Qt::LeftButton) leftPressedHere_ = false;
    // The click handler may destroy the control; the guarded pointer then turns null and the
    // release is dropped.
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
    // Changed before looking for a handler, so the pairing stays right when a handler is set while
    // the pointer is already inside.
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

PictureControl::PictureControl(QWidget* parent, Services& services) : Control(parent, services) {}
PictureControl::~PictureControl() {
    // The budget is held weakly: if it is gone first, there is nothing to give back. Each refund
    // names the page the bytes were charged to.
    if (const std::shared_ptr<PixelBudget> budget = budget_.lock())
        for (const qint64 bytes : charged_) budget->refund(bytes, chargedPage_);
}

namespace {
// Four bytes a pixel, with each side at least 1 like the bitmaps made below: 0 by 50 counts as 200
// bytes. Widening to 64 bits comes first, since 40000 by 40000 would overflow an int.
qint64 bytesOf(QSize size) { return qint64(std::max(size.width(), 1)) * std::max(size.height(), 1) * 4; }
}  // namespace

// Replaces what one of the picture's bitmaps costs; 0 bytes gives its share back. Without a budget
// nothing is counted.
void PictureControl::charge(Bitmap bitmap, qint64 bytes) {
    const std::shared_ptr<PixelBudget> budget = budget_.lock();
    if (!budget) return;
    // Amounts belong to the page they were charged on. Once the budget has moved to another page
    // they are forgotten, not refunded to the new one.
    if (chargedPage_ != budget->page()) {
        charged_ = {};
        chargedPage_ = budget->page();
    }
    budget->refund(charged_[bitmap], chargedPage_);
    // Set to 0 before the new charge: should that throw, the destructor does not refund the same
    // bytes twice.
    charged_[bitmap] = 0;
    budget->charge(bytes, tag());
    charged_[bitmap] = bytes;
}

QImage& PictureControl::ensureCanvas() {
    // Made on first use, at the size the control has then. The charge comes before the allocation,
    // so if it throws the canvas stays null. A later resize does not change the canvas.
    if (canvas.isNull()) {
        charge(kCanvas, bytesOf(size()));
        canvas = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        canvas.fill(Qt::white);
    }
    return canvas;
}

QImage& PictureControl::drawingCanvas() {
    if (!png_.isNull() || !gif_.isEmpty()) {
        const QImage shown = shownGraphic();
        showPng(QImage());
        charge(kCanvas, 0);
        canvas = QImage();
        if (!shown.isNull()) drawOnCanvas(0, 0, shown);
    }
    return ensureCanvas();
}

QImage& PictureControl::ensureOverlay() {
    if (overlay_.isNull()) {
        charge(kOverlay, bytesOf(size()));
        overlay_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        overlay_.fill(Qt::transparent);
    }
    return overlay_;
}

// Has to follow every write to the canvas: the masked copy is what gets painted when a transparent
// colour is set, and it would otherwise show the old picture.
void PictureControl::canvasChanged() {
    if (transparentCanvas_) maskedCanvas_ = withTransparentColour(canvas, transparentColour_);
    updateOpacity();
    update();
}

void PictureControl::updateOpacity() {
    // The attribute promises Qt that painting covers every pixel, so Qt skips the background. A
    // canvas 100 wide in a control of 120 would leave a strip unpainted, and a GIF, a PNG or a
    // mask may have holes, so none of these may claim it.
    const bool opaque = gif_.isEmpty() && png_.isNull() && !transparentCanvas_ && !canvas.isNull() &&
                        !canvas.hasAlphaChannel() && canvas.width() >= width() && canvas.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PictureControl::resizeEvent(QResizeEvent*) { updateOpacity(); }

void PictureControl::drawOnCanvas(int x, int y, const QImage& image) {
    // An opaque picture that covers the whole canvas, new (all white) or
    // drawn before, would paint over every pixel: it becomes the canvas
    // itself (shared until written).
    if ((canvas.isNull() || canvas.size() == size()) && x == 0 && y == 0 && image.size() == size() &&
        image.format() == QImage::Format_RGB32 && image.devicePixelRatio() == 1.0) {
        charge(kCanvas, bytesOf(size()));
        canvas = image;
        canvasChanged();
        return;
    }
    QPainter painter(&ensureCanvas());
    painter.drawImage(x, y, image);
    painter.end();
    canvasChanged();
}

void PictureControl::showPng(const QImage& png) {
    charge(kPng, png.isNull() ? 0 : bytesOf(png.size()));
    png_ = png;
    // Painting prefers a GIF to a PNG, so a GIF left here would hide the new picture. Its timer
    // goes with it, as a tick reads the frames.
    if (!gif_.isEmpty()) {
        charge(kGif, 0);
        gif_ = GifImage();
        gifTimer_.reset();
    }
    updateOpacity();
    update();
}

// Chooses in the same order as paintEvent, but leaves the overlay out. With nothing to show the
// result is a null image.
QImage PictureControl::shownGraphic() const {
    if (!gif_.isEmpty()) return gif_.frames[static_cast<size_t>(gifFrame_)].convertToFormat(QImage::Format_ARGB32);
    if (!png_.isNull()) return png_.convertToFormat(QImage::Format_ARGB32);
    if (canvas.isNull()) return QImage();
    return transparentCanvas_ ? maskedCanvas_ : canvas.convertToFormat(QImage::Format_ARGB32);
}

void PictureControl::showGif(const GifImage& gif, Scheduler& scheduler) {
    qint64 frameBytes = 0;
    for (const QImage& frame : gif.frames) frameBytes += frame.sizeInBytes();
    charge(kGif, frameBytes);
    gif_ = gif;
    // A loop count of 0 plays once and 2 plays three times; -1 stays -1 and is not counted down.
    gifFrame_ = 0;
    // A loop count below 0 is for ever; otherwise the first pass and that many more.
    gifPassesLeft_ = gif.loopCount < 0 ? -1 : gif.loopCount + 1;
    gifTimer_ = std::make_unique<Timer>(scheduler, 100);
    gifTimer_->setOnTick([this](Timer&) { nextGifFrame(); });
    // A single frame needs no ticks. With more, each frame needs its own entry in delaysMs.
    if (gif_.frames.size() > 1) {
        gifTimer_->setInterval(frameDelay(gif_.delaysMs.front()));
        gifTimer_->setEnabled(true);
    }
    updateOpacity();
    update();
}

int PictureControl::frameDelay(int delayMs) {
    // Frames that ask for almost no time are shown for a tenth of a second,
    // as every GIF viewer does.
    return delayMs < 20 ? 100 : delayMs;
}

void PictureControl::nextGifFrame() {
    int next = gifFrame_ + 1;
    if (next >= static_cast<int>(gif_.frames.size())) {
        // Passes are counted at the end of each one. With 2 left, the first end leaves 1 and
        // starts over, the second leaves 0 and stops.
        if (gifPassesLeft_ > 0 && --gifPassesLeft_ == 0) {
            gifTimer_->setEnabled(false);  // the last frame stays
            return;
        }
        next = 0;
    }
    gifFrame_ = next;
    gifTimer_->setInterval(frameDelay(gif_.delaysMs[static_cast<size_t>(next)]));
    update();
}

void PictureControl::setTransparentColour(QRgb colour) {
    // The colour may be set before there is a canvas; drawing one later builds the mask.
    transparentCanvas_ = true;
    transparentColour_ = colour;
    canvasChanged();
}

void PictureControl::draw(QPainter& painter, QRect area) {
    if (!gif_.isEmpty()) drawScaled(painter, area, gif_.frames[static_cast<size_t>(gifFrame_)], scaledGraphic_);
    else if (!png_.isNull()) drawScaled(painter, area, png_, scaledGraphic_);
    else if (!canvas.isNull()) drawScaled(painter, area, transparentCanvas_ ? maskedCanvas_ : canvas, scaledGraphic_);
    if (!overlay_.isNull()) drawScaled(painter, area, overlay_, scaledOverlay_);
}

void PictureControl::drawScaled(QPainter& painter, QRect area, const QImage& image, ScaledCopy& copy) {
    const QTransform device = painter.deviceTransform();
    if (!device.isScaling()) {
        drawInBands(painter, image, image.rect() & area);
        return;
    }
    // On the full-screen stage the page is scaled: pictures smoothly at a
    // factor that is not whole, by whole pixels at one that is. The copy is
    // scaled once and then drawn pixel for pixel; scaling it at every repaint
    // made a drag on the stage ten times slower.
    const QRectF target = device.mapRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
    // Each edge on the stage pixel nearest to it, as the stage clips the
    // areas beside the picture: rounding the size instead left a row
    // between a picture and what lies under its edge unpainted.
    const QSize size(qRound(target.right()) - qRound(target.left()), qRound(target.bottom()) - qRound(target.top()));
    if (copy.key != image.cacheKey() || copy.image.size() != size) {
        const qreal factor = device.m11();
        copy.image = image.scaled(size, Qt::IgnoreAspectRatio,
                                  factor == std::floor(factor) ? Qt::FastTransformation : Qt::SmoothTransformation);
        copy.key = image.cacheKey();
    }
    // The painter of a widget drawn into the stage carries the scale and the
    // widget's place beside its world transform: the world transform that
    // puts the copy at target with all of that is worked out from both.
    const QTransform toTarget = QTransform::fromTranslate(std::round(target.left()), std::round(target.top())) *
                                device.inverted() * painter.worldTransform();
    painter.save();
    painter.setWorldTransform(toTarget);
    // Only the part to be repainted is copied.
    const QRect part = QRect(QPoint(0, 0), copy.image.size()) &
                       device.mapRect(QRectF(area)).toAlignedRect().translated(-target.topLeft().toPoint());
    drawInBands(painter, copy.image, part);
    painter.restore();
}

void PictureControl::drawInBands(QPainter& painter, const QImage& image, QRect part) {
    // In bands of a few lines: Qt hands a taller area to a pool of threads,
    // whose waking costs more than drawing a page's picture or a dragged
    // picture's place, and leaves the repaint waiting on the threads.
    constexpr int kBand = 64;
    // A picture with no alpha channel is copied straight: nothing under it shows through.
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (!image.hasAlphaChannel() && mode == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int top = part.top(); top <= part.bottom(); top += kBand) {
        const QRect band(part.left(), top, part.width(), std::min(kBand, part.bottom() + 1 - top));
        painter.drawImage(QPointF(band.topLeft()), image, QRectF(band));
    }
    painter.setCompositionMode(mode);
}

LabelControl::LabelControl(QWidget* parent, Services& services) : Control(parent, services) {}

void LabelControl::setCaption(const QString& text) {
    caption = text;
    fitToCaption();
    update();
}

void LabelControl::setAutoSize(bool on) {
    autoSize_ = on;
    if (!on) slantRoom_ = 0;
    fitToCaption();
}

QString LabelControl::displayText() const {
    QString text = caption;
    // CR LF goes first; otherwise each pair would turn into two line breaks.
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text;
}


namespace {

// A caption line as shown: "&&" is one "&", a single "&" is not shown and
// marks the character after it, whose place in the shown text is returned.
QString withoutMarks(const QString& text, qsizetype* marked = nullptr) {
    QString shown;
    shown.reserve(text.size());
    if (marked) *marked = -1;
    // "A&&B &Go" is shown as "A&B Go" with place 4 marked, the G. Only the first mark counts, and
    // a lone "&" at the end is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && marked && *marked < 0) *marked = shown.size();
        } else if (text[i] == '&') {
            continue;
        }
        shown += text[i];
    }
    return shown;
}

QStringList captionLines(const QString& text) {
    // "a\n" is one line and "a\n\n" is two. An empty text still gives one empty line, so an
    // auto-sized label without a caption is 0 wide but one line high.
    QStringList lines = text.split('\n');
    // A break at the very end starts no further line.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

void LabelControl::fitToCaption() {
    if (!autoSize_) return;
    const QFontMetrics metrics(textFont(font()));
    const QStringList lines = captionLines(displayText());
    int width = 0, inkWidth = 0;
    for (const QString& line : lines) {
        const QString shown = withoutMarks(line);
        width = std::max(width, metrics.horizontalAdvance(shown));
        if (font().italic() && !shown.isEmpty())
            inkWidth = std::max(inkWidth, metrics.boundingRect(shown).right() + 1);
    }
    // Room on the right for what a slanted letter reaches past its advance
    // (the top right of an italic last letter); the text starts where it did.
    slantRoom_ = std::max(0, inkWidth - width);
    resize(width + slantRoom_, static_cast<int>(lines.size()) * cellMetrics(font()).height());
}

void LabelControl::draw(QPainter& painter, QRect) {
    if (!transparent) painter.fillRect(rect(), colour);
    if (caption.isEmpty()) return;
    const QFont drawn = textFont(font());
    painter.setFont(drawn);
    painter.setPen(fontColour);
    const QFontMetrics metrics(drawn);
    const CellMetrics cell = cellMetrics(font());
    // The lines, each with its shown text and the place of its marked character.
    struct Line {
        QString text;
        qsizetype marked;
        int left;
    };
    std::vector<Line> lines;
    const int textWidth = width() - slantRoom_;
    const auto place = [&](const QString& text, qsizetype marked, int lineWidth) {
        int left = 0;
        if (alignment & Qt::AlignRight) left = textWidth - lineWidth;
        else if (alignment & Qt::AlignHCenter) left = (textWidth - lineWidth) / 2;
        lines.push_back({text, marked, left});
    };
    for (const QString& captionLine : captionLines(displayText())) {
        qsizetype marked = -1;
        const QString shown = withoutMarks(captionLine, &marked);
        if (!wordWrap) {
            place(shown, marked, metrics.horizontalAdvance(shown));
            continue;
        }
        // Broken at spaces to fit the width.
        QTextLayout layout(shown, drawn);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            const qsizetype from = line.textStart();
            QString part = shown.mid(from, line.textLength());
            while (part.endsWith(' ')) part.chop(1);  // the space the line broke at
            place(part, marked >= from && marked < from + line.textLength() ? marked - from : -1,
                  metrics.horizontalAdvance(part));
        }
        layout.endLayout();
    }
    const int blockHeight = static_cast<int>(lines.size()) * cell.height();
    int top = 0;
    if (alignment & Qt::AlignBottom) top = height() - blockHeight;
    else if (alignment & Qt::AlignVCenter) top = (height() - blockHeight) / 2;
    for (const Line& line : lines) {
        const int baseline = top + cell.ascent;
        drawCaptionText(painter, QPoint(line.left, baseline), line.text, drawn);
        if (line.marked >= 0) {
            const int x = line.left + metrics.horizontalAdvance(line.text.left(line.marked));
            const int w = metrics.horizontalAdvance(line.text.mid(line.marked, 1));
            painter.fillRect(x, baseline + 1, w, 1, fontColour);
        }
        top += cell.height();
    }
}

void PanelControl::draw(QPainter& painter, QRect) {
    painter.fillRect(rect(), colour);
    if (!bevel) return;
    // A raised one-pixel bevel: light on the top and left, dark on the other two.
    painter.fillRect(0, 0, width(), 1, Qt::white);
    painter.fillRect(0, 0, 1, height(), Qt::white);
    painter.fillRect(0, height() - 1, width(), 1, QColor(128, 128, 128));
    painter.fillRect(width() - 1, 0, 1, height(), QColor(128, 128, 128));
}

}  // namespace zk
