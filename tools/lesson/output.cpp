/*
 * Turns lesson text into fields that fit on one tab-separated line, resolves page arguments and
 * writes the tool's messages. Lesson text is converted from Windows-1250 first and escaped second,
 * while text already in UTF-8 enters at the escaping step. Messages go to standard error unless
 * another stream is given.
 */
#include "tools/lesson/output.h"

#include "document/lesson_document.h"
#include "document/windows1250.h"

#include <QString>
#include <cstdio>
#include <iostream>

namespace zk::tool {

std::string utf8Field(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all above 0x7F
    // and match no case.
    for (char c : text) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\\': escaped += "\\\\"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string field(std::string_view lessonText) { return utf8Field(win1250::toUtf8(lessonText)); }

int pageArgument(const LessonDocument* document, const std::string& utf8Page) {
    if (!document) return -1;
    const int named = document->pageNumberOf(win1250::fromQString(QString::fromStdString(utf8Page)));
    if (named >= 1) return named;
    // Reached only when no page has the name, so a page named "12" wins over page number 12. The
    // number is not checked against the page count here.
    const bool digits = !utf8Page.empty() && utf8Page.find_first_not_of("0123456789") == std::string::npos;
    return digits ? parseInteger(utf8Page).value_or(-1) : -1;
}

std::string hexColour(QRgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(rgb), qGreen(rgb), qBlue(rgb));
    return text;
}

ToolMessages::ToolMessages() : ToolMessages(std::cerr) {}

ToolMessages::ToolMessages(std::ostream& to) : to_(to) {}

void ToolMessages::showMessage(const std::string& utf8Text) { to_ << "message\t" << utf8Text << '\n'; }

void ToolMessages::error(const std::string& text) { to_ << text << '\n'; }

void ToolMessages::usageError(const std::string& what) {
    to_ << "zelenoklas-lesson: " << what << "\nTry 'zelenoklas-lesson --help'.\n";
}

}  // namespace zk::tool
