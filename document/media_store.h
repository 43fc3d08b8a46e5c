#pragma once

#include "document/lesson_paths.h"
#include "document/message_sink.h"
#include "document/pictures.h"

#include <QByteArray>
#include <QImage>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zk {

class PicturePrefetch;

// A lesson name as the store keys it: lower case, without the "buffer:"
// prefix that asks for the file to be kept. The prefix counts only at the
// very start of the name; elsewhere it is part of the name.
struct MediaKey {
    std::string name;
    bool kept = false;
};
MediaKey mediaKey(std::string_view lessonName);

// The decoders the store has, which a lesson name asks for by holding
// ".bmp", ".jpg" or ".jpeg", ".gif" or ".png" anywhere (lower case).
enum class PictureKind { Bmp, Jpeg, Gif, Png };

// The one decoder a lower-case name asks for; nothing when it asks for none
// or for more than one (such a name is decoded by each in turn).
std::optional<PictureKind> onlyPictureKind(std::string_view lowerName);

// What one decoder leaves for the store's working pictures, and what the
// page's budget is told before (claimed, from the header) and after
// (countedBytes) the decoding.
struct DecodedPicture {
    QSize claimed;
    qint64 countedBytes = 0;
    QImage bitmap;   // the working bitmap
    GifImage gif;    // a ".gif" picture, every frame
    QImage png;      // a ".png" picture, with its alpha
    qsizetype streamSize = 0;  // the descrambled bytes it was decoded from
    // The memory the pictures hold.
    qint64 bytes() const;
};

// The size the picture's header claims (claimedSize of pictures.h).
QSize claimedSize(PictureKind kind, const QByteArray& stream);

// Decodes stream (descrambled) as kind, the way the store does for a page,
// claimed being the header's size; throws LessonError as the decoders do.
// Safe on any thread.
DecodedPicture decodeForStore(PictureKind kind, const QByteArray& stream, const std::string& shownName, QSize claimed);

// The size of what MediaStore::loadPictureCentre decodes of the picture in
// stream (descrambled) for a part of at most most: the part alone for a JPEG
// that can be decoded in part, else the whole picture as its header claims
// it (invalid where the header tells none). The page's budget counts it.
QSize centreDecodedSize(PictureKind kind, const QByteArray& stream, QSize most);

// The media store: the only way lesson files are read. It finds a lesson name
// in the lesson folder, reads the whole file, undoes its scrambling, keeps it
// when the name starts with "buffer:", and decodes pictures by extension.
// Callers take what they need right after a call; the next load replaces it.
class MediaStore {
public:
    MediaStore(const LessonFolder& folder, MessageSink& messages, qint64 decodedCacheBytes = kDecodedCacheBytes,
               qint64 pageDecodeBytes = kPageDecodeBytes);

    // Files above this size get the large-file warning when read from disk,
    // before they are read.
    static constexpr qsizetype kLargeFileSize = 3'000'000;
    // The decoded pictures of kept files stay decoded up to this many bytes
    // in all; past it the one used longest ago is decoded again when needed.
    static constexpr qint64 kDecodedCacheBytes = 256LL * 1024 * 1024;

    // The pixels one page build may decode, at four bytes a pixel. The
    // slowest formats decode some 60 to 85 MB of such pixels a second (PNG
    // and GIF of photo-like content; JPEG 320 to 470 MB, BMP 550 to 610 MB,
    // see bench/decode_rate_bench.cpp), so that no page holds the window
    // much more than a second, whatever it asks for. As much as one picture
    // control may show (PixelBudget::kControlBytes).
    static constexpr qint64 kPageDecodeBytes = 64LL * 1024 * 1024;

    // The texts of captions and the photo games' picture lists are read up
    // to this many bytes: more is no text for a page, and laying it out
    // would hold the window.
    static constexpr qint64 kTextFileBytes = 64 * 1024;

    // No picture file is read past this size, nor one far larger than the
    // picture its header claims: a larger one holds more than the largest
    // picture that may be decoded (kPictureAllocationLimitMB).
    static constexpr qint64 kPictureFileBytes = 256LL * 1024 * 1024;
    // A BMP, JPEG or PNG file may hold this many bytes beyond its pixels
    // (headers, colour profiles, comments), and this many a pixel its
    // header claims: more than any of them takes, uncompressed 16-bit PNG
    // (8 bytes a pixel) included. A GIF's frames are not in its header.
    static constexpr qint64 kPictureFileSlack = 4LL * 1024 * 1024;
    static constexpr qint64 kPictureFileBytesPerPixel = 16;

    // Names are Windows-1250 lesson names. Both throw LessonError; loadMedia
    // also for a file longer than sizeLimit bytes.
    void loadMedia(std::string_view name, qint64 sizeLimit = std::numeric_limits<qint64>::max());
    void loadPicture(std::string_view name);
    // loadPicture, the working bitmap then cut to the picture's central part
    // of at most most (centrePart); returns the whole picture's size. A JPEG
    // that can be decoded in part is decoded only there, and the page's
    // budget counts only that part, so that a camera photo of which a frame
    // shows a little costs that little.
    QSize loadPictureCentre(std::string_view name, QSize most);

    // While a page is built, every picture decoded (kept pictures found
    // decoded cost nothing) takes from the page's budget of pageDecodeBytes;
    // a picture that would pass it is refused with a LessonError before it
    // is decoded. beginPageBuild starts the budget anew; outside a page
    // build (a command changing a picture) nothing is counted.
    void beginPageBuild();
    void endPageBuild() { pageBuild_ = false; }
    qint64 pageDecodedBytes() const { return pageDecoded_; }

    // Pictures decoded ahead (none by default): a picture read from disk
    // whose file is as it was when it was decoded ahead is taken from there
    // instead of being decoded again. Everything else a load does (reading
    // the file, its messages and refusals, the budget) stays as it is.
    void usePrefetch(PicturePrefetch* prefetch) { prefetch_ = prefetch; }
    // How many pictures were taken from the prefetch; for tests and benchmarks.
    int prefetchedUses() const { return prefetchedUses_; }

    // Undo the scrambling of stream in place; path is the file's name, which
    // decides the kind of scrambling.
    void descrambleMedia(std::string_view path, QByteArray& stream);

    QByteArray mediaStream;  // the file loaded last, descrambled
    QImage workingBitmap;    // the picture of the last loadPicture
    GifImage workingGif;     // the last ".gif" picture, every frame
    QImage workingPng;       // the last ".png" picture, with its alpha

    // How many loads read the disk (cache hits do not); for tests and benchmarks.
    int diskReads() const { return diskReads_; }
    const LessonFolder& folder() const { return folder_; }

private:
    // What a decode left in the working fields, for pictures read from the
    // cache: drawn again and again, they are decoded once.
    struct Decoded {
        QImage bitmap;
        bool gif = false, png = false;
        GifImage gifImage;
        QImage pngImage;
        qint64 bytes = 0;
        std::list<std::string>::iterator order;
    };
    void keepDecoded(const std::string& key, Decoded decoded);
    // loadPicture's decoding of the file loadMedia has just read.
    void decodeLoaded(const std::string& lowerName, std::string_view givenName);
    // loadMedia; a picture's file is first weighed against its header.
    void load(std::string_view name, qint64 sizeLimit, bool picture);
    static void refuseUnlikelyPicture(const FileProbe& file, const std::string& lowerName, const std::string& shownName);
    // ready: the picture decoded ahead, used in place of the decoder's work.
    void decode(const std::string& lowerName, const std::string& shownName, const DecodedPicture* ready);
    // The picture decoded ahead for the file just read from disk, if any.
    std::optional<DecodedPicture> prefetched(const std::string& lowerName) const;
    // The page's budget, before and after one decoder call.
    void admitDecoding(QSize claimed, const std::string& shownName) const;
    void countDecoded(qint64 bytes);

    const LessonFolder& folder_;
    MessageSink& messages_;
    // Lower-case name without the prefix -> descrambled bytes. Never evicted.
    std::unordered_map<std::string, QByteArray> mediaCache_;
    std::unordered_map<std::string, Decoded> decodedCache_;
    std::list<std::string> decodedOrder_;  // the keys, used last first
    qint64 decodedBytes_ = 0;
    const qint64 decodedCacheLimit_;
    const qint64 pageDecodeLimit_;
    bool pageBuild_ = false;
    qint64 pageDecoded_ = 0;
    int diskReads_ = 0;
    std::optional<FileIdentity> lastRead_;  // the file the last load read from disk
    PicturePrefetch* prefetch_ = nullptr;
    int prefetchedUses_ = 0;
};

}  // namespace zk
