#pragma once

// What a movie may hold; a movie past these is refused with a message, so a
// hostile file cannot take the player's memory or time.

namespace zk {

// Edges of all the shapes, morph shapes and glyphs of one movie.
inline constexpr long long kMovieEdgeLimit = 1'000'000;
// Frames of one timeline.
inline constexpr int kMovieFrameLimit = 16000;
// Sprites defined inside sprites, and sprites drawn inside sprites.
inline constexpr int kMovieSpriteNesting = 32;
// Actions run for one frame, go-tos that lead back to themselves included.
inline constexpr int kMovieActionsPerFrame = 10000;
// Characters of one edit text's text that are read, its tags included, and
// of those the ones laid out; the rest are not drawn.
inline constexpr int kMovieEditTextSource = 65536;
inline constexpr int kMovieEditTextCharacters = 20000;
// Objects on one display list.
inline constexpr int kMovieDisplayListLimit = 65536;

}  // namespace zk
