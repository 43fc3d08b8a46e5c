#pragma once

// What the player can learn from a Flash movie file (.swf) without playing
// it: the stage size, the frame rate and count, and the first picture the
// movie holds, which stands in for the movie on the page. Uncompressed,
// zlib-compressed and LZMA-compressed files are read; anything malformed is
// refused with a LessonError that names the file.

#include <QByteArray>
#include <QImage>
#include <string>

namespace zk {

// No movie may decompress to more than this.
inline constexpr qint64 kMovieDecompressedLimit = 64LL * 1024 * 1024;
// Compressed movies are about as long as what they hold at most; a file
// far longer than any movie may decompress to is not read.
inline constexpr qint64 kMovieFileLimit = 2 * kMovieDecompressedLimit;
// Neither side of a movie's stage may be larger than this many pixels.
inline constexpr int kMovieStageLimit = 16384;

struct MovieInfo {
    int version = 0;
    int width = 0;  // the stage in pixels (twips / 20, truncated)
    int height = 0;
    double frameRate = 0;  // frames per second as the file gives it; may be 0
    int frameCount = 0;
    // The first picture the movie defines (JPEG, PNG or GIF data, or a
    // lossless bitmap), Format_ARGB32 or Format_RGB32; null when it has none
    // or when it cannot be read.
    QImage still;
    // Why the first picture could not be read ("the picture in it cannot be
    // read: ..."); empty when it was read or there is none.
    std::string stillProblem;
};

// Throws LessonError for a file that is not a movie or whose header or tags
// are damaged; a first picture that cannot be read leaves the still null and
// says why in stillProblem, since the still only stands in for the animation.
MovieInfo readMovieHeader(const QByteArray& file, const std::string& nameForMessages);

// The movie's data after its eight header bytes, decompressed within
// kMovieDecompressedLimit; refuses what is not a movie.
QByteArray decompressMovie(const QByteArray& file, const std::string& nameForMessages);

class MovieReader;
// Whether a tag of this code defines a bitmap, and the bitmap it defines,
// read from the tag's start, its character id first (Format_ARGB32 or
// Format_RGB32); jpegTables are the movie's shared JPEG tables.
bool isMovieBitmap(int tagCode);
QImage readMovieBitmap(int tagCode, MovieReader& tag, const QByteArray& jpegTables, const std::string& nameForMessages);

}  // namespace zk
