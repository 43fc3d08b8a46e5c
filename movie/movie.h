#pragma once

// A Flash movie as the player keeps it once read: the stage, the characters
// of its dictionary (shapes, bitmaps, sprites) and the frames of its main
// timeline, each frame the changes to the display list it makes and the
// actions it runs. Reading it needs no window; drawing it is
// movie_renderer.h's, playing it movie_timeline.h's.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QTransform>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zk {

// A colour transform: each channel times its multiplier, plus its addition,
// kept in 0..255. Multipliers are fractions (1.0 leaves a channel alone).
struct ColourTransform {
    double mult[4] = {1, 1, 1, 1};  // red, green, blue, alpha
    double add[4] = {0, 0, 0, 0};

    QColor apply(const QColor& colour) const;
    // This transform applied after `inner`.
    ColourTransform after(const ColourTransform& inner) const;
    bool isIdentity() const;
};

struct GradientStop {
    int ratio = 0;  // 0..255 across the gradient square
    QColor colour;
};

struct FillStyle {
    enum Kind { Solid, Linear, Radial, Focal, Bitmap };
    Kind kind = Solid;
    QColor colour;           // Solid
    QTransform matrix;       // gradient square or bitmap pixels to shape space (twips)
    std::vector<GradientStop> stops;
    int spread = 0;          // 0 pad, 1 reflect, 2 repeat
    int interpolation = 0;   // 0 normal RGB, 1 linear RGB
    double focalPoint = 0;   // Focal: -1..1 along the x axis
    int bitmapId = 0;        // Bitmap
    bool repeating = true;
    bool smoothed = true;
};

struct LineStyle {
    int width = 0;  // twips
    QColor colour;
    std::optional<FillStyle> fill;  // the second kind may paint a line with a fill
    int startCap = 0, endCap = 0;   // 0 round, 1 none, 2 square
    int join = 0;                   // 0 round, 1 bevel, 2 miter
    double miterLimit = 3;
    bool noHorizontalScale = false, noVerticalScale = false;
};

// One straight or curved edge, in twips.
struct Edge {
    QPoint from, control, to;
    bool curved = false;
};

// The styles a shape declares together and the outlines drawn with them;
// a shape that declares new styles part-way starts a new group, drawn above
// the ones before.
struct ShapeGroup {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    // For each fill style, its closed areas; for each line style, its strokes.
    std::vector<QPainterPath> fillPaths;
    std::vector<QPainterPath> linePaths;
    // Each line style's strokes as the area they cover at the style's width,
    // made once: filled, they draw the lines.
    std::vector<QPainterPath> lineOutlines;
};

struct Shape {
    QRect bounds;  // twips
    bool nonZeroWinding = false;
    std::vector<ShapeGroup> groups;
};

// A morph shape: two shapes with the same edges and styles, drawn at a ratio
// between them (0 the start, 65535 the end).
struct MorphShape {
    QRect startBounds, endBounds;
    // The start and end of every style and edge, side by side.
    std::vector<FillStyle> startFills, endFills;
    std::vector<LineStyle> startLines, endLines;
    struct StyledEdge {
        Edge start, end;
        int fill0 = 0, fill1 = 0, line = 0;
    };
    std::vector<StyledEdge> edges;
};

struct Bitmap {
    QImage image;  // Format_ARGB32_Premultiplied
};

// A glyph outline of an embedded font: one fill, in the font's em square of
// 1024 units (20 times that for the third kind of font).
struct Font {
    std::vector<QPainterPath> glyphs;
    std::vector<int> codes;     // the character each glyph stands for
    std::vector<int> advances;  // when the font gives its layout
    int ascent = 0, descent = 0;
    std::map<std::pair<int, int>, int> kerning;  // by the two characters, in glyph units
    bool largeUnits = false;    // DefineFont3: glyph units are twentieths
    std::string name;
    bool bold = false, italic = false;
};

struct TextGlyph {
    int index = 0;
    int advance = 0;
};
struct TextRun {
    int fontId = 0;
    QColor colour;
    int x = 0, y = 0;  // the baseline's start, twips
    int height = 0;    // twips
    std::vector<TextGlyph> glyphs;
};
struct StaticText {
    QRect bounds;
    QTransform matrix;
    std::vector<TextRun> runs;
};

// An edit text as the movie sets it up; drawn with its embedded font or the
// player's faces.
struct EditText {
    QRect bounds;
    int fontId = 0;
    int height = 0;  // twips
    QColor colour = Qt::black;
    int align = 0;   // 0 left, 1 right, 2 centre, 3 justify
    int leftMargin = 0, rightMargin = 0, indent = 0, leading = 0;
    bool useOutlines = false, html = false, wordWrap = false, multiline = false;
    bool border = false;
    bool password = false;  // each character shown as "*"
    bool autoSize = false;  // the bounds grow with the text: nothing is cut off
    std::string variable;
    std::string initialText;  // UTF-8 (read as Windows-1250 in movies before version 6)
};

// A Flash 8 filter on a placed object, as the file gives it. Distances and
// blur sizes are in stage pixels; the angle in radians.
struct Filter {
    enum Kind { DropShadow, Blur, Glow, Bevel, GradientGlow, Convolution, ColourMatrix, GradientBevel };
    Kind kind = Blur;
    // The shadow or glow colour; a bevel's highlight, and its shadow in
    // colour2: the file holds the highlight first (its lit side is where the
    // movies' own pictures show it).
    QColor colour, colour2;
    std::vector<GradientStop> stops;  // gradient glow and bevel
    double blurX = 0, blurY = 0, angle = 0, distance = 0, strength = 1;
    bool inner = false, knockout = false, compositeSource = true, onTop = false;
    int passes = 1;
    // The colour matrix's 20 values, row by row; a convolution's columns x rows.
    std::vector<float> matrix;
    int columns = 0, rows = 0;
    float divisor = 1, bias = 0;
    QColor defaultColour;
    bool clamp = true, preserveAlpha = false;
};

struct ButtonRecord {
    int characterId = 0;
    int depth = 0;
    QTransform matrix;
    ColourTransform colour;
    bool up = false, over = false, down = false, hitTest = false;
    int blendMode = 0;
    std::vector<Filter> filters;
};
struct Button {
    std::vector<ButtonRecord> records;
};

// What a frame does to the display list.
struct PlaceObject {
    int depth = 0;
    bool move = false;
    std::optional<int> characterId;
    std::optional<QTransform> matrix;
    std::optional<ColourTransform> colour;
    std::optional<int> ratio;
    std::optional<std::string> name;
    std::optional<int> clipDepth;
    std::optional<int> blendMode;
    std::optional<std::vector<Filter>> filters;
    std::optional<bool> cacheAsBitmap;
    std::optional<bool> visible;
};
struct RemoveObject {
    int depth = 0;
};

// The actions that steer a timeline; the others are skipped when read.
struct Action {
    enum Kind { Stop, Play, NextFrame, PreviousFrame, GotoFrame, GotoLabel, SetTarget, GotoExpression, Push };
    Kind kind = Stop;
    int frame = 0;            // GotoFrame: 0-based
    bool andPlay = false;     // GotoExpression
    std::string text;         // GotoLabel's label, SetTarget's target
    // Push: the values pushed, each a number or a string.
    std::vector<std::variant<double, std::string>> values;
};
struct DoActions {
    std::vector<Action> actions;
};

using FrameTag = std::variant<PlaceObject, RemoveObject, DoActions>;

struct Frame {
    std::vector<FrameTag> tags;
    std::string label;
};

struct Timeline {
    std::vector<Frame> frames;
    int frameCount() const { return int(frames.size()); }
    int frameOfLabel(const std::string& label) const;  // -1 when none
};

struct Sprite {
    Timeline timeline;
};

using Character = std::variant<Shape, MorphShape, Bitmap, Sprite, Font, StaticText, EditText, Button>;

struct EditTextLayout;

// What drawing works out once and keeps while the movie lives: each edit text
// laid out when first drawn (edit_text_layout.h).
struct MovieDrawingCache {
    std::mutex mutex;
    std::map<const EditText*, std::shared_ptr<const EditTextLayout>> editTexts;
};

struct Movie {
    QRect stage;  // twips; the rate and frame count are the header's (MovieInfo)
    QColor background = Qt::white;
    std::map<int, Character> dictionary;
    Timeline timeline;
    // The kinds of actions the movie holds that are not played, by name.
    std::set<std::string> skippedActions;
    std::shared_ptr<MovieDrawingCache> drawingCache = std::make_shared<MovieDrawingCache>();

    template <typename T>
    const T* character(int id) const {
        const auto it = dictionary.find(id);
        return it == dictionary.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

// Reads a whole movie file; throws LessonError naming the file for a file
// that is not a movie or whose tags are damaged.
std::shared_ptr<const Movie> readMovie(const QByteArray& file, const std::string& nameForMessages);

}  // namespace zk
