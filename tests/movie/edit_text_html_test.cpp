// An edit text's text read into paragraphs of styled runs: plain text split at
// its line ends, the HTML the authoring tools write with its tags, entities
// and attributes, and broken HTML read without failing.

#include "movie/edit_text_html.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// The paragraphs in short: runs as text, "|" between paragraphs.
std::string outline(const std::vector<TextParagraph>& paragraphs) {
    std::string out;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i) out += "|";
        for (size_t j = 0; j < paragraphs[i].runs.size(); ++j) {
            if (j) out += "+";
            out += paragraphs[i].runs[j].text.toStdString();
        }
    }
    return out;
}

TextStyle plainStyle() {
    TextStyle style;
    style.face = "Face";
    style.size = 400;
    style.colour = QColor(1, 2, 3);
    return style;
}

std::vector<TextParagraph> html(const std::string& text) { return textParagraphs(text, true, plainStyle(), {}); }

TEST(EditTextHtml, SplitsParagraphsAndRunsWhereTheTagsSay) {
    const std::pair<const char*, const char*> cases[] = {
        {"<p>a</p><p>b</p>", "a|b"},
        {"<p align=\"left\">a</p>", "a"},
        {"a<br>b<br/>c", "a|b|c"},
        {"a\rb\r\nc\nd", "a|b|c|d"},
        {"<b>a</b>b<i>c</i>", "a+b+c"},
        {"<b>a</b><b>b</b>", "ab"},  // one style, one run
        {"<font face=\"X\">a<font size=\"+2\">b</font>c</font>", "a+b+c"},
        {"<span>a</span><a href=\"x\">b</a>", "ab"},  // tags not known: their text kept
        {"<li>a</li><li>b</li>", "a|b"},
        {"", ""},
        {"<p></p>", ""},
        {"<p>a</p><p></p><p>b</p>", "a||b"},
        {"a < b", "a < b"},  // no closing ">": text
        {"</b></font></p>x", "|x"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(outline(html(text)), expected) << text;
    EXPECT_EQ(outline(textParagraphs("<b>a</b>\rb", false, plainStyle(), {})), "<b>a</b>|b");
}

TEST(EditTextHtml, ReadsEntities) {
    EXPECT_EQ(outline(html("&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&AMP;")), "&<>\"'AB&");
    // Unknown or broken ones stay as written.
    EXPECT_EQ(outline(html("&bg; &#; &#xD800; & x &verylongentityname;")), "&bg; &#; &#xD800; & x &verylongentityname;");
    EXPECT_EQ(outline(html("&#382;")), "\xC5\xBE");
}

TEST(EditTextHtml, StylesFollowTheTagsAndEndWithThem) {
    const auto paragraphs = html("<font face='Arial' size=\"30\" color=\"#FF0080\" letterSpacing=\"1.5\" kerning=\"1\">"
                                 "<b><i><u>a</u></i></b><font size=\"-10\">b</font></font>c");
    ASSERT_EQ(paragraphs.size(), 1u);
    const auto& runs = paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.face, "Arial");
    EXPECT_EQ(runs[0].style.size, 600);
    EXPECT_EQ(runs[0].style.colour, QColor(255, 0, 128));
    EXPECT_TRUE(runs[0].style.bold && runs[0].style.italic && runs[0].style.underline && runs[0].style.kerning);
    EXPECT_EQ(runs[0].style.letterSpacing, 30);
    EXPECT_FALSE(runs[1].style.bold || runs[1].style.italic || runs[1].style.underline);
    EXPECT_EQ(runs[1].style.size, 400);
    EXPECT_EQ(runs[1].style.face, "Arial");
    // After the font closes, the edit text's own style again.
    EXPECT_EQ(runs[2].style.face, "Face");
    EXPECT_EQ(runs[2].style.size, 400);
    EXPECT_EQ(runs[2].style.colour, QColor(1, 2, 3));
    EXPECT_FALSE(runs[2].style.kerning);
    // A closing tag with no opening one changes nothing.
    EXPECT_EQ(html("</font>a")[0].runs[0].style.face, "Face");
    // Sizes stay within bounds; a colour that is none keeps the one before.
    EXPECT_EQ(html("<font size=\"99999\" color=\"nothing\">a</font>")[0].runs[0].style.size, 20000);
    EXPECT_EQ(html("<font size=\"99999\" color=\"nothing\">a</font>")[0].runs[0].style.colour, QColor(1, 2, 3));
}

TEST(EditTextHtml, ParagraphFormatsComeFromPTextformatAndLi) {
    ParagraphFormat base;
    base.align = 2;
    base.leading = 60;
    const auto paragraphs = textParagraphs(
        "<p align=\"right\">a</p><textformat leftmargin=\"10\" rightmargin=\"4\" indent=\"-3\" blockindent=\"6\" "
        "leading=\"2\"><p>b</p></textformat><li>c</li><p align=\"JUSTIFY\">d</p><p align=\"nowhere\">e</p>",
        true, plainStyle(), base);
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(paragraphs[0].format.align, 1);
    EXPECT_EQ(paragraphs[0].format.leading, 60);
    EXPECT_EQ(paragraphs[1].format.align, 2);
    EXPECT_EQ(paragraphs[1].format.leftMargin, 200);
    EXPECT_EQ(paragraphs[1].format.rightMargin, 80);
    EXPECT_EQ(paragraphs[1].format.indent, -60);
    EXPECT_EQ(paragraphs[1].format.blockIndent, 120);
    EXPECT_EQ(paragraphs[1].format.leading, 40);
    EXPECT_TRUE(paragraphs[2].format.bullet);
    EXPECT_EQ(paragraphs[2].format.leftMargin, 0);  // the textformat has closed
    EXPECT_FALSE(paragraphs[3].format.bullet);
    EXPECT_EQ(paragraphs[3].format.align, 3);
    EXPECT_EQ(paragraphs[4].format.align, 2);
}

}  // namespace
}  // namespace zk
