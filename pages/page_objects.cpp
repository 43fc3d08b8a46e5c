/*
 * Leads from a name to a line and from a line to the control it built. The names are searched on
 * the document's current page; the line's record then gives a kind and an index into the matching
 * registry array, and the control's tag has to confirm the line. Records outlive a page's
 * controls, so forgetBuiltObjects resets them, and it has to run before the registry is cleared.
 */
#include "pages/page_objects.h"

#include "pages/player.h"

namespace zk {

namespace {

constexpr int kAnyKind = -1;

// The control at the line's ObjectIndex in controls, when the line's
// ObjectKind is kind (or kind is kAnyKind) and the control is the one this
// line built: every built control carries its line as its tag, and the
// registry is refilled at every page change.
template <typename T>
T* builtBy(const Player& player, int line, const std::vector<QPointer<T>>& controls, int kind) {
    const LessonDocument* document = player.document.get();
    // A failed search arrives here as line -1, so the lookups by name pass their result on
    // unchecked.
    if (!document || line < 0 || line >= document->lineCount()) return nullptr;
    const LineObjectRecord& record = document->record(line);
    if (kind != kAnyKind && record[slot::kObjectKind] != kind) return nullptr;
    T* control = PageRegistry::at(controls, record[slot::kObjectIndex]);
    return control && control->tag() == line ? control : nullptr;
}

int firstLineHolding(const Player& player, const std::string& text) {
    const LessonDocument* document = player.document.get();
    return document ? document->findLine(text, "", document->currentPage) : -1;
}

// Works back from the controls to their lines, so it needs the arrays still filled; after
// clearPage it would find nothing to reset.
template <typename T>
void forget(Player& player, const std::vector<QPointer<T>>& controls) {
    LessonDocument& document = *player.document;
    for (size_t index = 0; index < controls.size(); ++index) {
        const T* control = controls[index].data();
        if (!control || control->tag() < 0 || control->tag() >= document.lineCount()) continue;
        int& objectIndex = document.record(control->tag())[slot::kObjectIndex];
        if (objectIndex == static_cast<int>(index)) objectIndex = -1;
    }
}

}  // namespace

std::vector<int> linesNamed(const Player& player, const std::string& name) {
    std::vector<int> lines;
    const LessonDocument* document = player.document.get();
    if (!document) return lines;
    // The closing quote belongs to the search text, so "a" does not match a line named "ab".
    const std::string text = "name=\"" + name + "\"";
    // Each search resumes one line after the last hit, or the same line would be found forever; a
    // negative result ends the loop.
    for (int line = document->findLine(text, "", document->currentPage); line >= 0;
         line = document->findLineFrom(text, "", document->currentPage, line + 1))
        lines.push_back(line);
    return lines;
}

int firstLineNamed(const Player& player, const std::string& name) {
    return firstLineHolding(player, "name=\"" + name + "\"");
}

int lineWithName1(const Player& player, const std::string& value) {
    return firstLineHolding(player, "name1=\"" + value + "\"");
}

Control* objectOfLine(const Player& player, int line) {
    if (Control* picture = pictureOfLine(player, line)) return picture;
    if (Control* label = labelOfLine(player, line)) return label;
    return justifiedLabelOfLine(player, line);
}

PictureControl* pictureOfLine(const Player& player, int line) {
    return builtBy(player, line, player.registry->pictures, kind::kPicture);
}

LabelControl* labelOfLine(const Player& player, int line) {
    return builtBy(player, line, player.registry->labels, kind::kLabel);
}

JustifiedLabel* justifiedLabelOfLine(const Player& player, int line) {
    return builtBy(player, line, player.registry->justifiedLabels, kind::kJustifiedLabel);
}

PanelControl* panelOfLine(const Player& player, int line) {
    return builtBy(player, line, player.registry->panels, kind::kPanel);
}

MovieControl* movieOfLine(const Player& player, int line) {
    // A movie line leaves its ObjectKind as it was; the tag alone tells.
    return builtBy(player, line, player.registry->flashes, kAnyKind);
}

PictureControl* pictureNamed(const Player& player, const std::string& name) {
    // Only the first line with the name counts: if that one built a label, the answer is nullptr
    // even when a later line of the same name built a picture.
    return pictureOfLine(player, firstLineNamed(player, name));
}

LabelControl* labelNamed(const Player& player, const std::string& name) {
    return labelOfLine(player, firstLineNamed(player, name));
}

PanelControl* panelNamed(const Player& player, const std::string& name) {
    return panelOfLine(player, firstLineNamed(player, name));
}

MovieControl* movieNamed(const Player& player, const std::string& name) {
    return movieOfLine(player, firstLineNamed(player, name));
}

PictureControl* pictureWithName1(const Player& player, const std::string& value) {
    return pictureOfLine(player, lineWithName1(player, value));
}

LabelControl* labelWithName1(const Player& player, const std::string& value) {
    return labelOfLine(player, lineWithName1(player, value));
}

std::vector<Control*> objectsNamed(const Player& player, const std::string& name) {
    std::vector<Control*> objects;
    // Lines that built a panel, a movie or nothing are skipped, so the result can be shorter than
    // linesNamed.
    for (int line : linesNamed(player, name))
        if (Control* object = objectOfLine(player, line)) objects.push_back(object);
    return objects;
}

void forgetBuiltObjects(Player& player) {
    if (!player.document) return;
    const PageRegistry& registry = *player.registry;
    forget(player, registry.pictures);
    forget(player, registry.labels);
    forget(player, registry.justifiedLabels);
    forget(player, registry.panels);
    forget(player, registry.flashes);
}

}  // namespace zk
