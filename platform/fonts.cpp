#include "platform/fonts.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zk {

const char* const kScalableSans = "Liberation Sans";

namespace {

// Where Debian's fonts-wine puts the Tahoma- and MS Sans Serif-compatible faces.
constexpr const char* kWineFonts = "/usr/share/wine/fonts/";
constexpr int kDefaultHeight = -11;

// --- TrueType files -----------------------------------------------------------

quint16 u16(const QByteArray& data, qsizetype at) {
    return static_cast<quint16>((static_cast<quint8>(data[at]) << 8) | static_cast<quint8>(data[at + 1]));
}
qint16 s16(const QByteArray& data, qsizetype at) { return static_cast<qint16>(u16(data, at)); }
quint32 u32(const QByteArray& data, qsizetype at) {
    return (static_cast<quint32>(u16(data, at)) << 16) | u16(data, at + 2);
}
void put16(QByteArray& data, qsizetype at, int value) {
    data[at] = static_cast<char>((value >> 8) & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
}
void put32(QByteArray& data, qsizetype at, quint32 value) {
    put16(data, at, static_cast<int>(value >> 16));
    put16(data, at + 2, static_cast<int>(value & 0xFFFF));
}
void append16(QByteArray& data, int value) {
    data.append(static_cast<char>((value >> 8) & 0xFF));
    data.append(static_cast<char>(value & 0xFF));
}

constexpr quint32 tag(const char (&name)[5]) {
    return (quint32(quint8(name[0])) << 24) | (quint32(quint8(name[1])) << 16) | (quint32(quint8(name[2])) << 8) |
           quint32(quint8(name[3]));
}

// A TrueType file as its tables.
struct Sfnt {
    quint32 version = 0;
    std::vector<std::pair<quint32, QByteArray>> tables;

    QByteArray* table(quint32 name) {
        for (auto& [t, data] : tables)
            if (t == name) return &data;
        return nullptr;
    }
};

std::optional<Sfnt> readSfnt(const QByteArray& bytes) {
    if (bytes.size() < 12) return std::nullopt;
    Sfnt font;
    font.version = u32(bytes, 0);
    if (font.version != 0x00010000 && font.version != tag("true")) return std::nullopt;
    const int count = u16(bytes, 4);
    if (bytes.size() < 12 + 16 * count) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + 16 * i;
        const quint32 offset = u32(bytes, record + 8);
        const quint32 length = u32(bytes, record + 12);
        if (offset > static_cast<quint32>(bytes.size()) || length > static_cast<quint32>(bytes.size()) - offset)
            return std::nullopt;
        font.tables.emplace_back(u32(bytes, record), bytes.mid(offset, length));
    }
    return font;
}

quint32 checksum(const QByteArray& data) {
    quint32 sum = 0;
    for (qsizetype at = 0; at < data.size(); at += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (at + k < data.size() ? static_cast<quint8>(data[at + k]) : 0);
        sum += word;
    }
    return sum;
}

QByteArray writeSfnt(Sfnt font) {
    std::sort(font.tables.begin(), font.tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (QByteArray* head = font.table(tag("head")); head && head->size() >= 12) put32(*head, 8, 0);
    const int count = static_cast<int>(font.tables.size());
    int selector = 0;
    while ((2 << selector) <= count) ++selector;
    const int searchRange = (1 << selector) * 16;
    QByteArray out;
    append16(out, static_cast<int>(font.version >> 16));
    append16(out, static_cast<int>(font.version & 0xFFFF));
    append16(out, count);
    append16(out, searchRange);
    append16(out, selector);
    append16(out, count * 16 - searchRange);
    quint32 offset = static_cast<quint32>(12 + 16 * count);
    QByteArray body;
    qsizetype headAt = -1;
    for (const auto& [name, data] : font.tables) {
        QByteArray record(16, '\0');
        put32(record, 0, name);
        put32(record, 4, checksum(data));
        put32(record, 8, offset + static_cast<quint32>(body.size()));
        put32(record, 12, static_cast<quint32>(data.size()));
        out += record;
        if (name == tag("head")) headAt = offset + body.size();
        body += data;
        while (body.size() % 4) body.append('\0');
    }
    out += body;
    if (headAt >= 0) put32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

// --- Edits for the stand-ins -----------------------------------------------------

// The glyphs of a font as byte strings, from its loca and glyf tables.
struct Glyphs {
    std::vector<QByteArray> data;
};

std::optional<Glyphs> readGlyphs(Sfnt& font) {
    const QByteArray* head = font.table(tag("head"));
    const QByteArray* maxp = font.table(tag("maxp"));
    const QByteArray* loca = font.table(tag("loca"));
    const QByteArray* glyf = font.table(tag("glyf"));
    if (!head || !maxp || !loca || !glyf || head->size() < 54 || maxp->size() < 6) return std::nullopt;
    const bool longOffsets = s16(*head, 50) != 0;
    const int count = u16(*maxp, 4);
    if (loca->size() < (count + 1) * (longOffsets ? 4 : 2)) return std::nullopt;
    const auto offset = [&](int i) -> quint32 { return longOffsets ? u32(*loca, 4 * i) : 2u * u16(*loca, 2 * i); };
    Glyphs glyphs;
    for (int i = 0; i < count; ++i) {
        const quint32 from = offset(i), to = offset(i + 1);
        if (to < from || to > static_cast<quint32>(glyf->size())) return std::nullopt;
        glyphs.data.push_back(glyf->mid(from, to - from));
    }
    return glyphs;
}

void writeGlyphs(Sfnt& font, const Glyphs& glyphs) {
    QByteArray glyf, loca;
    for (const QByteArray& glyph : glyphs.data) {
        loca.append(4, '\0');
        put32(loca, loca.size() - 4, static_cast<quint32>(glyf.size()));
        glyf += glyph;
        while (glyf.size() % 4) glyf.append('\0');
    }
    loca.append(4, '\0');
    put32(loca, loca.size() - 4, static_cast<quint32>(glyf.size()));
    *font.table(tag("glyf")) = glyf;
    *font.table(tag("loca")) = loca;
    put16(*font.table(tag("head")), 50, 1);  // long offsets
}

struct Box {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::optional<Box> boxOf(const QByteArray& glyph) {
    if (glyph.size() < 10) return std::nullopt;
    return Box{s16(glyph, 2), s16(glyph, 4), s16(glyph, 6), s16(glyph, 8)};
}

int advanceOf(Sfnt& font, int glyph) {
    const QByteArray* hhea = font.table(tag("hhea"));
    const QByteArray* hmtx = font.table(tag("hmtx"));
    if (!hhea || !hmtx || hhea->size() < 36) return -1;
    const int metrics = u16(*hhea, 34);
    const int at = 4 * std::min(glyph, metrics - 1);
    if (metrics <= 0 || hmtx->size() < at + 2) return -1;
    return u16(*hmtx, at);
}

// The two components of a composite glyph: the base letter and a mark, each
// with its offset in font units.
struct Component {
    int glyph = 0, dx = 0, dy = 0;
};
std::optional<std::pair<Component, Component>> baseAndMark(const QByteArray& glyph) {
    constexpr int kWords = 0x0001, kXyValues = 0x0002, kScale = 0x0008, kMore = 0x0020, kXyScale = 0x0040,
                  kTwoByTwo = 0x0080, kInstructions = 0x0100;
    if (glyph.size() < 10 || s16(glyph, 0) != -1) return std::nullopt;
    std::vector<Component> parts;
    qsizetype at = 10;
    for (bool more = true; more;) {
        if (glyph.size() < at + 4) return std::nullopt;
        const int flags = u16(glyph, at);
        Component part{u16(glyph, at + 2)};
        at += 4;
        if (!(flags & kXyValues) || (flags & (kScale | kXyScale | kTwoByTwo | kInstructions))) return std::nullopt;
        if (flags & kWords) {
            if (glyph.size() < at + 4) return std::nullopt;
            part.dx = s16(glyph, at);
            part.dy = s16(glyph, at + 2);
            at += 4;
        } else {
            if (glyph.size() < at + 2) return std::nullopt;
            part.dx = static_cast<qint8>(glyph[at]);
            part.dy = static_cast<qint8>(glyph[at + 1]);
            at += 2;
        }
        parts.push_back(part);
        more = flags & kMore;
    }
    if (parts.size() != 2) return std::nullopt;
    return std::pair{parts[0], parts[1]};
}

}  // namespace

QByteArray withBoldStrokesSynthesized(const QByteArray& face) {
    std::optional<Sfnt> font = readSfnt(face);
    if (!font) return {};
    QByteArray* os2 = font->table(tag("OS/2"));
    QByteArray* head = font->table(tag("head"));
    if (!os2 || !head || os2->size() < 64 || head->size() < 46) return face;
    // Qt draws emboldened outlines only for a face that is not marked bold
    // and weighs less than bold; 600 keeps it the face chosen for bold.
    put16(*os2, 4, std::min<int>(u16(*os2, 4), 600));  // usWeightClass
    put16(*os2, 62, u16(*os2, 62) & ~0x0020);           // fsSelection: not bold
    put16(*head, 44, u16(*head, 44) & ~0x0001);         // macStyle: not bold
    return writeSfnt(*font);
}

QByteArray withMarkInsideAdvance(const QByteArray& face, QChar letter) {
    std::optional<Sfnt> font = readSfnt(face);
    if (!font) return {};
    const QByteArray* headTable = font->table(tag("head"));
    if (!headTable || headTable->size() < 54) return face;
    const int unitsPerEm = u16(*headTable, 18);
    std::optional<Glyphs> glyphs = readGlyphs(*font);
    // The glyph and its parts; pixel coordinates of a raw font as large as
    // its em are font units (y downwards).
    const QRawFont raw(face, unitsPerEm);
    const QList<quint32> found = raw.isValid() ? raw.glyphIndexesForString(QString(letter)) : QList<quint32>();
    if (!glyphs || unitsPerEm <= 0 || found.size() != 1 || found[0] >= glyphs->data.size()) return face;
    const int index = static_cast<int>(found[0]);
    const auto parts = baseAndMark(glyphs->data[static_cast<size_t>(index)]);
    if (!parts) return face;
    const auto [base, mark] = *parts;
    const int advance = advanceOf(*font, index);
    if (base.glyph >= static_cast<int>(glyphs->data.size()) || mark.glyph >= static_cast<int>(glyphs->data.size()))
        return face;
    const std::optional<Box> markBox = boxOf(glyphs->data[static_cast<size_t>(mark.glyph)]);
    const std::optional<Box> baseBox = boxOf(glyphs->data[static_cast<size_t>(base.glyph)]);
    if (!markBox || !baseBox || advance <= 0) return face;
    // How far the mark may reach past the advance, and the gap it keeps from
    // the base, as the faces' own marks beside a stem (ď) do.
    const int reach = unitsPerEm / 50;
    const int gap = unitsPerEm / 25;
    const int right = markBox->xMax + mark.dx;
    if (right <= advance + reach) return face;
    // The base's ink at the height of the mark: the stem the mark stands beside.
    QPainterPath band;
    band.addRect(QRectF(-unitsPerEm, -(markBox->yMax + mark.dy), 4.0 * unitsPerEm, markBox->yMax - markBox->yMin));
    const QRectF stem = raw.pathForGlyph(static_cast<quint32>(base.glyph)).translated(base.dx, -base.dy).intersected(band).boundingRect();
    const int left = static_cast<int>(std::ceil(stem.isEmpty() ? base.dx + baseBox->xMin : stem.right())) + gap;
    const int width = markBox->xMax - markBox->xMin;
    const int room = advance + reach - left;
    if (width <= 0 || room <= width / 4) return face;  // no room for a mark worth the name
    const double scale = std::min(1.0, double(room) / width);
    const int dx = static_cast<int>(std::lround(left - scale * markBox->xMin));

    constexpr int kWords = 0x0001, kXyValues = 0x0002, kRound = 0x0004, kMore = 0x0020, kXyScale = 0x0040;
    QByteArray glyph;
    append16(glyph, -1);
    append16(glyph, std::min(baseBox->xMin + base.dx, left));
    append16(glyph, std::min(baseBox->yMin + base.dy, markBox->yMin + mark.dy));
    append16(glyph, std::max(baseBox->xMax + base.dx, static_cast<int>(std::lround(dx + scale * markBox->xMax))));
    append16(glyph, std::max(baseBox->yMax + base.dy, markBox->yMax + mark.dy));
    append16(glyph, kWords | kXyValues | kRound | kMore);
    append16(glyph, base.glyph);
    append16(glyph, base.dx);
    append16(glyph, base.dy);
    append16(glyph, kWords | kXyValues | kRound | kXyScale);
    append16(glyph, mark.glyph);
    append16(glyph, dx);
    append16(glyph, mark.dy);
    append16(glyph, static_cast<int>(std::lround(scale * 16384)));  // x scale, 2.14
    append16(glyph, 16384);                                         // y scale
    glyphs->data[static_cast<size_t>(index)] = glyph;
    writeGlyphs(*font, *glyphs);
    return writeSfnt(*font);
}

namespace {

QString loadFaceData(const QByteArray& data) {
    if (data.isEmpty()) return {};
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

QByteArray readFace(const char* file) {
    QFile face(QString(kWineFonts) + file);
    return face.open(QIODevice::ReadOnly) ? face.readAll() : QByteArray();
}

// An edited face, or the face as it is where the edit fails.
QByteArray orAsItIs(const QByteArray& edited, const QByteArray& face) { return edited.isEmpty() ? face : edited; }

void standIn(const QString& lessonFamily, const QStringList& faces) {
    QStringList all = faces;
    all << "DejaVu Sans" << "Sans Serif";
    QFont::insertSubstitutions(lessonFamily, all);
}

}  // namespace

const std::vector<StandInFaces>& standInFaces() {
    // Liberation's faces have the advances and Windows metrics of Arial,
    // Times New Roman and Courier New; DejaVu Sans (the Vera design, drawn
    // to Verdana's proportions) and Comic Neue are the nearest faces Debian
    // has for Verdana and Comic Sans MS.
    static const std::vector<StandInFaces> faces = {
        {"Arial", {"Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif"}},
        {"Courier New", {"Liberation Mono"}},
        {"Verdana", {"DejaVu Sans"}},
        {"Comic Sans MS", {"Comic Neue"}},
    };
    return faces;
}

void loadLessonFonts() {
    static const bool loaded = [] {
        // The Tahoma stand-in's ť carries its caron past the letter's advance
        // into the next letter; its bold file has regular strokes on the bold
        // advances, drawn emboldened here.
        const QByteArray regular = readFace("tahoma.ttf");
        const QString tahoma = loadFaceData(orAsItIs(withMarkInsideAdvance(regular, QChar(0x0165)), regular));
        const QByteArray bold = readFace("tahomabd.ttf");
        loadFaceData(orAsItIs(withMarkInsideAdvance(orAsItIs(withBoldStrokesSynthesized(bold), bold), QChar(0x0165)), bold));
        const QString sansSerif = loadFaceData(readFace("ms_sans_serif.ttf"));
        if (tahoma != "Tahoma") standIn("Tahoma", tahoma.isEmpty() ? QStringList() : QStringList{tahoma});
        if (sansSerif != "MS Sans Serif") standIn("MS Sans Serif", sansSerif.isEmpty() ? QStringList() : QStringList{sansSerif});
        for (const StandInFaces& faces : standInFaces()) standIn(faces.lessonFamily, faces.faces);
        return true;
    }();
    (void)loaded;
}

namespace {

// The face's Windows ascent and descent in font units, and its units per em;
// nothing for a face without them.
struct WindowsMetrics {
    int ascent = 0, descent = 0, unitsPerEm = 0;
    bool valid() const { return unitsPerEm > 0 && ascent + descent > 0; }
};

WindowsMetrics windowsMetrics(const QFont& font) {
    WindowsMetrics metrics;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (!raw.isValid() || os2.size() < 78) return metrics;
    metrics.ascent = u16(os2, 74);   // usWinAscent
    metrics.descent = u16(os2, 76);  // usWinDescent
    // The units of the OS/2 values are the head table's units per em. For a
    // face of bitmaps only Qt reports its pixel size as the units per em
    // instead, which made the cell thousands of pixels high.
    metrics.unitsPerEm = head.size() >= 20 ? u16(head, 18) : static_cast<int>(raw.unitsPerEm());
    if (metrics.unitsPerEm < 16 || metrics.unitsPerEm > 16384) metrics.unitsPerEm = 0;
    return metrics;
}

bool isFixedSansSerif(const QFont& font) { return QFontInfo(font).family() == "MS Sans Serif"; }

// MS Sans Serif stands in as a face of fixed sizes; where it has no size
// near the one asked for, a scalable face of the same look takes over, as
// the old platform did with its scalable sans.
void keepScalable(QFont& font, int pixelSize) {
    if (!isFixedSansSerif(font)) return;
    if (std::abs(QFontInfo(font).pixelSize() - pixelSize) > 1) font.setFamily(kScalableSans);
}

}  // namespace

void setLessonFontHeight(QFont& font, int height) {
    if (height == 0) height = kDefaultHeight;
    if (height < 0) {
        font.setPixelSize(-height);
        keepScalable(font, -height);
        return;
    }
    // The cell height: the character height whose cell is that high.
    const WindowsMetrics metrics = windowsMetrics(font);
    int size = metrics.valid()
                   ? static_cast<int>(std::lround(double(height) * metrics.unitsPerEm / (metrics.ascent + metrics.descent)))
                   : height;
    font.setPixelSize(std::max(size, 1));
    while (size > 1 && cellMetrics(font).height() > height) font.setPixelSize(--size);
    keepScalable(font, size);
}

QFont textFont(const QFont& font) {
    QFont drawn = font;
    drawn.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        (font.styleStrategy() & ~QFont::NoAntialias) | QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    // Full hinting would move the advances away from the faces' own.
    drawn.setHintingPreference(QFont::PreferVerticalHinting);
    if ((font.bold() || font.italic()) && isFixedSansSerif(font)) drawn.setFamily(kScalableSans);
    return drawn;
}

CellMetrics cellMetrics(const QFont& font) {
    static QHash<QString, CellMetrics> known;  // a cache of what the faces say
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    CellMetrics cell;
    const WindowsMetrics metrics = windowsMetrics(font);
    const QFontMetrics qt(font);
    if (metrics.valid()) {
        const double pixels = QFontInfo(font).pixelSize();
        cell.ascent = static_cast<int>(std::lround(metrics.ascent * pixels / metrics.unitsPerEm));
        cell.descent = static_cast<int>(std::lround(metrics.descent * pixels / metrics.unitsPerEm));
    }
    // Never less than the face's own outline needs.
    cell.ascent = std::max(cell.ascent, qt.ascent());
    cell.descent = std::max(cell.descent, qt.descent());
    known.insert(key, cell);
    return cell;
}

QFont lessonFont(const QString& family, int height) {
    loadLessonFonts();
    QFont font(family);
    font = textFont(font);
    setLessonFontHeight(font, height);
    return font;
}

}  // namespace zk
