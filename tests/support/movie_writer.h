#pragma once

// Writes small Flash movies for tests: rectangles of one colour, placed,
// moved and removed on frames, placed with filters, sprites with timelines of
// their own, frame labels and the actions that steer timelines.

#include "movie/movie.h"

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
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
    void u32(std::uint32_t v) {
        u16(int(v & 0xFFFF));
        u16(int(v >> 16));
    }
    void fixed16(double v) { u32(std::uint32_t(std::int32_t(std::lround(v * 65536)))); }
    void fixed8(double v) { u16(int(std::lround(v * 256)) & 0xFFFF); }
    void float32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void rgba(const QColor& c) { u8(c.red()), u8(c.green()), u8(c.blue()), u8(c.alpha()); }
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

// Tags of one timeline: the movie's own, or a sprite's.
class TimelineWriter {
public:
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
    // PlaceObject3: a character at a depth and place, with its filters
    // written field by field as the format lays them out.
    void placeWithFilters(int depth, int id, int x, int y, const std::vector<Filter>& filters) {
        BitWriter b;
        b.u8(0x06);  // a character and a matrix
        b.u8(0x01);  // a filter list
        b.u16(depth);
        b.u16(id);
        matrix(b, x, y);
        b.u8(int(filters.size()));
        for (const Filter& f : filters) filter(b, f);
        tag(70, b.bytes());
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
    static void filter(BitWriter& b, const Filter& f) {
        b.u8(int(f.kind));
        const auto blurAndAngle = [&](bool withAngle) {
            b.fixed16(f.blurX), b.fixed16(f.blurY);
            if (withAngle) b.fixed16(f.angle), b.fixed16(f.distance);
            b.fixed8(f.strength);
            b.put(f.inner, 1), b.put(f.knockout, 1), b.put(f.compositeSource, 1);
        };
        switch (f.kind) {
        case Filter::DropShadow:
        case Filter::Glow:
            b.rgba(f.colour);
            blurAndAngle(f.kind == Filter::DropShadow);
            b.put(std::uint32_t(f.passes), 5);
            break;
        case Filter::Blur:
            b.fixed16(f.blurX), b.fixed16(f.blurY);
            b.put(std::uint32_t(f.passes), 5), b.put(0, 3);
            break;
        case Filter::Bevel:
            b.rgba(f.colour), b.rgba(f.colour2);  // highlight, then shadow
            blurAndAngle(true);
            b.put(f.onTop, 1), b.put(std::uint32_t(f.passes), 4);
            break;
        case Filter::GradientGlow:
        case Filter::GradientBevel:
            b.u8(int(f.stops.size()));
            for (const GradientStop& stop : f.stops) b.rgba(stop.colour);
            for (const GradientStop& stop : f.stops) b.u8(stop.ratio);
            blurAndAngle(true);
            b.put(f.onTop, 1), b.put(std::uint32_t(f.passes), 4);
            break;
        case Filter::Convolution:
            b.u8(f.columns), b.u8(f.rows);
            b.float32(f.divisor), b.float32(f.bias);
            for (float k : f.matrix) b.float32(k);
            b.rgba(f.defaultColour);
            b.put(0, 6), b.put(f.clamp, 1), b.put(f.preserveAlpha, 1);
            break;
        case Filter::ColourMatrix:
            for (float k : f.matrix) b.float32(k);
            break;
        }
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
    MovieWriter(int width, int height, QColor background = Qt::white) : width_(width), height_(height) {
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
        head.append(char(8));
        for (int k = 0; k < 4; ++k) head.append(char((length >> (8 * k)) & 0xFF));
        return head + body;
    }

private:
    int width_, height_;
};

}  // namespace zk::test
