#include "JstLabel/jst_label.h"

#include "platform/caption_text.h"
#include "platform/fonts.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace zk {

namespace {

// A newly created label is the platform label's default size.
constexpr int kDefaultWidth = 65;
constexpr int kDefaultHeight = 17;

// The platform's embossed look for disabled text.
const QColor kButtonHighlight(255, 255, 255);
const QColor kButtonShadow(128, 128, 128);

// Widths as the characters are drawn: each one at its own whole-pixel advance.
int textWidth(const QFontMetrics& metrics, QStringView text) {
    int width = 0;
    for (const QChar c : text) width += metrics.horizontalAdvance(c);
    return width;
}

}  // namespace

JustifiedLabel::JustifiedLabel(QWidget* parent, Services& services) : LabelControl(parent, services) {
    resize(kDefaultWidth, kDefaultHeight);
}

QFont JustifiedLabel::drawingFont() const {
    QFont f = textFont(font());
    f.setKerning(false);
    return f;
}

const JustifiedLabel::Layout& JustifiedLabel::layout() const {
    const QFont font = drawingFont();
    const int dpi = logicalDpiY();
    if (layout_ && layout_->caption == caption && layout_->width == width() && layout_->font == font &&
        layout_->dpi == dpi)
        return *layout_;
    ++layoutsMade_;
    Layout made{caption, width(), font, dpi, {}, {}};
    const QFontMetrics metrics(font, this);
    made.lines = splitIntoLines(caption, made.width, [&metrics](QStringView text) { return textWidth(metrics, text); });
    // Each line's characters at their natural advances, the spaces widened
    // to justify it, up to the label's right edge.
    for (const JustifiedLine& line : made.lines) {
        std::vector<int> widths;
        widths.reserve(static_cast<size_t>(line.text.size()));
        for (const QChar c : line.text) widths.push_back(metrics.horizontalAdvance(c));
        made.advances.push_back(justifiedAdvances(line, widths, made.width + 1));
    }
    layout_ = std::move(made);
    return *layout_;
}

int JustifiedLabel::lineHeight() const { return cellMetrics(font()).height(); }

void JustifiedLabel::fitHeight() {
    if (!autoSize()) return;
    resize(width(), lineHeight() * static_cast<int>(layout().lines.size()));
}

void JustifiedLabel::changeEvent(QEvent* event) {
    LabelControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitHeight();
}

void JustifiedLabel::draw(QPainter& painter, QRect) {
    if (!transparent) painter.fillRect(rect(), colour);
    drawCaption(painter);
}

void JustifiedLabel::drawCaption(QPainter& painter) {
    const Layout& laidOut = layout();
    const QRect rect = this->rect();
    painter.setFont(laidOut.font);
    const int h = lineHeight();
    // Lines are counted from the control's top edge, not from rect's top, so
    // a vertical layout has no effect; the alignment is not used either.
    const int bottom = rect.y() + rect.height();  // exclusive
    for (std::size_t k = 0; k < laidOut.lines.size(); ++k) {
        const int lineTop = std::min(bottom, h * static_cast<int>(k));
        const int lineBottom = std::min(bottom, h * static_cast<int>(k + 1));
        if (lineTop >= bottom) break;  // the lines below get an empty rectangle: nothing to draw
        drawJustifiedLine(painter, QRect(rect.x(), lineTop, rect.width(), lineBottom - lineTop), laidOut.lines[k],
                          laidOut.advances[k]);
    }
}

void JustifiedLabel::drawJustifiedLine(QPainter& painter, const QRect& rect, const JustifiedLine& line,
                                       const std::vector<int>& advances) {
    if (line.text.isEmpty()) return;
    // One character at a time at its own advance, clipped to the line's
    // rectangle; "&" is an ordinary character here.
    const QFont drawn = painter.font();  // the caption's drawing font
    auto output = [&](QPoint offset, const QColor& colour) {
        painter.save();
        // Within the part being painted: the line drawn over the rest of
        // itself again would smooth its edges twice and look bold.
        painter.setClipRect(rect.translated(offset), Qt::IntersectClip);
        painter.setPen(colour);
        int x = rect.x() + offset.x();
        const int baseline = rect.y() + offset.y() + cellMetrics(font()).ascent;
        for (std::size_t j = 0; j < advances.size(); ++j) {
            const QChar c = line.text[static_cast<qsizetype>(j)];
            if (c != QLatin1Char(' ')) drawCaptionText(painter, QPoint(x, baseline), QString(c), drawn);
            x += advances[j];
        }
        painter.restore();
    };
    if (ownEnabled()) {
        output({0, 0}, fontColour);
    } else {
        output({1, 1}, kButtonHighlight);
        output({0, 0}, kButtonShadow);
    }
}

}  // namespace zk
