#pragma once

// The controls page objects are made of: small widgets with the settings and
// events the lessons use. Handlers run guarded: an error that abandons one is
// shown through the services and the program goes on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;
#include <functional>
#include <array>
#include <memory>

#include "document/pictures.h"

namespace zk {

class PixelBudget;
class Services;
class Scheduler;
class Timer;

struct MouseInfo {
    Qt::MouseButton button = Qt::NoButton;  // the button pressed or released; none for a move
    Qt::MouseButtons buttons;               // the buttons held
    Qt::KeyboardModifiers modifiers;
    int x = 0;  // in the control's own coordinates
    int y = 0;
    bool leftHeld() const { return buttons & Qt::LeftButton; }
};

class Control : public QWidget {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(Control&)>;
    using MouseHandler = std::function<void(Control&, const MouseInfo&)>;

    Control(QWidget* parent, Services& services);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Enabled as the lessons mean it: a disabled control takes no mouse input
    // and the press reaches what lies under it.
    bool ownEnabled() const { return ownEnabled_; }
    void setOwnEnabled(bool enabled);

    const QString& hint() const { return hint_; }
    void setHint(const QString& hint) { hint_ = hint; }
    bool hintShown() const { return hintShown_; }
    void setHintShown(bool shown) { hintShown_ = shown; }

    void bringToFront() { raise(); }
    // A new parent; left and top stay as they are, now in the new parent.
    void setParentKeepingPosition(QWidget* parent);

    void clearHandlers();
    // Hidden, deaf and freed once the event being handled is done, so that a
    // control is never freed inside its own event.
    void release();
    ClickHandler onClick;
    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    ClickHandler onEnter, onLeave;

    Services& services() const { return services_; }

    // Draws the part area (in the control's own coordinates) with a painter
    // set up for the control's own coordinates: from its paint event, and
    // from the full-screen stage, which draws the controls it shows itself.
    virtual void draw(QPainter& painter, QRect area);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void deliver(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButton button);

    Services& services_;
    int tag_ = 0;
    bool ownEnabled_ = true;
    QString hint_;
    bool hintShown_ = false;
    bool leftPressedHere_ = false;
    bool pointerInside_ = false;
};

// A picture: its own bitmap (the canvas), or a PNG with its alpha, or an
// animated GIF; always drawn unscaled at the control's top left.
class PictureControl : public Control {
    Q_OBJECT
public:
    PictureControl(QWidget* parent, Services& services);
    ~PictureControl() override;

    // The own bitmap; null until something is drawn on it.
    QImage canvas;
    // Draws image onto the canvas at x, y; a canvas not yet made is made of
    // the control's size, white, first.
    void drawOnCanvas(int x, int y, const QImage& image);
    // The canvas is made of the control's size (white) when it is not there.
    QImage& ensureCanvas();
    // The canvas to draw on where the drawing must be seen: a picture that
    // shows a PNG or an animation takes what it shows (over white) as its
    // canvas first.
    QImage& drawingCanvas();
    void canvasChanged();

    // Shows a PNG with its alpha instead of the canvas or an animation.
    void showPng(const QImage& png);
    // What the control shows now, with its alpha: the PNG, the animation's
    // frame, or the canvas with its transparent colour taken out; null when
    // it shows nothing. The overlay is not part of it.
    QImage shownGraphic() const;
    const QImage& png() const { return png_; }
    // Shows an animated GIF, its frames changing on the scheduler's clock.
    void showGif(const GifImage& gif, Scheduler& scheduler);
    int gifFrame() const { return gifFrame_; }
    bool showsGif() const { return !gif_.isEmpty(); }

    // Drawn over whatever the control shows (frames and arrows over a PNG or
    // GIF, which have no canvas of their own); made transparent on first use.
    QImage& ensureOverlay();

    // Pixels of the canvas in this colour are not drawn.
    void setTransparentColour(QRgb colour);
    bool transparentCanvas() const { return transparentCanvas_; }

    // The page's budget of decoded pixels that this control's bitmaps take from.
    void setPixelBudget(std::weak_ptr<PixelBudget> budget) { budget_ = std::move(budget); }

    void draw(QPainter& painter, QRect area) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A picture whose own opaque bitmap covers it paints every pixel itself:
    // Qt then paints nothing under it and moves its pixels instead of
    // painting them again, which keeps sliding many pictures cheap.
    void updateOpacity();
    // The bitmaps a control holds, each taken from the budget on its own.
    enum Bitmap { kCanvas, kOverlay, kPng, kGif, kBitmaps };
    // What the bitmap now takes: its old share goes back first.
    void charge(Bitmap bitmap, qint64 bytes);
    std::weak_ptr<PixelBudget> budget_;
    std::array<qint64, kBitmaps> charged_{};
    int chargedPage_ = -1;
    void nextGifFrame();
    static int frameDelay(int delayMs);
    // A bitmap as the stage shows it, scaled to the size it takes on the screen.
    struct ScaledCopy {
        qint64 key = 0;
        QImage image;
    };
    // Draws the part of image under area, the control's part to be painted.
    static void drawScaled(QPainter& painter, QRect area, const QImage& image, ScaledCopy& copy);
    // The part of the image at its own place, with no scaling.
    static void drawInBands(QPainter& painter, const QImage& image, QRect part);
    ScaledCopy scaledGraphic_, scaledOverlay_;

    QImage png_;
    GifImage gif_;
    int gifFrame_ = 0;
    int gifPassesLeft_ = 0;
    std::unique_ptr<Timer> gifTimer_;
    bool transparentCanvas_ = false;
    QRgb transparentColour_ = 0;
    QImage maskedCanvas_;
    QImage overlay_;
};

// A caption in a font and colour, transparent or on its own colour. In the
// caption "&" underlines the next character and "&&" shows one "&".
class LabelControl : public Control {
    Q_OBJECT
public:
    LabelControl(QWidget* parent, Services& services);
    QString caption;
    QColor fontColour = Qt::black;
    QColor colour = QColor(192, 192, 192);
    bool transparent = false;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

    void setCaption(const QString& text);
    // With auto-size on the label takes the size of its caption.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // Fits the size to the caption when auto-size is on.
    virtual void fitToCaption();
    void draw(QPainter& painter, QRect area) override;

protected:
    // The caption's line breaks (CR LF, CR or LF) as the painter takes them.
    QString displayText() const;

private:
    bool autoSize_ = false;
    // The pixels an auto-sized label has beside its text for the overhang of a slanted last letter.
    int slantRoom_ = 0;
};

// A plain panel: a coloured box that holds other controls.
class PanelControl : public Control {
    Q_OBJECT
public:
    using Control::Control;
    QColor colour = QColor(192, 192, 192);
    bool bevel = true;
    void draw(QPainter& painter, QRect area) override;
};

}  // namespace zk
