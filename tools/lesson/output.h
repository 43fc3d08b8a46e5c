#pragma once

#include <QRgb>
#include <string>
#include <string_view>

namespace zk {
class LessonDocument;
}

namespace zk::tool {

// A text field of the tool's output: lesson text (Windows-1250) as UTF-8,
// with TAB, CR, LF and backslash written as \t, \r, \n and \\.
std::string field(std::string_view lessonText);

// The same escaping for a text that is UTF-8 already.
std::string utf8Field(std::string_view utf8Text);

// A PAGE argument (UTF-8): the number of the page of that name, or, when it
// is all digits and no page has that name, that number; -1 otherwise.
int pageArgument(const LessonDocument* document, const std::string& utf8Page);

// A colour as #RRGGBB.
std::string hexColour(QRgb rgb);

}  // namespace zk::tool
