/*
 * Ties each tag word of a lesson line to how its source is read, whether its object takes events,
 * and the function that builds it. The constructor fills the rows; those left with a null branch
 * get one through setBranch. Whoever uses find must therefore be ready for a missing row and for a
 * row whose build is still null.
 */
#include "pages/tag_table.h"

#include "pages/main_window.h"
#include "pages/movie_branch.h"
#include "pages/panel_branch.h"
#include "pages/picture_branch.h"
#include "pages/player.h"
#include "pages/text_branch.h"
#include "pages/working_line.h"

#include <stdexcept>
#include <string>

namespace zk {

namespace {

// The page's picture on the background. It is not cleared first: where the
// picture does not reach, the previous page's background stays.
void buildBackground(Player& player, WorkingLine& line, QWidget&) {
    const std::string source = line.value("src");
    if (source.empty()) return;
    // The loaded picture is handed over in the store's workingBitmap, so it is drawn right after
    // the load.
    player.store->loadPicture(source);
    player.window->background->drawOnCanvas(0, 0, player.store->workingBitmap);
}

// The command runs now, before the lines after it are built.
void runLineCommand(Player& player, WorkingLine& line, QWidget&) {
    // The text of prikaz is itself the command, so -1 stands where a line index would go. With no
    // interpreter installed the line does nothing.
    if (player.events.actionInterpreter) player.events.actionInterpreter(line.value("prikaz"), -1);
}

}  // namespace

// The tags are views of string literals, which live as long as the program, so the rows own no
// text.
TagTable::TagTable()
    : rows_{
          {"<page", SourceKind::PictureIfGiven, false, buildBackground},
          {"<img", SourceKind::Picture, true, buildPicture},
          {"<picture", SourceKind::Picture, true, buildPicture},
          {"<patropicture", SourceKind::Picture, true, buildPicture},
          {"<zastupcepresun", SourceKind::Picture, true, buildPicture},
          {"<lesnipatra", SourceKind::Picture, false, buildLayerAnchor},
          {"<zastupcepatra", SourceKind::Picture, true, buildLayerPicture},
          {"<text", SourceKind::TextIfGiven, true, buildText},
          {"<textjst", SourceKind::TextIfGiven, true, buildJustifiedText},
          {"<flash", SourceKind::Movie, false, buildMovie},
          {"<panel", SourceKind::None, true, buildPanel},
          {"<puzzle", SourceKind::PhotoList, true, nullptr},
          {"<odkryvacka", SourceKind::PhotoList, true, nullptr},
          {"<odkryvackastara", SourceKind::OldPhotoList, true, nullptr},
          {"<otazky", SourceKind::SideFile, false, nullptr},
          {"<kvizstromy", SourceKind::SideFile, false, nullptr},
          {"<spojovani", SourceKind::SideFile, false, nullptr},
          {"<spusti", SourceKind::None, false, runLineCommand},
      } {}

// The whole word must match, case included: "<text" does not find the row of "<textjst", and
// "<IMG" finds none.
const TagRow* TagTable::find(std::string_view tag) const {
    for (const TagRow& row : rows_)
        if (row.tag == tag) return &row;
    return nullptr;
}

void TagTable::setBranch(std::string_view tag, TagBranch build) {
    for (TagRow& row : rows_)
        if (row.tag == tag) {
            // Only the branch changes; source and takesEvents keep the table's values. A second
            // call for the same tag replaces the first branch.
            row.build = build;
            return;
        }
    throw std::logic_error("no tag " + std::string(tag) + " in the tag table");
}

}  // namespace zk
