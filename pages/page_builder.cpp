#include "pages/page_builder.h"

#include "pages/main_window.h"
#include "pages/movie_branch.h"
#include "pages/panel_branch.h"
#include "pages/picture_branch.h"
#include "pages/text_branch.h"
#include "pages/working_line.h"
#include "pages/player.h"
#include "platform/services.h"

namespace zk {

void showPage(Player& player, std::string_view pageName, int pageNumber) {
    MainWindow& window = *player.window;
    window.motionTimer->setEnabled(false);
    window.movieTimer->setEnabled(false);
    window.repeatTimer->setEnabled(false);
    window.searchTimer->setEnabled(false);
    window.setInputEnabled(false);
    window.infoPanel->hide();
    LessonDocument* document = player.document.get();
    if (document && pageNumber == 0) pageNumber = document->pageNumberOf(pageName);
    const PageRange* range = document ? document->page(pageNumber) : nullptr;
    if (range) {
        document->currentPage = pageNumber;
        player.registry->clearPage();
        // An error in a line ends the build there; the strip still comes and
        // the window takes input again, so the lesson goes on.
        runGuarded(player.services, [&] {
            for (int line = range->first; line <= range->last; ++line) buildLine(player, line, window);
        });
    }
    addMoveStrip(player);
    window.setInputEnabled(true);
}

void buildLine(Player& player, int lineIndex, QWidget& parent) {
    LessonDocument& document = *player.document;
    // Branches read a copy: what they write into it never reaches the document.
    WorkingLine line(document, lineIndex);
    document.records[static_cast<size_t>(lineIndex)][slot::kObjectIndex] = -1;
    const std::string tag = line.tag();  // a copy: branches may add to the working line
    if (tag == "<page") {
        const std::string source = line.value("src");
        if (!source.empty()) {
            player.store->loadPicture(source);
            // Not cleared first: where the picture does not reach, the
            // previous page's background stays.
            player.window->background->drawOnCanvas(0, 0, player.store->workingBitmap);
        }
    }
    if (tag == "<img" || tag == "<picture" || tag == "<patropicture" || tag == "<zastupcepresun")
        buildPicture(player, line, parent);
    if (tag == "<lesnipatra") buildLayerAnchor(player, line, parent);
    if (tag == "<zastupcepatra") buildLayerPicture(player, line, parent);
    if (tag == "<text") buildText(player, line, parent);
    if (tag == "<textjst") buildJustifiedText(player, line, parent);
    if (tag == "<flash") buildMovie(player, line, parent);
    if (tag == "<panel") buildPanel(player, line, parent);
    // The command runs now, before the lines after it are built.
    if (tag == "<spusti" && player.events.actionInterpreter)
        player.events.actionInterpreter(line.value("prikaz"), -1);
}

}  // namespace zk
