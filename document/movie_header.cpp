#include "document/movie_header.h"

#include "document/movie_reader.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/pictures.h"

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace zk {
namespace {


constexpr qint64 kPictureByteLimit = qint64(kPictureAllocationLimitMB) * 1024 * 1024;
constexpr int kHeaderLength = 8;                // signature, version, file length
constexpr int kShortestBody = 1 + 2 + 2;        // an empty RECT, frame rate, frame count
constexpr int kLzmaPropertiesLength = 5;

// Tag codes.
constexpr int kEnd = 0;
constexpr int kDefineBits = 6;
constexpr int kJpegTables = 8;
constexpr int kDefineBitsLossless = 20;
constexpr int kDefineBitsJpeg2 = 21;
constexpr int kDefineBitsJpeg3 = 35;
constexpr int kDefineBitsLossless2 = 36;
constexpr int kDefineBitsJpeg4 = 90;

// The reason in a refusal worded as refusalText ("... \"%1\": %2.", in the
// language the program runs in), without the words around it.
std::string reasonIn(const std::string& refusal, const char* refusalText, const std::string& name) {
    const std::string frame = Message::text(refusalText, {name, "\x01"});
    const size_t at = frame.find('\x01');
    const std::string before = frame.substr(0, at), after = frame.substr(at + 1);
    std::string why = refusal;
    if (why.starts_with(before)) why.erase(0, before.size());
    if (why.ends_with(after)) why.erase(why.size() - after.size());
    return why;
}

std::string sizeText(qint64 width, qint64 height) {
    return Message::text("%1 x %2 pixels", {std::to_string(width), std::to_string(height)});
}

// Exactly `outSize` bytes inflated from a zlib stream; what the stream holds
// beyond that is never inflated. `what` names the data in the messages.
QByteArray inflateExactly(const char* in, qsizetype inSize, qsizetype outSize, const std::string& name,
                          const std::string& what) {
    QByteArray out(outSize, Qt::Uninitialized);
    if (outSize == 0) return out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) refuseMovie(name, Message::text("there is not enough memory to decompress %1", {what}));
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(outSize);  // at most the decompression limit
    const char* next = in;
    qsizetype left = inSize;
    int result = Z_OK;
    while (zs.avail_out > 0) {
        if (zs.avail_in == 0) {
            if (left == 0) break;
            const qsizetype chunk = std::min<qsizetype>(left, 1 << 30);
            zs.next_in = reinterpret_cast<const Bytef*>(next);
            zs.avail_in = uInt(chunk);
            next += chunk;
            left -= chunk;
        }
        result = inflate(&zs, Z_NO_FLUSH);
        if (result == Z_STREAM_END) break;
        if (result == Z_BUF_ERROR && zs.avail_in == 0) continue;  // wants more input
        if (result != Z_OK) {
            inflateEnd(&zs);
            refuseMovie(name, Message::text("%1 are damaged", {what}));
        }
    }
    const bool full = zs.avail_out == 0;
    inflateEnd(&zs);
    if (!full) refuseMovie(name, Message::text("%1 are cut short", {what}));
    return out;
}

// Exactly `outSize` bytes decoded from raw LZMA data with the given five
// property bytes.
QByteArray unpackLzma(const char* properties, const char* in, qsizetype inSize, qsizetype outSize,
                      const std::string& name, bool lengthKnown = true) {
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t*>(properties),
                               kLzmaPropertiesLength) != LZMA_OK)
        refuseMovie(name, Message::text("its compression settings are damaged"));
    const std::unique_ptr<lzma_options_lzma, decltype(&std::free)> options(
        static_cast<lzma_options_lzma*>(filters[0].options), &std::free);
    // The decoder never looks back further than it has written: a file that
    // claims a larger window would only have it allocated for nothing.
    options->dict_size = std::clamp<uint32_t>(options->dict_size, LZMA_DICT_SIZE_MIN,
                                              uint32_t(std::max<qsizetype>(outSize, LZMA_DICT_SIZE_MIN)));

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK) refuseMovie(name, Message::text("its compression settings are not supported"));
    QByteArray out(outSize, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(in);
    stream.avail_in = size_t(inSize);
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = size_t(outSize);
    lzma_ret result = LZMA_OK;
    while (stream.avail_out > 0) {
        result = lzma_code(&stream, LZMA_RUN);
        if (result == LZMA_STREAM_END || result == LZMA_BUF_ERROR) break;  // ended, or no input left
        if (result != LZMA_OK) {
            lzma_end(&stream);
            refuseMovie(name, result == LZMA_MEM_ERROR ? Message::text("there is not enough memory to decompress it")
                                                  : Message::text("the movie's data are damaged"));
        }
    }
    const bool full = stream.avail_out == 0;
    lzma_end(&stream);
    if (!lengthKnown) {
        // The stream's own end is the movie's; one that goes on to the
        // bound is more than a movie may have.
        if (full && result != LZMA_STREAM_END)
            refuseMovie(name, Message::text("it decompresses to more than the %1 MB a movie may have",
                                            {std::to_string(kMovieDecompressedLimit / (1024 * 1024))}));
        out.truncate(outSize - qsizetype(stream.avail_out));
        if (out.size() < kShortestBody) refuseMovie(name, Message::text("the movie's data are cut short"));
        return out;
    }
    if (!full) refuseMovie(name, Message::text("the movie's data are cut short"));
    return out;
}

// The movie's data after the eight header bytes, decompressed.
QByteArray movieBody(const QByteArray& file, const std::string& name) {
    if (file.isEmpty()) refuseMovie(name, Message::text("the file is empty"));
    const QByteArray signature = file.left(3);
    const bool known = signature == "FWS" || signature == "CWS" || signature == "ZWS";
    if (!known) {
        // Too short to tell: cut short if what is there could start a movie.
        for (const char* start : {"FWS", "CWS", "ZWS"})
            if (file.size() < 3 && QByteArray(start).startsWith(signature)) refuseMovie(name, Message::text("the file is cut short"));
        refuseMovie(name, Message::text("it is not a Flash movie"));
    }
    if (file.size() < kHeaderLength) refuseMovie(name, Message::text("the file is cut short"));
    MovieReader header(file.constData() + 4, 4, name, Message::text("the file is cut short"));
    const quint32 fileLength = header.u32();
    const char* after = file.constData() + kHeaderLength;
    const qsizetype afterLength = file.size() - kHeaderLength;
    // LZMA movies are known to be saved with a length that is not the
    // movie's; their stream says where they end, within the bound.
    const bool lzmaLengthWrong = signature == "ZWS" && (fileLength < kHeaderLength + kShortestBody ||
                                                         qint64(fileLength) > kMovieDecompressedLimit);
    if (lzmaLengthWrong) {
        MovieReader lzmaHeader(after, afterLength, name, Message::text("the file is cut short"));
        lzmaHeader.u32();
        const char* properties = lzmaHeader.take(kLzmaPropertiesLength);
        const qsizetype packed = lzmaHeader.remaining();
        return unpackLzma(properties, lzmaHeader.take(packed), packed, kMovieDecompressedLimit - kHeaderLength, name,
                          false);
    }
    if (fileLength < kHeaderLength + kShortestBody)
        refuseMovie(name, Message::text("the file length it gives (%1 bytes) is too short for a movie", {std::to_string(fileLength)}));
    if (qint64(fileLength) > kMovieDecompressedLimit)
        refuseMovie(name, Message::text("the file length it gives (%1 bytes) is more than the %2 MB a movie may have",
                                   {std::to_string(fileLength), std::to_string(kMovieDecompressedLimit / (1024 * 1024))}));
    const qsizetype bodyLength = qsizetype(fileLength) - kHeaderLength;

    if (signature == "FWS") {
        // Bytes after the length the file gives are not part of the movie.
        if (afterLength < bodyLength) refuseMovie(name, Message::text("the file is cut short"));
        return QByteArray(after, bodyLength);
    }
    if (signature == "CWS") return inflateExactly(after, afterLength, bodyLength, name, Message::text("the movie's data"));

    MovieReader lzmaHeader(after, afterLength, name, Message::text("the file is cut short"));
    const quint32 packedLength = lzmaHeader.u32();
    const char* properties = lzmaHeader.take(kLzmaPropertiesLength);
    // The packed length only bounds the input: a file whose data end early
    // is refused by the decoder's count of what came out.
    const qsizetype present = lzmaHeader.remaining();
    const qsizetype packed = std::min<qsizetype>(qsizetype(packedLength), present);
    return unpackLzma(properties, lzmaHeader.take(packed), packed, bodyLength, name);
}

bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// Older movies put a stray end-and-start pair (FF D9 FF D8) before JPEG data.
QByteArray withoutStrayPair(QByteArray data) {
    if (startsWith(data, "\xFF\xD9\xFF\xD8", 4)) data.remove(0, 4);
    return data;
}

// JPEG data as movies store them, made one ordinary JPEG stream: the stray
// pair goes, and tables and image kept as two streams one after the other
// (FF D8 tables FF D9 FF D8 image) become one.
QByteArray joinJpegStreams(QByteArray data) {
    data = withoutStrayPair(std::move(data));
    if (!startsWith(data, "\xFF\xD8", 2)) return data;
    qsizetype at = 2;
    // Only the marker segments before the image's scan are walked; the
    // decoder checks everything.
    while (data.size() - at >= 4 && uchar(data[at]) == 0xFF) {
        const int marker = uchar(data[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
        } else if (marker == 0xD9) {
            if (uchar(data[at + 2]) != 0xFF || uchar(data[at + 3]) != 0xD8) break;
            data.remove(at, 4);  // the end of the tables and the start of the image
        } else if (marker == 0xDA) {
            break;
        } else if (marker == 0xD8) {
            data.remove(at, 2);  // an image start repeated after tables that lack their end
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
        } else {
            const int length = uchar(data[at + 2]) << 8 | uchar(data[at + 3]);
            if (length < 2) break;
            at += 2 + length;
        }
    }
    return data;
}

// Pictures inside the movie go through the program's picture decoding; its
// refusal is told as the movie's.
QImage decodeEmbedded(const QByteArray& data, const char* format, const std::string& name) {
    try {
        return decodePicture(data, format, name);
    } catch (const LessonError& error) {
        const std::string why = reasonIn(error.what(), "Cannot read the picture \"%1\": %2.", name);
        refuseMovie(name, Message::text("the picture in it cannot be read: %1", {why}));
    }
}

// JPEG, PNG or GIF data, told apart by their signatures; `alpha` is the
// zlib-compressed alpha channel a JPEG may come with (one byte a pixel).
QImage decodeImageData(const QByteArray& data, const char* alpha, qsizetype alphaLength, const std::string& name) {
    if (startsWith(data, "\x89PNG\r\n\x1a\n", 8)) return decodeEmbedded(data, "png", name);
    if (startsWith(data, "GIF87a", 6) || startsWith(data, "GIF89a", 6)) return decodeEmbedded(data, "gif", name);
    QImage image = decodeEmbedded(joinJpegStreams(data), "jpeg", name);
    if (alphaLength == 0) return image;
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    const QByteArray alphas = inflateExactly(alpha, alphaLength, pixels, name, Message::text("the picture's alpha data"));
    image = image.convertToFormat(QImage::Format_ARGB32);
    const auto* a = reinterpret_cast<const uchar*>(alphas.constData());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, ++a)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), *a);
    }
    return image;
}

// A JPEG with its alpha channel after it: the colour data's length comes
// first, then `skip` bytes of settings the stand-in has no use for.
QImage decodeJpegWithAlpha(MovieReader& tag, int skip, const std::string& name) {
    const quint32 imageLength = tag.u32();
    tag.take(skip);
    if (qint64(imageLength) > tag.remaining()) refuseMovie(name, Message::text("a picture in it gives more data than its tag holds"));
    const qsizetype length = qsizetype(imageLength);
    const QByteArray image(tag.take(length), length);
    const qsizetype alphaLength = tag.remaining();
    return decodeImageData(image, tag.take(alphaLength), alphaLength, name);
}

// A lossless bitmap: colour-mapped (format 3), 15-bit (format 4, the first
// kind only) or 32-bit (format 5); the second kind has alpha, 32-bit pixels
// premultiplied by it.
QImage decodeLossless(MovieReader& tag, bool withAlpha, const std::string& name) {
    const int format = tag.u8();
    const int width = tag.u16();
    const int height = tag.u16();
    if (format != 3 && format != 5 && !(format == 4 && !withAlpha))
        refuseMovie(name, Message::text("the picture in it has a bitmap format (%1) that is not supported", {std::to_string(format)}));
    if (width == 0 || height == 0) refuseMovie(name, Message::text("the picture in it has no pixels"));
    if (qint64(width) * height * 4 > kPictureByteLimit)
        refuseMovie(name, Message::text("the picture in it, %1, is too large", {sizeText(width, height)}));
    const int colours = format == 3 ? tag.u8() + 1 : 0;
    const int entry = withAlpha ? 4 : 3;
    // Rows are padded to whole 32-bit words.
    const qint64 rowBytes = format == 3 ? width : format == 4 ? qint64(width) * 2 : qint64(width) * 4;
    const qint64 stride = (rowBytes + 3) / 4 * 4;
    const qint64 tableBytes = qint64(colours) * entry;
    const qsizetype dataLength = tag.remaining();
    const QByteArray data =
        inflateExactly(tag.take(dataLength), dataLength, tableBytes + stride * height, name, Message::text("the picture's data"));
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());

    QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) refuseMovie(name, Message::text("there is not enough memory for the picture in it"));
    std::vector<QRgb> table(static_cast<size_t>(colours));
    for (int i = 0; i < colours; ++i) {
        const uchar* c = bytes + qint64(i) * entry;
        table[size_t(i)] = withAlpha ? qRgba(c[0], c[1], c[2], c[3]) : qRgb(c[0], c[1], c[2]);
    }
    const uchar* pixels = bytes + tableBytes;
    for (int y = 0; y < height; ++y) {
        const uchar* in = pixels + stride * y;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (format == 3) {
                if (in[x] >= colours) refuseMovie(name, Message::text("the picture in it uses colours its colour table does not have"));
                line[x] = table[in[x]];
            } else if (format == 4) {
                // 0RRRRRGG GGGBBBBB, each channel stretched to 0..255.
                const int v = in[2 * x] << 8 | in[2 * x + 1];
                const auto stretch = [](int five) { return (five * 255 + 15) / 31; };
                line[x] = qRgb(stretch(v >> 10 & 31), stretch(v >> 5 & 31), stretch(v & 31));
            } else if (!withAlpha) {
                line[x] = qRgb(in[4 * x + 1], in[4 * x + 2], in[4 * x + 3]);  // the first byte is unused
            } else {
                const int a = in[4 * x];
                // A colour above its alpha cannot be premultiplied; it is
                // taken as the alpha, so that damaged data stay in range.
                const auto straight = [a](int c) { return a == 0 ? 0 : (std::min(c, a) * 255 + a / 2) / a; };
                line[x] = qRgba(straight(in[4 * x + 1]), straight(in[4 * x + 2]), straight(in[4 * x + 3]), a);
            }
        }
    }
    return image;
}

bool definesPicture(int code) {
    switch (code) {
    case kDefineBits:
    case kDefineBitsJpeg2:
    case kDefineBitsJpeg3:
    case kDefineBitsJpeg4:
    case kDefineBitsLossless:
    case kDefineBitsLossless2: return true;
    default: return false;
    }
}

// The picture of a tag that defines one; jpegTables are the movie's shared
// JPEG tables, for the oldest kind.
QImage readPicture(int code, MovieReader& tag, const QByteArray& jpegTables, const std::string& name) {
    tag.u16();  // the character id
    switch (code) {
    case kDefineBits: {
        const qsizetype rest = tag.remaining();
        // The tables the movie keeps apart, then the image.
        const QByteArray image = withoutStrayPair(QByteArray(tag.take(rest), rest));
        return decodeImageData(withoutStrayPair(jpegTables) + image, nullptr, 0, name);
    }
    case kDefineBitsJpeg2: {
        const qsizetype rest = tag.remaining();
        return decodeImageData(QByteArray(tag.take(rest), rest), nullptr, 0, name);
    }
    case kDefineBitsJpeg3: return decodeJpegWithAlpha(tag, 0, name);
    case kDefineBitsJpeg4: return decodeJpegWithAlpha(tag, 2, name);  // the deblocking strength
    default: return decodeLossless(tag, code == kDefineBitsLossless2, name);
    }
}

// The reason a refusal gives, without the words that name the movie.
std::string reasonOf(const LessonError& error, const std::string& name) {
    return reasonIn(error.what(), "Cannot read the movie \"%1\": %2.", name);
}

}  // namespace

MovieInfo readMovieHeader(const QByteArray& file, const std::string& nameForMessages) {
    const std::string& name = nameForMessages;
    MovieInfo info;
    if (file.size() >= 4) info.version = uchar(file[3]);
    const QByteArray body = movieBody(file, name);
    MovieReader movie(body.constData(), body.size(), name, Message::text("the movie's data are cut short"));

    const int bits = int(movie.bits(5));
    const qint64 xMin = movie.signedBits(bits), xMax = movie.signedBits(bits);
    const qint64 yMin = movie.signedBits(bits), yMax = movie.signedBits(bits);
    if (xMax < xMin || yMax < yMin) refuseMovie(name, Message::text("its stage has a negative size"));
    const qint64 width = (xMax - xMin) / 20, height = (yMax - yMin) / 20;
    if (width > kMovieStageLimit || height > kMovieStageLimit)
        refuseMovie(name, Message::text("its stage, %1, is too large", {sizeText(width, height)}));
    info.width = int(width);
    info.height = int(height);
    const int fraction = movie.u8();
    info.frameRate = movie.u8() + fraction / 256.0;
    info.frameCount = movie.u16();

    QByteArray jpegTables;
    while (movie.remaining() > 0) {
        const quint16 codeAndLength = movie.u16();
        const int code = codeAndLength >> 6;
        const qint64 length = (codeAndLength & 0x3F) == 0x3F ? qint64(movie.u32()) : qint64(codeAndLength & 0x3F);
        if (length > movie.remaining()) refuseMovie(name, Message::text("a tag in it runs past the end of the movie"));
        if (code == kEnd) break;
        MovieReader tag(movie.take(length), length, name, Message::text("a picture in it is cut short"));
        if (code == kJpegTables) {
            if (jpegTables.isEmpty()) jpegTables = QByteArray(tag.take(length), length);
            continue;
        }
        if (!definesPicture(code)) continue;
        // The still only stands in for the animation: a picture that cannot
        // be read leaves the movie without one instead of refusing it.
        try {
            info.still = readPicture(code, tag, jpegTables, name);
        } catch (const LessonError& error) {
            info.still = QImage();
            info.stillProblem = reasonOf(error, name);
        }
        break;  // the first picture is the still
    }
    if (!info.still.isNull())
        info.still = info.still.convertToFormat(info.still.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                              : QImage::Format_RGB32);
    return info;
}

QByteArray decompressMovie(const QByteArray& file, const std::string& nameForMessages) {
    return movieBody(file, nameForMessages);
}

bool isMovieBitmap(int tagCode) { return definesPicture(tagCode); }

QImage readMovieBitmap(int tagCode, MovieReader& tag, const QByteArray& jpegTables, const std::string& nameForMessages) {
    return readPicture(tagCode, tag, jpegTables, nameForMessages);
}

}  // namespace zk
