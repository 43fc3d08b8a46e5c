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
// Pixels of the layer an object with a blend mode or filters is drawn into;
// an object that would need more is not drawn.
inline constexpr long long kMovieLayerPixels = 4096LL * 4096;
// Pixels of the largest character picture kept from frame to frame; larger
// ones are drawn anew each frame.
inline constexpr long long kMovieCachedPixels = 1024LL * 1024;
// Edges filled for one frame, the pictures kept for later frames included;
// an area or line that would pass them is not drawn in that frame.
inline constexpr long long kMovieEdgesPerFrame = 250'000;
// Passes of one blur, of a shadow's, glow's or bevel's blur too: more are
// drawn as this many, as the format's players do.
inline constexpr int kMovieBlurPasses = 15;
// Pixels of a layer times the passes of one blur over it: past this a blur
// is run in fewer passes of a larger box that spread it as far.
inline constexpr long long kMovieBlurWork = 8LL * 1024 * 1024;
// Taps of a convolution filter's matrix; a larger one is not drawn.
inline constexpr int kMovieConvolutionTaps = 15 * 15;
// Characters of one edit text's text that are read, its tags included, and
// of those the ones laid out; the rest are not drawn.
inline constexpr int kMovieEditTextSource = 65536;
inline constexpr int kMovieEditTextCharacters = 20000;
// Objects on one display list.
inline constexpr int kMovieDisplayListLimit = 65536;

}  // namespace zk
