#pragma once

// Writes small Flash movies for tests: rectangles of one colour, placed,
// moved and removed on frames, sprites with timelines of their own, frame
// labels and the actions that steer timelines, fonts of box glyphs and the
// edit texts that use them.

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk::test {

class BitWriter {
public:
    void put(std::uint32_t value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            accumulator_ = (accumulator_ << 1) | ((value >> k) & 1u);
            if (++used_ == 8) flushByte();
        }
    }
    void putSigned(int value, int count) { put(std::uint32_t(value) & ((count == 32) ? ~0u : ((1u << count) - 1)), count); }
    void align() {
        if (used_) {
            accumulator_ <<= (8 - used_);
            flushByte();
        }
    }
    void u8(int v) {
        align();
        bytes_.append(char(v & 0xFF));
    }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void text(const std::string& s) {
        align();
        bytes_.append(s.c_str(), qsizetype(s.size()) + 1);
    }
    void raw(const QByteArray& b) {
        align();
        bytes_.append(b);
    }
    QByteArray bytes() {
        align();
        return bytes_;
    }

private:
    void flushByte() {
        bytes_.append(char(accumulator_));
        accumulator_ = 0;
        used_ = 0;
    }
    QByteArray bytes_;
    std::uint32_t accumulator_ = 0;
    int used_ = 0;
};

// A glyph of a test font: a box from the baseline up, in pixels at a text
// size of 32 pixels (the font's ascent 24, its descent 8).
struct BoxGlyph {
    char32_t code = 0;
    int width = 0, height = 0;  // 0: no box, as a space
    int advance = 0;
};

// What DefineEditText says; pixels where not told otherwise.
struct EditTextSpec {
    QRect bounds;
    int fontId = 0;
    int height = 32;
    QColor colour = Qt::black;
    int align = 0;  // 0 left, 1 right, 2 centre, 3 justify
    int leftMargin = 0, rightMargin = 0, indent = 0, leading = 0;
    bool wordWrap = false, multiline = true, html = false, border = false, useOutlines = true;
    bool password = false, autoSize = false;
    std::string text;  // as the file holds it
};

// Tags of one timeline: the movie's own, or a sprite's.
class TimelineWriter {
public:
    // A font of the third kind (units of 1/20480 of its size) whose glyphs are
    // boxes, with its layout and the kerning pairs given (pixels at 32).
    void defineBoxFont(int id, const std::string& name, const std::vector<BoxGlyph>& glyphs, bool bold = false,
                       bool italic = false, const std::vector<std::pair<std::pair<char32_t, char32_t>, int>>& kerning = {}) {
        constexpr int unitsPerPixel = 20480 / 32;
        BitWriter b;
        b.u16(id);
        b.u8(0x80 | 0x08 | 0x04 | (italic ? 0x02 : 0) | (bold ? 0x01 : 0));  // layout, wide offsets and codes
        b.u8(1);
        b.u8(int(name.size()));
        b.raw(QByteArray(name.data(), qsizetype(name.size())));
        b.u16(int(glyphs.size()));
        std::vector<QByteArray> shapes;
        for (const BoxGlyph& glyph : glyphs) {
            BitWriter g;
            g.put(1, 4), g.put(0, 4);
            if (glyph.width > 0 && glyph.height > 0) {
                const int w = glyph.width * unitsPerPixel, h = glyph.height * unitsPerPixel;
                g.put(0, 1), g.put(0b00011, 5);  // a move and fill 0, as the tools write glyphs
                g.put(20, 5), g.putSigned(0, 20), g.putSigned(0, 20);
                g.put(1, 1);
                straight(g, 0, -h), straight(g, w, 0), straight(g, 0, h), straight(g, -w, 0);
            }
            g.put(0, 6);
            shapes.push_back(g.bytes());
        }
        std::uint32_t offset = 4 * std::uint32_t(glyphs.size() + 1);
        for (const QByteArray& shape : shapes) {
            u32(b, offset);
            offset += std::uint32_t(shape.size());
        }
        u32(b, offset);  // the code table's
        for (const QByteArray& shape : shapes) b.raw(shape);
        for (const BoxGlyph& glyph : glyphs) b.u16(int(glyph.code));
        b.u16(24 * unitsPerPixel), b.u16(8 * unitsPerPixel), b.u16(0);
        for (const BoxGlyph& glyph : glyphs) b.u16(glyph.advance * unitsPerPixel);
        for (size_t i = 0; i < glyphs.size(); ++i) rect(b, QRect());
        b.u16(int(kerning.size()));
        for (const auto& [pair, adjustment] : kerning) b.u16(int(pair.first)), b.u16(int(pair.second)), b.u16(adjustment * unitsPerPixel);
        tag(75, b.bytes());
    }
    // A font with no glyphs: device text in the player's face of that name.
    void defineDeviceFont(int id, const std::string& name) {
        BitWriter b;
        b.u16(id);
        b.u8(0), b.u8(1), b.u8(int(name.size()));
        b.raw(QByteArray(name.data(), qsizetype(name.size())));
        b.u16(0);
        tag(48, b.bytes());
    }
    void defineEditText(int id, const EditTextSpec& e) {
        BitWriter b;
        b.u16(id);
        rect(b, QRect(e.bounds.topLeft() * 20, e.bounds.size() * 20));
        b.u8(0x80 | (e.wordWrap ? 0x40 : 0) | (e.multiline ? 0x20 : 0) | (e.password ? 0x10 : 0) | 0x08 | 0x04 | 0x01);
        b.u8((e.autoSize ? 0x40 : 0) | 0x20 | (e.border ? 0x08 : 0) | (e.html ? 0x02 : 0) | (e.useOutlines ? 0x01 : 0));
        b.u16(e.fontId);
        b.u16(e.height * 20);
        b.u8(e.colour.red()), b.u8(e.colour.green()), b.u8(e.colour.blue()), b.u8(e.colour.alpha());
        b.u8(e.align);
        b.u16(e.leftMargin * 20), b.u16(e.rightMargin * 20), b.u16(e.indent * 20), b.u16(e.leading * 20);
        b.text("");
        b.text(e.text);
        tag(37, b.bytes());
    }
    // A rectangle of one colour from 0,0 to width x height pixels.
    void defineRectangle(int id, int width, int height, QColor colour, int edges = 4) {
        BitWriter b;
        b.u16(id);
        rect(b, QRect(0, 0, width * 20, height * 20));
        b.u8(1);  // one fill style
        b.u8(0x00);
        b.u8(colour.red()), b.u8(colour.green()), b.u8(colour.blue());
        b.u8(0);  // no line styles
        b.put(1, 4), b.put(0, 4);
        b.put(0, 1), b.put(0b00101, 5);  // fill 1 and a move
        b.put(20, 5), b.putSigned(0, 20), b.putSigned(0, 20);
        b.put(1, 1);
        const int w = width * 20, h = height * 20;
        // The first side may be cut into many short edges.
        const int pieces = std::max(1, edges - 3);
        for (int i = 0; i < pieces; ++i) straight(b, w / pieces + (i == pieces - 1 ? w % pieces : 0), 0);
        straight(b, 0, h);
        straight(b, -w, 0);
        straight(b, 0, -h);
        b.put(0, 6);
        tag(2, b.bytes());
    }
    // Lines of one pixel from each point to the next of each run, the runs
    // apart: no fill.
    void defineLines(int id, QColor colour, const std::vector<std::vector<QPoint>>& runs) {
        BitWriter b;
        b.u16(id);
        rect(b, QRect(0, 0, 400 * 20, 400 * 20));
        b.u8(0);  // no fill styles
        b.u8(1);  // one line style
        b.u16(20);
        b.u8(colour.red()), b.u8(colour.green()), b.u8(colour.blue());
        b.put(0, 4), b.put(1, 4);
        bool first = true;
        for (const std::vector<QPoint>& run : runs) {
            // A move to the run's start, with the line style on the first.
            b.put(0, 1), b.put(first ? 0b01001 : 0b00001, 5);
            b.put(20, 5), b.putSigned(run[0].x() * 20, 20), b.putSigned(run[0].y() * 20, 20);
            if (first) b.put(1, 1);
            first = false;
            for (size_t i = 1; i < run.size(); ++i) straight(b, (run[i].x() - run[i - 1].x()) * 20, (run[i].y() - run[i - 1].y()) * 20);
        }
        b.put(0, 6);
        tag(2, b.bytes());
    }
    // A square of `size` pixels and one colour that moves from `from` to `to`
    // (pixels) as the morph's ratio goes from 0 to 65535.
    void defineMovingSquare(int id, int size, QPoint from, QPoint to, QColor colour) {
        const auto edges = [&](BitWriter& b, QPoint at, bool withFill) {
            b.put(0, 1), b.put(withFill ? 0b00101 : 0b00001, 5);
            b.put(20, 5), b.putSigned(at.x() * 20, 20), b.putSigned(at.y() * 20, 20);
            if (withFill) b.put(1, 1);
            const int side = size * 20;
            straight(b, side, 0), straight(b, 0, side), straight(b, -side, 0), straight(b, 0, -side);
            b.put(0, 6);
        };
        BitWriter b;
        b.u16(id);
        rect(b, QRect(from * 20, QSize(size, size) * 20));
        rect(b, QRect(to * 20, QSize(size, size) * 20));
        BitWriter start;
        start.put(1, 4), start.put(0, 4);
        edges(start, from, true);
        const QByteArray startEdges = start.bytes();
        BitWriter styles;
        styles.u8(1), styles.u8(0x00);
        for (int k = 0; k < 2; ++k) styles.u8(colour.red()), styles.u8(colour.green()), styles.u8(colour.blue()), styles.u8(255);
        styles.u8(0);  // no line styles
        const QByteArray styleBytes = styles.bytes();
        const int offset = int(styleBytes.size() + startEdges.size());
        b.u16(offset & 0xFFFF), b.u16(offset >> 16);
        b.raw(styleBytes);
        b.raw(startEdges);
        BitWriter end;
        end.put(0, 4), end.put(0, 4);
        edges(end, to, false);
        b.raw(end.bytes());
        tag(46, b.bytes());
    }
    void placeAtRatio(int depth, int id, int ratio) {
        BitWriter b;
        b.u8(0x16);  // a character, a matrix and a ratio
        b.u16(depth);
        b.u16(id);
        matrix(b, 0, 0);
        b.u16(ratio);
        tag(26, b.bytes());
    }
    // Another character at a depth, all else as it was.
    void replace(int depth, int id) {
        BitWriter b;
        b.u8(0x03);
        b.u16(depth);
        b.u16(id);
        tag(26, b.bytes());
    }
    void place(int depth, int id, int x, int y, int clipDepth = 0, const std::string& name = {}) {
        BitWriter b;
        b.u8(0x06 | (clipDepth ? 0x40 : 0) | (name.empty() ? 0 : 0x20));
        b.u16(depth);
        b.u16(id);
        matrix(b, x, y);
        if (!name.empty()) b.text(name);
        if (clipDepth) b.u16(clipDepth);
        tag(26, b.bytes());
    }
    void move(int depth, int x, int y) {
        BitWriter b;
        b.u8(0x05);
        b.u16(depth);
        matrix(b, x, y);
        tag(26, b.bytes());
    }
    void remove(int depth) {
        BitWriter b;
        b.u16(depth);
        tag(28, b.bytes());
    }
    void label(const std::string& name) {
        BitWriter b;
        b.text(name);
        tag(43, b.bytes());
    }
    // Actions: stop(), play(), gotoFrame(n) with n 0-based, gotoLabel(name).
    static QByteArray stop() { return QByteArray(1, char(0x07)); }
    static QByteArray play() { return QByteArray(1, char(0x06)); }
    static QByteArray gotoFrame(int frame) { return QByteArray("\x81\x02\x00", 3) + char(frame & 0xFF) + char(frame >> 8); }
    static QByteArray gotoLabel(const std::string& label) {
        const int length = int(label.size()) + 1;
        return QByteArray(1, char(0x8C)) + char(length & 0xFF) + char(length >> 8) + QByteArray(label.c_str(), length);
    }
    static QByteArray setTarget(const std::string& target) {
        const int length = int(target.size()) + 1;
        return QByteArray(1, char(0x8B)) + char(length & 0xFF) + char(length >> 8) + QByteArray(target.c_str(), length);
    }
    void actions(const QByteArray& list) { tag(12, list + QByteArray(1, '\0')); }
    void showFrame() {
        tag(1, {});
        ++frames_;
    }
    void sprite(int id, TimelineWriter& inner) {
        BitWriter b;
        b.u16(id);
        b.u16(inner.frames_);
        b.raw(inner.tags_);
        b.u16(0);  // its End
        tag(39, b.bytes());
    }
    void tag(int code, const QByteArray& data) {
        BitWriter b;
        if (data.size() < 0x3F) {
            b.u16(code << 6 | int(data.size()));
        } else {
            b.u16(code << 6 | 0x3F);
            b.u16(int(data.size() & 0xFFFF));
            b.u16(int(data.size() >> 16));
        }
        tags_.append(b.bytes()).append(data);
    }

    int frames() const { return frames_; }
    const QByteArray& tags() const { return tags_; }

protected:
    static void u32(BitWriter& b, std::uint32_t v) {
        b.u16(int(v & 0xFFFF));
        b.u16(int(v >> 16));
    }
    static void rect(BitWriter& b, QRect r) {
        b.put(20, 5);
        b.putSigned(r.left(), 20), b.putSigned(r.left() + r.width(), 20);
        b.putSigned(r.top(), 20), b.putSigned(r.top() + r.height(), 20);
        b.align();
    }
    static void matrix(BitWriter& b, int x, int y) {
        b.put(0, 1), b.put(0, 1);
        b.put(20, 5), b.putSigned(x * 20, 20), b.putSigned(y * 20, 20);
        b.align();
    }
    static void straight(BitWriter& b, int dx, int dy) {
        b.put(1, 1), b.put(1, 1), b.put(17 - 2, 4);
        if (dx != 0 && dy != 0) {
            b.put(1, 1), b.putSigned(dx, 17), b.putSigned(dy, 17);
        } else {
            b.put(0, 1);
            b.put(dy != 0 ? 1 : 0, 1);
            b.putSigned(dy != 0 ? dy : dx, 17);
        }
    }

    QByteArray tags_;
    int frames_ = 0;
};

// A sprite's timeline: character `first` at depth 1 on its first frame,
// `second` in its place on the next.
inline TimelineWriter oneThenTheOther(int first, int second) {
    TimelineWriter timeline;
    timeline.place(1, first, 0, 0);
    timeline.showFrame();
    timeline.remove(1);
    timeline.place(1, second, 0, 0);
    timeline.showFrame();
    return timeline;
}

class MovieWriter : public TimelineWriter {
public:
    MovieWriter(int width, int height, QColor background = Qt::white, int version = 8)
        : width_(width), height_(height), version_(version) {
        BitWriter b;
        b.u8(background.red()), b.u8(background.green()), b.u8(background.blue());
        tag(9, b.bytes());
    }
    QByteArray file() const {
        BitWriter b;
        rect(b, QRect(0, 0, width_ * 20, height_ * 20));
        b.u8(0), b.u8(12);  // 12 frames a second
        b.u16(frames_);
        b.raw(tags_);
        b.u16(0);
        const QByteArray body = b.bytes();
        const std::uint32_t length = 8 + std::uint32_t(body.size());
        QByteArray head("FWS");
        head.append(char(version_));
        for (int k = 0; k < 4; ++k) head.append(char((length >> (8 * k)) & 0xFF));
        return head + body;
    }

private:
    int width_, height_, version_;
};

}  // namespace zk::test
