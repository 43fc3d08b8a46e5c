#pragma once

// Writes small Flash movies for tests: rectangles of one colour or of a
// gradient and lines, placed, moved and removed on frames, placed with a
// blend mode or filters, sprites with timelines of their own, frame labels
// and the actions that steer timelines, fonts of box glyphs and the edit
// texts that use them.

#include "movie/movie.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRect>

#include <bit>
#include <cmath>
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

// A gradient fill: its kind's code (0x10 linear, 0x12 radial, 0x13 focal),
// the gradient square's side and centre on the stage (pixels), its spread
// (0 pad, 1 reflect, 2 repeat), interpolation (1 linear light), stops in
// the order written and focal point.
struct GradientFill {
    int kind = 0x10;
    double side = 256;
    QPointF centre;
    int spread = 0;
    int interpolation = 0;
    std::vector<std::pair<int, QColor>> stops;
    double focalPoint = 0;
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
    // A rectangle of one colour from 0,0 to width x height pixels; one of a
    // colour not opaque is written as the third kind of shape, with alpha.
    void defineRectangle(int id, int width, int height, QColor colour, int edges = 4) {
        const bool withAlpha = colour.alpha() < 255;
        BitWriter b;
        b.u16(id);
        rect(b, QRect(0, 0, width * 20, height * 20));
        b.u8(1);  // one fill style
        b.u8(0x00);
        b.u8(colour.red()), b.u8(colour.green()), b.u8(colour.blue());
        if (withAlpha) b.u8(colour.alpha());
        b.u8(0);  // no line styles
        rectangleRecords(b, QRect(0, 0, width * 20, height * 20), edges);
        tag(withAlpha ? 32 : 2, b.bytes());
    }
    // A rectangle (pixels) filled with a gradient.
    void defineGradientRectangle(int id, QRect pixels, const GradientFill& fill) {
        const QRect twips(pixels.topLeft() * 20, pixels.size() * 20);
        BitWriter b;
        b.u16(id);
        rect(b, twips);
        b.u8(1);  // one fill style
        gradientStyle(b, fill);
        b.u8(0);  // no line styles
        rectangleRecords(b, twips, 4);
        tag(32, b.bytes());
    }
    // One straight line of the second line style kind from `from` to `to`
    // (pixels), `width` twips wide, keeping its width when the object is
    // stretched sideways (noHorizontal) or up and down (noVertical); black,
    // or painted with a gradient.
    void defineLine(int id, int width, bool noHorizontal, bool noVertical, QPoint from, QPoint to,
                    const GradientFill* fill = nullptr) {
        BitWriter b;
        b.u16(id);
        const QRect bounds = QRect(from * 20, to * 20).normalized().adjusted(-width, -width, width, width);
        rect(b, bounds);
        rect(b, bounds);  // the edges' bounds
        b.u8(0);          // no winding flags
        b.u8(0);          // no fill styles
        b.u8(1);          // one line style
        b.u16(width);
        b.put(0, 2), b.put(0, 2), b.put(fill != nullptr, 1);  // round caps and joins
        b.put(noHorizontal, 1), b.put(noVertical, 1), b.put(0, 1), b.put(0, 5), b.put(0, 1), b.put(0, 2);
        if (fill) {
            gradientStyle(b, *fill);
        } else {
            b.u8(0), b.u8(0), b.u8(0), b.u8(255);
        }
        b.put(0, 4), b.put(1, 4);
        b.put(0, 1), b.put(0b01001, 5);  // line 1 and a move
        b.put(20, 5), b.putSigned(from.x() * 20, 20), b.putSigned(from.y() * 20, 20);
        b.put(1, 1);
        straight(b, (to.x() - from.x()) * 20, (to.y() - from.y()) * 20);
        b.put(0, 6);
        tag(83, b.bytes());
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
    // A sawtooth of half the edges a twip apart and 200 twips high, and back
    // along a line 200 twips below in the other half: a shape as many-sided
    // as a hostile movie may make it.
    void defineSawtooth(int id, int edges) {
        BitWriter b;
        b.u16(id);
        const int half = edges / 2;
        rect(b, QRect(0, -200, half, 600));
        b.u8(1), b.u8(0x00), b.u8(200), b.u8(0), b.u8(0);
        b.u8(0);
        b.put(1, 4), b.put(0, 4);
        b.put(0, 1), b.put(0b00101, 5);
        b.put(20, 5), b.putSigned(0, 20), b.putSigned(0, 20);
        b.put(1, 1);
        for (int k = 0; k < half; ++k) straight(b, 1, k % 2 ? 200 : -200);
        straight(b, 0, 400);
        for (int k = 0; k < half - 1; ++k) straight(b, -1, 0);
        straight(b, -1, -(half % 2 ? 200 : 400));  // back to the start
        b.put(0, 6);
        tag(2, b.bytes());
    }
    // A placement at x, y pixels, scaled by `scale` across.
    void placeScaled(int depth, int id, double scale, int x, int y) {
        BitWriter b;
        b.u8(0x06);
        b.u16(depth);
        b.u16(id);
        const int fixed = int(std::lround(scale * 65536));
        b.put(1, 1), b.put(26, 5), b.putSigned(fixed, 26), b.putSigned(65536, 26);
        b.put(0, 1), b.put(20, 5), b.putSigned(x * 20, 20), b.putSigned(y * 20, 20);
        b.align();
        tag(26, b.bytes());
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
    // A character scaled by sx, sy about the stage's origin, then moved to x, y.
    void placeScaled(int depth, int id, double sx, double sy, int x, int y) {
        BitWriter b;
        b.u8(0x06);
        b.u16(depth);
        b.u16(id);
        matrix(b, sx, sy, x * 20, y * 20);
        tag(26, b.bytes());
    }
    // A character moved to x, y with each colour channel multiplied.
    void placeWithColour(int depth, int id, int x, int y, double red, double green, double blue) {
        BitWriter b;
        b.u8(0x0E);  // a character, a matrix and a colour transform
        b.u16(depth);
        b.u16(id);
        matrix(b, x, y);
        b.put(0, 1), b.put(1, 1), b.put(11, 4);  // multipliers only
        for (double m : {red, green, blue, 1.0}) b.putSigned(int(std::lround(m * 256)), 11);
        b.align();
        tag(26, b.bytes());
    }
    // The object at a depth shown at another ratio, all else as it was.
    void moveToRatio(int depth, int ratio) { changeOne(depth, 0x11, ratio); }
    // Another character at a depth, all else as it was.
    void replace(int depth, int id) { changeOne(depth, 0x03, id); }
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
    // A placement with a blend mode, numbered as the format numbers them.
    void placeBlended(int depth, int id, int x, int y, int blendMode) {
        BitWriter b;
        b.u8(0x06);  // a character and a matrix
        b.u8(0x02);  // a blend mode
        b.u16(depth);
        b.u16(id);
        matrix(b, x, y);
        b.u8(blendMode);
        tag(70, b.bytes());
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
    // A placement that moves the object at a depth and changes one field of
    // two bytes, the one `flags` names.
    void changeOne(int depth, int flags, int value) {
        BitWriter b;
        b.u8(flags);
        b.u16(depth);
        b.u16(value);
        tag(26, b.bytes());
    }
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
    // A matrix that scales, then moves by twips.
    static void matrix(BitWriter& b, double sx, double sy, int x, int y) {
        b.put(1, 1), b.put(31, 5);
        b.putSigned(int(std::lround(sx * 65536)), 31), b.putSigned(int(std::lround(sy * 65536)), 31);
        b.put(0, 1);
        b.put(24, 5), b.putSigned(x, 24), b.putSigned(y, 24);
        b.align();
    }
    // A gradient fill style with RGBA stops.
    static void gradientStyle(BitWriter& b, const GradientFill& fill) {
        b.u8(fill.kind);
        const double scale = fill.side * 20 / 32768;
        matrix(b, scale, scale, int(std::lround(fill.centre.x() * 20)), int(std::lround(fill.centre.y() * 20)));
        b.put(std::uint32_t(fill.spread), 2), b.put(std::uint32_t(fill.interpolation), 2);
        b.put(std::uint32_t(fill.stops.size()), 4);
        for (const auto& [ratio, colour] : fill.stops) {
            b.u8(ratio);
            b.u8(colour.red()), b.u8(colour.green()), b.u8(colour.blue()), b.u8(colour.alpha());
        }
        if (fill.kind == 0x13) b.u16(int(std::lround(fill.focalPoint * 256)) & 0xFFFF);
    }
    // A rectangle's outline (twips) with fill style 1 inside; its top side
    // cut into `edges` - 3 edges.
    static void rectangleRecords(BitWriter& b, QRect r, int edges) {
        b.put(1, 4), b.put(0, 4);
        b.put(0, 1), b.put(0b00101, 5);  // fill 1 and a move
        b.put(20, 5), b.putSigned(r.left(), 20), b.putSigned(r.top(), 20);
        b.put(1, 1);
        const int w = r.width(), h = r.height();
        const int pieces = std::max(1, edges - 3);
        for (int i = 0; i < pieces; ++i) straight(b, w / pieces + (i == pieces - 1 ? w % pieces : 0), 0);
        straight(b, 0, h);
        straight(b, -w, 0);
        straight(b, 0, -h);
        b.put(0, 6);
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
