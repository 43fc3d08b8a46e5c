#pragma once

// JustifiedLabel: a label that breaks its caption into lines at spaces to fit its
// width and draws every line broken by wrapping flush with both edges, by
// widening the spaces between its words. Lines ending at a hard line break
// (CR or CR LF), and the last line, are drawn left-aligned with normal
// spacing. With auto-size on, the label sets its own height to the number of
// lines times the line height; it never changes its width.

#include "JstLabel/line_layout.h"
#include "platform/controls.h"

#include <QFont>
#include <QFontMetrics>
#include <optional>
#include <vector>

class QPainter;

namespace zk {

class JustifiedLabel : public LabelControl {
    Q_OBJECT
public:
    // Word wrap is always on (the label has no other way of breaking lines);
    // auto-size starts off.
    JustifiedLabel(QWidget* parent, Services& services);

    // The caption laid out at the current width with the label's font.
    std::vector<JustifiedLine> layoutLines() const { return layout().lines; }
    // How many times the caption was laid out; for tests and benchmarks.
    int layoutsMade() const { return layoutsMade_; }
    // The height of one line: the font's full cell height ("Wg").
    int lineHeight() const;

    // With auto-size on: height := line height × number of lines; the width
    // stays as it is.
    void fitHeight();
    // Auto-size for this label means the height only.
    void fitToCaption() override { fitHeight(); }

    // The font the caption is measured and drawn with: the label's font as
    // captions draw it (textFont), without kerning, so that every character
    // is drawn at the whole-pixel advance it is measured with.
    QFont drawingFont() const;

    void draw(QPainter& painter, QRect area) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The caption's lines and the advances their characters are drawn at,
    // with what they were laid out from. Laying a caption out measures its
    // text again and again, so it is done again only when one of these
    // changes, not at every repaint.
    struct Layout {
        QString caption;
        int width = 0;
        QFont font;
        int dpi = 0;
        std::vector<JustifiedLine> lines;
        std::vector<std::vector<int>> advances;  // per line
    };
    const Layout& layout() const;

    void drawCaption(QPainter& painter);
    void drawJustifiedLine(QPainter& painter, const QRect& rect, const JustifiedLine& line,
                           const std::vector<int>& advances);

    mutable std::optional<Layout> layout_;
    mutable int layoutsMade_ = 0;
};

}  // namespace zk
