#include "platform/caption_text.h"

#include "platform/fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <utility>
#include <vector>

namespace zk {

namespace {

// A face has outlines when its letters have: MS Sans Serif's stand-in has
// bitmaps only (and empty outlines).
bool hasOutlines(const QRawFont& face) {
    static QHash<QString, bool> known;  // asked once per face
    const QString key = face.familyName() + QLatin1Char('\n') + face.styleName();
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    const QList<quint32> letter = face.glyphIndexesForString(QStringLiteral("o"));
    const bool outlines = !letter.isEmpty() && !face.pathForGlyph(letter.front()).isEmpty();
    known.insert(key, outlines);
    return outlines;
}

// The face of a run of glyphs at the scaled pixel size. Made once: a face
// made anew for every drawing would draw every glyph anew too.
QRawFont scaledFace(const QRawFont& face, qreal pixelSize) {
    static QHash<QRawFont, std::vector<std::pair<qreal, QRawFont>>> made;
    constexpr qsizetype kMostFaces = 256;
    if (made.size() > kMostFaces) made.clear();
    auto& sizes = made[face];
    for (const auto& [size, scaled] : sizes)
        if (size == pixelSize) return scaled;
    QRawFont scaled = face;
    scaled.setPixelSize(pixelSize);
    sizes.emplace_back(pixelSize, scaled);
    return scaled;
}

// The scalable sans in the weight and slant of a face of bitmaps only.
QRawFont scalableSans(const QRawFont& face, qreal pixelSize) {
    QFont font(kScalableSans);
    font.setWeight(static_cast<QFont::Weight>(face.weight()));
    font.setStyle(face.style());
    font.setPixelSize(std::max(1, qRound(face.pixelSize())));
    return scaledFace(QRawFont::fromFont(textFont(font)), pixelSize);
}

}  // namespace

void drawCaptionText(QPainter& painter, QPoint origin, const QString& text, const QFont& font) {
    const QTransform device = painter.deviceTransform();
    const qreal factor = device.m11();
    if (device.type() > QTransform::TxScale || factor == 1 || device.m22() != factor || factor <= 0) {
        painter.drawText(origin, text);
        return;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return;
    layout.endLayout();
    const QPointF lineOrigin = QPointF(origin) - QPointF(0, line.ascent());
    // Drawn in the stage's own pixels.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    const auto draw = [&](QGlyphRun run, const QRawFont& face, const QList<quint32>& glyphs) {
        QList<QPointF> places = run.positions();
        for (QPointF& place : places) place = device.map(lineOrigin + place);
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(places);
        painter.drawGlyphRun(QPointF(0, 0), run);
    };
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) {
    } else if (const QRawFont face = runs.front().rawFont(); !hasOutlines(face)) {
        // A face of bitmaps only: each character in the window's place for
        // it, centred there, in the scalable sans at the size asked for (the
        // face's nearest bitmaps may be a size larger), as its bold and
        // italic are drawn.
        const qreal asked = font.pixelSize() > 0 ? font.pixelSize() : face.pixelSize();
        const QRawFont sans = scalableSans(face, asked * factor);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isSpace() || text[i].isLowSurrogate()) continue;
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QList<quint32> glyph = sans.glyphIndexesForString(text.mid(i, length)).mid(0, 1);
            if (glyph.isEmpty()) continue;
            const qreal left = line.cursorToX(static_cast<int>(i));
            const qreal room = (line.cursorToX(static_cast<int>(i + length)) - left) * factor;
            const qreal inset = (room - sans.advancesForGlyphIndexes(glyph).front().x()) / 2;
            QGlyphRun one = runs.front();
            one.setPositions({QPointF(left + inset / factor, line.ascent())});
            draw(one, sans, glyph);
        }
    } else {
        for (const QGlyphRun& run : runs)
            draw(run, scaledFace(run.rawFont(), run.rawFont().pixelSize() * factor), run.glyphIndexes());
    }
    painter.restore();
}

}  // namespace zk
