#include "movie/edit_text_layout.h"

#include "movie/edit_text_html.h"
#include "movie/movie_limits.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace zk {
namespace {

// The empty band between an edit text's bounds and its text, all round.
constexpr double kGutter = 2 * 20;

// One style's glyphs and metrics at its size, in twips: the embedded font's
// outlines, or the player's face for a device font.
class Face {
public:
    Face(const Font& font, int size) : font_(&font) {
        scale_ = size / (font.largeUnits ? 1024.0 * 20 : 1024.0);
        for (size_t i = 0; i < font.codes.size() && i < font.glyphs.size(); ++i)
            index_.emplace(char32_t(font.codes[i]), int(i));
        if (font.ascent > 0 || font.descent > 0) {
            ascent_ = font.ascent * scale_;
            descent_ = font.descent * scale_;
        } else {
            // A font without its layout: the usual proportions of a face.
            ascent_ = 0.8 * size;
            descent_ = 0.2 * size;
        }
    }

    Face(const TextStyle& style, int size) {
        QFont font(deviceFamily(style.face));
        font.setStyleHint(styleHint(style.face));
        font.setBold(style.bold);
        font.setItalic(style.italic);
        raw_ = QRawFont::fromFont(font);
        if (raw_.isValid() && size > 0) {
            raw_.setPixelSize(size);
            ascent_ = raw_.ascent();
            descent_ = raw_.descent();
        }
    }

    double ascent() const { return ascent_; }
    double descent() const { return descent_; }

    struct Glyph {
        QPainterPath outline;  // at the baseline's origin
        double advance = 0;
    };
    // Nothing where the face lacks the character.
    std::optional<Glyph> glyph(char32_t c) const {
        if (font_) {
            const auto it = index_.find(c);
            if (it == index_.end()) return std::nullopt;
            const size_t i = size_t(it->second);
            Glyph g{QTransform::fromScale(scale_, scale_).map(font_->glyphs[i]), 0};
            // Advances count in whole twips, the fraction cut off, as the
            // format's players count them: a line's glyphs land where theirs do.
            g.advance = i < font_->advances.size() ? std::floor(font_->advances[i] * scale_) : g.outline.boundingRect().right();
            return g;
        }
        if (!raw_.isValid() || raw_.pixelSize() <= 0) return std::nullopt;
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (indexes.size() != 1 || indexes[0] == 0) return std::nullopt;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
        return Glyph{raw_.pathForGlyph(indexes[0]), advances.isEmpty() ? 0 : advances[0].x()};
    }

    double kerning(char32_t left, char32_t right) const {
        if (!font_) return 0;
        const auto it = font_->kerning.find({int(left), int(right)});
        return it == font_->kerning.end() ? 0 : it->second * scale_;
    }

private:
    static QString deviceFamily(const std::string& name) {
        if (name == "_sans") return QStringLiteral("Liberation Sans");
        if (name == "_serif") return QStringLiteral("Liberation Serif");
        if (name == "_typewriter") return QStringLiteral("Liberation Mono");
        return name.empty() ? QStringLiteral("Liberation Serif") : QString::fromStdString(name);
    }
    static QFont::StyleHint styleHint(const std::string& name) {
        return name == "_sans" ? QFont::SansSerif : name == "_typewriter" ? QFont::Monospace : QFont::Serif;
    }

    const Font* font_ = nullptr;
    double scale_ = 1;
    std::unordered_map<char32_t, int> index_;
    QRawFont raw_;
    double ascent_ = 0, descent_ = 0;
};

// The faces of one edit text's styles, each made once.
class Faces {
public:
    Faces(const EditText& edit, const Movie& movie) : edit_(edit), movie_(movie) {}

    const Face& of(const TextStyle& style) {
        const Font* font = embeddedFont(style);
        auto key = std::make_tuple(font ? font->name : style.face, font, style.bold, style.italic, style.size);
        auto it = faces_.find(key);
        if (it == faces_.end()) {
            auto face = font ? std::make_unique<Face>(*font, style.size) : std::make_unique<Face>(style, style.size);
            it = faces_.emplace(key, std::move(face)).first;
        }
        return *it->second;
    }

private:
    // The embedded font a style names: the one of that name, bold and italic
    // as asked, else any of that name, else the edit text's own. None for
    // device text.
    const Font* embeddedFont(const TextStyle& style) const {
        if (!edit_.useOutlines) return nullptr;
        const Font* own = movie_.character<Font>(edit_.fontId);
        const Font* sameName = nullptr;
        const QString face = QString::fromStdString(style.face);
        for (const auto& [id, character] : movie_.dictionary) {
            const Font* font = std::get_if<Font>(&character);
            if (!font || font->glyphs.empty() || QString::fromStdString(font->name).compare(face, Qt::CaseInsensitive) != 0)
                continue;
            if (font->bold == style.bold && font->italic == style.italic) return font;
            if (!sameName || font == own) sameName = font;
        }
        return sameName ? sameName : own;
    }

    const EditText& edit_;
    const Movie& movie_;
    std::map<std::tuple<std::string, const Font*, bool, bool, int>, std::unique_ptr<Face>> faces_;
};

// One character of a paragraph, measured.
struct Item {
    char32_t code = 0;
    const Face* face = nullptr;
    const TextStyle* style = nullptr;
    QPainterPath outline;
    double advance = 0;
    bool space() const { return code == ' ' || code == 0xA0 || code == '\t'; }
};

// The characters of a paragraph, `budget` the characters the edit text may
// still lay out.
std::vector<Item> itemsOf(const TextParagraph& paragraph, Faces& faces, bool password, int& budget) {
    std::vector<Item> items;
    for (const StyledText& run : paragraph.runs) {
        const Face& face = faces.of(run.style);
        for (char32_t c : run.text.toUcs4()) {
            if (budget <= 0) return items;
            --budget;
            if (password) c = '*';
            const auto glyph = face.glyph(c == '\t' ? ' ' : c);
            if (!glyph) continue;
            if (!items.empty() && items.back().face == &face && run.style.kerning)
                items.back().advance += face.kerning(items.back().code, c);
            items.push_back({c, &face, &run.style, glyph->outline, glyph->advance + run.style.letterSpacing});
        }
    }
    return items;
}

// Where the line that starts at `start` ends: at the paragraph's end, or with
// word wrap at the last space before the text would pass `width` (within a
// word too long for a line, before the character that passes it).
size_t lineEnd(const std::vector<Item>& items, size_t start, double width, bool wordWrap) {
    if (!wordWrap) return items.size();
    double x = 0;
    size_t lastBreak = start;
    for (size_t i = start; i < items.size(); ++i) {
        if (items[i].space()) {
            x += items[i].advance;
            lastBreak = i + 1;
            continue;
        }
        if (x + items[i].advance > width && i > start) return lastBreak > start ? lastBreak : i;
        x += items[i].advance;
    }
    return items.size();
}

class LineSetter {
public:
    LineSetter(EditTextLayout& layout, const Face& plain) : layout_(layout), plain_(plain) {
        top_ = layout.bounds.top() + kGutter;
    }
    // Whether the lines have passed the bottom of the bounds, where nothing
    // more shows.
    bool full() const { return layout_.clipped && top_ > layout_.bounds.bottom(); }

    // Sets items [start, end) as one line between `left` and `right`; gives
    // its baseline.
    double set(const std::vector<Item>& items, size_t start, size_t end, double left, double right, int align,
             bool lastOfParagraph, int leading) {
        double ascent = 0, descent = 0;
        for (size_t i = start; i < end; ++i) {
            ascent = std::max(ascent, items[i].face->ascent());
            descent = std::max(descent, items[i].face->descent());
        }
        if (start == end) {
            ascent = plain_.ascent();
            descent = plain_.descent();
        }
        size_t shown = end;  // spaces at the end of a line take no room
        while (shown > start && items[shown - 1].space()) --shown;
        double width = 0;
        int spaces = 0;
        for (size_t i = start; i < shown; ++i) {
            width += items[i].advance;
            spaces += items[i].space();
        }
        const double room = right - left;
        double x = align == 1 ? right - width : align == 2 ? left + (room - width) / 2 : left;
        const double stretch = align == 3 && !lastOfParagraph && spaces > 0 && room > width ? (room - width) / spaces : 0;
        const double baseline = top_ + ascent;
        for (size_t i = start; i < shown; ++i) {
            const Item& item = items[i];
            // What lies past the bounds' sides is cut off when drawn.
            if (!layout_.clipped || (x <= layout_.bounds.right() && x + item.advance >= layout_.bounds.left())) {
                QPainterPath& area = pieceFor(item.style->colour);
                area.addPath(item.outline.translated(x, baseline));
                if (item.style->underline) {
                    const double thickness = std::max(20.0, item.style->size / 20.0);
                    area.addRect(QRectF(x, baseline + thickness, item.advance, thickness));
                }
            }
            x += item.advance + (item.space() ? stretch : 0);
        }
        top_ = baseline + descent + leading;
        return baseline;
    }

    // A list item's bullet: a round dot in the first line, one em before its text.
    void bullet(double left, double baseline, const TextStyle& style) {
        const double em = style.size;
        pieceFor(style.colour).addEllipse(QPointF(left + em / 2, baseline - em / 3), em / 8, em / 8);
    }

private:
    QPainterPath& pieceFor(const QColor& colour) {
        if (layout_.pieces.empty() || layout_.pieces.back().colour != colour) {
            layout_.pieces.push_back({QPainterPath(), colour});
            layout_.pieces.back().area.setFillRule(Qt::WindingFill);
        }
        return layout_.pieces.back().area;
    }

    EditTextLayout& layout_;
    const Face& plain_;
    double top_ = 0;
};

}  // namespace

EditTextLayout layoutEditText(const EditText& edit, const Movie& movie) {
    EditTextLayout layout;
    layout.bounds = QRectF(edit.bounds);
    layout.border = edit.border;
    layout.clipped = !edit.autoSize;
    const TextStyle style = defaultTextStyle(edit, movie);
    Faces faces(edit, movie);
    LineSetter lines(layout, faces.of(style));
    int budget = kMovieEditTextCharacters;
    for (const TextParagraph& paragraph : textParagraphs(edit.initialText, edit.html, style, defaultParagraphFormat(edit))) {
        if (lines.full()) break;
        const ParagraphFormat& format = paragraph.format;
        const std::vector<Item> items = itemsOf(paragraph, faces, edit.password, budget);
        const TextStyle& firstStyle = paragraph.runs.empty() ? style : paragraph.runs.front().style;
        const double blockLeft = layout.bounds.left() + kGutter + format.leftMargin + format.blockIndent;
        // A list item's text stands one em in, its bullet in that room.
        const double left = blockLeft + (format.bullet ? firstStyle.size : 0);
        const double right = layout.bounds.right() - kGutter - format.rightMargin;
        size_t start = 0;
        bool first = true;
        do {
            const double lineLeft = left + (first ? format.indent : 0);
            const size_t end = lineEnd(items, start, right - lineLeft, edit.wordWrap);
            const double baseline =
                lines.set(items, start, end, lineLeft, right, format.align, end == items.size(), format.leading);
            if (first && format.bullet) lines.bullet(blockLeft, baseline, firstStyle);
            start = end;
            first = false;
        } while (start < items.size() && !lines.full());
    }
    return layout;
}

std::shared_ptr<const EditTextLayout> editTextLayout(const EditText& edit, const Movie& movie) {
    MovieDrawingCache& cache = *movie.drawingCache;
    const std::lock_guard lock(cache.mutex);
    std::shared_ptr<const EditTextLayout>& layout = cache.editTexts[&edit];
    if (!layout) layout = std::make_shared<const EditTextLayout>(layoutEditText(edit, movie));
    return layout;
}

void drawEditText(QPainter& painter, const EditTextLayout& layout, const QTransform& matrix,
                  const ColourTransform& colour, bool smooth) {
    painter.save();
    painter.setTransform(matrix);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    if (layout.border) {
        const QColor background = colour.apply(Qt::white), line = colour.apply(Qt::black);
        if (matrix.type() <= QTransform::TxScale) {
            // Unturned, the box sits on whole pixels, its line on the pixels
            // its edges round to.
            const QRectF box = matrix.mapRect(layout.bounds);
            const int left = int(std::lround(box.left())), top = int(std::lround(box.top()));
            const int right = int(std::lround(box.right())), bottom = int(std::lround(box.bottom()));
            painter.setTransform(QTransform());
            painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), background);
            for (const QRect& edge : {QRect(QPoint(left, top), QPoint(right, top)), QRect(QPoint(left, bottom), QPoint(right, bottom)),
                                      QRect(QPoint(left, top), QPoint(left, bottom)), QRect(QPoint(right, top), QPoint(right, bottom))})
                painter.fillRect(edge, line);
            painter.setTransform(matrix);
        } else {
            painter.fillRect(layout.bounds, background);
            painter.setPen(QPen(line, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(layout.bounds);
        }
    }
    if (layout.clipped) painter.setClipRect(layout.bounds, Qt::IntersectClip);
    for (const TextPiece& piece : layout.pieces) painter.fillPath(piece.area, colour.apply(piece.colour));
    painter.restore();
}

}  // namespace zk
