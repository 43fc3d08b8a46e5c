#include "movie/movie_renderer.h"

#include "movie/edit_text_layout.h"
#include "movie/movie_limits.h"
#include "movie/shape_builder.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace zk {
namespace {

constexpr double kTwips = 20.0;

QGradient::Spread spreadOf(int spread) {
    return spread == 1 ? QGradient::ReflectSpread : spread == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
}

QBrush gradientBrush(const FillStyle& fill, const ColourTransform& colour) {
    QGradientStops stops;
    for (const GradientStop& stop : fill.stops) {
        double at = stop.ratio / 255.0;
        // Qt keeps one stop per position; a later stop at the same ratio
        // takes the place just after it, as a sharp step.
        if (!stops.isEmpty() && at <= stops.back().first) at = std::min(1.0, stops.back().first + 1e-6);
        stops.append({at, colour.apply(stop.colour)});
    }
    if (stops.isEmpty()) return QBrush(Qt::NoBrush);
    QGradient gradient;
    if (fill.kind == FillStyle::Linear) {
        gradient = QLinearGradient(-16384, 0, 16384, 0);
    } else {
        const double focal = std::clamp(fill.focalPoint, -0.998, 0.998) * 16384;
        gradient = QRadialGradient(QPointF(0, 0), 16384, QPointF(fill.kind == FillStyle::Focal ? focal : 0, 0));
    }
    gradient.setStops(stops);
    gradient.setSpread(spreadOf(fill.spread));
    // Stops that fade are mixed colour by colour, their alpha apart, as the
    // format's players mix them; Qt's own mixing would darken the colours.
    if (std::any_of(stops.begin(), stops.end(), [](const QGradientStop& s) { return s.second.alpha() < 255; }))
        gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    QBrush brush(gradient);
    brush.setTransform(fill.matrix);
    return brush;
}

QImage transformedImage(const QImage& image, const ColourTransform& colour) {
    if (colour.isIdentity()) return image;
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) line[x] = colour.apply(QColor::fromRgba(line[x])).rgba();
    }
    return copy;
}

class Renderer {
public:
    Renderer(QPainter& painter, const Movie& movie, const MovieDrawing& how)
        : painter_(painter), movie_(movie), how_(how) {}

    void drawList(const std::map<int, DisplayObject>& list, const QTransform& parent, const ColourTransform& colour,
                  int nesting) {
        struct Mask {
            int clipDepth;
            QPainterPath area;  // in device coordinates
        };
        std::vector<Mask> masks;
        for (const auto& [depth, object] : list) {
            while (!masks.empty() && masks.back().clipDepth < depth) masks.pop_back();
            const QTransform matrix = object.matrix * parent;
            if (object.clipDepth > 0) {
                QPainterPath area = matrix.map(outline(object, nesting));
                if (!masks.empty()) area = area.intersected(masks.back().area);
                masks.push_back({object.clipDepth, area});
                continue;
            }
            if (!object.visible) continue;
            painter_.save();
            if (!masks.empty()) {
                painter_.setTransform(QTransform());
                painter_.setClipPath(masks.back().area, Qt::IntersectClip);
            }
            drawObject(object, matrix, colour.after(object.colour), nesting);
            painter_.restore();
        }
    }

private:
    void drawObject(const DisplayObject& object, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        if (object.sprite) {
            if (nesting < kMovieSpriteNesting) drawList(object.sprite->displayList(), matrix, colour, nesting + 1);
            return;
        }
        drawCharacter(object.characterId, object.ratio, matrix, colour, nesting);
    }

    void drawCharacter(int id, int ratio, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        const auto it = movie_.dictionary.find(id);
        if (it == movie_.dictionary.end()) return;
        const Character& character = it->second;
        if (const auto* shape = std::get_if<Shape>(&character)) {
            drawShape(*shape, matrix, colour);
        } else if (const auto* morph = std::get_if<MorphShape>(&character)) {
            drawShape(morphAt(*morph, ratio), matrix, colour);
        } else if (const auto* bitmap = std::get_if<Bitmap>(&character)) {
            painter_.setTransform(QTransform::fromScale(kTwips, kTwips) * matrix);
            painter_.drawImage(0, 0, transformedImage(bitmap->image, colour));
        } else if (const auto* text = std::get_if<StaticText>(&character)) {
            drawText(*text, matrix, colour);
        } else if (const auto* edit = std::get_if<EditText>(&character)) {
            drawEditText(painter_, *editTextLayout(*edit, movie_), matrix, colour, how_.smooth);
        } else if (const auto* button = std::get_if<Button>(&character)) {
            if (nesting >= kMovieSpriteNesting) return;
            std::vector<const ButtonRecord*> up;
            for (const ButtonRecord& record : button->records)
                if (record.up) up.push_back(&record);
            std::stable_sort(up.begin(), up.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
            for (const ButtonRecord* record : up)
                drawCharacter(record->characterId, 0, record->matrix * matrix, colour.after(record->colour), nesting + 1);
        }
    }

    void drawShape(const Shape& shape, const QTransform& matrix, const ColourTransform& colour) {
        for (const ShapeGroup& group : shape.groups) {
            for (size_t i = 0; i < group.fills.size() && i < group.fillPaths.size(); ++i)
                fillArea(group.fillPaths[i], group.fills[i], matrix, colour);
            for (size_t i = 0; i < group.lines.size() && i < group.linePaths.size(); ++i)
                if (!group.linePaths[i].isEmpty()) stroke(group.linePaths[i], group.lines[i], matrix, colour);
        }
    }

    void fillArea(const QPainterPath& area, const FillStyle& fill, const QTransform& matrix, const ColourTransform& colour) {
        if (area.isEmpty()) return;
        painter_.setTransform(matrix);
        painter_.setRenderHint(QPainter::Antialiasing, how_.smooth);
        if (fill.kind == FillStyle::Solid) {
            painter_.fillPath(area, colour.apply(fill.colour));
        } else if (fill.kind == FillStyle::Bitmap) {
            const Bitmap* bitmap = movie_.character<Bitmap>(fill.bitmapId);
            if (!bitmap || bitmap->image.isNull()) return;
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, how_.smooth && fill.smoothed);
            const QImage image = transformedImage(bitmap->image, colour);
            if (fill.repeating) {
                QBrush brush(image);
                brush.setTransform(fill.matrix);
                painter_.fillPath(area, brush);
            } else {
                // A clipped bitmap is drawn once, inside the area.
                painter_.save();
                painter_.setClipPath(area, Qt::IntersectClip);
                painter_.setTransform(fill.matrix * matrix);
                painter_.drawImage(0, 0, image);
                painter_.restore();
            }
        } else {
            painter_.fillPath(area, gradientBrush(fill, colour));
        }
    }

    void stroke(const QPainterPath& path, const LineStyle& line, const QTransform& matrix, const ColourTransform& colour) {
        painter_.setTransform(matrix);
        painter_.setRenderHint(QPainter::Antialiasing, how_.smooth);
        const double scale = std::sqrt(std::abs(matrix.determinant()));
        QPen pen(line.fill && line.fill->kind != FillStyle::Solid ? gradientBrush(*line.fill, colour)
                                                                  : QBrush(colour.apply(line.colour)),
                 line.width);
        const auto cap = [](int c) { return c == 1 ? Qt::FlatCap : c == 2 ? Qt::SquareCap : Qt::RoundCap; };
        pen.setCapStyle(cap(line.startCap));
        pen.setJoinStyle(line.join == 1 ? Qt::BevelJoin : line.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
        pen.setMiterLimit(line.miterLimit);
        // Lines are never thinner than a pixel; the non-scaling kind keeps
        // its width whatever the scale.
        const double pixels = line.noHorizontalScale || line.noVerticalScale ? line.width / kTwips : line.width * scale;
        if (pixels < 1 || line.noHorizontalScale || line.noVerticalScale) {
            pen.setCosmetic(true);
            pen.setWidthF(std::max(1.0, pixels));
        }
        painter_.strokePath(path, pen);
    }

    void drawText(const StaticText& text, const QTransform& matrix, const ColourTransform& colour) {
        for (const TextRun& run : text.runs) {
            const Font* font = movie_.character<Font>(run.fontId);
            if (!font) continue;
            const double scale = run.height / (font->largeUnits ? 1024.0 * kTwips : 1024.0);
            int x = run.x;
            for (const TextGlyph& glyph : run.glyphs) {
                if (glyph.index >= 0 && size_t(glyph.index) < font->glyphs.size()) {
                    const QTransform at = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(x, run.y) *
                                          text.matrix * matrix;
                    painter_.setTransform(at);
                    painter_.setRenderHint(QPainter::Antialiasing, how_.smooth);
                    painter_.fillPath(font->glyphs[size_t(glyph.index)], colour.apply(run.colour));
                }
                x += glyph.advance;
            }
        }
    }

    // What a mask covers, in the object's own coordinates.
    QPainterPath outline(const DisplayObject& object, int nesting) {
        QPainterPath all;
        all.setFillRule(Qt::WindingFill);
        const auto it = movie_.dictionary.find(object.characterId);
        if (it == movie_.dictionary.end()) return all;
        const auto addShape = [&all](const Shape& shape) {
            for (const ShapeGroup& group : shape.groups)
                for (const QPainterPath& area : group.fillPaths) all.addPath(area);
        };
        if (const auto* shape = std::get_if<Shape>(&it->second)) {
            addShape(*shape);
        } else if (const auto* morph = std::get_if<MorphShape>(&it->second)) {
            addShape(morphAt(*morph, object.ratio));
        } else if (object.sprite && nesting < kMovieSpriteNesting) {
            for (const auto& [depth, child] : object.sprite->displayList())
                if (child.clipDepth == 0) all.addPath(child.matrix.map(outline(child, nesting + 1)));
        } else if (const auto* bitmap = std::get_if<Bitmap>(&it->second)) {
            all.addRect(QRectF(0, 0, bitmap->image.width() * kTwips, bitmap->image.height() * kTwips));
        }
        return all;
    }

    static QPoint mix(QPoint a, QPoint b, double t) {
        return QPoint(int(std::lround(a.x() + (b.x() - a.x()) * t)), int(std::lround(a.y() + (b.y() - a.y()) * t)));
    }
    static QColor mix(const QColor& a, const QColor& b, double t) {
        const auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
        return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
    }
    static QTransform mix(const QTransform& a, const QTransform& b, double t) {
        const auto m = [t](double x, double y) { return x + (y - x) * t; };
        return QTransform(m(a.m11(), b.m11()), m(a.m12(), b.m12()), m(a.m21(), b.m21()), m(a.m22(), b.m22()),
                          m(a.dx(), b.dx()), m(a.dy(), b.dy()));
    }
    static FillStyle mix(const FillStyle& a, const FillStyle& b, double t) {
        FillStyle f = a;
        f.colour = mix(a.colour, b.colour, t);
        f.focalPoint = a.focalPoint + (b.focalPoint - a.focalPoint) * t;
        f.matrix = mix(a.matrix, b.matrix, t);
        for (size_t i = 0; i < f.stops.size() && i < b.stops.size(); ++i) {
            f.stops[i].ratio = int(std::lround(a.stops[i].ratio + (b.stops[i].ratio - a.stops[i].ratio) * t));
            f.stops[i].colour = mix(a.stops[i].colour, b.stops[i].colour, t);
        }
        return f;
    }

    // The shape a morph shows at a ratio of 0 to 65535.
    static Shape morphAt(const MorphShape& morph, int ratio) {
        const double t = std::clamp(ratio / 65535.0, 0.0, 1.0);
        Shape shape;
        ShapeGroup group;
        for (size_t i = 0; i < morph.startFills.size(); ++i)
            group.fills.push_back(mix(morph.startFills[i], morph.endFills[i], t));
        for (size_t i = 0; i < morph.startLines.size(); ++i) {
            LineStyle line = morph.startLines[i];
            line.width = int(std::lround(line.width + (morph.endLines[i].width - line.width) * t));
            line.colour = mix(line.colour, morph.endLines[i].colour, t);
            if (line.fill && morph.endLines[i].fill) line.fill = mix(*line.fill, *morph.endLines[i].fill, t);
            group.lines.push_back(line);
        }
        ShapeBuilder builder(group.fills.size(), group.lines.size(), false);
        for (const MorphShape::StyledEdge& edge : morph.edges) {
            Edge e;
            e.from = mix(edge.start.from, edge.end.from, t);
            e.control = mix(edge.start.control, edge.end.control, t);
            e.to = mix(edge.start.to, edge.end.to, t);
            e.curved = edge.start.curved || edge.end.curved;
            builder.add(e, edge.fill0, edge.fill1, edge.line);
        }
        builder.finish(group);
        shape.groups.push_back(std::move(group));
        return shape;
    }

    QPainter& painter_;
    const Movie& movie_;
    const MovieDrawing& how_;
};

}  // namespace

void drawMovie(QPainter& painter, const MoviePlayer& player, const MovieDrawing& how) {
    const Movie& movie = player.movie();
    painter.save();
    const QTransform base = QTransform::fromTranslate(-movie.stage.left(), -movie.stage.top()) *
                            QTransform::fromScale(1 / kTwips, 1 / kTwips) * painter.transform();
    Renderer(painter, movie, how).drawList(player.root().displayList(), base, ColourTransform{}, 0);
    painter.restore();
}

QImage movieFrame(const MoviePlayer& player, const MovieDrawing& how) {
    const QRect& stage = player.movie().stage;
    QImage image(std::max(1, stage.width() / 20), std::max(1, stage.height() / 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(player.movie().background);
    QPainter painter(&image);
    drawMovie(painter, player, how);
    painter.end();
    return image;
}

}  // namespace zk
