#include "document/media_store.h"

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

void MediaStore::loadMedia(std::string_view givenName, qint64 sizeLimit) {
    // The old store cut seven characters off any name that held the prefix
    // anywhere, which made another name of it; the prefix counts at the start.
    auto [name, keep] = mediaKey(givenName);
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
    if (fileLimit != std::numeric_limits<qint64>::max()) {
        std::error_code error;
        const auto fileSize = std::filesystem::file_size(folder_.regularFile(name), error);
        if (!error && static_cast<qint64>(fileSize) > fileLimit) refuseLonger(static_cast<qint64>(fileSize));
    }
    QByteArray bytes = folder_.readFile(name, fileLimit);
    ++diskReads_;
    descrambleMedia(name, bytes);
    refuseLonger(bytes.size());
    mediaStream = std::move(bytes);
    if (keep) mediaCache_.emplace(std::move(name), mediaStream);
}

void MediaStore::descrambleMedia(std::string_view path, QByteArray& stream) {
    if (path.empty()) return;
    const std::string name = mediaKey(path).name;
    if (stream.size() > kLargeFileSize)
        messages_.showMessage("Pozor velky soubor: " + (folder_.root() / win1250::toUtf8(name)).string() + " : " +
                              std::to_string(stream.size()));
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

void MediaStore::loadPicture(std::string_view givenName) {
    const std::string name = win1250::lower(givenName);
    loadMedia(name);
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
    decode(name, win1250::toUtf8(givenName));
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
    decoded.bytes = decoded.bitmap.sizeInBytes() + decoded.pngImage.sizeInBytes() + decoded.gifImage.bytes.size();
    for (const QImage& frame : decoded.gifImage.frames) decoded.bytes += frame.sizeInBytes();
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

void MediaStore::admitDecoding(const char* format, const std::string& shownName) const {
    if (!pageBuild_) return;
    // The header's size: a picture past the budget is never decoded. An
    // animation's further frames are counted once they are decoded.
    const qint64 needed = pixelBytes(claimedSize(mediaStream, format));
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

void MediaStore::decode(const std::string& name, const std::string& shownName) {
    workingBitmap = QImage();
    const auto decodeCounted = [&](const char* format) {
        admitDecoding(format, shownName);
        QImage image = decodePicture(mediaStream, format, shownName);
        countDecoded(pixelBytes(image.size()));
        return image;
    };
    // Every test is made, in this order, as substring tests on the name.
    if (name.find(".bmp") != std::string::npos) workingBitmap = decodeCounted("bmp");
    if (name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos)
        workingBitmap = decodeCounted("jpeg");
    if (name.find(".gif") != std::string::npos) {
        workingBitmap = QImage();
        workingGif = GifImage();
        admitDecoding("gif", shownName);
        workingGif = decodeGif(mediaStream, shownName);
        countDecoded(pixelBytes(workingGif.size) * static_cast<qint64>(workingGif.frames.size()));
        workingBitmap = onGifGround(workingGif.frames.front());
    }
    if (name.find(".png") != std::string::npos) {
        workingBitmap = QImage();
        workingPng = QImage();
        workingPng = decodeCounted("png").convertToFormat(QImage::Format_ARGB32);
        // Callers size their controls from the working bitmap; the PNG itself
        // is drawn from workingPng, so the bitmap stays blank (white).
        workingBitmap = QImage(workingPng.size(), QImage::Format_RGB32);
        workingBitmap.fill(Qt::white);
    }
}

}  // namespace zk
