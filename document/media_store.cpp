#include "document/media_store.h"

#include "document/jpeg_part.h"
#include "document/picture_prefetch.h"
#include "document/scrambling.h"
#include "document/lesson_error.h"
#include "document/message.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"


namespace zk {

namespace {
constexpr std::string_view kBufferPrefix = "buffer:";
constexpr QRgb kGifGround = qRgb(16, 16, 16);
}  // namespace

MediaKey mediaKey(std::string_view lessonName) {
    MediaKey key{win1250::lower(lessonName), false};
    if (key.name.starts_with(kBufferPrefix)) {
        key.kept = true;
        key.name.erase(0, kBufferPrefix.size());
    }
    return key;
}

MediaStore::MediaStore(const LessonFolder& folder, MessageSink& messages, qint64 decodedCacheBytes,
                       qint64 pageDecodeBytes)
    : folder_(folder), messages_(messages), decodedCacheLimit_(decodedCacheBytes), pageDecodeLimit_(pageDecodeBytes) {}

void MediaStore::loadMedia(std::string_view givenName, qint64 sizeLimit) { load(givenName, sizeLimit, false); }

void MediaStore::load(std::string_view givenName, qint64 sizeLimit, bool picture) {
    // The old store cut seven characters off any name that held the prefix
    // anywhere, which made another name of it; the prefix counts at the start.
    // Named apart, not bound: the lambdas below use the name.
    MediaKey key = mediaKey(givenName);
    std::string& name = key.name;
    const bool keep = key.kept;
    lastRead_.reset();
    const auto refuseLonger = [&](qint64 size) {
        if (size > sizeLimit)
            throw LessonError(Message::text("The file \"%1\" is longer than %2 bytes.",
                                            {win1250::toUtf8(givenName), std::to_string(sizeLimit)}));
    };
    if (const auto cached = mediaCache_.find(name); cached != mediaCache_.end()) {
        refuseLonger(cached->second.size());
        mediaStream = cached->second;
        return;
    }
    mediaStream.clear();
    // A scrambled file is longer than what it holds by its trailer and,
    // for a picture, one block; a file longer than that is not read at all.
    constexpr qint64 kScrambledExtra = 256;
    const qint64 fileLimit =
        sizeLimit > std::numeric_limits<qint64>::max() - kScrambledExtra ? sizeLimit : sizeLimit + kScrambledExtra;
    QByteArray bytes = folder_.readFile(name, std::numeric_limits<qint64>::max(), &lastRead_, [&](const FileProbe& file) {
        if (file.size() > fileLimit) refuseLonger(file.size());
        if (picture) refuseUnlikelyPicture(file, name, win1250::toUtf8(givenName));
        // Said before the file is read: the old store read it first, and the
        // window stood still before the teacher was told why.
        if (file.size() > kLargeFileSize)
            messages_.showMessage("Pozor velky soubor: " + (folder_.root() / win1250::toUtf8(name)).string() + " : " +
                                  std::to_string(file.size()));
    });
    ++diskReads_;
    descrambleMedia(name, bytes);
    refuseLonger(bytes.size());
    mediaStream = std::move(bytes);
    if (keep) mediaCache_.emplace(std::move(name), mediaStream);
}

void MediaStore::descrambleMedia(std::string_view path, QByteArray& stream) {
    if (path.empty()) return;
    const std::string name = mediaKey(path).name;
    descrambleInPlace(stream, name, win1250::toUtf8(path));
}

namespace {

// The bytes of a picture's pixels at four bytes each, whatever format the
// decoder gave them in.
qint64 pixelBytes(QSize size) { return size.isValid() ? 4LL * size.width() * size.height() : 0; }

// The GIF's first frame over the dark ground, pixel by pixel: its
// transparency is all or nothing.
QImage onGifGround(const QImage& frame) {
    QImage bitmap(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) out[x] = qAlpha(in[x]) == 0 ? kGifGround : (in[x] | 0xFF000000u);
    }
    return bitmap;
}

}  // namespace

std::optional<PictureKind> onlyPictureKind(std::string_view name) {
    const bool bmp = name.find(".bmp") != std::string_view::npos;
    const bool jpeg = name.find(".jpg") != std::string_view::npos || name.find(".jpeg") != std::string_view::npos;
    const bool gif = name.find(".gif") != std::string_view::npos;
    const bool png = name.find(".png") != std::string_view::npos;
    if (bmp + jpeg + gif + png != 1) return std::nullopt;
    return bmp ? PictureKind::Bmp : jpeg ? PictureKind::Jpeg : gif ? PictureKind::Gif : PictureKind::Png;
}

namespace {

// The memory a decoded picture holds; a PNG's bitmap is the PNG, held once.
qint64 heldBytes(const QImage& bitmap, const QImage& png, const GifImage& gif) {
    qint64 total = bitmap.sizeInBytes() + gif.bytes.size();
    if (png.cacheKey() != bitmap.cacheKey()) total += png.sizeInBytes();
    for (const QImage& frame : gif.frames) total += frame.sizeInBytes();
    return total;
}

}  // namespace

qint64 DecodedPicture::bytes() const { return heldBytes(bitmap, png, gif); }

namespace {

const char* readerName(PictureKind kind) {
    switch (kind) {
    case PictureKind::Bmp: return "bmp";
    case PictureKind::Jpeg: return "jpeg";
    case PictureKind::Gif: return "gif";
    case PictureKind::Png: return "png";
    }
    return "";
}

}  // namespace

QSize claimedSize(PictureKind kind, const QByteArray& stream) { return claimedSize(stream, readerName(kind)); }

DecodedPicture decodeForStore(PictureKind kind, const QByteArray& stream, const std::string& shownName, QSize claimed) {
    DecodedPicture decoded;
    decoded.streamSize = stream.size();
    decoded.claimed = claimed;
    switch (kind) {
    case PictureKind::Bmp:
    case PictureKind::Jpeg:
        decoded.bitmap = decodePicture(stream, readerName(kind), shownName);
        decoded.countedBytes = pixelBytes(decoded.bitmap.size());
        break;
    case PictureKind::Gif:
        decoded.gif = decodeGif(stream, shownName);
        // An animation's further frames are counted once they are decoded.
        decoded.countedBytes = pixelBytes(decoded.gif.size) * static_cast<qint64>(decoded.gif.frames.size());
        decoded.bitmap = onGifGround(decoded.gif.frames.front());
        break;
    case PictureKind::Png:
        decoded.png = decodePicture(stream, "png", shownName).convertToFormat(QImage::Format_ARGB32);
        decoded.countedBytes = pixelBytes(decoded.png.size());
        // The working bitmap is the PNG itself (shared, alpha and all), not a
        // blank one of its size: whoever draws the working bitmap (a page's
        // background, the picture over the window, a photo frame) shows what
        // the PNG shows, over what lies beneath it.
        decoded.bitmap = decoded.png;
        break;
    }
    return decoded;
}

namespace {

// The start of a picture read to find the size its header claims.
constexpr qint64 kPictureHeadBytes = 64 * 1024;

// The picture's first bytes as the decoder will see them: a scrambled
// picture keeps its first block before its trailer.
QByteArray pictureHead(const FileProbe& file) {
    QByteArray head = file.read(0, kPictureHeadBytes);
    const qint64 trailer = static_cast<qint64>(kScrambleTrailer.size());
    if (file.size() >= trailer + kScrambleBlockLength &&
        file.read(file.size() - trailer, trailer).toStdString() == kScrambleTrailer)
        head.replace(0, kScrambleBlockLength, file.read(file.size() - trailer - kScrambleBlockLength, kScrambleBlockLength));
    return head;
}

}  // namespace

void MediaStore::refuseUnlikelyPicture(const FileProbe& file, const std::string& name, const std::string& shownName) {
    // The old store read a picture file whole, however large, before the
    // decoder looked at it: a file far larger than the picture its header
    // claims, or than any picture may be, is refused unread.
    if (file.size() <= kPictureFileSlack) return;
    qint64 most = 0;
    QSize claimed;
    const QByteArray head = pictureHead(file);
    for (const PictureKind kind : {PictureKind::Bmp, PictureKind::Jpeg, PictureKind::Gif, PictureKind::Png}) {
        const bool asked = kind == PictureKind::Jpeg
                               ? name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos
                               : name.find(std::string(".") + readerName(kind)) != std::string::npos;
        if (!asked) continue;
        // An animation's frames are not in its header: only the limit bounds them.
        const QSize size = kind == PictureKind::Gif ? QSize() : claimedSize(kind, head);
        if (!size.isValid() || size.isEmpty()) {
            most = kPictureFileBytes;
            break;
        }
        const qint64 pixels = qint64(size.width()) * size.height();
        const qint64 bytes = pixels > (kPictureFileBytes - kPictureFileSlack) / kPictureFileBytesPerPixel
                                 ? kPictureFileBytes
                                 : kPictureFileSlack + pixels * kPictureFileBytesPerPixel;
        if (bytes > most) {
            most = bytes;
            claimed = size;
        }
    }
    if (most == 0) most = kPictureFileBytes;  // a name no decoder reads
    if (file.size() <= most) return;
    if (most < kPictureFileBytes)
        throw LessonError(Message::text("Cannot read the picture \"%1\": the file holds %2 bytes, more than a picture "
                                        "of %3 x %4 pixels may (%5 bytes).",
                                        {shownName, std::to_string(file.size()), std::to_string(claimed.width()),
                                         std::to_string(claimed.height()), std::to_string(most)}));
    throw LessonError(Message::text("Cannot read the picture \"%1\": the file holds %2 bytes, more than a picture "
                                    "file may (%3 bytes).",
                                    {shownName, std::to_string(file.size()), std::to_string(kPictureFileBytes)}));
}

void MediaStore::loadPicture(std::string_view givenName) {
    const std::string name = win1250::lower(givenName);
    load(name, std::numeric_limits<qint64>::max(), true);
    decodeLoaded(name, givenName);
}

namespace {

// A JPEG of which only the central part is decoded: the whole picture's size
// and the part. Nothing for a picture decoded whole: not a JPEG that can be
// decoded in part, or one of which the part is all.
struct JpegCentre {
    QSize whole;
    QRect part;
};
std::optional<JpegCentre> jpegCentre(std::optional<PictureKind> kind, const QByteArray& stream, QSize most) {
    if (kind != PictureKind::Jpeg) return std::nullopt;
    const std::optional<QSize> whole = jpegDecodableInPart(stream);
    if (!whole) return std::nullopt;
    const QRect part = centrePart(*whole, most);
    if (part.isEmpty() || part.size() == *whole) return std::nullopt;
    return JpegCentre{*whole, part};
}

}  // namespace

QSize centreDecodedSize(PictureKind kind, const QByteArray& stream, QSize most) {
    if (const std::optional<JpegCentre> centre = jpegCentre(kind, stream, most)) return centre->part.size();
    return claimedSize(kind, stream);
}

QSize MediaStore::loadPictureCentre(std::string_view givenName, QSize most) {
    const std::string name = win1250::lower(givenName);
    load(name, std::numeric_limits<qint64>::max(), true);
    if (const std::optional<JpegCentre> centre = jpegCentre(onlyPictureKind(name), mediaStream, most)) {
        const std::string shownName = win1250::toUtf8(givenName);
        admitDecoding(centre->part.size(), shownName);
        if (std::optional<QImage> decoded = decodeJpegPart(mediaStream, centre->part, shownName)) {
            countDecoded(pixelBytes(centre->part.size()));
            workingBitmap = std::move(*decoded);
            return centre->whole;
        }
    }
    // Decoded whole (and counted so), then cut.
    decodeLoaded(name, givenName);
    const QSize whole = workingBitmap.size();
    const QRect part = centrePart(whole, most);
    workingBitmap = part.isEmpty() ? QImage() : workingBitmap.copy(part);
    return whole;
}

void MediaStore::decodeLoaded(const std::string& name, std::string_view givenName) {
    const std::string key = mediaKey(name).name;
    // A file kept in the cache is the same file every time: its picture too.
    const bool cached = mediaCache_.count(key) > 0;
    if (cached) {
        if (const auto found = decodedCache_.find(key); found != decodedCache_.end()) {
            const Decoded& decoded = found->second;
            decodedOrder_.splice(decodedOrder_.begin(), decodedOrder_, decoded.order);
            workingBitmap = decoded.bitmap;
            if (decoded.gif) workingGif = decoded.gifImage;
            if (decoded.png) workingPng = decoded.pngImage;
            return;
        }
    }
    // Only a file read from disk just now can be the file decoded ahead: a
    // kept file is the one read when it was first named.
    std::optional<DecodedPicture> ready = prefetched(name);
    if (ready) ++prefetchedUses_;
    decode(name, win1250::toUtf8(givenName), ready ? &*ready : nullptr);
    if (cached) {
        Decoded decoded;
        decoded.bitmap = workingBitmap;
        decoded.gif = name.find(".gif") != std::string::npos;
        decoded.png = name.find(".png") != std::string::npos;
        if (decoded.gif) decoded.gifImage = workingGif;
        if (decoded.png) decoded.pngImage = workingPng;
        keepDecoded(key, std::move(decoded));
    }
}

void MediaStore::keepDecoded(const std::string& key, Decoded decoded) {
    decoded.bytes = heldBytes(decoded.bitmap, decoded.pngImage, decoded.gifImage);
    if (decoded.bytes > decodedCacheLimit_) return;  // decoded at every use
    while (decodedBytes_ + decoded.bytes > decodedCacheLimit_ && !decodedOrder_.empty()) {
        const auto oldest = decodedCache_.find(decodedOrder_.back());
        decodedBytes_ -= oldest->second.bytes;
        decodedCache_.erase(oldest);
        decodedOrder_.pop_back();
    }
    decodedOrder_.push_front(key);
    decoded.order = decodedOrder_.begin();
    decodedBytes_ += decoded.bytes;
    decodedCache_.emplace(key, std::move(decoded));
}

void MediaStore::beginPageBuild() {
    pageBuild_ = true;
    pageDecoded_ = 0;
}

std::optional<DecodedPicture> MediaStore::prefetched(const std::string& name) const {
    if (!prefetch_ || !lastRead_ || !onlyPictureKind(name)) return std::nullopt;
    std::optional<DecodedPicture> found = prefetch_->find(*lastRead_, mediaKey(name).name);
    if (found && found->streamSize != mediaStream.size()) return std::nullopt;
    return found;
}

void MediaStore::admitDecoding(QSize claimed, const std::string& shownName) const {
    if (!pageBuild_) return;
    // The header's size: a picture past the budget is never decoded. An
    // animation's further frames are counted once they are decoded.
    const qint64 needed = pixelBytes(claimed);
    if (pageDecoded_ + needed <= pageDecodeLimit_) return;
    if (pageDecoded_ > 0)
        throw LessonError(Message::text("Cannot read the picture \"%1\": it needs %2 decoded beside the %3 of the "
                                        "page's other pictures, more than one page may decode (%4).",
                                        {shownName, megabytes(needed), megabytes(pageDecoded_),
                                         megabytes(pageDecodeLimit_)}));
    throw LessonError(Message::text("Cannot read the picture \"%1\": it needs %2 decoded, more than one page may "
                                    "decode (%3).",
                                    {shownName, megabytes(needed), megabytes(pageDecodeLimit_)}));
}

void MediaStore::countDecoded(qint64 bytes) {
    if (pageBuild_) pageDecoded_ += bytes;
}

void MediaStore::decode(const std::string& name, const std::string& shownName, const DecodedPicture* ready) {
    workingBitmap = QImage();
    // The budget is told what it is told when the decoder runs, whether the
    // picture is decoded now or was decoded ahead.
    const auto decodeCounted = [&](PictureKind kind) {
        // The header is read only where the budget needs it.
        const QSize claimed = ready ? ready->claimed : pageBuild_ ? claimedSize(kind, mediaStream) : QSize();
        admitDecoding(claimed, shownName);
        DecodedPicture decoded = ready ? *ready : decodeForStore(kind, mediaStream, shownName, claimed);
        countDecoded(decoded.countedBytes);
        return decoded;
    };
    // Every test is made, in this order, as substring tests on the name.
    if (name.find(".bmp") != std::string::npos) workingBitmap = decodeCounted(PictureKind::Bmp).bitmap;
    if (name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos)
        workingBitmap = decodeCounted(PictureKind::Jpeg).bitmap;
    if (name.find(".gif") != std::string::npos) {
        workingBitmap = QImage();
        workingGif = GifImage();
        DecodedPicture decoded = decodeCounted(PictureKind::Gif);
        workingGif = std::move(decoded.gif);
        workingBitmap = std::move(decoded.bitmap);
    }
    if (name.find(".png") != std::string::npos) {
        workingBitmap = QImage();
        workingPng = QImage();
        DecodedPicture decoded = decodeCounted(PictureKind::Png);
        workingPng = std::move(decoded.png);
        workingBitmap = std::move(decoded.bitmap);
    }
}

}  // namespace zk
