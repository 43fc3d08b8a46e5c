#include "pages/page_objects.h"

#include "pages/player.h"

namespace zk {

namespace {
template <typename T>
T* entry(const std::vector<QPointer<T>>& controls, int index) {
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)].data() : nullptr;
}

const LineObjectRecord* recordOf(const Player& player, int line) {
    const LessonDocument* document = player.document.get();
    if (!document || line < 0 || line >= document->lineCount()) return nullptr;
    return &document->records[static_cast<size_t>(line)];
}
}  // namespace

std::vector<int> linesNamed(const Player& player, const std::string& name) {
    std::vector<int> lines;
    const LessonDocument* document = player.document.get();
    if (!document) return lines;
    const std::string text = "name=\"" + name + "\"";
    for (int line = document->findLine(text, "", document->currentPage); line >= 0;
         line = document->findLineFrom(text, "", document->currentPage, line + 1))
        lines.push_back(line);
    return lines;
}

int firstLineNamed(const Player& player, const std::string& name) {
    const LessonDocument* document = player.document.get();
    return document ? document->findLine("name=\"" + name + "\"", "", document->currentPage) : -1;
}

Control* objectOfLine(const Player& player, int line) {
    const LineObjectRecord* record = recordOf(player, line);
    if (!record) return nullptr;
    const PageRegistry& registry = *player.registry;
    const int index = (*record)[slot::kObjectIndex];
    switch ((*record)[slot::kObjectKind]) {
    case kind::kPicture: return entry(registry.pictures, index);
    case kind::kLabel: return entry(registry.labels, index);
    case kind::kJustifiedLabel: return entry(registry.justifiedLabels, index);
    default: return nullptr;
    }
}

PictureControl* pictureAtLine(const Player& player, int line) {
    const LineObjectRecord* record = recordOf(player, line);
    return record ? entry(player.registry->pictures, (*record)[slot::kObjectIndex]) : nullptr;
}

LabelControl* labelAtLine(const Player& player, int line) {
    const LineObjectRecord* record = recordOf(player, line);
    return record ? entry(player.registry->labels, (*record)[slot::kObjectIndex]) : nullptr;
}

LabelControl* labelOfLine(const Player& player, int line) {
    const LineObjectRecord* record = recordOf(player, line);
    if (!record || (*record)[slot::kObjectKind] != kind::kLabel) return nullptr;
    return entry(player.registry->labels, (*record)[slot::kObjectIndex]);
}

std::vector<Control*> objectsNamed(const Player& player, const std::string& name) {
    std::vector<Control*> objects;
    for (int line : linesNamed(player, name))
        if (Control* object = objectOfLine(player, line)) objects.push_back(object);
    return objects;
}

}  // namespace zk
