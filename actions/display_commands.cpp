// Showing, hiding and styling the page's objects by name.

#include "actions/commands.h"

#include "pages/page_objects.h"
#include "document/colours.h"
#include "document/windows1250.h"
#include "pages/player.h"
#include "platform/controls.h"

#include <QPainter>

namespace zk {

namespace {

// isHidden reports the object's own state, while isVisible would also be false under a hidden
// parent and make a toggle there always show.
void toggle(Control& object) { object.setVisible(object.isHidden()); }

// Acts on every object named by the items from item 1 on.
template <typename Act>
void forNamedObjects(CommandContext& c, Act act) {
    // Without arguments nothing happens. A name given twice is acted on twice, so "onoffobr-a-a"
    // leaves the object as it was.
    for (size_t k = 1; k < c.items.size(); ++k)
        for (Control* object : objectsNamed(c.player, c.items[k])) act(*object);
}

// Both ends are included, and all objects sharing a name are hidden, not just one picture as in
// hidePictureFamily.
void hideFamily(CommandContext& c, const char* prefix, int first, int last) {
    for (int n = first; n <= last; ++n)
        for (Control* object : objectsNamed(c.player, prefix + std::to_string(n))) object->hide();
}

// A name without a picture is skipped silently, so a page need not contain a whole numbered
// family.
void setPictureNamed(CommandContext& c, const std::string& name, bool visible) {
    if (PictureControl* picture = pictureNamed(c.player, name)) picture->setVisible(visible);
}

void hidePictureFamily(CommandContext& c, const char* prefix, int first, int last) {
    for (int n = first; n <= last; ++n) setPictureNamed(c, prefix + std::to_string(n), false);
}

// texton and textoff: styles added or removed, colours set at once.
void changeText(CommandContext& c, bool add) {
    LabelControl* label = labelOfLine(c.player, c.line);
    if (!label) return;
    // Starting from the present font keeps the styles that no argument mentions.
    QFont font = label->font();
    bool bold = font.bold(), italic = font.italic(), underline = font.underline(), strikeOut = font.strikeOut();
    for (size_t k = 1; k < c.items.size(); ++k) {
        std::string& argument = c.items[k];
        // Lowercased in place, so the colour text below is in lower case too.
        argument = win1250::lower(argument);
        // The full word may stand anywhere in the argument, the letter must be all of it:
        // "bolditalic" selects two styles, "bi" none.
        const auto selects = [&](const char* word, const char* letter) {
            return argument.find(word) != std::string::npos || argument == letter;
        };
        if (selects("bold", "b")) bold = add;
        if (selects("italic", "i")) italic = add;
        if (selects("underline", "u")) underline = add;
        if (selects("strikeout", "s")) strikeOut = add;
        if (argument.find("color") != std::string::npos || argument.starts_with('c')) {
            // "co" and other short words have no colour text: black.
            const size_t cut = argument.size() > 1 && argument[1] == 'o' ? 5 : 1;
            // "colorX" is cut at 5 and "cX" at 1, both leaving "x" after the lowercasing. The min
            // is needed because substr throws when the start lies beyond the end: "co" has a cut
            // of 5 but only 2 characters.
            const std::string colourText = argument.substr(std::min(cut, argument.size()));
            const int colour = colourText.empty() ? 0 : parseLessonColour(colourText).value_or(0);
            label->fontColour = QColor(redOf(colour), greenOf(colour), blueOf(colour));
            label->update();
        }
    }
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    // Set once, after all arguments. On a JustifiedLabel the font change also refits the height
    // when auto-size is on.
    label->setFont(font);
}

// The highest k of 1 to 8 whose label picture stit k is shown, or 1.
int shownLabelPicture(CommandContext& c) {
    // With none shown the result is the same as for stit1, so rightpopis then goes to stit2 and
    // leftpopis to stit8.
    int shown = 1;
    for (int k = 1; k <= 8; ++k)
        if (PictureControl* picture = pictureNamed(c.player, "stit" + std::to_string(k)); picture && !picture->isHidden())
            shown = k;
    return shown;
}

// Hands over to onpopis, which the interpreter tests after this word.
void turnToLabelPicture(CommandContext& c, int n) {
    // "leftpopis" alone has one item, so room for item 1 is made before it is written.
    if (c.items.size() < 2) c.items.resize(2);
    c.items[0] = "onpopis";
    c.items[1] = "stit" + std::to_string(n);
}

}  // namespace

void cmd::ukaz(CommandContext& c) { c.showReadOut(); }

void cmd::texton(CommandContext& c) { changeText(c, true); }
void cmd::textoff(CommandContext& c) { changeText(c, false); }

void cmd::onobr(CommandContext& c) {
    forNamedObjects(c, [](Control& o) { o.show(); });
}

void cmd::offobr(CommandContext& c) {
    forNamedObjects(c, [](Control& o) { o.hide(); });
}

void cmd::onoffobr(CommandContext& c) { forNamedObjects(c, toggle); }

void cmd::onobrtop(CommandContext& c) {
    forNamedObjects(c, [](Control& o) {
        o.show();
        o.raise();
    });
}

// The object is raised even when the toggle has just hidden it. Several objects end up stacked in
// the order named, the last on top.
void cmd::onoffobrtop(CommandContext& c) {
    forNamedObjects(c, [](Control& o) {
        toggle(o);
        o.raise();
    });
}

// Objects other than pictures are just toggled. A picture stays disabled when a later run shows it
// again.
void cmd::onoffobrenab(CommandContext& c) {
    forNamedObjects(c, [](Control& o) {
        toggle(o);
        if (dynamic_cast<PictureControl*>(&o)) {
            // Clicks now reach what lies under it.
            o.setOwnEnabled(false);
            o.raise();
        }
    });
}

void cmd::onoffgif(CommandContext& c) {
    std::string named;
    // The closing quote keeps numbers apart: name="gif1" is not found in name="gif10".
    for (size_t k = 1; k < c.items.size(); ++k) named += " name=\"" + c.items[k] + "\"";
    // Named members are toggled here and skipped by the loop below, so a second run with the same
    // name hides that member again.
    onoffobr(c);
    // Every member of the GIF set not named is hidden; the comparison keeps letter case.
    for (int n = 1; n <= 10; ++n) {
        const std::string name = "gif" + std::to_string(n);
        if (named.find("name=\"" + name + "\"") == std::string::npos)
            for (Control* object : objectsNamed(c.player, name)) object->hide();
    }
}

void cmd::onobrtext(CommandContext& c) {
    // Hiding comes first; the other way round, a text just shown by its number would be hidden
    // again.
    hideFamily(c, "text", 1, 10);
    onobr(c);
}

void cmd::studnaplus(CommandContext& c) {
    const int well = firstLineNamed(c.player, "studna");
    if (well < 0) return;
    // The count lives in the line's record and carries over between visits.
    int& stage = c.document().stateValue(well);
    // A count of 8 becomes 9, which shows stud9 and also studna; further runs stay at 9.
    stage = std::min(stage + 1, 9);
    hidePictureFamily(c, "stud", 0, 9);
    setPictureNamed(c, "stud" + std::to_string(stage), true);
    if (stage == 9) setPictureNamed(c, "studna", true);
}

void cmd::onstit(CommandContext& c) {
    // Hides up to stit9, one more than onpopis and the left and right steps deal with.
    hidePictureFamily(c, "stit", 1, 9);
    setPictureNamed(c, c.item(1), true);
}

void cmd::leftpopis(CommandContext& c) {
    const int n = shownLabelPicture(c) - 1;
    // Wraps round: from stit1, n is 0 and becomes 8. rightpopis does the reverse, from 8 through 9
    // to 1.
    turnToLabelPicture(c, n == 0 ? 8 : n);
}

void cmd::rightpopis(CommandContext& c) {
    const int n = shownLabelPicture(c) + 1;
    turnToLabelPicture(c, n == 9 ? 1 : n);
}

// Reached directly or from leftpopis and rightpopis, which have put the picture's name into item 1
// by then.
void cmd::onpopis(CommandContext& c) {
    hidePictureFamily(c, "stit", 1, 8);
    const std::string& shown = c.item(1);
    setPictureNamed(c, shown, true);
    for (int k = 1; k <= 7; ++k) {
        const int line = firstLineNamed(c.player, "stitek" + std::to_string(k));
        // A missing stitek label gives no label here and is skipped, so a page may have fewer than
        // seven.
        LabelControl* label = labelOfLine(c.player, line);
        if (!label) continue;
        // Hidden first, so that a label left from the previous picture stays visible only if its
        // name1 contains the new one too.
        label->hide();
        // A label may belong to several pictures by listing them in its name1.
        if (c.document().attributeValue(line, "name1").find(shown) != std::string::npos) label->show();
    }
}

// Works by name1, not by name: d1 to d7 are hidden before the requested picture is shown, so it
// may be one of them.
void cmd::onpopisd(CommandContext& c) {
    for (int k = 1; k <= 7; ++k)
        if (PictureControl* picture = pictureWithName1(c.player, "d" + std::to_string(k))) picture->hide();
    if (PictureControl* picture = pictureWithName1(c.player, c.item(1))) picture->show();
}

void cmd::zf(CommandContext& c) {
    MediaStore& store = *c.player.store;
    // The picture is handed on through the store's workingBitmap, so loading must come before
    // showing.
    store.loadPicture(c.item(1));
    c.showInInfoWindow(store.workingBitmap);
}

void cmd::zobrazujsouradnice(CommandContext& c) { c.player.showCoordinates = true; }
void cmd::presunujobjekty(CommandContext& c) { c.player.moveAllObjects = true; }

}  // namespace zk
