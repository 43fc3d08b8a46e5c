#pragma once

#include "document/message_sink.h"

#include <QRgb>
#include <iosfwd>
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

// What the tool says besides its output, each on a line of its own on
// standard error: the message boxes the player shows while it reads a
// lesson, what could not be done, and command lines it does not take.
class ToolMessages final : public MessageSink {
public:
    ToolMessages();  // to standard error
    explicit ToolMessages(std::ostream& to);

    // A message box: "message<TAB>TEXT", the text as it is.
    void showMessage(const std::string& utf8Text) override;
    // What could not be done, as a sentence of its own.
    void error(const std::string& text);
    // A command line the tool does not take, named by the tool, then where help is.
    void usageError(const std::string& what);

private:
    std::ostream& to_;
};

}  // namespace zk::tool
