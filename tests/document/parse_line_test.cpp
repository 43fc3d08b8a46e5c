#include "document/lesson_document.h"
#include "document/windows1250.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

LineAttributes parse(const std::string& line) { return parseLine(line, win1250::lower(line)); }

TEST(ParseLine, TagsAndAttributes) {
    const struct {
        std::string line;
        LineAttributes expected;
    } cases[] = {
        {"<img src=\"obr/a.bmp\" pozice=\"10,20\" name=\"strom\">",
         {"<img", "src=obr/a.bmp", "pozice=10,20", "name=strom"}},
        {"<page pagename=\"Les\">", {"<page", "pagename=Les"}},
        {"</page>", {"</page"}},
        {"<page>", {"<page"}},
        {"   <IMG SRC=\"A.BMP\">", {"<img", "src=A.BMP"}},  // names lower-cased, values keep their case
        {"<img> src=\"a\"", {"<img", "src=a"}},              // ">" right after the tag word and a space
        {"<img", {"<im"}},                                    // a tag ending the line loses its last letter
        {"plain text", {""}},
        {"", {""}},
        {"<", {""}},
        {"<img foo src=\"a\">", {"<img", "foo src=a"}},  // text between attributes joins the next name
        {"<img src=\"abc", {"<img", "src=ab"}},          // no closing quote: to the end less the last character
        {"<img src=\"a\" src=\"b\">", {"<img", "src=a", "src=b"}},
        {"<img src=\"\">", {"<img", "src="}},
        {"<text\tsrc=\"a\">", {"<text\tsrc=\"a\"", }},  // only spaces separate; a tab is part of the word
        {"<a x=\"\xC8" "ERVEN\xC1\">", {"<a", "x=\xC8" "ERVEN\xC1"}},
        {"<a X\xC8=\"1\">", {"<a", "x\xE8=1"}},  // accented capitals in names are lower-cased too
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.line), c.expected) << c.line;
}

}  // namespace
}  // namespace zk
