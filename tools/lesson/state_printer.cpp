/*
 * Writes a snapshot of the player as tab-separated text: the page and window lines first, then one
 * line per control, then the non-zero record slots of the current page's lines. printPlayerState
 * walks the registry's lists in a fixed order and hands each live control to a Printer, which
 * applies the name filter and writes the line. The snapshot only reads the player, whose window
 * and registry must exist. The document may be absent, in which case the page is 0, controls have
 * no names and no record lines follow.
 */
#include "tools/lesson/state_printer.h"

#include "tools/lesson/output.h"

#include "pages/main_window.h"
#include "pages/player.h"

#include <QCursor>
#include <ostream>

namespace zk::tool {
namespace {

// The style letters come in the fixed order B, I, U, S, with "-" for none: bold italic red gives
// "BI,#FF0000", plain black "-,#000000".
std::string fontField(const QFont& font, const QColor& colour) {
    std::string style;
    if (font.bold()) style += 'B';
    if (font.italic()) style += 'I';
    if (font.underline()) style += 'U';
    if (font.strikeOut()) style += 'S';
    return (style.empty() ? "-" : style) + "," + hexColour(colour.rgb());
}

// The control's place among its parent's child widgets, 0 at the back.
int zOrder(const QWidget& widget) {
    // Qt keeps the children in stacking order and moves a widget within the list when it is raised
    // or lowered. Children that are not widgets are passed over: in timer, A, B the control B gets
    // 1. The widget must have a parent.
    int z = 0;
    for (const QObject* sibling : widget.parent()->children()) {
        if (sibling == &widget) return z;
        if (sibling->isWidgetType()) ++z;
    }
    return -1;
}

class Printer {
public:
    Printer(const Player& player, std::ostream& out, const std::set<std::string>* onlyNames)
        : player_(player), out_(out), onlyNames_(onlyNames) {}

    // The two pointers choose the extra fields: a label adds text and font, a movie adds its
    // frame. Callers pass the same object as both control and label, or control and movie.
    void control(const char* kind, size_t index, const Control& control, const LabelControl* label,
                 const MovieControl* movie = nullptr) {
        const LessonDocument* document = player_.document.get();
        std::string name;
        if (document) name = document->attributeValue(control.tag(), "name");
        const std::string nameField = name.empty() ? "-" : field(name);
        // The filter compares the escaped, printed form of the name, so "-" selects the controls
        // without one.
        if (onlyNames_ && !onlyNames_->contains(nameField)) return;
        // vis comes from isHidden, which tells whether the control itself is hidden: one inside a
        // hidden panel can still print vis=1.
        out_ << "obj\t" << kind << '\t' << index << "\ttag=" << control.tag() << "\tname=" << nameField
             << "\tvis=" << !control.isHidden() << "\ten=" << control.ownEnabled() << '\t' << control.x() << ','
             << control.y() << ',' << control.width() << 'x' << control.height() << "\tparent=" << parent(control)
             << "\tz=" << zOrder(control);
        if (label) {
            out_ << "\ttext=" << utf8Field(label->caption.toStdString())
                 << "\tfont=" << fontField(label->font(), label->fontColour);
        }
        // A label prints its hint even when empty; other controls print the field only when there
        // is a hint.
        if (label || !control.hint().isEmpty()) out_ << "\thint=" << utf8Field(control.hint().toStdString());
        if (movie) out_ << "\tframe=" << movie->currentFrame();
        out_ << '\n';
    }

private:
    std::string parent(const Control& control) const {
        const QWidget* parent = control.parentWidget();
        // The panel number is the index in the registry's list, the same one its own obj line
        // carries. A parent that is not in that list gives "main".
        const auto& panels = player_.registry->panels;
        for (size_t k = 0; k < panels.size(); ++k)
            if (panels[k] && panels[k].data() == parent) return "panel:" + std::to_string(k);
        return "main";
    }

    const Player& player_;
    std::ostream& out_;
    const std::set<std::string>* onlyNames_;
};

std::string cursorName(const MainWindow& window, bool wait) {
    if (wait) return "wait";
    const QPoint at = window.mapFromGlobal(QCursor::pos());
    // Starts at the innermost child under the pointer and climbs to the first widget with a cursor
    // of its own, since the others inherit theirs. Any shape but the pointing hand counts as
    // "arrow", as does a pointer over no child.
    for (const QWidget* widget = window.childAt(at); widget; widget = widget->parentWidget()) {
        if (!widget->testAttribute(Qt::WA_SetCursor)) continue;
        return widget->cursor().shape() == Qt::PointingHandCursor ? "hand" : "arrow";
    }
    return "arrow";
}

}  // namespace

void printPlayerState(const Player& player, bool wait, std::ostream& out, const std::set<std::string>* onlyNames) {
    const MainWindow& window = *player.window;
    const LessonDocument* document = player.document.get();
    const int page = document ? document->currentPage : 0;
    out << "page\t" << page << '\t'
        << (document && page >= 1 && page <= document->pageCount() ? field(document->pageNames[static_cast<size_t>(page)]) : "")
        << '\n';
    out << "window\t" << window.x() << '\t' << window.y() << '\t' << window.width() << '\t' << window.height()
        << "\tenabled=" << window.isEnabled() << "\tontop=" << bool(window.windowFlags() & Qt::WindowStaysOnTopHint)
        << "\tcursor=" << cursorName(window, wait || window.hourglass()) << "\tminimized=" << window.isMinimized()
        << "\tclosed=" << window.closed() << '\n';

    Printer printer(player, out, onlyNames);
    const PageRegistry& registry = *player.registry;
    // Emptied entries are skipped without renumbering, so the printed index stays the control's
    // place in its list and gaps can appear.
    for (size_t k = 0; k < registry.pictures.size(); ++k)
        if (registry.pictures[k]) printer.control("picture", k, *registry.pictures[k], nullptr);
    for (size_t k = 0; k < registry.labels.size(); ++k)
        if (registry.labels[k]) printer.control("label", k, *registry.labels[k], registry.labels[k]);
    for (size_t k = 0; k < registry.justifiedLabels.size(); ++k)
        if (registry.justifiedLabels[k]) printer.control("jlabel", k, *registry.justifiedLabels[k], registry.justifiedLabels[k]);
    for (size_t k = 0; k < registry.panels.size(); ++k)
        if (registry.panels[k]) printer.control("panel", k, *registry.panels[k], nullptr);
    for (size_t k = 0; k < registry.flashes.size(); ++k)
        if (registry.flashes[k]) printer.control("movie", k, *registry.flashes[k], nullptr, registry.flashes[k]);
    // These two belong to the window rather than the registry, so their index is fixed at 0. The
    // name filter applies to them too.
    printer.control("label1", 0, *window.readOut, window.readOut);
    printer.control("panel1", 0, *window.infoPanel, nullptr);

    if (!document) return;
    if (const PageRange* range = document->page(page)) {
        for (int line = range->first; line <= range->last; ++line) {
            const LineObjectRecord& record = document->record(line);
            std::string slots;
            // Slots 1 and 10 are left out, as are slots holding 0. A line with 7 in slot 3 alone
            // prints "3=7" after its number; a line with nothing left prints no record.
            for (int slot = 1; slot <= LineObjectRecord::kSlots; ++slot)
                if (slot != 1 && slot != 10 && record[slot] != 0)
                    slots += '\t' + std::to_string(slot) + '=' + std::to_string(record[slot]);
            if (!slots.empty()) out << "record\t" << line << slots << '\n';
        }
    }
}

}  // namespace zk::tool
