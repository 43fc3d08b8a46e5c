/*
 * Turns a photo's file name into a section page and a line key, looks that line up and puts its
 * picture into the frame. The lookup gives up before the frame is touched, and the pixels pass
 * through the store's shared working bitmap.
 */
#include "exercises/section_description.h"

#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace zk {

const char* sectionPageOf(std::string_view name) {
    // A name shorter than two characters gives a shorter code, which matches no section.
    const std::string_view code = name.substr(0, 2);
    return code == "pr"   ? "pramenna2"
           : code == "ho" ? "horni2"
           : code == "dt" ? "dolnitok2"
           : code == "st" ? "stredni2"
           : code == "ll" ? "luzni2"
                          : nullptr;
}

void loadDescriptionInto(Player& player, PictureControl& frame, int line) {
    const LessonDocument& document = *player.document;
    MediaStore& store = *player.store;
    store.loadPicture(document.attributeValue(line, "src"));
    QSize size = store.workingBitmap.size();
    if (!document.attributeValue(line, "velikost").empty()) {
        const NumberList given = document.attributeNumbers(line, "velikost");
        // Negative sizes become 0.
        size = QSize(std::max(given[0], 0), std::max(given[1], 0));
    }
    frame.resize(size);
    // The description as it was loaded, whatever its kind: the store's PNG
    // would be the last PNG loaded, another photo's description.
    const QImage& description = store.workingBitmap;
    if (document.attributeValue(line, "posun").empty()) {
        frame.showPng(description.convertToFormat(QImage::Format_ARGB32));
        return;
    }
    const NumberList shift = document.attributeNumbers(line, "posun");
    // At least 1 x 1, since a QImage with a zero side is null: 120 x 0 becomes 120 x 1, left
    // clear.
    QImage part(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    part.fill(Qt::transparent);
    copyPngRect(description, part, shift[0], shift[1], size.width(), size.height());
    frame.showPng(part);
}

void showSectionDescription(Player& player, const std::string& fileName) {
    const char* page = sectionPageOf(fileName);
    PictureControl* frame = pictureNamed(player, "ramecek3");
    // Below 6 the unsigned subtraction for the key would wrap around. "prsmrk.jpg" has 10
    // characters, so 4 are kept from index 2: "smrk".
    if (!page || !frame || fileName.size() < 6) return;
    // The name without its section code and its extension.
    const std::string key = fileName.substr(2, fileName.size() - 6);
    // The closing quote keeps "dsmrk" from matching "dsmrk2".
    const int line = player.document->findLine("name1=\"d" + key + "\"", page, 0);
    if (line < 0) return;
    loadDescriptionInto(player, *frame, line);
    frame->show();
}

}  // namespace zk
