#pragma once

#include <string>
#include <string_view>

class QWidget;

namespace zk {

class Player;

// Replaces the objects of the shown page by those of another page. With
// pageNumber 0 the page is found by name (letter case ignored).
void showPage(Player& player, std::string_view pageName, int pageNumber);

// Builds the objects that one definition line declares, as children of parent.
void buildLine(Player& player, int lineIndex, QWidget& parent);

}  // namespace zk
