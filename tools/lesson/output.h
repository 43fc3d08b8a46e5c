#pragma once

#include <string>
#include <string_view>

namespace zk::tool {

// A text field of the tool's output: lesson text (Windows-1250) as UTF-8,
// with TAB, CR, LF and backslash written as \t, \r, \n and \\.
std::string field(std::string_view lessonText);

// The same escaping for a text that is UTF-8 already.
std::string utf8Field(std::string_view utf8Text);

}  // namespace zk::tool
