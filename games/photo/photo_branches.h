#pragma once

// The page lines of the photo games: "<puzzle", "<odkryvacka" and
// "<odkryvackastara" draw a photo from their list into a dark frame;
// the uncover games lay a cover over it.

#include <QRgb>
#include <QSize>
#include <string>

namespace zk {

class PictureControl;
class Player;
class TagTable;

void installPhotoBranches(TagTable& tags);

// The dark ground around a photo and under its cover, and the colour of the
// cover's pixels that let the photo through.
inline constexpr QRgb kPhotoGround = 0xFF101010;
inline constexpr QRgb kCoverClear = 0xFF343434;

// The most of its photo that a photo frame of this size shows: the
// "hry/foto/" games cut the photo to the frame less its 3-pixel border, the
// older game's frame cuts it at its own edges.
QSize shownOfPhoto(QSize frame, bool olderGame);

// The photo the line drew from its list at its last build, as the list
// names it; nothing when it drew none.
const std::string* drawnPhoto(const Player& player, int lineIndex);

// Draws the photo the "hry/foto/" line drew at its build into its frame
// again, from its file, as the build drew it; false when it drew none.
bool drawPhotoAgain(Player& player, int lineIndex, PictureControl& frame);

// Hides the pictures obt0 to obt3, which a photo game shows until it starts.
void hideTitlePictures(Player& player);

}  // namespace zk
