#pragma once

// The description pictures of the photo games: each photo's file name
// begins with the code of its section, and the section's page holds a
// description line for it, whose PNG picture is shown in the frame
// picture of the current page (named ramecek3).

#include <string>
#include <string_view>

namespace zk {

class PictureControl;
class Player;

// The page of the section whose code ("pr", "ho", "dt", "st", "ll") name
// begins with; nullptr for none.
const char* sectionPageOf(std::string_view name);

// Loads the description picture of the line into frame: sized as the
// picture, or as "velikost"; the part from "posun" on, when given.
void loadDescriptionInto(Player& player, PictureControl& frame, int line);

// Shows the description of the photo fileName ("prsmrk.jpg": section "pr",
// description line name1 "dsmrk"). A name of no section, a section page
// without the line, or a page without the frame shows nothing.
void showSectionDescription(Player& player, const std::string& fileName);

}  // namespace zk
