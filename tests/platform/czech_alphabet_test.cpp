// The Czech alphabet in every face lessons name, at 8 to 36 pixels, regular,
// bold and italic, drawn as captions draw it and read back from the pixels:
// accented letters have the strokes of their base letters, bold is visibly
// bold, accents stay inside the cell and meet no neighbour, the faces keep
// their advances and MS Sans Serif its cell.

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

namespace zk {
namespace {

const QStringList kFaces = {"Tahoma", "MS Sans Serif", "Arial", "Times New Roman", "Verdana", "Courier New", "Comic Sans MS"};
constexpr int kSmallest = 8;
constexpr int kLargest = 36;
// The sizes the sheet reads: every size up to 24 pixels, every other one above.
constexpr int kSheetSizes[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 28, 30, 32, 34, 36};

struct Style {
    const char* name;
    bool bold;
    bool italic;
};
constexpr Style kRegular{"regular", false, false};
constexpr Style kBold{"bold", true, false};
constexpr Style kItalic{"italic", false, true};
constexpr Style kStyles[] = {kRegular, kBold, kItalic};

// The accented letters of the alphabet and the letters they are built on.
const QString kAccented = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
const QString kBases = QString::fromUtf8("acdeeinorstuuyzACDEEINORSTUUYZ");
const QString kLetters = QString::fromUtf8("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzžAÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");

QFont sheetFont(const QString& face, int pixels, const Style& style) {
    QFont font = lessonFont(face, -pixels);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

std::string describe(const QString& face, int pixels, const Style& style) {
    return QString("%1 %2 px %3").arg(face).arg(pixels).arg(style.name).toStdString();
}

// One letter as a caption draws it, unclipped, with room around its cell:
// the coverage of every pixel (0 to 255) and where the cell lies.
struct Letter {
    QImage image;  // Format_Alpha8: the coverage
    QRect cell;
    int coverage(int x, int y) const {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
        return image.constScanLine(y)[x];
    }
    // Ink (in pixels) of the rows from fromRow down.
    double ink(int fromRow = 0) const {
        long sum = 0;
        for (int y = std::max(fromRow, 0); y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) sum += row[x];
        }
        return sum / 255.0;
    }
};

// What the checks below read from one face, size and style.
struct Reading {
    QString face;
    int pixels = 0;
    Style style = kRegular;
    std::string name() const { return QString("%1 %2 px %3").arg(face).arg(pixels).arg(style.name).toStdString(); }
    double ink = 0;                         // of the whole alphabet
    std::vector<std::string> strokeFaults;  // accented letters unlike their base letters
    std::vector<std::string> cellFaults;    // ink outside the cell
    std::vector<std::string> accentFaults;  // accents meeting a neighbour
};

constexpr int kSome = 76;  // coverage (of 255) that counts as ink for meeting

Reading read(const QString& face, int pixels, const Style& style) {
    Reading reading;
    reading.face = face;
    reading.pixels = pixels;
    reading.style = style;
    const QFont lesson = sheetFont(face, pixels, style);
    const QFont drawn = textFont(lesson);
    const QFontMetrics metrics(drawn);
    const CellMetrics cell = cellMetrics(lesson);
    const int margin = pixels;
    std::map<char16_t, Letter> letters;
    for (const QChar c : kLetters) {
        Letter letter;
        const int advance = metrics.horizontalAdvance(c);
        letter.cell = QRect(margin, margin, advance, cell.height());
        letter.image = QImage(advance + 2 * margin, cell.height() + 2 * margin, QImage::Format_Alpha8);
        letter.image.fill(0);
        QPainter painter(&letter.image);
        painter.setFont(drawn);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + cell.ascent), QString(c));
        painter.end();
        reading.ink += letter.ink();
        letters.emplace(c.unicode(), letter);
    }
    const auto at = [&](QChar c) -> const Letter& { return letters.at(c.unicode()); };

    // Below the top of the small letters (or of the capitals) an accented
    // letter is its base letter.
    for (qsizetype k = 0; k < kAccented.size(); ++k) {
        const Letter& accented = at(kAccented[k]);
        const Letter& base = at(kBases[k]);
        const int top = margin + cell.ascent - (kAccented[k].isUpper() ? metrics.capHeight() : metrics.xHeight());
        const double ratio = accented.ink(top + 1) / base.ink(top + 1);
        if (ratio < 0.8 || ratio > 1.25)
            reading.strokeFaults.push_back(
                QString("%1 has %2 times the ink of %3").arg(kAccented[k]).arg(ratio, 0, 'f', 2).arg(kBases[k]).toStdString());
    }

    // Ink outside the cell is clipped away by the label. Upright letters keep
    // within their advance; italic letters lean past it as the old
    // platform's did, so only their height counts.
    for (const QChar c : kLetters) {
        const Letter& letter = at(c);
        // A smoothed edge may reach one pixel past the cell.
        const QRect cellAndEdge = letter.cell.adjusted(-1, -1, 1, 1);
        const QRect allowed =
            style.italic ? QRect(0, cellAndEdge.top(), letter.image.width(), cellAndEdge.height()) : cellAndEdge;
        long outside = 0;
        for (int y = 0; y < letter.image.height(); ++y)
            for (int x = 0; x < letter.image.width(); ++x)
                if (!allowed.contains(x, y)) outside += letter.coverage(x, y);
        if (outside > 127)
            reading.cellFaults.push_back(QString("%1 loses %2 pixels of ink").arg(c).arg(outside / 255.0, 0, 'f', 1).toStdString());
    }

    // An upright accent (ink of the accented letter where its base letter
    // has none) meets no ink of a plain letter before or after it, as they
    // stand in words: small letters follow small letters, capitals follow
    // capitals or start a word. (Slanted accents of italics lean over the
    // next letter as the old platform's did.)
    for (qsizetype k = 0; k < kAccented.size(); ++k) {
        if (style.italic) break;
        const QChar letter = kAccented[k];
        const Letter& accented = at(letter);
        const Letter& base = at(kBases[k]);
        std::vector<QPoint> accent;
        for (int y = 0; y < accented.image.height(); ++y)
            for (int x = 0; x < accented.image.width(); ++x)
                if (accented.coverage(x, y) >= kSome && base.coverage(x, y) == 0) accent.push_back({x, y});
        QStringList met;
        for (const QChar neighbour : kLetters) {
            if (kAccented.contains(neighbour)) continue;
            const Letter& other = at(neighbour);
            const auto meets = [&](int shift) {
                for (const QPoint& p : accent)
                    if (other.coverage(p.x() - shift, p.y()) >= kSome) return true;
                return false;
            };
            const bool after = letter.isUpper() || neighbour.isLower();
            const bool before = letter.isLower() || neighbour.isUpper();
            if (after && meets(accented.cell.width())) met << QString(letter) + neighbour;
            if (before && meets(-other.cell.width())) met << QString(neighbour) + letter;
        }
        if (!met.isEmpty())
            reading.accentFaults.push_back(QString("the accent of %1 meets %2").arg(letter).arg(met.join(' ')).toStdString());
    }
    return reading;
}

// Every face, size and style, read once for all the checks.
const std::vector<Reading>& sheet() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> all;
        for (const QString& face : kFaces)
            for (const int pixels : kSheetSizes)
                for (const Style& style : kStyles) all.push_back(read(face, pixels, style));
        return all;
    }();
    return readings;
}

// Faces and styles whose stand-in still shows a fault of a check, as
// measured: the fault is still to be mended there. A face and style not
// listed must show none; a listed one that shows none must leave the list.
struct Unfinished {
    const char* face;
    const char* style;
};
// Ink outside the cell: emboldened Tahoma grows upwards by a 24th of the
// size, past the Windows ascent; the scalable sans is taller than MS Sans
// Serif's fixed cell; i-acute and j of the Tahoma stand-in reach past their
// advance, its U-acute past the ascent at 24 and 26 px; the accented
// capitals of the other stand-ins reach past their ascent at some sizes.
const Unfinished kUnfinishedCells[] = {
    {"Tahoma", "regular"},         {"Tahoma", "bold"},          {"Tahoma", "italic"},
    {"MS Sans Serif", "bold"},     {"MS Sans Serif", "italic"}, {"Arial", "bold"},
    {"Arial", "italic"},           {"Times New Roman", "regular"}, {"Times New Roman", "italic"},
    {"Verdana", "regular"},        {"Verdana", "bold"},         {"Verdana", "italic"},
    {"Courier New", "regular"},    {"Courier New", "bold"},     {"Courier New", "italic"},
    {"Comic Sans MS", "regular"},  {"Comic Sans MS", "bold"},
};
// Accents meeting a plain neighbour: d-caron of the Tahoma stand-in at 8 px;
// the designs of the other stand-ins (t-caron and d-caron before tall
// letters at 9 px, i-acute of bold Times New Roman, d-caron of DejaVu Sans,
// Comic Neue).
const Unfinished kUnfinishedAccents[] = {
    {"Tahoma", "regular"},  {"MS Sans Serif", "regular"},   {"MS Sans Serif", "bold"}, {"Arial", "regular"},
    {"Arial", "bold"},      {"Times New Roman", "regular"}, {"Times New Roman", "bold"}, {"Verdana", "regular"},
    {"Verdana", "bold"},    {"Comic Sans MS", "regular"},   {"Comic Sans MS", "bold"},
};

bool listed(const std::vector<Unfinished>& list, const Reading& reading) {
    for (const Unfinished& entry : list)
        if (reading.face == entry.face && std::string(reading.style.name) == entry.style) return true;
    return false;
}

// The faults outside the unfinished list, and the listed faces and styles
// that show none.
std::string report(const std::vector<std::string> Reading::*faults, const std::vector<Unfinished>& unfinished = {}) {
    std::string text;
    int count = 0;
    for (const Reading& reading : sheet())
        if (!listed(unfinished, reading))
            for (const std::string& fault : reading.*faults)
                if (++count <= 40) text += reading.name() + ": " + fault + "\n";
    if (count) text = std::to_string(count) + " faults, the first:\n" + text;
    for (const Unfinished& entry : unfinished) {
        bool shown = false;
        for (const Reading& reading : sheet())
            shown = shown || (reading.face == entry.face && std::string(reading.style.name) == entry.style &&
                              !(reading.*faults).empty());
        if (!shown) text += std::string(entry.face) + " " + entry.style + " is listed as unfinished but shows no fault\n";
    }
    return text;
}

// The sheet is read once (it is slow to draw), and each of its checks
// reported on its own.
TEST(CzechAlphabet, TheSheetReadsEvenly) {
    // A letter drawn from other data than its neighbours (hinted bitmaps
    // beside plain outlines) has up to twice the ink of its base letter.
    EXPECT_EQ(report(&Reading::strokeFaults), "") << "accented letters with other strokes than their base letters";

    // Bold has half as much ink again as regular in faces with a real bold (a
    // fifth more at the smallest sizes); bold with regular strokes has as much
    // ink as regular.
    std::string faults;
    for (const Reading& regular : sheet()) {
        if (regular.style.bold || regular.style.italic) continue;
        for (const Reading& bold : sheet())
            if (bold.face == regular.face && bold.pixels == regular.pixels && bold.style.bold && bold.ink < 1.2 * regular.ink)
                faults += bold.name() + QString(": %1 times the ink of regular\n").arg(bold.ink / regular.ink, 0, 'f', 2).toStdString();
    }
    EXPECT_EQ(faults, "") << "bold without visibly more ink";

    EXPECT_EQ(report(&Reading::cellFaults, {std::begin(kUnfinishedCells), std::end(kUnfinishedCells)}), "")
        << "letters outside their cell";
    EXPECT_EQ(report(&Reading::accentFaults, {std::begin(kUnfinishedAccents), std::end(kUnfinishedAccents)}), "")
        << "accents meeting a neighbour";
}

// Lessons were laid out with the faces' own advances: bold Tahoma with
// tahomabd.ttf's, not with the regular face's widened strokes.
TEST(CzechAlphabet, CaptionsKeepTheFacesAdvances) {
    struct Case {
        const char* face;
        int pixels;
        Style style;
        int width;
    };
    // The test line at 16 pixels in the faces' own files.
    const QString line = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");
    for (const Case& c : {Case{"Tahoma", 16, kRegular, 268}, Case{"Tahoma", 16, kBold, 313}}) {
        EXPECT_EQ(QFontMetrics(textFont(sheetFont(c.face, c.pixels, c.style))).horizontalAdvance(line), c.width)
            << describe(c.face, c.pixels, c.style);
    }
    // Every letter at every size as the file's advance gives it.
    for (const auto& [file, style] : {std::pair{"tahoma.ttf", kRegular}, std::pair{"tahomabd.ttf", kBold}}) {
        QFile face(QString("/usr/share/wine/fonts/") + file);
        ASSERT_TRUE(face.open(QIODevice::ReadOnly)) << file;
        const QByteArray data = face.readAll();
        for (int pixels = kSmallest; pixels <= kLargest; ++pixels) {
            const QRawFont raw(data, pixels);
            const QFontMetrics metrics(textFont(sheetFont("Tahoma", pixels, style)));
            for (const QChar c : kLetters) {
                const auto glyphs = raw.glyphIndexesForString(QString(c));
                const double advance = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).value(0).x();
                EXPECT_EQ(metrics.horizontalAdvance(c), std::lround(advance)) << file << " " << pixels << " px " << QString(c).toStdString();
            }
        }
    }
}

// MS Sans Serif's fixed sizes give their OS/2 values in 2048ths of the em
// while Qt reports the pixel size as their units per em: the cell is the
// face's Windows cell, never thousands of pixels.
TEST(CzechAlphabet, MsSansSerifHasItsWindowsCell) {
    const QFont fixed = lessonFont("MS Sans Serif", -13);
    ASSERT_EQ(QFontInfo(fixed).family(), "MS Sans Serif");
    EXPECT_EQ(cellMetrics(fixed).ascent, 11);
    EXPECT_EQ(cellMetrics(fixed).descent, 2);
    for (int pixels = kSmallest; pixels <= kLargest; ++pixels)
        for (const Style& style : kStyles) {
            const CellMetrics cell = cellMetrics(sheetFont("MS Sans Serif", pixels, style));
            // The fixed sizes stand in for the sizes a pixel either side of theirs.
            EXPECT_GE(cell.height(), pixels - 1) << describe("MS Sans Serif", pixels, style);
            EXPECT_LE(cell.height(), 2 * pixels) << describe("MS Sans Serif", pixels, style);
        }
    // Asked for by its cell height as well.
    QFont byCell = lessonFont("MS Sans Serif");
    setLessonFontHeight(byCell, 13);
    EXPECT_LE(cellMetrics(byCell).height(), 13);
    EXPECT_GE(cellMetrics(byCell).height(), 11);
}

// A label draws its caption as the sheet above measures it: the text font
// at the cell's ascent, and takes the size of its letters' cells (and an
// italic one the room its slant needs).
TEST(CzechAlphabet, LabelsDrawTheirCaptionAsTheSheet) {
    VirtualScheduler scheduler;
    RecordingServices services(scheduler);
    QWidget window;
    const QString word = QString::fromUtf8("ťuk Ďáblice");
    for (const QString& face : {QString("Tahoma"), QString("MS Sans Serif"), QString("Verdana")})
        for (const int pixels : {11, 13, 14, 24})
            for (const Style& style : kStyles) {
                const QFont font = sheetFont(face, pixels, style);
                LabelControl label(&window, services);
                label.setFont(font);
                label.transparent = true;
                label.setAutoSize(true);
                label.setCaption(word);
                const CellMetrics cell = cellMetrics(font);
                // An italic caption has room on the right for what its last letter leans past its advance.
                const QFontMetrics metrics(textFont(font));
                const int advance = metrics.horizontalAdvance(word);
                const int slant = style.italic ? std::max(0, metrics.boundingRect(word).right() + 1 - advance) : 0;
                EXPECT_EQ(label.size(), QSize(advance + slant, cell.height())) << describe(face, pixels, style);
                QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
                shown.fill(Qt::transparent);
                label.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
                QImage expected(label.size(), QImage::Format_ARGB32_Premultiplied);
                expected.fill(Qt::transparent);
                QPainter painter(&expected);
                painter.setFont(textFont(font));
                painter.setPen(Qt::black);
                painter.drawText(QPoint(0, cell.ascent), word);
                painter.end();
                EXPECT_EQ(shown, expected) << describe(face, pixels, style);
            }
}

}  // namespace
}  // namespace zk
