#include "movie/movie_renderer.h"

#include "movie/edit_text_layout.h"
#include "movie/movie_gradient.h"
#include "movie/movie_layers.h"
#include "movie/movie_limits.h"
#include "movie/shape_builder.h"

#include <cmath>

namespace zk {
namespace {

constexpr double kTwips = 20.0;
// The most edges of an area drawn as a polygon.
constexpr int kPolygonEdges = 20000;

// A line's width in device pixels, for an object drawn through `matrix`
// (twips to pixels): scaled as the object is, by its vertical scale alone for
// the kind that keeps its width when stretched sideways, by its horizontal
// scale for the kind that keeps it when stretched up and down, not at all when
// both; never thinner than a pixel.
double lineWidthInPixels(const LineStyle& line, const QTransform& matrix) {
    const double across = std::hypot(matrix.m11(), matrix.m12()), down = std::hypot(matrix.m21(), matrix.m22());
    double scale = std::min(across, down);
    if (line.noHorizontalScale && line.noVerticalScale) scale = 1 / kTwips;
    else if (line.noHorizontalScale) scale = down;
    else if (line.noVerticalScale) scale = across;
    return std::max(1.0, line.width * scale);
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
    // `stageScale`: device pixels to a stage pixel; `edgesLeft`: how many
    // more edges the frame may fill, shared by the renderers of its layers
    // and pictures; `inLayer`: the painter draws into the layer of an object
    // drawn apart.
    Renderer(QPainter& painter, const Movie& movie, const MovieDrawing& how, double stageScale, long long& edgesLeft,
             bool inLayer = false)
        : painter_(painter), movie_(movie), how_(how), stageScale_(stageScale), edgesLeft_(edgesLeft), inLayer_(inLayer) {}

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
            if (drawnApart(object.blendMode, object.filters))
                drawApart(object, matrix, colour.after(object.colour), nesting);
            else
                drawObject(object, matrix, colour.after(object.colour), nesting);
            painter_.restore();
        }
    }

private:
    // The object drawn alone into a layer covering what it and its filters
    // reach of the device, then put down with its blend mode.
    void drawApart(const DisplayObject& object, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        const QMargins reach = filterReach(object.filters, stageScale_);
        // A pixel more on each side for the smoothing of edges.
        QRect area = bounds(object, matrix, nesting).toAlignedRect().marginsAdded(reach + QMargins(1, 1, 1, 1));
        // What lies past the device's edge is never seen, except where a
        // filter pulls it in.
        if (const QPaintDevice* device = painter_.device())
            area &= QRect(0, 0, device->width(), device->height()).marginsAdded(reach);
        if (area.isEmpty() || qint64(area.width()) * area.height() > kMovieLayerPixels) return;
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        // Filters work on the object's own colours; its colour transform
        // then colours all they made, shadows and glows with the rest.
        const bool filtered = !object.filters.empty();
        {
            QPainter alone(&layer);
            Renderer(alone, movie_, how_, stageScale_, edgesLeft_, true)
                .drawObject(object, matrix * QTransform::fromTranslate(-area.left(), -area.top()),
                            filtered ? ColourTransform{} : colour, nesting);
        }
        applyFilters(layer, object.filters, stageScale_);
        if (filtered) layer = transformedImage(layer, colour);
        compositeLayer(painter_, layer, area.topLeft(), object.blendMode, inLayer_);
    }

    // Where an object's pixels fall on the device: the bounds its
    // characters declare, through its matrix.
    QRectF bounds(const DisplayObject& object, const QTransform& matrix, int nesting) {
        if (object.sprite) {
            QRectF all;
            if (nesting >= kMovieSpriteNesting) return all;
            for (const auto& [depth, child] : object.sprite->displayList())
                if (child.clipDepth == 0) all |= bounds(child, child.matrix * matrix, nesting + 1);
            return all;
        }
        return characterBounds(object.characterId, matrix, nesting);
    }

    QRectF characterBounds(int id, const QTransform& matrix, int nesting) {
        const auto it = movie_.dictionary.find(id);
        if (it == movie_.dictionary.end()) return {};
        const Character& character = it->second;
        if (const auto* shape = std::get_if<Shape>(&character)) {
            // What the paths cover as well as what the shape declares, for
            // shapes whose bounds fall short.
            QRectF all(shape->bounds);
            for (const ShapeGroup& group : shape->groups) {
                for (const QPainterPath& area : group.fillPaths) all |= area.boundingRect();
                for (const QPainterPath& outline : group.lineOutlines) all |= outline.boundingRect();
            }
            return matrix.mapRect(all);
        }
        if (const auto* morph = std::get_if<MorphShape>(&character))
            return matrix.mapRect(QRectF(morph->startBounds | morph->endBounds));
        if (const auto* bitmap = std::get_if<Bitmap>(&character))
            return matrix.mapRect(QRectF(0, 0, bitmap->image.width() * kTwips, bitmap->image.height() * kTwips));
        if (const auto* text = std::get_if<StaticText>(&character)) return (text->matrix * matrix).mapRect(QRectF(text->bounds));
        if (const auto* edit = std::get_if<EditText>(&character)) return matrix.mapRect(QRectF(edit->bounds));
        if (const auto* button = std::get_if<Button>(&character)) {
            QRectF all;
            if (nesting >= kMovieSpriteNesting) return all;
            for (const ButtonRecord& record : button->records)
                if (record.up) all |= characterBounds(record.characterId, record.matrix * matrix, nesting + 1);
            return all;
        }
        return {};
    }

    void drawObject(const DisplayObject& object, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        if (object.sprite) {
            if (nesting < kMovieSpriteNesting) drawList(object.sprite->displayList(), matrix, colour, nesting + 1);
            return;
        }
        if (const MorphShape* morph = movie_.character<MorphShape>(object.characterId)) {
            drawShape(morphOf(object, *morph), matrix, colour);
            return;
        }
        drawCharacter(object.characterId, object.ratio, matrix, colour, nesting);
    }

    // A placed morph shape at its ratio, built again only when that changed.
    static const Shape& morphOf(const DisplayObject& object, const MorphShape& morph) {
        DisplayObject::MorphAtRatio& kept = object.morph;
        if (!kept.shape || kept.characterId != object.characterId || kept.ratio != object.ratio)
            kept = {object.characterId, object.ratio, morphAt(morph, object.ratio)};
        return *kept.shape;
    }

    void drawCharacter(int id, int ratio, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        const auto it = movie_.dictionary.find(id);
        if (it == movie_.dictionary.end()) return;
        const Character& character = it->second;
        const bool cachable = std::holds_alternative<Shape>(character) || std::holds_alternative<MorphShape>(character) ||
                              std::holds_alternative<StaticText>(character);
        if (cachable && how_.cache && drawCached(id, ratio, matrix, colour, nesting)) return;
        if (const auto* shape = std::get_if<Shape>(&character)) {
            drawShape(*shape, matrix, colour);
        } else if (const auto* morph = std::get_if<MorphShape>(&character)) {
            drawShape(*morphAt(*morph, ratio), matrix, colour);
        } else if (const auto* bitmap = std::get_if<Bitmap>(&character)) {
            painter_.setTransform(QTransform::fromScale(kTwips, kTwips) * matrix);
            const QImage image = transformedImage(bitmap->image, colour);
            inBands(painter_.transform().mapRect(QRectF(image.rect())), [&] { painter_.drawImage(0, 0, image); });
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

    // Copies the character's kept picture, drawing it first where none is
    // kept; false where it is too large to keep or the cache is full.
    bool drawCached(int id, int ratio, const QTransform& matrix, const ColourTransform& colour, int nesting) {
        // Where the character stands, to a 256th of a pixel: the twips'
        // conversion leaves noise in the last digits that would make every
        // place a picture of its own.
        const double dx = std::round(matrix.dx() * 256) / 256, dy = std::round(matrix.dy() * 256) / 256;
        const double x = std::floor(dx), y = std::floor(dy);
        const QTransform local(matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), dx - x, dy - y);
        MovieCache::Key key{id, ratio, {local.m11(), local.m12(), local.m21(), local.m22(), local.dx(), local.dy()}, {}, how_.smooth};
        for (int k = 0; k < 4; ++k) {
            key.colour[size_t(k)] = colour.mult[k];
            key.colour[size_t(k) + 4] = colour.add[k];
        }
        const MovieCache::Picture* picture = how_.cache->find(key);
        if (!picture) {
            // A pixel more on each side for smoothed edges and lines no
            // thinner than a pixel.
            const QRect area = characterBounds(id, local, nesting).toAlignedRect().adjusted(-2, -2, 2, 2);
            const qint64 pixels = qint64(area.width()) * area.height();
            if (area.isEmpty() || pixels > kMovieCachedPixels || !how_.cache->hasRoomFor(pixels * 4)) return false;
            MovieCache::Picture made{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
            made.image.fill(Qt::transparent);
            {
                QPainter alone(&made.image);
                const MovieDrawing direct{how_.smooth, nullptr};
                Renderer(alone, movie_, direct, stageScale_, edgesLeft_, inLayer_)
                    .drawCharacter(id, ratio, local * QTransform::fromTranslate(-area.left(), -area.top()), colour, nesting);
            }
            picture = &how_.cache->keep(key, std::move(made));
        }
        painter_.setTransform(QTransform());
        painter_.drawImage(QPointF(x + picture->offset.x(), y + picture->offset.y()), picture->image);
        return true;
    }

    void drawShape(const Shape& shape, const QTransform& matrix, const ColourTransform& colour) {
        for (const ShapeGroup& group : shape.groups) {
            for (size_t i = 0; i < group.fills.size() && i < group.fillPaths.size(); ++i)
                fillArea(group.fillPaths[i], group.fills[i], matrix, colour);
            for (size_t i = 0; i < group.lines.size() && i < group.linePaths.size() && i < group.lineOutlines.size(); ++i)
                if (!group.linePaths[i].isEmpty())
                    stroke(group.linePaths[i], group.lineOutlines[i], group.lines[i], matrix, colour);
        }
    }

    void fillArea(const QPainterPath& area, const FillStyle& fill, const QTransform& matrix, const ColourTransform& colour) {
        if (area.isEmpty()) return;
        painter_.setTransform(matrix);
        painter_.setRenderHint(QPainter::Antialiasing, how_.smooth);
        if (fill.kind == FillStyle::Solid) {
            this->fill(area, colour.apply(fill.colour));
        } else if (fill.kind == FillStyle::Bitmap) {
            const Bitmap* bitmap = movie_.character<Bitmap>(fill.bitmapId);
            if (!bitmap || bitmap->image.isNull()) return;
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, how_.smooth && fill.smoothed);
            const QImage image = transformedImage(bitmap->image, colour);
            if (fill.repeating) {
                QBrush brush(image);
                brush.setTransform(fill.matrix);
                this->fill(area, brush);
            } else {
                // A clipped bitmap is drawn once, inside the area.
                painter_.save();
                painter_.setClipPath(area, Qt::IntersectClip);
                painter_.setTransform(fill.matrix * matrix);
                inBands(matrix.mapRect(area.boundingRect()), [&] { painter_.drawImage(0, 0, image); });
                painter_.restore();
            }
        } else {
            this->fill(area, gradientBrush(fill, colour));
        }
    }

    // Lines are stroked in device pixels, as wide in every direction: the
    // path is mapped there first, so that a skewed or stretched object
    // keeps even lines. A line scaled evenly is its outline, made once when
    // the shape was read, filled.
    void stroke(const QPainterPath& path, const QPainterPath& outline, const LineStyle& line, const QTransform& matrix,
                const ColourTransform& colour) {
        painter_.setRenderHint(QPainter::Antialiasing, how_.smooth);
        const bool gradient = line.fill && line.fill->kind != FillStyle::Solid;
        const double width = lineWidthInPixels(line, matrix);
        const double across = std::hypot(matrix.m11(), matrix.m12()), down = std::hypot(matrix.m21(), matrix.m22());
        const bool even = std::abs(across - down) <= 1e-9 * across &&
                          std::abs(matrix.m11() * matrix.m21() + matrix.m12() * matrix.m22()) <= 1e-9 * across * down;
        if (even && !line.noHorizontalScale && !line.noVerticalScale && line.width * across > 1) {
            painter_.setTransform(matrix);
            fill(outline, gradient ? gradientBrush(*line.fill, colour) : QBrush(colour.apply(line.colour)));
            return;
        }
        if (!spend(path)) return;
        painter_.setTransform(QTransform());
        QBrush brush(colour.apply(line.colour));
        if (gradient) {
            brush = gradientBrush(*line.fill, colour);
            brush.setTransform(brush.transform() * matrix);
        }
        QPen pen(brush, width);
        const auto cap = [](int c) { return c == 1 ? Qt::FlatCap : c == 2 ? Qt::SquareCap : Qt::RoundCap; };
        pen.setCapStyle(cap(line.startCap));
        pen.setJoinStyle(line.join == 1 ? Qt::BevelJoin : line.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
        pen.setMiterLimit(line.miterLimit);
        QPainterPath pixels = matrix.map(path);
        // Without smoothing Qt draws a line of one pixel on the pixels right
        // of and below a coordinate on the pixel grid; the players fill the
        // line's own pixel-wide band, whose pixel centres lie left and above.
        if (!how_.smooth && pen.widthF() <= 1) pixels.translate(-1.0 / 64, -1.0 / 64);
        inBands(pixels.boundingRect().adjusted(-width, -width, width, width), [&] { painter_.strokePath(pixels, pen); });
    }

    // Fills an area given in the painter's coordinates. It is drawn as a
    // polygon in device pixels: Qt fills a smoothed path many times slower
    // than the same polygon, the more so the larger the device.
    void fill(const QPainterPath& area, const QBrush& brush) {
        if (!spend(area)) return;
        const QTransform matrix = painter_.transform();
        if (area.elementCount() > kPolygonEdges) {
            // Qt refuses a polygon of so many edges; the path it fills.
            inBands(matrix.mapRect(area.boundingRect()), [&] { painter_.fillPath(area, brush); });
            return;
        }
        const QPolygonF polygon = area.toFillPolygon(matrix);
        QBrush inDevice = brush;
        if (brush.style() != Qt::SolidPattern) inDevice.setTransform(brush.transform() * matrix);
        painter_.setTransform(QTransform());
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(inDevice);
        inBands(polygon.boundingRect(), [&] { painter_.drawPolygon(polygon, area.fillRule()); });
        painter_.setTransform(matrix);
    }

    // Takes the path's edges from what the frame may fill; false, and the
    // path is not filled, where they would pass it.
    bool spend(const QPainterPath& path) {
        if (path.elementCount() > edgesLeft_) return false;
        edgesLeft_ -= path.elementCount();
        return true;
    }

    // Draws what `draw` draws over the device area given, a band of lines at
    // a time: Qt's raster engine hands a fill of many spans to a pool of
    // threads, whose waking costs more than the small fills of a movie's
    // shapes; a band of 16 lines stays under that. A tall fill is worth the
    // threads, and each band would turn its whole outline into spans again.
    template <typename Draw>
    void inBands(const QRectF& deviceArea, Draw draw) {
        constexpr int kBand = 16, kMostBands = 4;
        const QRect area = deviceArea.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (area.height() <= kBand || area.height() > kBand * kMostBands) {
            draw();
            return;
        }
        const QTransform matrix = painter_.transform();
        for (int top = area.top(); top <= area.bottom(); top += kBand) {
            painter_.save();
            painter_.setTransform(QTransform());
            painter_.setClipRect(QRect(area.left(), top, area.width(), kBand), Qt::IntersectClip);
            painter_.setTransform(matrix);
            draw();
            painter_.restore();
        }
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
            addShape(morphOf(object, *morph));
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
    static std::shared_ptr<const Shape> morphAt(const MorphShape& morph, int ratio) {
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
        return std::make_shared<const Shape>(std::move(shape));
    }

    QPainter& painter_;
    const Movie& movie_;
    const MovieDrawing& how_;
    const double stageScale_;
    long long& edgesLeft_;
    const bool inLayer_;
};

}  // namespace

void drawMovie(QPainter& painter, const MoviePlayer& player, const MovieDrawing& how) {
    const Movie& movie = player.movie();
    painter.save();
    const QTransform base = QTransform::fromTranslate(-movie.stage.left(), -movie.stage.top()) *
                            QTransform::fromScale(1 / kTwips, 1 / kTwips) * painter.transform();
    const double stageScale = std::sqrt(std::abs(painter.transform().determinant()));
    long long edgesLeft = kMovieEdgesPerFrame;
    Renderer(painter, movie, how, stageScale, edgesLeft).drawList(player.root().displayList(), base, ColourTransform{}, 0);
    if (how.cache) how.cache->endFrame();
    painter.restore();
}

QTransform stageInView(QSize stage, QSizeF view) {
    const double scale = std::min(view.width() / std::max(1, stage.width()), view.height() / std::max(1, stage.height()));
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate((view.width() - stage.width() * scale) / 2, (view.height() - stage.height() * scale) / 2);
}

QImage movieFrame(const MoviePlayer& player, const MovieDrawing& how, QSize view) {
    const QRect& stage = player.movie().stage;
    const QSize pixels(std::max(1, stage.width() / 20), std::max(1, stage.height() / 20));
    if (view.isEmpty()) view = pixels;
    QImage image(view, QImage::Format_ARGB32_Premultiplied);
    image.fill(player.movie().background);
    QPainter painter(&image);
    painter.setTransform(stageInView(pixels, view));
    drawMovie(painter, player, how);
    painter.end();
    return image;
}

}  // namespace zk
