#pragma once

// Picture decoding, with every refusal turned into a LessonError that names
// the file. BMP, PNG and JPEG go through Qt's image readers, with the checks
// and mends those readers lack (cut files, damaged run-length data, 16-bit
// BMP colours, 16-bit PNG colour keys); GIF is decoded here, because Qt's
// reader composes frames differently from the way browsers show them.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

namespace zk {

// No single decoded picture may need more than this; a file that claims more
// is refused before anything is allocated.
inline constexpr int kPictureAllocationLimitMB = 256;
// All frames of one animated GIF together.
inline constexpr qint64 kAnimationMemoryLimit = 512LL * 1024 * 1024;
// A JPEG with more scans than this is refused: each scan is decoded over the
// whole picture, and thousands of empty ones hold the player for minutes.
inline constexpr int kJpegScanLimit = 64;

// A GIF with all its frames, each drawn as it appears on the GIF's screen
// (earlier frames and disposal applied), transparent where nothing is drawn.
// An image whose graphic control gives a delay, 0 included, ends a frame;
// images without one belong to the frame of the next image that has one.
struct GifImage {
    QSize size;
    std::vector<QImage> frames;  // Format_ARGB32
    std::vector<int> delaysMs;   // after each frame, as the file gives it; 0 where it gives none
    int loopCount = 0;           // -1 forever, 0 once, n further times
    QByteArray bytes;            // the file as read, for players that stream it
    bool isEmpty() const { return frames.empty(); }
};

// format is a Qt reader name: "bmp", "jpeg", "png", "gif" (the first frame).
QImage decodePicture(const QByteArray& bytes, const char* format, const std::string& nameForMessages);

GifImage decodeGif(const QByteArray& bytes, const std::string& nameForMessages);

// A JPEG (with its end mark) decoded by libjpeg-turbo's TurboJPEG API
// straight into the format Qt's reader gives, with the same pixels: RGB32,
// Grayscale8 for grey files. Nothing where the library cannot decode it
// cleanly (not JPEG, CMYK or YCCK, any error or warning): decodePicture then
// leaves it to Qt's reader. Throws LessonError for a picture too large.
std::optional<QImage> decodeJpegDirectly(const QByteArray& bytes, const std::string& nameForMessages);

// A JPEG as the decoders read it: one that lacks only its end mark gets one
// where its last scan ends. Refuses a file cut short inside its scans.
QByteArray jpegWithEndMark(const QByteArray& bytes, const std::string& nameForMessages);

// Refuses (LessonError) a picture of no pixels, or of more than one decoded
// picture may hold.
void checkPixelCount(qint64 width, qint64 height, const std::string& nameForMessages);

// The size the picture's header gives, read without decoding it (for a GIF
// its screen, the size of each frame); invalid when the header tells none.
QSize claimedSize(const QByteArray& bytes, const char* format);

}  // namespace zk
