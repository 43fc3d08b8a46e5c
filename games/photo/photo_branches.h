#pragma once

// The page lines of the photo games: "<puzzle", "<odkryvacka" and
// "<odkryvackastara" draw a photo from their list into a dark frame;
// the uncover games lay a cover over it.

namespace zk {

class TagTable;

void installPhotoBranches(TagTable& tags);

// The colours the photo games draw with (the lessons' numbering is not
// needed: they are only drawn).
inline constexpr unsigned kPhotoGround = 0xFF101010;      // the frame around the photo
inline constexpr unsigned kCoverClear = 0xFF343434;      // cover pixels of this colour show the photo

}  // namespace zk
