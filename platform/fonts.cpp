#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <cmath>

namespace zk {

namespace {

// Where Debian's fonts-wine puts the Tahoma- and MS Sans Serif-compatible faces.
constexpr const char* kWineFonts = "/usr/share/wine/fonts/";
constexpr int kDefaultHeight = -11;

QString loadFace(const char* file) {
    const QString path = QString(kWineFonts) + file;
    if (!QFileInfo::exists(path)) return {};
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

void standIn(const QString& lessonFamily, const QString& face) {
    QStringList faces;
    if (!face.isEmpty()) faces << face;
    faces << "DejaVu Sans" << "Sans Serif";
    QFont::insertSubstitutions(lessonFamily, faces);
}

}  // namespace

void loadLessonFonts() {
    static const bool loaded = [] {
        const QString tahoma = loadFace("tahoma.ttf");
        loadFace("tahomabd.ttf");
        const QString sansSerif = loadFace("ms_sans_serif.ttf");
        if (tahoma != "Tahoma") standIn("Tahoma", tahoma);
        if (sansSerif != "MS Sans Serif") standIn("MS Sans Serif", sansSerif);
        standIn("Arial", "Liberation Sans");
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
    if (!raw.isValid() || os2.size() < 78) return metrics;
    const auto u16 = [&](int at) { return (static_cast<quint8>(os2[at]) << 8) | static_cast<quint8>(os2[at + 1]); };
    metrics.ascent = u16(74);   // usWinAscent
    metrics.descent = u16(76);  // usWinDescent
    metrics.unitsPerEm = static_cast<int>(raw.unitsPerEm());
    return metrics;
}

// MS Sans Serif stands in as a face of fixed sizes; where it has no size
// near the one asked for, a scalable face of the same look takes over, as
// the old platform did with its scalable sans.
void keepScalable(QFont& font, int pixelSize) {
    if (QFontInfo(font).family() != "MS Sans Serif") return;
    if (std::abs(QFontInfo(font).pixelSize() - pixelSize) > 1) font.setFamily("Liberation Sans");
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
    font.setStyleStrategy(QFont::NoAntialias);
    setLessonFontHeight(font, height);
    return font;
}

}  // namespace zk
