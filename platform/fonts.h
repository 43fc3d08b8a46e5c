#pragma once

// The lessons' fonts. Lessons name "Tahoma", "MS Sans Serif", "Arial" and
// the other common faces of their platform, and were laid out with those
// faces' metrics; metric-compatible faces stand in for them, or a face of
// the same kind where none is metric-compatible.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace zk {

// The scalable sans that takes over from MS Sans Serif's fixed sizes.
extern const char* const kScalableSans;

// Loads the stand-in faces into the program and maps the lessons' family
// names to them. Safe to call more than once.
void loadLessonFonts();

// A font as the lessons give it. A negative height is the height of the
// characters in pixels, a positive one the height of the whole character
// cell, 0 the default height. Smoothed as textFont draws it.
QFont lessonFont(const QString& family, int height = 0);
void setLessonFontHeight(QFont& font, int height);

// The font a caption is measured and drawn with: the lesson's font with
// grayscale smoothing and vertical-only hinting, which draws the outlines
// with even strokes and keeps the faces' own advances. MS Sans Serif's
// fixed sizes have no bold or italic strokes, so a bold or italic caption
// in it takes the scalable sans at the same size.
QFont textFont(const QFont& font);

// A font's character cell as the lessons' platform measured it: the face's
// Windows ascent and descent, so that the cell holds the accents of capitals
// (Qt's own ascent may be lower). The height of a line of text.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
CellMetrics cellMetrics(const QFont& font);

// A lesson family and the faces that stand in for it, best first.
struct StandInFaces {
    QString lessonFamily;
    QStringList faces;
};
// The faces lessons name besides Tahoma and MS Sans Serif (which come from
// their own files, see loadLessonFonts).
const std::vector<StandInFaces>& standInFaces();

// Edits of a TrueType file's bytes that the stand-ins need; each returns the
// bytes unchanged when the edit does not apply, and nothing when the bytes
// are not a TrueType file.

// A bold face whose outlines have regular strokes on bold advances, marked
// as not bold (and a weight below bold), so that asking for bold draws its
// outlines emboldened on its own advances.
QByteArray withBoldStrokesSynthesized(const QByteArray& face);

// A letter made of a base letter and a mark beside it (ť) whose mark reaches
// past the letter's advance into the next letter: the mark is narrowed and
// moved next to the base's stem, so that it ends at the advance.
QByteArray withMarkInsideAdvance(const QByteArray& face, QChar letter);

}  // namespace zk
