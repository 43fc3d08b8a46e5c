#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>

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

void setLessonFontHeight(QFont& font, int height) {
    if (height == 0) height = kDefaultHeight;
    if (height < 0) {
        font.setPixelSize(-height);
        return;
    }
    // The cell height: find the character height whose cell is that high.
    int size = height;
    for (int attempt = 0; attempt < 4; ++attempt) {
        font.setPixelSize(std::max(size, 1));
        const int cell = QFontMetrics(font).height();
        if (cell == height || cell <= 0) break;
        size = std::max(1, size * height / cell);
    }
    while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
}

QFont lessonFont(const QString& family, int height) {
    loadLessonFonts();
    QFont font(family);
    font.setStyleStrategy(QFont::NoAntialias);
    setLessonFontHeight(font, height);
    return font;
}

}  // namespace zk
