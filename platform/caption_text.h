#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace zk {

// Draws a line of a caption in font (as textFont gives it), its baseline
// starting at origin, as QPainter::drawText does. Where the painter scales
// (the full-screen stage), every character is placed where the window
// places it, scaled, and drawn from the face's outlines at the scaled size:
// the text is the window's, enlarged, with the window's weight (a face's
// emboldening at the scaled size) and without a face's small bitmaps
// (MS Sans Serif, a face of bitmaps only, is drawn in the scalable sans).
void drawCaptionText(QPainter& painter, QPoint origin, const QString& text, const QFont& font);

}  // namespace zk
