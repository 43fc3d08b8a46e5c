#pragma once

// An edit text laid out as its player shows it: the paragraphs of its text
// broken into lines inside its bounds (a gutter of 2 pixels all round, then
// the margins and indents), each line as high as its fonts' ascent and
// descent plus the leading, aligned left, right, centred or justified; each
// glyph an outline of the movie's embedded font, or for device text of the
// player's own face for the font's name. Drawing it is one call.

#include "movie/movie.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace zk {

// Outlines of one colour, in the edit text's own coordinates (twips).
struct TextPiece {
    QPainterPath area;
    QColor colour;
};

struct EditTextLayout {
    QRectF bounds;        // twips
    bool clipped = true;  // the text cut off at the bounds
    bool border = false;  // a white background and a black line round it
    std::vector<TextPiece> pieces;  // glyphs and underlines, in drawing order
};

EditTextLayout layoutEditText(const EditText& edit, const Movie& movie);
// The same, laid out once for the movie and kept in its drawing cache.
std::shared_ptr<const EditTextLayout> editTextLayout(const EditText& edit, const Movie& movie);

// Draws a layout through `matrix` (its twips to the painter's device), its
// colours through `colour`.
void drawEditText(QPainter& painter, const EditTextLayout& layout, const QTransform& matrix,
                  const ColourTransform& colour, bool smooth);

}  // namespace zk
