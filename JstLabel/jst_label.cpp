#include "JstLabel/jst_label.h"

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

std::vector<JustifiedLine> layOut(const QString& caption, int width, const QFontMetrics& metrics) {
    return splitIntoLines(caption, width, [&metrics](QStringView text) { return textWidth(metrics, text); });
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

std::vector<JustifiedLine> JustifiedLabel::layoutLines() const {
    return layOut(caption, width(), QFontMetrics(drawingFont(), this));
}

int JustifiedLabel::lineHeight() const { return cellMetrics(font()).height(); }

void JustifiedLabel::fitHeight() {
    if (!autoSize()) return;
    resize(width(), lineHeight() * static_cast<int>(layoutLines().size()));
}

void JustifiedLabel::changeEvent(QEvent* event) {
    LabelControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitHeight();
}

void JustifiedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent) painter.fillRect(rect(), colour);
    drawCaption(painter, rect());
}

void JustifiedLabel::drawCaption(QPainter& painter, const QRect& rect) {
    painter.setFont(drawingFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = lineHeight();
    const std::vector<JustifiedLine> lines = layOut(caption, rect.width(), metrics);
    // Lines are counted from the control's top edge, not from rect's top, so
    // a vertical layout has no effect; the alignment is not used either.
    const int bottom = rect.y() + rect.height();  // exclusive
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int lineTop = std::min(bottom, h * static_cast<int>(k));
        const int lineBottom = std::min(bottom, h * static_cast<int>(k + 1));
        if (lineTop >= bottom) break;  // the lines below get an empty rectangle: nothing to draw
        drawJustifiedLine(painter, QRect(rect.x(), lineTop, rect.width(), lineBottom - lineTop), lines[k]);
    }
}

void JustifiedLabel::drawJustifiedLine(QPainter& painter, const QRect& rect, const JustifiedLine& line) {
    if (line.text.isEmpty()) return;
    const QFontMetrics metrics = painter.fontMetrics();
    std::vector<int> widths;
    widths.reserve(line.text.size());
    for (const QChar c : line.text) widths.push_back(metrics.horizontalAdvance(c));
    const std::vector<int> advances = justifiedAdvances(line, widths, rect.width() + 1);

    // One character at a time at its own advance, clipped to the line's
    // rectangle; "&" is an ordinary character here.
    auto output = [&](QPoint offset, const QColor& colour) {
        painter.save();
        painter.setClipRect(rect.translated(offset));
        painter.setPen(colour);
        int x = rect.x() + offset.x();
        const int baseline = rect.y() + offset.y() + cellMetrics(font()).ascent;
        for (std::size_t j = 0; j < advances.size(); ++j) {
            const QChar c = line.text[static_cast<qsizetype>(j)];
            if (c != QLatin1Char(' ')) painter.drawText(QPoint(x, baseline), QString(c));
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
