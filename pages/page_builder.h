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

// Lines of a page (or of a page laid over it) being built, for as long as it
// lives: a page switch asked for meanwhile waits until the build is done,
// and the pictures decoded take from one budget of the media store. A build
// inside a build belongs to the outer one.
class PageBuild {
public:
    explicit PageBuild(Player& player);
    ~PageBuild();
    PageBuild(const PageBuild&) = delete;
    PageBuild& operator=(const PageBuild&) = delete;

private:
    Player& player_;
};

}  // namespace zk
