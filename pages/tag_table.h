#pragma once

// The page builder's tags: for each tag word, what its src attribute names,
// whether the object it builds takes the event attributes, and the branch
// that builds it. The builder runs the branches; the lesson check reads the
// same rows. Layers above the pages add their branches at start-up.

#include <string_view>
#include <vector>

class QWidget;

namespace zk {

class Player;
class WorkingLine;

// What the src attribute of a tag names, and how it is read.
enum class SourceKind {
    None,
    Picture,         // a picture, through the media store; an empty src fails too
    PictureIfGiven,  // the same, only when src is not empty (page backgrounds)
    TextIfGiven,     // a text file through the media store, only when src is not empty
    SideFile,        // a game's side file through the media store, always read
    Movie,           // a movie file of the lesson folder
    PhotoList,       // a list of photos in "hry/foto/"
    OldPhotoList,    // a list of photos in "odkr/", where "ne" lines are passed over
};

// Builds the objects of one line as children of parent.
using TagBranch = void (*)(Player& player, WorkingLine& line, QWidget& parent);

struct TagRow {
    std::string_view tag;  // entry 0 of the line's attributes: lower case, with its "<"
    SourceKind source;
    bool takesEvents;      // the object it builds is wired to the event attributes
    TagBranch build;       // nullptr while no layer builds the tag
};

class TagTable {
public:
    // Every tag the lesson format knows, with the branches of the pages.
    TagTable();

    // The row of tag, or nullptr for a word the builder does not know.
    const TagRow* find(std::string_view tag) const;
    const std::vector<TagRow>& rows() const { return rows_; }
    // Gives a known tag its branch. A tag the table lacks is a programming
    // error (std::logic_error): the rows name every tag of the format.
    void setBranch(std::string_view tag, TagBranch build);

private:
    std::vector<TagRow> rows_;
};

}  // namespace zk
