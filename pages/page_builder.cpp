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

void ShowPage(Player& player, std::string_view pageName, int pageNumber) {
    TForm1& window = *player.window;
    window.Timer2->setEnabled(false);
    window.Timer3->setEnabled(false);
    window.Timer4->setEnabled(false);
    window.Timer5->setEnabled(false);
    window.setInputEnabled(false);
    window.Panel1->hide();
    Taplikace* document = player.document.get();
    if (document && pageNumber == 0) pageNumber = document->PageNumber(pageName);
    const PageRange* range = document ? document->page(pageNumber) : nullptr;
    if (range) {
        document->CurrentPage = pageNumber;
        player.registry->ClearPage();
        // An error in a line ends the build there; the strip still comes and
        // the window takes input again, so the lesson goes on.
        runGuarded(player.services, [&] {
            for (int line = range->first; line <= range->last; ++line) BuildLine(player, line, window);
        });
    }
    AddMoveStrip(player);
    window.setInputEnabled(true);
}

void BuildLine(Player& player, int lineIndex, QWidget& parent) {
    Taplikace& document = *player.document;
    // Branches read a copy: what they write into it never reaches the document.
    WorkingLine line(document, lineIndex);
    document.records[static_cast<size_t>(lineIndex)][slot::ObjectIndex] = -1;
    const std::string tag = line.tag();  // a copy: branches may add to the working line
    if (tag == "<page") {
        const std::string source = line.value("src");
        if (!source.empty()) {
            player.store->LoadPicture(source);
            // Not cleared first: where the picture does not reach, the
            // previous page's background stays.
            player.window->Image1->drawOnCanvas(0, 0, player.store->WorkingBitmap);
        }
    }
    if (tag == "<img" || tag == "<picture" || tag == "<patropicture" || tag == "<zastupcepresun")
        BuildPicture(player, line, parent);
    if (tag == "<lesnipatra") BuildLayerAnchor(player, line, parent);
    if (tag == "<zastupcepatra") BuildLayerPicture(player, line, parent);
    if (tag == "<text") BuildText(player, line, parent);
    if (tag == "<textjst") BuildJustifiedText(player, line, parent);
    if (tag == "<flash") BuildMovie(player, line, parent);
    if (tag == "<panel") BuildPanel(player, line, parent);
    // The command runs now, before the lines after it are built.
    if (tag == "<spusti" && player.events.ActionInterpreter)
        player.events.ActionInterpreter(line.value("prikaz"), -1);
}

}  // namespace zk
