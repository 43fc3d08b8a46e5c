#pragma once

// The marks an evaluation draws on a placed picture, right or wrong. W and H
// below are the picture's width and height.

namespace zk {

class PictureControl;
struct GifImage;

inline constexpr unsigned kWrongMark = 0xFFFF0000u;  // red
inline constexpr unsigned kRightMark = 0xFF00FF1Eu;  // green

// The layered scene: a green tick (W, H-40) to (W-33, H-1) to (W-55, H-26),
// or a red cross corner to corner, pen 4, on the picture's own bitmap.
void markLayerPlacement(PictureControl& picture, bool right);

// The two views: a rectangle (10, 0) to (W, H) in green or red, pen 2, on
// the picture's own bitmap.
void markTwoViewPlacement(PictureControl& picture, bool right);
// The icon of a picture placed in its view, at (W-17, 2).
void drawViewIcon(PictureControl& picture, const GifImage& icon);

// A line across the picture, pen 4, rowsUp rows above its bottom edge: the
// regions' mark (6) and the answer slots' (3), drawn into a copy of what the
// picture shows, alpha kept, which it then shows.
void markUnderline(PictureControl& picture, bool right, int rowsUp);

}  // namespace zk
