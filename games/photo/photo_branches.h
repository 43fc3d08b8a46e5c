#pragma once

// The page lines of the photo games: "<puzzle", "<odkryvacka" and
// "<odkryvackastara" draw a photo from their list into a dark frame;
// the uncover games lay a cover over it.

#include <QRgb>

namespace zk {

class Player;
class TagTable;

void installPhotoBranches(TagTable& tags);

// The dark ground around a photo and under its cover, and the colour of the
// cover's pixels that let the photo through.
inline constexpr QRgb kPhotoGround = 0xFF101010;
inline constexpr QRgb kCoverClear = 0xFF343434;

// Hides the pictures obt0 to obt3, which a photo game shows until it starts.
void hideTitlePictures(Player& player);

}  // namespace zk
