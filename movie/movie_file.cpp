/*
 * Turns the bytes of a movie file into a Movie: its stage, its timeline and a dictionary of
 * characters by number. readMovie unpacks the file, reads the stage and leaves the rest to
 * readTags, which gives each tag a reader bounded to its bytes. Placing, removing and action tags
 * join the current frame in file order; defining tags pass through defineCharacter into the
 * dictionary, and a sprite returns to readTags for its own timeline. One Context carries what
 * later tags depend on. Fields follow one another unmarked, so even those not kept must be read,
 * in the file's order.
 */
#include "movie/movie.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/movie_header.h"
#include "document/movie_reader.h"
#include "document/windows1250.h"
#include "movie/movie_limits.h"
#include "movie/shape_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zk {
namespace {

// Tag codes.
enum : int {
    // A code listed here is not necessarily read: kDefineSound and kDefineFontInfo, for example,
    // have no case below and are passed over by their length.
    kEnd = 0, kShowFrame = 1, kDefineShape = 2, kPlaceObject = 4, kRemoveObject = 5, kDefineButton = 7,
    kJpegTables = 8, kSetBackgroundColor = 9, kDefineFont = 10, kDefineText = 11, kDoAction = 12,
    kDefineFontInfo = 13, kDefineSound = 14, kStartSound = 15, kDefineButtonSound = 17, kSoundStreamHead = 18,
    kSoundStreamBlock = 19, kDefineShape2 = 22, kDefineButtonCxform = 23, kPlaceObject2 = 26, kRemoveObject2 = 28,
    kDefineShape3 = 32, kDefineText2 = 33, kDefineButton2 = 34, kDefineEditText = 37, kDefineSprite = 39,
    kFrameLabel = 43, kSoundStreamHead2 = 45, kDefineMorphShape = 46, kDefineFont2 = 48, kDoInitAction = 59,
    kDefineVideoStream = 60, kVideoFrame = 61, kDefineFontInfo2 = 62, kPlaceObject3 = 70, kDefineFont3 = 75,
    kDoAbc = 82, kDefineShape4 = 83, kDefineMorphShape2 = 84, kDefineBinaryData = 87, kStartSound2 = 89,
    kDefineFont4 = 91, kPlaceObject4 = 94,
};

// What reading one movie keeps across its tags.
struct Context {
    // Both references belong to the call of readMovie, so a Context must not outlive it.
    const std::string& name;
    Movie& movie;
    int version = 0;  // the file's, from its header
    // Empty until the first kJpegTables tag. Pictures are decoded as their tags are met, so the
    // tables have to come before a picture that needs them.
    QByteArray jpegTables;
    qint64 edges = 0;  // read so far, against kMovieEdgeLimit

    // The count runs over the whole movie, glyphs included, so many small shapes add up to the
    // limit as one large shape would. A morph pays for both of its outlines: 100 edges at the
    // start and 100 at the end count as 200.
    void countEdge() {
        if (++edges > kMovieEdgeLimit)
            refuseMovie(name, Message::text("its shapes have more than %1 edges", {std::to_string(kMovieEdgeLimit)}));
    }
};

QColor rgb(MovieReader& r) {
    // Each channel gets its own variable because C++ leaves the order of evaluating call arguments
    // open. Reading inside the QColor call could swap the channels.
    const int red = r.u8(), green = r.u8(), blue = r.u8();
    return QColor(red, green, blue);
}
QColor rgba(MovieReader& r) {
    const int red = r.u8(), green = r.u8(), blue = r.u8(), alpha = r.u8();
    return QColor(red, green, blue, alpha);
}
QColor colour(MovieReader& r, bool withAlpha) { return withAlpha ? rgba(r) : rgb(r); }

// Reads up to a zero byte, which is taken too, so that the next field starts right after it.
std::string text(MovieReader& r) {
    std::string s;
    for (char c; (c = char(r.u8())) != 0;) s += c;
    return s;
}

// Signed fixed point with 16 bits after the point: 0x00018000 is 98304 / 65536 = 1.5. The cast to
// a signed type comes before the division, or negative values would turn into large positive ones.
double fixed16(MovieReader& r) { return qint32(r.u32()) / 65536.0; }
// The same with 8 bits after the point: 0xFF80 is -128 as a signed number, which gives -0.5.
double fixed8(MovieReader& r) { return qint16(r.u16()) / 256.0; }
float float32(MovieReader& r) { return std::bit_cast<float>(r.u32()); }

// A filter list: a count, then each filter's kind and fields. A kind the
// format does not know leaves the rest unreadable: `complete` says so.
std::vector<Filter> filters(MovieReader& r, bool& complete) {
    // Set to true only after the last filter, so the early return below needs no assignment of its
    // own. The filters read before an unknown kind are still returned.
    complete = false;
    std::vector<Filter> list;
    const int count = r.u8();
    for (int i = 0; i < count; ++i) {
        Filter f;
        const int kind = r.u8();
        if (kind > Filter::GradientBevel) return list;
        f.kind = Filter::Kind(kind);
        // The fields most kinds share, ending with three flag bits. The caller must take the other
        // five bits of that byte: either five for the passes, or one for onTop and four for the
        // passes.
        const auto blurAndAngle = [&](bool withAngle) {
            f.blurX = fixed16(r);
            f.blurY = fixed16(r);
            if (withAngle) {
                f.angle = fixed16(r);
                f.distance = fixed16(r);
            }
            f.strength = fixed8(r);
            f.inner = r.bits(1);
            f.knockout = r.bits(1);
            f.compositeSource = r.bits(1);
        };
        switch (f.kind) {
        case Filter::DropShadow:
            f.colour = rgba(r);
            blurAndAngle(true);
            f.passes = int(r.bits(5));
            break;
        case Filter::Blur:
            f.blurX = fixed16(r);
            f.blurY = fixed16(r);
            f.passes = int(r.bits(5));
            // Five bits of passes leave three in the byte; they carry nothing that is kept.
            r.bits(3);
            break;
        case Filter::Glow:
            f.colour = rgba(r);
            blurAndAngle(false);
            f.passes = int(r.bits(5));
            break;
        case Filter::Bevel:
            f.colour = rgba(r);
            f.colour2 = rgba(r);
            blurAndAngle(true);
            f.onTop = r.bits(1);
            f.passes = int(r.bits(4));
            break;
        case Filter::GradientGlow:
        case Filter::GradientBevel: {
            const int stops = r.u8();
            f.stops.resize(size_t(stops));
            // All the colours are stored first and all the ratios after them, so the stops take
            // two loops. A FillStyle's gradient, in contrast, stores ratio and colour together.
            for (GradientStop& stop : f.stops) stop.colour = rgba(r);
            for (GradientStop& stop : f.stops) stop.ratio = r.u8();
            blurAndAngle(true);
            f.onTop = r.bits(1);
            f.passes = int(r.bits(4));
            break;
        }
        case Filter::Convolution: {
            f.columns = r.u8();
            f.rows = r.u8();
            f.divisor = float32(r);
            f.bias = float32(r);
            // The matrix size comes from the two bytes just read: 3 columns and 3 rows mean 9
            // floats, and a zero in either means none.
            for (int k = 0; k < f.columns * f.rows; ++k) f.matrix.push_back(float32(r));
            f.defaultColour = rgba(r);
            r.bits(6);
            f.clamp = r.bits(1);
            f.preserveAlpha = r.bits(1);
            break;
        }
        case Filter::ColourMatrix:
            for (int k = 0; k < 20; ++k) f.matrix.push_back(float32(r));
            break;
        }
        r.align();
        list.push_back(std::move(f));
    }
    complete = true;
    return list;
}

// Reads a box whose four numbers share one bit width, given in the first five bits. The file
// stores both x values before the y values. The QRect is built from a corner and a size because
// Qt's right() is one less than left plus width: 0 to 11000 gives width() 11000, but right()
// 10999.
QRect rect(MovieReader& r) {
    r.align();
    const int bits = int(r.bits(5));
    const int xMin = r.signedBits(bits), xMax = r.signedBits(bits);
    const int yMin = r.signedBits(bits), yMax = r.signedBits(bits);
    r.align();
    return QRect(xMin, yMin, xMax - xMin, yMax - yMin);
}

// Reads scale, skew and translation, each pair with a bit width of its own. A flag bit says
// whether scale is there, another does so for skew, and without them the identity values stay.
// Scale and skew have 16 bits after the point, while the translation is in whole units. Every
// matrix starts and ends on a byte boundary.
QTransform matrix(MovieReader& r) {
    r.align();
    double scaleX = 1, scaleY = 1, skew0 = 0, skew1 = 0;
    if (r.bits(1)) {
        const int bits = int(r.bits(5));
        scaleX = r.signedBits(bits) / 65536.0;
        scaleY = r.signedBits(bits) / 65536.0;
    }
    if (r.bits(1)) {
        const int bits = int(r.bits(5));
        skew0 = r.signedBits(bits) / 65536.0;
        skew1 = r.signedBits(bits) / 65536.0;
    }
    const int bits = int(r.bits(5));
    const int x = r.signedBits(bits), y = r.signedBits(bits);
    r.align();
    // skew0 is the share of x that goes into y, and skew1 the share of y that goes into x, which
    // is the order QTransform takes them in. Swapping them would turn a rotation the other way.
    return QTransform(scaleX, skew0, skew1, scaleY, x, y);
}

ColourTransform colourTransform(MovieReader& r, bool withAlpha) {
    r.align();
    ColourTransform c;
    // The flag for the added part comes first, yet the multipliers are stored before the added
    // values, so the two loops below must keep their order. Multipliers are in 256ths: a raw 128
    // halves the channel. Added values are plain channel steps.
    const bool hasAdd = r.bits(1), hasMult = r.bits(1);
    const int bits = int(r.bits(4));
    // Without alpha the fourth channel is absent from the file and keeps the default of
    // ColourTransform.
    const int channels = withAlpha ? 4 : 3;
    if (hasMult)
        for (int i = 0; i < channels; ++i) c.mult[i] = r.signedBits(bits) / 256.0;
    if (hasAdd)
        for (int i = 0; i < channels; ++i) c.add[i] = r.signedBits(bits);
    r.align();
    return c;
}

// Counts of 255 and more are written as 0xFF followed by a 16-bit number. Where the tag's kind
// lacks that form, `extended` is false and 0xFF simply means 255.
int styleCount(MovieReader& r, bool extended) {
    const int count = r.u8();
    return count == 0xFF && extended ? r.u16() : count;
}

// Returns the stops and also sets the spread and interpolation of `fill`, because these share a
// byte with the count: two bits, two bits and four. A gradient therefore has at most 15 stops.
std::vector<GradientStop> gradientStops(MovieReader& r, FillStyle& fill, bool withAlpha) {
    r.align();
    fill.spread = int(r.bits(2));
    fill.interpolation = int(r.bits(2));
    const int count = int(r.bits(4));
    std::vector<GradientStop> stops;
    for (int i = 0; i < count; ++i) {
        GradientStop stop;
        stop.ratio = r.u8();
        stop.colour = colour(r, withAlpha);
        stops.push_back(stop);
    }
    return stops;
}

// The four types combine two choices: 0x40 repeats and is smoothed, 0x41 is smoothed only, 0x42
// repeats only and 0x43 does neither.
void bitmapKind(FillStyle& fill, int type) {
    fill.kind = FillStyle::Bitmap;
    fill.repeating = type == 0x40 || type == 0x42;
    fill.smoothed = type == 0x40 || type == 0x41;
}

// A fill carries no length, so an unknown one hides where the next field starts, and the whole
// movie is refused rather than misread.
[[noreturn]] void unknownFill(const std::string& name, int type) {
    refuseMovie(name, Message::text("a shape in it has a fill of an unknown kind (%1)", {std::to_string(type)}));
}

FillStyle fillStyle(MovieReader& r, int shapeVersion, const std::string& name) {
    FillStyle fill;
    const int type = r.u8();
    // Colours in shapes have an alpha byte from the third kind of shape tag on. Reading one byte
    // too many or too few here would shift everything after it.
    const bool withAlpha = shapeVersion >= 3;
    if (type == 0x00) {
        fill.colour = colour(r, withAlpha);
    } else if (type == 0x10 || type == 0x12 || type == 0x13) {
        fill.kind = type == 0x10 ? FillStyle::Linear : type == 0x12 ? FillStyle::Radial : FillStyle::Focal;
        fill.matrix = matrix(r);
        fill.stops = gradientStops(r, fill, withAlpha);
        // The focal point follows the stops, so it can be read only after them.
        if (type == 0x13) fill.focalPoint = qint16(r.u16()) / 256.0;
    } else if (type >= 0x40 && type <= 0x43) {
        bitmapKind(fill, type);
        fill.bitmapId = r.u16();
        fill.matrix = matrix(r);
    } else {
        unknownFill(name, type);
    }
    return fill;
}

std::vector<FillStyle> fillStyles(MovieReader& r, int shapeVersion, const std::string& name) {
    const int count = styleCount(r, shapeVersion >= 2);
    std::vector<FillStyle> fills;
    for (int i = 0; i < count; ++i) fills.push_back(fillStyle(r, shapeVersion, name));
    return fills;
}

// The second kind's flags, from its two bytes.
void lineFlags(MovieReader& r, LineStyle& line) {
    // The bits below add up to two whole bytes, 2+2+1+1+1+1 and 5+1+2, and so the miter limit
    // after them starts on a byte.
    r.align();
    line.startCap = int(r.bits(2));
    line.join = int(r.bits(2));
    const bool hasFill = r.bits(1);
    line.noHorizontalScale = r.bits(1);
    line.noVerticalScale = r.bits(1);
    r.bits(1);  // pixel hinting
    r.bits(5);
    r.bits(1);  // no close
    line.endCap = int(r.bits(2));
    // The limit is in the file only for join 2. It has 8 bits after the point: a raw 768 is 3.0.
    if (line.join == 2) line.miterLimit = r.u16() / 256.0;
    // The empty FillStyle is just a marker that a fill follows. The caller sees it set and
    // replaces it with the fill it reads; otherwise it reads a plain colour.
    line.fill = hasFill ? std::optional<FillStyle>(FillStyle{}) : std::nullopt;
}

std::vector<LineStyle> lineStyles(MovieReader& r, int shapeVersion, const std::string& name) {
    const int count = styleCount(r, shapeVersion >= 2);
    std::vector<LineStyle> lines;
    for (int i = 0; i < count; ++i) {
        LineStyle line;
        line.width = r.u16();
        if (shapeVersion == 4) {
            lineFlags(r, line);
            if (line.fill) {
                line.fill = fillStyle(r, shapeVersion, name);
                // A solid fill amounts to a coloured line, so the colour is copied to where lines
                // without a fill have theirs.
                if (line.fill->kind == FillStyle::Solid) line.colour = line.fill->colour;
            } else {
                line.colour = rgba(r);
            }
        } else {
            line.colour = colour(r, shapeVersion >= 3);
        }
        lines.push_back(line);
    }
    return lines;
}

// One record of a shape's edges: a style change, an edge, or the end.
struct ShapeRecord {
    enum Kind { End, StyleChange, EdgeRecord } kind = End;
    // StyleChange
    std::optional<QPoint> moveTo;
    // Empty means that the record leaves this style as it was, which is not the same as choosing
    // style 0.
    std::optional<int> fill0, fill1, line;
    bool newStyles = false;
    // EdgeRecord: deltas from the pen
    bool curved = false;
    // The control point counts from the pen, but on a curve the anchor counts from the control
    // point. moveTo, in contrast, is measured from the shape's origin.
    QPoint control, anchor;
};

// The first bit tells an edge (1) from a style change (0). Five flag bits follow for a style
// change, and when none is set the record is the end of the list. The widths of the style numbers
// are not in the record, so the caller must pass those now in force.
ShapeRecord shapeRecord(MovieReader& r, int fillBits, int lineBits) {
    ShapeRecord record;
    if (r.bits(1) == 0) {
        const quint32 flags = r.bits(5);
        if (flags == 0) return record;
        record.kind = ShapeRecord::StyleChange;
        if (flags & 0x01) {
            const int bits = int(r.bits(5));
            const int x = r.signedBits(bits), y = r.signedBits(bits);
            record.moveTo = QPoint(x, y);
        }
        if (flags & 0x02) record.fill0 = int(r.bits(fillBits));
        if (flags & 0x04) record.fill1 = int(r.bits(fillBits));
        if (flags & 0x08) record.line = int(r.bits(lineBits));
        // This only reports that new styles follow; they stand in the stream right after this
        // record, and readShapeRecords has them read.
        record.newStyles = flags & 0x10;
        return record;
    }
    record.kind = ShapeRecord::EdgeRecord;
    const bool straight = r.bits(1);
    // The width is stored less two, so the four bits cover 2 to 17 bits for each number.
    const int bits = int(r.bits(4)) + 2;
    if (straight) {
        int dx = 0, dy = 0;
        // A set bit means both distances are stored. Otherwise one more bit says which is: 1 for a
        // vertical line, 0 for a horizontal one, and the other distance is 0.
        if (r.bits(1)) {
            dx = r.signedBits(bits);
            dy = r.signedBits(bits);
        } else if (r.bits(1)) {
            dy = r.signedBits(bits);
        } else {
            dx = r.signedBits(bits);
        }
        record.anchor = QPoint(dx, dy);
    } else {
        record.curved = true;
        const int cx = r.signedBits(bits), cy = r.signedBits(bits);
        const int ax = r.signedBits(bits), ay = r.signedBits(bits);
        record.control = QPoint(cx, cy);
        record.anchor = QPoint(ax, ay);
    }
    return record;
}

// The edge a record draws from the pen, which it moves to the edge's end.
Edge edgeFrom(QPoint& pen, const ShapeRecord& record) {
    Edge edge;
    edge.from = pen;
    edge.curved = record.curved;
    if (record.curved) {
        edge.control = pen + record.control;
        // With the pen at (100, 100), control (10, 0) and anchor (10, 10), the curve's control
        // point is (110, 100) and its end (120, 110).
        edge.to = edge.control + record.anchor;
    } else {
        edge.to = pen + record.anchor;
        // Midway between the ends, a control point gives a curve that lies on the straight line,
        // but for rounding to whole units. The edge can thus be treated as a curve too, as when a
        // morph pairs it with one.
        edge.control = (edge.from + edge.to) / 2;
    }
    pen = edge.to;
    return edge;
}

// Edges and style changes until the end record; `styles` reads new styles
// where a record declares them and gives the new bit counts.
template <typename OnEdge, typename OnNewStyles>
void readShapeRecords(MovieReader& r, Context& context, int fillBits, int lineBits, OnEdge onEdge,
                      OnNewStyles onNewStyles) {
    // The pen and the three chosen styles last from record to record and change only where a
    // record says so.
    QPoint pen;
    int fill0 = 0, fill1 = 0, line = 0;
    for (;;) {
        const ShapeRecord record = shapeRecord(r, fillBits, lineBits);
        if (record.kind == ShapeRecord::End) break;
        if (record.kind == ShapeRecord::EdgeRecord) {
            context.countEdge();
            onEdge(edgeFrom(pen, record), fill0, fill1, line);
            continue;
        }
        // A move sets the pen outright and draws nothing, so it does not count as an edge.
        if (record.moveTo) pen = *record.moveTo;
        if (record.fill0) fill0 = *record.fill0;
        if (record.fill1) fill1 = *record.fill1;
        if (record.line) line = *record.line;
        // This must come last. The record's own style numbers were read with the old widths, while
        // edges after it use the new ones. The callback changes fillBits and lineBits through
        // references to this function's own copies, so the caller's values stay as they were.
        if (record.newStyles) onNewStyles(fillBits, lineBits);
    }
}

// `version` is the kind of the shape tag, 1 to 4, and not the file's version. It decides whether
// colours have alpha, whether counts can be long, and whether the extra bounds and flags are
// there.
Shape readShape(MovieReader& r, int version, Context& context) {
    Shape shape;
    shape.bounds = rect(r);
    if (version == 4) {
        rect(r);  // the edges' bounds
        shape.nonZeroWinding = r.u8() & 0x04;
    }
    ShapeGroup group;
    group.fills = fillStyles(r, version, context.name);
    group.lines = lineStyles(r, version, context.name);
    r.align();
    const int fillBits = int(r.bits(4)), lineBits = int(r.bits(4));
    // The builder is made for the number of styles in one group, so each new set of styles needs a
    // new builder. The callbacks hold the pointer by reference and go on with the new one.
    auto builder = std::make_unique<ShapeBuilder>(group.fills.size(), group.lines.size(), shape.nonZeroWinding);
    readShapeRecords(
        r, context, fillBits, lineBits,
        [&](const Edge& edge, int f0, int f1, int line) { builder->add(edge, f0, f1, line); },
        [&](int& newFillBits, int& newLineBits) {
            // The finished group has to get its paths before it is moved into the shape. Only then
            // are `group` and `builder` replaced, so edges drawn before the new styles keep the
            // old ones.
            builder->finish(group);
            shape.groups.push_back(std::move(group));
            group = ShapeGroup{};
            group.fills = fillStyles(r, version, context.name);
            group.lines = lineStyles(r, version, context.name);
            r.align();
            newFillBits = int(r.bits(4));
            newLineBits = int(r.bits(4));
            builder = std::make_unique<ShapeBuilder>(group.fills.size(), group.lines.size(), shape.nonZeroWinding);
        });
    // The last group has no new styles after it to close it, so it is closed here. A shape
    // therefore has at least one group, even when no edge was read.
    builder->finish(group);
    shape.groups.push_back(std::move(group));
    return shape;
}

// Morph shapes: the start and end of each style side by side.
void morphFill(MovieReader& r, FillStyle& start, FillStyle& end, const std::string& name) {
    // One type serves both ends, so a morph cannot go from a solid fill to a gradient. Values are
    // stored in pairs, start before end, and colours here have alpha in both kinds of morph.
    const int type = r.u8();
    if (type == 0x00) {
        start.colour = rgba(r);
        end.colour = rgba(r);
    } else if (type == 0x10 || type == 0x12 || type == 0x13) {
        start.kind = end.kind = type == 0x10 ? FillStyle::Linear : type == 0x12 ? FillStyle::Radial : FillStyle::Focal;
        start.matrix = matrix(r);
        end.matrix = matrix(r);
        r.align();
        start.spread = end.spread = int(r.bits(2));
        start.interpolation = end.interpolation = int(r.bits(2));
        const int count = int(r.bits(4));
        for (int i = 0; i < count; ++i) {
            GradientStop a, b;
            // Each stop is stored whole for the start and then for the end, so both lists get the
            // same length and stops with the same index belong together.
            a.ratio = r.u8();
            a.colour = rgba(r);
            b.ratio = r.u8();
            b.colour = rgba(r);
            start.stops.push_back(a);
            end.stops.push_back(b);
        }
        if (type == 0x13) {
            start.focalPoint = qint16(r.u16()) / 256.0;
            end.focalPoint = qint16(r.u16()) / 256.0;
        }
    } else if (type >= 0x40 && type <= 0x43) {
        bitmapKind(start, type);
        bitmapKind(end, type);
        start.bitmapId = end.bitmapId = r.u16();
        start.matrix = matrix(r);
        end.matrix = matrix(r);
    } else {
        unknownFill(name, type);
    }
}

MorphShape readMorphShape(MovieReader& r, int version, Context& context) {
    MorphShape morph;
    morph.startBounds = rect(r);
    morph.endBounds = rect(r);
    // The second kind adds the bounds of the edges for both ends and a byte of flags. None of them
    // is kept, but they stand before the styles.
    if (version == 2) {
        rect(r);
        rect(r);
        r.u8();
    }
    r.u32();  // where the end edges start; they are read in turn
    const int fills = styleCount(r, true);
    for (int i = 0; i < fills; ++i) {
        FillStyle a, b;
        morphFill(r, a, b, context.name);
        morph.startFills.push_back(a);
        morph.endFills.push_back(b);
    }
    const int lines = styleCount(r, true);
    for (int i = 0; i < lines; ++i) {
        LineStyle a, b;
        a.width = r.u16();
        b.width = r.u16();
        if (version == 2) {
            lineFlags(r, a);
            const int endCap = a.endCap, startCap = a.startCap, join = a.join;
            const double miter = a.miterLimit;
            // Caps, join and miter limit are stored once for both ends; width and colour are
            // stored for each.
            b.startCap = startCap, b.endCap = endCap, b.join = join, b.miterLimit = miter;
            if (a.fill) {
                FillStyle fa, fb;
                morphFill(r, fa, fb, context.name);
                a.fill = fa;
                b.fill = fb;
                a.colour = fa.colour;
                b.colour = fb.colour;
            } else {
                a.colour = rgba(r);
                b.colour = rgba(r);
            }
        } else {
            a.colour = rgba(r);
            b.colour = rgba(r);
        }
        morph.startLines.push_back(a);
        morph.endLines.push_back(b);
    }
    r.align();
    int fillBits = int(r.bits(4)), lineBits = int(r.bits(4));
    readShapeRecords(
        r, context, fillBits, lineBits,
        [&](const Edge& edge, int f0, int f1, int line) {
            // The first pass makes the end a copy of the start and records the styles. The second
            // pass replaces the end alone.
            morph.edges.push_back(MorphShape::StyledEdge{edge, edge, f0, f1, line});
        },
        [](int&, int&) {});
    // The end's outline starts on the next byte with bit widths of its own, which may differ from
    // the start's.
    r.align();
    fillBits = int(r.bits(4));
    lineBits = int(r.bits(4));
    size_t at = 0;
    readShapeRecords(
        r, context, fillBits, lineBits,
        [&](const Edge& edge, int, int, int) {
            // Edges are paired by their order. With 5 at the start and 3 at the end, the first
            // three get a new end and the last two do not move; end edges beyond the start's count
            // are dropped. Styles in the end's records are ignored, as the first pass has set
            // them.
            if (at < morph.edges.size()) morph.edges[at++].end = edge;
        },
        [](int&, int&) {});
    // An end with fewer edges than the start stays at the start for the rest.
    for (; at < morph.edges.size(); ++at) morph.edges[at].end = morph.edges[at].start;
    return morph;
}

// Fonts: glyph outlines filled with their one style.
QPainterPath glyphOutline(MovieReader& r, Context& context) {
    r.align();
    const int fillBits = int(r.bits(4)), lineBits = int(r.bits(4));
    // One fill, no lines, and non-zero winding. The line number is passed on as 0, whatever the
    // records say.
    ShapeBuilder builder(1, 0, true);
    readShapeRecords(
        r, context, fillBits, lineBits, [&](const Edge& edge, int f0, int f1, int) { builder.add(edge, f0, f1, 0); },
        [](int&, int&) {});
    ShapeGroup group;
    builder.finish(group);
    // A glyph without an outline, such as a space, gives an empty path. It still takes its place
    // in the font, because text refers to glyphs by index.
    return group.fillPaths.empty() ? QPainterPath() : group.fillPaths.front();
}

Font readFont(MovieReader& r, Context& context) {
    Font font;
    // The first kind: a table of offsets, then the glyphs.
    const qsizetype size = r.remaining();
    // Too short for even one offset: the font stays in the dictionary without glyphs.
    if (size < 2) return font;
    const char* data = r.take(size);
    MovieReader offsets(data, size, context.name, Message::text("a font in it is cut short"));
    const int first = offsets.u16();
    // The first offset points just past the table, so it also gives the table's size. A first
    // offset of 6 means three entries of two bytes, and so three glyphs.
    const int count = first / 2;
    std::vector<int> starts{first};
    for (int i = 1; i < count; ++i) starts.push_back(offsets.u16());
    for (int i = 0; i < count; ++i) {
        const int start = starts[size_t(i)];
        // A glyph ends where the next one starts, and the last at the end of the data.
        const int end = i + 1 < count ? starts[size_t(i) + 1] : int(size);
        // Offsets out of order or past the end stop the reading, and the glyphs before them stay.
        // readFont2 refuses the movie in the same case.
        if (start > end || end > size) break;
        MovieReader glyph(data + start, end - start, context.name, Message::text("a font in it is cut short"));
        font.glyphs.push_back(glyphOutline(glyph, context));
    }
    return font;
}

// The pairs of characters set closer or apart, after the glyphs' bounds. A
// font cut short there keeps what it has: its glyphs draw without kerning.
void readKerning(MovieReader& r, int glyphs, bool wideCodes, Font& font) {
    try {
        // The bounds are not kept, but their length varies, so each must be read to find where the
        // pairs start.
        for (int i = 0; i < glyphs; ++i) rect(r);
        // Fewer than two bytes left means that there is no pair count, which is taken as no pairs.
        const int pairs = r.remaining() >= 2 ? r.u16() : 0;
        for (int i = 0; i < pairs; ++i) {
            const int left = wideCodes ? r.u16() : r.u8();
            const int right = wideCodes ? r.u16() : r.u8();
            // The amount is signed: negative moves the characters closer. If a pair occurs twice,
            // the later amount replaces the earlier.
            font.kerning[{left, right}] = qint16(r.u16());
        }
    } catch (const LessonError&) {
    }
}

// Reads the second and third kinds of font tag, which differ here only in largeUnits. After the
// name comes a table of offsets, then the glyphs, the character codes and, if flagged, the layout.
// Offsets count from the start of the table, so everything from there on is taken as one block.
Font readFont2(MovieReader& r, int version, Context& context) {
    Font font;
    const int flags = r.u8();
    const bool layout = flags & 0x80, wideOffsets = flags & 0x08, wideCodes = flags & 0x04;
    font.italic = flags & 0x02;
    font.bold = flags & 0x01;
    font.largeUnits = version == 3;
    r.u8();  // language
    const int nameLength = r.u8();
    font.name = std::string(r.take(nameLength), size_t(nameLength));
    while (!font.name.empty() && font.name.back() == '\0') font.name.pop_back();
    const int count = r.u16();
    const qsizetype remaining = r.remaining();
    const char* table = r.take(remaining);
    MovieReader t(table, remaining, context.name, Message::text("a font in it is cut short"));
    // A font of device text has no glyphs, and may lack the code table's
    // offset too.
    if (count == 0) return font;
    std::vector<qint64> starts;
    // There is one more offset than there are glyphs. The last is where the character codes start,
    // and it also ends the last glyph.
    for (int i = 0; i <= count; ++i) starts.push_back(wideOffsets ? qint64(t.u32()) : qint64(t.u16()));
    for (int i = 0; i < count; ++i) {
        const qint64 start = starts[size_t(i)], end = starts[size_t(i) + 1];
        // For the last glyph this also checks the offset of the codes, which `rest` below relies
        // on to start inside the block.
        if (start > end || end > remaining) refuseMovie(context.name, Message::text("a font in it is damaged"));
        MovieReader glyph(table + start, end - start, context.name, Message::text("a font in it is cut short"));
        font.glyphs.push_back(glyphOutline(glyph, context));
    }
    MovieReader rest(table + starts.back(), remaining - starts.back(), context.name,
                     Message::text("a font in it is cut short"));
    // One code for each glyph, in the same order, so the same index serves glyphs, codes and
    // advances.
    for (int i = 0; i < count; ++i) font.codes.push_back(wideCodes ? rest.u16() : rest.u8());
    if (layout) {
        font.ascent = rest.u16();
        font.descent = rest.u16();
        rest.u16();  // leading
        for (int i = 0; i < count; ++i) font.advances.push_back(qint16(rest.u16()));
        readKerning(rest, count, wideCodes, font);
    }
    return font;
}

StaticText readText(MovieReader& r, int version) {
    StaticText text;
    text.bounds = rect(r);
    text.matrix = matrix(r);
    // The widths of glyph numbers and advances are given once and hold for all the runs of the
    // text.
    const int glyphBits = r.u8(), advanceBits = r.u8();
    // Holds what the next run inherits: font, colour, height and position. A record gives only
    // what changes.
    TextRun style;
    for (;;) {
        const int flags = r.u8();
        if (flags == 0) break;
        if (flags & 0x80) {
            // A style record: what changes for the glyphs after it.
            TextRun run = style;
            // The inherited style still has the glyphs of the run before, since it was copied from
            // it whole.
            run.glyphs.clear();
            if (flags & 0x08) run.fontId = r.u16();
            if (flags & 0x04) run.colour = colour(r, version == 2);
            if (flags & 0x01) run.x = qint16(r.u16());
            if (flags & 0x02) run.y = qint16(r.u16());
            // The same flag covers the font and the height, but the colour and position stand
            // between them in the file, hence the second test.
            if (flags & 0x08) run.height = r.u16();
            const int count = r.u8();
            for (int i = 0; i < count; ++i) {
                TextGlyph glyph;
                glyph.index = int(r.bits(glyphBits));
                glyph.advance = r.signedBits(advanceBits);
                run.glyphs.push_back(glyph);
            }
            r.align();
            // The next run starts where this one ends unless it moves.
            style = run;
            // A run at x 100 with advances 120 and 80 leaves the next one at 300, unless that sets
            // its own x. The sum goes into `style`, so the finished run keeps its own start.
            for (const TextGlyph& glyph : run.glyphs) style.x += glyph.advance;
            text.runs.push_back(std::move(run));
        } else {
            break;
        }
    }
    return text;
}

// Unlike in the other readers, `version` is that of the file here, because it decides the encoding
// of the text.
EditText readEditText(MovieReader& r, int version) {
    EditText edit;
    edit.bounds = rect(r);
    const int flags1 = r.u8(), flags2 = r.u8();
    const bool hasText = flags1 & 0x80, hasColour = flags1 & 0x04, hasMaxLength = flags1 & 0x02,
               hasFont = flags1 & 0x01;
    edit.wordWrap = flags1 & 0x40;
    edit.password = flags1 & 0x10;
    edit.multiline = flags1 & 0x20;
    const bool hasFontClass = flags2 & 0x80, hasLayout = flags2 & 0x20;
    edit.border = flags2 & 0x08;
    edit.autoSize = flags2 & 0x40;
    edit.html = flags2 & 0x02;
    edit.useOutlines = flags2 & 0x01;
    if (hasFont) edit.fontId = r.u16();
    // The class name is not kept, but it stands before the height and must be taken.
    if (hasFontClass) text(r);
    if (hasFont || hasFontClass) edit.height = r.u16();
    if (hasColour) edit.colour = rgba(r);
    if (hasMaxLength) r.u16();
    if (hasLayout) {
        edit.align = r.u8();
        edit.leftMargin = r.u16();
        edit.rightMargin = r.u16();
        edit.indent = r.u16();
        edit.leading = qint16(r.u16());
    }
    // The variable's name has no flag: it is there in every field, if only as a lone zero byte.
    edit.variable = text(r);
    if (hasText) edit.initialText = text(r);
    // Files before version 6 hold text in a one-byte code page, read here as Windows-1250. From
    // version 6 on the text is UTF-8 already, and converting it would garble its accented letters.
    if (version < 6) edit.initialText = win1250::toUtf8(edit.initialText);
    return edit;
}

// Only the records that show the button are read. A zero flag byte ends them, and any actions
// after it stay unread, which does no harm as the tag's reader is bounded to its own bytes.
Button readButton(MovieReader& r, int version) {
    Button button;
    if (version == 2) {
        r.u8();   // track as menu
        r.u16();  // where the actions start
    }
    for (;;) {
        const int flags = r.u8();
        if (flags == 0) break;
        ButtonRecord record;
        record.hitTest = flags & 0x08;
        record.down = flags & 0x04;
        record.over = flags & 0x02;
        record.up = flags & 0x01;
        record.characterId = r.u16();
        record.depth = r.u16();
        record.matrix = matrix(r);
        if (version == 2) {
            record.colour = colourTransform(r, true);
            // It starts as true because a record without the filter flag leaves it untouched and
            // must not look cut off.
            bool complete = true;
            if (flags & 0x10) record.filters = filters(r, complete);
            // A record is added at the end of the loop, so the one with the unreadable filter is
            // dropped as well.
            if (!complete) break;  // the records after cannot be found; those before stay
            if (flags & 0x20) record.blendMode = r.u8();
        }
        button.records.push_back(record);
    }
    return button;
}

PlaceObject readPlace(MovieReader& r, int code) {
    PlaceObject place;
    if (code == kPlaceObject) {
        place.characterId = r.u16();
        place.depth = r.u16();
        place.matrix = matrix(r);
        // In the first kind of tag no flag announces the colour change; it is there if bytes are
        // left.
        if (r.remaining() > 0) place.colour = colourTransform(r, false);
        return place;
    }
    const int flags = r.u8();
    // Tags of the second kind have no second flag byte. Taking it as 0 turns off every test of
    // flags2 below.
    const int flags2 = code == kPlaceObject2 ? 0 : r.u8();
    place.depth = r.u16();
    place.move = flags & 0x01;
    // A class name only where the flag says so: movies that place an image
    // by its character give none.
    if (flags2 & 0x08) text(r);
    if (flags & 0x02) place.characterId = r.u16();
    if (flags & 0x04) place.matrix = matrix(r);
    if (flags & 0x08) place.colour = colourTransform(r, true);
    if (flags & 0x10) place.ratio = r.u16();
    if (flags & 0x20) place.name = text(r);
    if (flags & 0x40) place.clipDepth = r.u16();
    if (flags2 & 0x01) {
        bool complete = false;
        place.filters = filters(r, complete);
        // What follows the unknown filter cannot be found, so blend mode, caching and visibility
        // keep their defaults. The position and the filters already read are kept.
        if (!complete) return place;
    }
    if (flags2 & 0x02) place.blendMode = r.u8();
    if (flags2 & 0x04) place.cacheAsBitmap = r.u8() != 0;
    if (flags2 & 0x20) {
        place.visible = r.u8() != 0;
        if (r.remaining() >= 4) r.take(4);  // background colour
    }
    return place;
}

// Gives the name under which a skipped action is listed. Codes without a name here are shown in
// hex: 0x3E becomes "action 0x3E". The code comes from one byte, so the text fits the buffer.
std::string actionName(int code) {
    switch (code) {
    case 0x0A: return "Add";
    case 0x1D: return "SetVariable";
    case 0x1C: return "GetVariable";
    case 0x83: return "GetURL";
    case 0x9A: return "GetURL2";
    case 0x3D: return "CallFunction";
    case 0x52: return "CallMethod";
    case 0x88: return "ConstantPool";
    case 0x8E: return "DefineFunction2";
    case 0x9B: return "DefineFunction";
    case 0x99: return "Jump";
    case 0x9D: return "If";
    case 0x09: return "StopSounds";
    case 0x08: return "ToggleQuality";
    case 0x8A: return "WaitForFrame";
    case 0x8D: return "WaitForFrame2";
    default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", code);
        return std::string("action ") + hex;
    }
    }
}

// Keeps the actions that steer the timeline, and the values pushed for them. Others leave just
// their name in the movie's skippedActions. In the switch, `break` adds the action to the list,
// while `continue` goes on to the next one without adding anything.
DoActions readActions(MovieReader& r, Movie& movie, const std::string& name) {
    DoActions result;
    while (r.remaining() > 0) {
        const int code = r.u8();
        if (code == 0) break;
        // Codes below 0x80 have no data, and no length is written for them.
        const int length = code >= 0x80 ? r.u16() : 0;
        // A length past the end stops the reading; the actions before it are kept.
        if (length > r.remaining()) break;
        // The whole data of the action are taken at once, so the next action is found even if this
        // one is read in part or skipped.
        MovieReader data(r.take(length), length, name, Message::text("an action in it is cut short"));
        Action action;
        switch (code) {
        case 0x07: action.kind = Action::Stop; break;
        case 0x06: action.kind = Action::Play; break;
        case 0x04: action.kind = Action::NextFrame; break;
        case 0x05: action.kind = Action::PreviousFrame; break;
        case 0x81:
            if (length < 2) continue;
            action.kind = Action::GotoFrame;
            action.frame = data.u16();
            break;
        case 0x8C:
            action.kind = Action::GotoLabel;
            action.text = std::string(data.take(length), size_t(length));
            // Cuts the text at its first zero byte. If there is none, find gives npos and substr
            // keeps everything.
            action.text = action.text.substr(0, action.text.find('\0'));
            break;
        case 0x8B:
            action.kind = Action::SetTarget;
            action.text = std::string(data.take(length), size_t(length));
            action.text = action.text.substr(0, action.text.find('\0'));
            break;
        case 0x9F: {
            if (length < 1) continue;
            action.kind = Action::GotoExpression;
            const int flags = data.u8();
            action.andPlay = flags & 0x01;
            if ((flags & 0x02) && data.remaining() >= 2) action.frame = data.u16();  // scene bias
            break;
        }
        case 0x96: {
            action.kind = Action::Push;
            // Only numbers and strings are kept; any other value stands as 0.
            while (data.remaining() > 0) {
                const int type = data.u8();
                if (type == 0) {
                    std::string s;
                    for (char c; data.remaining() > 0 && (c = char(data.u8())) != 0;) s += c;
                    action.values.emplace_back(s);
                } else if (type == 1 && data.remaining() >= 4) {
                    const quint32 bits = data.u32();
                    float f;
                    std::memcpy(&f, &bits, 4);
                    action.values.emplace_back(double(f));
                } else if (type == 6 && data.remaining() >= 8) {
                    // Doubles are stored high word first.
                    const quint64 high = data.u32(), low = data.u32();
                    const quint64 bits = high << 32 | low;
                    double d;
                    std::memcpy(&d, &bits, 8);
                    action.values.emplace_back(d);
                } else if (type == 7 && data.remaining() >= 4) {
                    action.values.emplace_back(double(qint32(data.u32())));
                } else if (type == 5 && data.remaining() >= 1) {
                    action.values.emplace_back(double(data.u8()));
                } else if ((type == 8 && data.remaining() >= 1) || (type == 9 && data.remaining() >= 2)) {
                    if (type == 8) data.u8(); else data.u16();
                    action.values.emplace_back(0.0);
                    // The value is a number into the constant pool, which is not kept, so the pool
                    // is listed among what was skipped.
                    movie.skippedActions.insert("ConstantPool");
                } else if (type == 4 && data.remaining() >= 1) {
                    data.u8();
                    action.values.emplace_back(0.0);
                } else if (type == 2 || type == 3) {
                    action.values.emplace_back(0.0);
                } else {
                    // A value of unknown type, or one cut short, hides where the next begins. This
                    // leaves the loop over the values, not the switch, so the push is still added
                    // with the values read so far.
                    break;
                }
            }
            break;
        }
        case 0x17: continue;  // Pop: the stack is only read by the go-to
        default:
            movie.skippedActions.insert(actionName(code));
            continue;
        }
        result.actions.push_back(std::move(action));
    }
    return result;
}

// Declared ahead because a sprite holds tags of its own: readTags, defineCharacter and readSprite
// call one another.
void readTags(MovieReader& r, Context& context, Timeline& timeline, int depth);

void readSprite(MovieReader& tag, Context& context, int id, int depth) {
    if (depth >= kMovieSpriteNesting)
        refuseMovie(context.name, Message::text("its sprites are nested more than %1 deep", {std::to_string(kMovieSpriteNesting)}));
    tag.u16();  // the frame count; the frames are counted as read
    Sprite sprite;
    // The greater depth tells readTags that it is inside a sprite, where it leaves the background
    // alone and skips definitions.
    readTags(tag, context, sprite.timeline, depth + 1);
    context.movie.dictionary[id] = std::move(sprite);
}

// Puts the character of one defining tag into the dictionary under the number that starts the tag.
// A number defined twice keeps the later character.
void defineCharacter(int code, MovieReader& tag, Context& context, const char* tagData, qsizetype length, int depth) {
    Movie& movie = context.movie;
    if (isMovieBitmap(code)) {
        // The picture's reader starts at the tag's first byte, so it sees the number again; `tag`
        // is used just to learn the number here.
        MovieReader whole(tagData, length, context.name, Message::text("a picture in it is cut short"));
        const int id = tag.u16();
        Bitmap bitmap;
        try {
            bitmap.image = readMovieBitmap(code, whole, context.jpegTables, context.name)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } catch (const LessonError&) {
            // A damaged bitmap is drawn as nothing; the rest of the movie plays.
        }
        // This is reached after a failure too. The number then stands for a bitmap with a null
        // image instead of being absent.
        movie.dictionary[id] = std::move(bitmap);
        return;
    }
    const int id = tag.u16();
    switch (code) {
    case kDefineShape: movie.dictionary[id] = readShape(tag, 1, context); break;
    case kDefineShape2: movie.dictionary[id] = readShape(tag, 2, context); break;
    case kDefineShape3: movie.dictionary[id] = readShape(tag, 3, context); break;
    case kDefineShape4: movie.dictionary[id] = readShape(tag, 4, context); break;
    case kDefineMorphShape: movie.dictionary[id] = readMorphShape(tag, 1, context); break;
    case kDefineMorphShape2: movie.dictionary[id] = readMorphShape(tag, 2, context); break;
    case kDefineSprite: readSprite(tag, context, id, depth); break;
    case kDefineFont: movie.dictionary[id] = readFont(tag, context); break;
    case kDefineFont2: movie.dictionary[id] = readFont2(tag, 2, context); break;
    case kDefineFont3: movie.dictionary[id] = readFont2(tag, 3, context); break;
    case kDefineText: movie.dictionary[id] = readText(tag, 1); break;
    case kDefineText2: movie.dictionary[id] = readText(tag, 2); break;
    case kDefineEditText: movie.dictionary[id] = readEditText(tag, context.version); break;
    case kDefineButton: movie.dictionary[id] = readButton(tag, 1); break;
    case kDefineButton2: movie.dictionary[id] = readButton(tag, 2); break;
    default: break;
    }
}

// Has to agree with the switch in defineCharacter: a tag handled there but not listed here would
// not get that far.
bool definesCharacter(int code) {
    switch (code) {
    case kDefineShape: case kDefineShape2: case kDefineShape3: case kDefineShape4: case kDefineMorphShape:
    case kDefineMorphShape2: case kDefineSprite: case kDefineFont: case kDefineFont2: case kDefineFont3:
    case kDefineText: case kDefineText2: case kDefineEditText: case kDefineButton: case kDefineButton2:
        return true;
    default: return isMovieBitmap(code);
    }
}

void readTags(MovieReader& r, Context& context, Timeline& timeline, int depth) {
    // Collects tags until kShowFrame closes the frame. Definitions do not go into it, as they
    // belong to the movie as a whole.
    Frame frame;
    bool frameHasTags = false;
    const std::string cutShort = Message::text("a tag in it is cut short");
    while (r.remaining() >= 2) {
        const quint16 codeAndLength = r.u16();
        // The upper ten bits are the code and the lower six the length: 0x0040 is code 1 with
        // length 0, a kShowFrame. A length of 0x3F means that the true one follows in 32 bits.
        const int code = codeAndLength >> 6;
        const qint64 length = (codeAndLength & 0x3F) == 0x3F ? qint64(r.u32()) : qint64(codeAndLength & 0x3F);
        if (length > r.remaining()) refuseMovie(context.name, Message::text("a tag in it runs past the end of the movie"));
        if (code == kEnd) break;
        // Taking the whole tag moves `r` to the next one, however much of this tag its own reader
        // uses.
        const char* data = r.take(length);
        MovieReader tag(data, length, context.name, cutShort);
        switch (code) {
        case kShowFrame:
            if (timeline.frames.size() >= size_t(kMovieFrameLimit))
                refuseMovie(context.name, Message::text("it has more than %1 frames", {std::to_string(kMovieFrameLimit)}));
            timeline.frames.push_back(std::move(frame));
            // A moved-from frame has no promised content, so a new one is assigned before further
            // tags are added.
            frame = Frame{};
            frameHasTags = false;
            // Skips the assignment after the switch, which would otherwise mark the new frame as
            // having tags and add an empty frame at the end.
            continue;
        case kPlaceObject:
        case kPlaceObject2:
        case kPlaceObject3:
            frame.tags.emplace_back(readPlace(tag, code));
            break;
        case kPlaceObject4:
            // Read as the third kind; whatever the tag holds beyond those fields stays unread.
            frame.tags.emplace_back(readPlace(tag, kPlaceObject3));
            break;
        case kRemoveObject:
            // The first kind names the character before the depth. Removal goes by depth alone.
            tag.u16();
            frame.tags.emplace_back(RemoveObject{tag.u16()});
            break;
        case kRemoveObject2: frame.tags.emplace_back(RemoveObject{tag.u16()}); break;
        case kDoAction: frame.tags.emplace_back(readActions(tag, context.movie, context.name)); break;
        case kFrameLabel: frame.label = text(tag); break;
        case kSetBackgroundColor:
            if (depth == 0) context.movie.background = rgb(tag);
            break;
        case kJpegTables:
            // The first tables stay; later ones are ignored. The bytes are copied, so they do not
            // depend on the tag's data.
            if (context.jpegTables.isEmpty()) context.jpegTables = QByteArray(data, length);
            break;
        default:
            if (depth > 0 && definesCharacter(code)) break;  // a sprite defines nothing of its own
            // Sound, video and the scripts of later versions are not played.
            if (definesCharacter(code)) defineCharacter(code, tag, context, data, length, depth);
            break;
        }
        frameHasTags = true;
    }
    // Tags after the last kShowFrame still make a frame. A timeline without any tags gets one
    // empty frame, so `frames` is not empty once this returns.
    if (frameHasTags || timeline.frames.empty()) timeline.frames.push_back(std::move(frame));
}

}  // namespace

QColor ColourTransform::apply(const QColor& c) const {
    const auto channel = [this](int i, int value) {
        // Rounds and then limits the result to a byte: 200 with multiplier 0.5 and 20 added gives
        // 120, and 200 with multiplier 1.5 gives 300, held at 255.
        return std::clamp(int(std::lround(value * mult[i] + add[i])), 0, 255);
    };
    return QColor(channel(0, c.red()), channel(1, c.green()), channel(2, c.blue()), channel(3, c.alpha()));
}

// Joins two transforms into one that does `inner` first and then this one. With 0.5 and +10 here,
// and 2 and +20 in `inner`, the result is 1 and +20: a 30 goes to 80 and then 50, and directly to
// 50. Nothing is limited between the steps, so the result can differ from calling apply twice when
// the middle value leaves 0 to 255.
ColourTransform ColourTransform::after(const ColourTransform& inner) const {
    ColourTransform c;
    for (int i = 0; i < 4; ++i) {
        c.mult[i] = mult[i] * inner.mult[i];
        c.add[i] = mult[i] * inner.add[i] + add[i];
    }
    return c;
}

// Exact comparison works for values from a file: a multiplier of 256 / 256 is exactly 1, and other
// 256ths are exact in binary as well.
bool ColourTransform::isIdentity() const {
    for (int i = 0; i < 4; ++i)
        if (mult[i] != 1 || add[i] != 0) return false;
    return true;
}

// Gives the index, from 0, of the first frame with this label, without regard to case, or -1.
// Frames without a label are passed over, so an empty label finds none.
int Timeline::frameOfLabel(const std::string& label) const {
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].label.empty() && QString::fromStdString(frames[i].label).compare(QString::fromStdString(label), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

std::shared_ptr<const Movie> readMovie(const QByteArray& file, const std::string& name) {
    auto movie = std::make_shared<Movie>();
    // The readers and the tag pointers look into these bytes without owning them, so `body` must
    // live until readTags has returned.
    const QByteArray body = decompressMovie(file, name);
    MovieReader r(body.constData(), body.size(), name, Message::text("the movie's data are cut short"));
    movie->stage = rect(r);
    // Movie coordinates are twentieths of a pixel: a stage 11000 wide is 550 pixels.
    if (movie->stage.width() / 20 > kMovieStageLimit || movie->stage.height() / 20 > kMovieStageLimit)
        refuseMovie(name, Message::text("its stage is too large"));
    r.u16();  // the frame rate and count, which the header reader gives
    r.u16();
    // The version is the fourth byte of the file as given, not of the unpacked body. The cast to
    // quint8 keeps a byte above 127 from turning negative.
    Context context{name, *movie, file.size() > 3 ? quint8(file[3]) : 0, {}, 0};
    readTags(r, context, movie->timeline, 0);
    // The movie is handed out as const, so those who share it cannot change it through this
    // pointer.
    return movie;
}

}  // namespace zk
