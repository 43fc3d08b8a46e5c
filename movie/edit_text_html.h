#pragma once

// An edit text's text as paragraphs of styled runs: plain text split at its
// line ends, or the HTML the authoring tools write (<p align>, <font face
// size color letterSpacing kerning>, <b>, <i>, <u>, <br>, <li>, <textformat
// leftmargin rightmargin indent blockindent leading> and the entities). Tags
// it does not know are skipped and their text kept; nothing here fails.

#include "movie/movie.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace zk {

struct TextStyle {
    std::string face;  // the font's name; empty where the edit text's own font is meant
    int size = 0;      // twips
    QColor colour = Qt::black;
    bool bold = false, italic = false, underline = false;
    double letterSpacing = 0;  // twips added after each character
    bool kerning = false;
};

struct ParagraphFormat {
    int align = 0;  // 0 left, 1 right, 2 centre, 3 justify
    int leftMargin = 0, rightMargin = 0, indent = 0, blockIndent = 0, leading = 0;  // twips
    bool bullet = false;
};

struct StyledText {
    TextStyle style;
    QString text;
};

struct TextParagraph {
    ParagraphFormat format;
    std::vector<StyledText> runs;
};

// The edit text's style and paragraph format before any tag changes them.
TextStyle defaultTextStyle(const EditText& edit, const Movie& movie);
ParagraphFormat defaultParagraphFormat(const EditText& edit);

// The paragraphs of `text` (UTF-8), read as HTML when `html` is set; at
// least one paragraph, which may be empty.
std::vector<TextParagraph> textParagraphs(const std::string& text, bool html, const TextStyle& style,
                                          const ParagraphFormat& format);

}  // namespace zk
