/*
 * Turns a line's attributes into a plain or a justified label on the page. Both builders add a
 * control to the registry, record it for the line, raise it, set it up, wire its events and only
 * then put it under its parent and show it. The two setup functions share one routine, in which
 * the kind decides what applies to plain text alone. They take an existing label, so they can run
 * without building one.
 */
#include "pages/text_branch.h"

#include "pages/branch_helpers.h"
#include "pages/page_objects.h"
#include "pages/page_events.h"
#include "pages/player.h"
#include "pages/working_line.h"
#include "JstLabel/jst_label.h"
#include "platform/fonts.h"

#include "document/colours.h"
#include "document/windows1250.h"

namespace zk {

namespace {

enum class TextKind { Label, Justified };

// What textSetup and justifiedTextSetup share; the justified label takes no
// "posun", never changes its wrapping and has no alignment of its own.
void setUpText(Player& player, const WorkingLine& line, LabelControl& label, TextKind kind) {
    const bool plain = kind == TextKind::Label;
    // A plain text is moved by its posun.
    const NumberList at = line.numbers("pozice");
    const NumberList shift = line.numbers("posun");
    const bool shifted = plain && line.has("posun");
    // With pozice 100 and 50 and posun 10 and -5, a plain label lands at (110, 45), a justified
    // one at (100, 50).
    label.move(at[0] + (shifted ? shift[0] : 0), at[1] + (shifted ? shift[1] : 0));
    // Without a size the label grows with its text; with one, plain text wraps in it.
    if (plain) label.wordWrap = false;
    label.transparent = true;
    bool autoSize = true;
    if (line.has("velikost")) {
        const NumberList size = line.numbers("velikost");
        autoSize = false;
        // A negative width or height counts as 0.
        label.resize(std::max(size[0], 0), std::max(size[1], 0));
        if (plain) label.wordWrap = true;
    }
    QFont font = label.font();
    if (line.has("namefont")) font.setFamily(win1250::toQString(line.value("namefont")));
    if (plain && line.has("align")) {
        // has() is true only for a value that is not empty, so front() has a character to read.
        // That first letter alone decides: "right" and "r" mean the same, and a letter not tested
        // for gives left.
        const char first = line.value("align").front();
        // The mask keeps the vertical half of the alignment, which valign sets on its own below;
        // each attribute can so be given without the other.
        label.alignment = (label.alignment & Qt::AlignVertical_Mask) |
                          (first == 'r' ? Qt::AlignRight : first == 'c' ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    if (line.has("valign")) {
        const char first = line.value("valign").front();
        label.alignment = (label.alignment & Qt::AlignHorizontal_Mask) |
                          (first == 'b' ? Qt::AlignBottom : first == 'm' ? Qt::AlignVCenter : Qt::AlignTop);
    }
    if (line.has("height")) setLessonFontHeight(font, parseInteger(line.value("height")).value_or(0));
    // Read after height, so size wins when a line has both. A number that cannot be parsed counts
    // as 0 in either.
    if (line.has("size")) setLessonFontHeight(font, parseInteger(line.value("size")).value_or(0));
    if (line.has("color")) {
        const int colour = parseLessonColour(line.value("color")).value_or(0);
        label.fontColour = QColor(redOf(colour), greenOf(colour), blueOf(colour));
    }
    // A style given replaces the whole style.
    if (line.has("style")) {
        // The dash put in front lets a bare first letter count as a switch: "b" becomes "-b" and
        // is bold, "b-i" becomes "-b-i" and is bold and italic. Without dashes between them
        // further letters are not seen, so "bi" is bold only. Full words are found anywhere in the
        // value.
        std::string style(1, '-');
        style += win1250::lower(line.value("style"));
        const auto names = [&](const char* word, const char* letter) {
            return style.find(word) != std::string::npos || style.find(letter) != std::string::npos;
        };
        font.setBold(names("bold", "-b"));
        font.setItalic(names("italic", "-i"));
        font.setUnderline(names("underline", "-u"));
        font.setStrikeOut(names("strikeout", "-s"));
    }
    label.setFont(font);
    // The caption, or a side file's lines, each ended by CR LF.
    std::string caption = line.value("obsah");
    if (line.has("src")) {
        player.store->loadMedia(line.value("src"), MediaStore::kTextFileBytes);
        const QByteArray& bytes = player.store->mediaStream;
        // A src takes the place of obsah; the two are not joined.
        caption.clear();
        for (const std::string& text : splitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
            caption += text + "\r\n";
    }
    label.setCaption(win1250::toQString(caption));
    // Turning auto size on measures the plain label at once, so its font and caption have to be in
    // place before this call.
    label.setAutoSize(autoSize);
}

}  // namespace

void textSetup(Player& player, const WorkingLine& line, LabelControl& label) {
    setUpText(player, line, label, TextKind::Label);
}

void justifiedTextSetup(Player& player, const WorkingLine& line, JustifiedLabel& label) {
    setUpText(player, line, label, TextKind::Justified);
}

void buildText(Player& player, WorkingLine& line, QWidget& parent) {
    const int index = player.registry->addLabel();
    LabelControl& label = *player.registry->labels[static_cast<size_t>(index)];
    recordBuilt(player, line.index, index, kind::kLabel, label);
    label.bringToFront();
    textSetup(player, line, label);
    wireEvents(player, line.index, label);
    // The coordinates are kept as numbers, not as a place on the screen: a label at (20, 30) sits
    // at (20, 30) of whichever parent it ends up in, a panel included.
    label.setParentKeepingPosition(&parent);
    // A parent that is not a panel of this page leaves the label where it is.
    if (line.has("parent"))
        if (PanelControl* panel = panelNamed(player, line.value("parent"))) label.setParentKeepingPosition(panel);
    storeSlotSetting(player, line);
    if (shownByLine(line)) label.show();
}

// Takes the same steps as buildText except the panel and slot ones, so a justified label stays on
// the parent it was given.
void buildJustifiedText(Player& player, WorkingLine& line, QWidget& parent) {
    const int index = player.registry->addJustifiedLabel();
    JustifiedLabel& label = *player.registry->justifiedLabels[static_cast<size_t>(index)];
    recordBuilt(player, line.index, index, kind::kJustifiedLabel, label);
    label.bringToFront();
    justifiedTextSetup(player, line, label);
    wireEvents(player, line.index, label);
    label.setParentKeepingPosition(&parent);
    if (shownByLine(line)) label.show();
}

}  // namespace zk
