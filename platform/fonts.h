#pragma once

// The lessons' fonts. Lessons name "Tahoma", "Arial" and "MS Sans Serif" and
// were laid out with those faces' metrics; metric-compatible faces stand in
// for them, or a sans face where they are missing.

#include <QFont>
#include <QString>

namespace zk {

// Loads the stand-in faces into the program and maps the lessons' family
// names to them. Safe to call more than once.
void loadLessonFonts();

// A font as the lessons give it. A negative height is the height of the
// characters in pixels, a positive one the height of the whole character
// cell, 0 the default height. Never anti-aliased.
QFont lessonFont(const QString& family, int height = 0);
void setLessonFontHeight(QFont& font, int height);

// A font's character cell as the lessons' platform measured it: the face's
// Windows ascent and descent, so that the cell holds the accents of capitals
// (Qt's own ascent may be lower). The height of a line of text.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
CellMetrics cellMetrics(const QFont& font);

}  // namespace zk
