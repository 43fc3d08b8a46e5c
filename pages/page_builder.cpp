#include "pages/page_builder.h"

#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/page_prefetch.h"
#include "pages/player.h"
#include "pages/working_line.h"
#include "document/picture_prefetch.h"
#include "document/windows1250.h"
#include "platform/services.h"

namespace zk {

namespace {

// The lines whose state value says which answer slot holds which picture:
// the slots themselves ("odp" and the slot's number) and the pictures that
// snap into them.
bool keepsSlotState(const LessonDocument& document, int line) {
    const std::string name = win1250::lower(document.attributeValue(line, "name"));
    if (name.size() > 3 && name.starts_with("odp") && name.find_first_not_of("0123456789", 3) == std::string::npos)
        return true;
    return document.tagOf(line) == "<zastupcepresun" || document.attributeValue(line, "name2") == "luzn2" ||
           document.attributeValue(line, "onup") == "vyhodnotstredni";
}

}  // namespace

void showPage(Player& player, std::string_view pageName, int pageNumber) {
    MainWindow& window = *player.window;
    window.motionTimer->setEnabled(false);
    window.movieTimer->setEnabled(false);
    window.repeatTimer->setEnabled(false);
    window.searchTimer->setEnabled(false);
    window.setInputEnabled(false);
    window.infoPanel->hide();
    // What was queued for the page shown until now is not needed first any more.
    if (player.prefetch) player.prefetch->stop();
    LessonDocument* document = player.document.get();
    if (document && pageNumber == 0) pageNumber = document->pageNumberOf(pageName);
    const PageRange* range = document ? document->page(pageNumber) : nullptr;
    if (range) {
        document->currentPage = pageNumber;
        forgetBuiltObjects(player);
        player.registry->clearPage();
        // Every line of the page has built nothing until its branch runs, so
        // that after an error no line of the page points at a control.
        for (int line = range->first; line <= range->last; ++line) document->record(line)[slot::kObjectIndex] = -1;
        // An error in a line ends the build there; the strip still comes and
        // the window takes input again, so the lesson goes on.
        const PageBuild build(player);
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
    document.record(lineIndex)[slot::kObjectIndex] = -1;
    // The page's pictures are home again, so its answer slots are free and
    // the pictures sit in none (the old player kept the occupants across
    // visits: a slot could never be filled again, and a picture freed the
    // slot another one sat in). A line's own promena still sets its value.
    if (keepsSlotState(document, lineIndex)) document.stateValue(lineIndex) = 0;
    if (const TagRow* row = player.tags.find(line.tag()); row && row->build) row->build(player, line, parent);
}

PageBuild::PageBuild(Player& player) : player_(player) {
    if (player_.pageBuilds++ == 0) player_.store->beginPageBuild();
}

PageBuild::~PageBuild() {
    if (--player_.pageBuilds > 0) return;
    player_.store->endPageBuild();
    prefetchWhenIdle(player_);
}

}  // namespace zk
