#include "document/pictures.h"

#include "document/lesson_error.h"
#include "document/message.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QSysInfo>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zk {
namespace {

constexpr qint64 kPictureByteLimit = qint64(kPictureAllocationLimitMB) * 1024 * 1024;
// Pixels a GIF may decode in all, drawn or not: a small file of long LZW
// strings otherwise keeps the decoder busy for minutes. Twice the pixels
// the frame memory limit can hold.
constexpr qint64 kGifPixelBudget = kAnimationMemoryLimit / 4 * 2;

struct Reader {
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;

    Reader(const QByteArray& data, const char* format) : bytes(data), buffer(&bytes) {
        buffer.open(QIODevice::ReadOnly);
        // Set once: pictures are decoded on worker threads too, and the limit is one for all.
        static const bool limited = [] {
            QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
            return true;
        }();
        Q_UNUSED(limited);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        // Decoded by the extension, as the lesson names it, never by guessing.
        reader.setAutoDetectImageFormat(false);
    }
};

[[noreturn]] void refuse(const std::string& name, const QString& why) {
    throw LessonError(Message::text("Cannot read the picture \"%1\": %2.",
                                    {name, why.isEmpty() ? Message::text("the data are damaged") : why.toStdString()}));
}

[[noreturn]] void refuseCutShort(const std::string& name) { refuse(name, Message::qtext("the file is cut short")); }

}  // namespace

void checkPixelCount(qint64 width, qint64 height, const std::string& name) {
    if (width <= 0 || height <= 0) refuse(name, Message::qtext("the picture has no pixels"));
    // Compared by division: two 32-bit BMP sides multiplied by four overflow even 64 bits.
    if (width > kPictureByteLimit / 4 / height)
        refuse(name, Message::qtext("%1 x %2 pixels is too large", {std::to_string(width), std::to_string(height)}));
}

namespace {


// Refuse a size the allocation limit would refuse anyway, before any reader
// has a chance to allocate for it.
void checkSize(QImageReader& reader, const std::string& name) {
    const QSize size = reader.size();
    if (!size.isValid()) return;  // not known up front; the reader checks itself
    checkPixelCount(size.width(), size.height(), name);
}

QImage readWithQt(const QByteArray& bytes, const char* format, const std::string& name) {
    Reader r(bytes, format);
    if (!r.reader.canRead()) refuse(name, Message::qtext("it is not a readable %1 file", {QString(format).toUpper().toStdString()}));
    checkSize(r.reader, name);
    QImage image = r.reader.read();
    if (image.isNull()) refuse(name, r.reader.errorString());
    return image;
}

// Little-endian and big-endian fields of a byte string; the caller checks the length.
quint16 le16(const QByteArray& b, qsizetype at) {
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}
quint32 le32(const QByteArray& b, qsizetype at) { return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16; }
quint32 be32(const QByteArray& b, qsizetype at) {
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8 |
           uchar(b[at + 3]);
}

// ---------------------------------------------------------------------------
// BMP: Qt's reader shows damaged run-length data and cut files without a
// word, and scales channels narrower than 8 bits by shifting (white 5-bit
// becomes 248). The header is checked here first and those faults mended.

struct BmpHeader {
    qint64 pixelOffset = 0;
    quint32 headerSize = 0;
    qint64 width = 0, height = 0;  // height < 0: stored top-down
    int bitsPerPixel = 0;
    quint32 compression = 0;
    std::array<quint32, 4> masks{};  // red, green, blue, alpha; meaningful for 16 and 32 bits
};

constexpr quint32 kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

std::optional<BmpHeader> readBmpHeader(const QByteArray& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    BmpHeader h;
    h.pixelOffset = le32(b, 10);
    h.headerSize = le32(b, 14);
    if (h.headerSize == 12) {
        h.width = le16(b, 18);
        h.height = le16(b, 20);
        h.bitsPerPixel = le16(b, 24);
        return h;
    }
    if (h.headerSize < 16 || b.size() < 14 + qint64(std::min<quint32>(h.headerSize, 40))) return std::nullopt;
    h.width = qint32(le32(b, 18));
    h.height = qint32(le32(b, 22));
    h.bitsPerPixel = le16(b, 28);
    if (h.headerSize >= 20) h.compression = le32(b, 30);
    if (h.bitsPerPixel == 16) h.masks = {0x7C00, 0x03E0, 0x001F, 0};
    if (h.bitsPerPixel == 32) h.masks = {0xFF0000, 0xFF00, 0xFF, 0};
    // The three colour masks follow a 40-byte header or sit inside a longer
    // one at the same place; only headers of 56 bytes and more hold an alpha mask.
    if (h.compression == kBiBitfields && (h.headerSize == 40 || h.headerSize >= 52) && b.size() >= 66) {
        h.masks = {le32(b, 54), le32(b, 58), le32(b, 62), 0};
        if (h.headerSize >= 56 && b.size() >= 70) h.masks[3] = le32(b, 66);
    }
    return h;
}

// Walks run-length data the way a decoder draws it and refuses runs that
// leave the picture, and data that end before the picture does. Returns
// which pixels the data draw, by line from the bottom.
std::vector<bool> walkBmpRunLengths(const QByteArray& b, const BmpHeader& h, const std::string& name) {
    // Run-length pictures are always stored bottom-up.
    if (h.height < 0) refuse(name, Message::qtext("a run-length picture cannot be stored top-down"));
    const qint64 width = h.width, height = h.height;
    qint64 x = 0, y = 0;
    qsizetype at = h.pixelOffset;
    std::vector<bool> drawn(size_t(width * height));
    const auto damaged = [&] { refuse(name, Message::qtext("the run-length data draw outside the picture")); };
    // A run past the line's end draws up to the end: writers that code the
    // line's padding as pixels (ImageMagick does) leave such runs.
    const auto draw = [&](int count) {
        const qint64 inside = std::clamp<qint64>(width - x, 0, count);
        if (inside > 0) std::fill_n(drawn.begin() + (y * width + x), inside, true);
        x += count;
    };
    while (true) {
        if (b.size() - at < 2) {
            if (y >= height) return drawn;  // every line is drawn; only the end mark is missing
            refuseCutShort(name);
        }
        const int count = uchar(b[at]), code = uchar(b[at + 1]);
        at += 2;
        if (count > 0) {
            if (y >= height) damaged();
            draw(count);
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            return drawn;
        } else if (code == 2) {  // move right and up
            if (b.size() - at < 2) refuseCutShort(name);
            x += uchar(b[at]);
            y += uchar(b[at + 1]);
            at += 2;
            if (x > width || y > height) damaged();
        } else {  // literal pixels, padded to whole words
            const qsizetype bytes = h.compression == kBiRle8 ? code : (code + 1) / 2;
            const qsizetype padded = bytes + (bytes & 1);
            if (b.size() - at < padded) refuseCutShort(name);
            if (y >= height) damaged();
            draw(code);
            at += padded;
        }
    }
}

int maskWidth(quint32 mask) { return mask == 0 ? 0 : std::popcount(mask >> std::countr_zero(mask)); }

struct PreparedBmp {
    QByteArray bytes;          // mended where Qt would misread them
    std::vector<bool> drawn;   // run-length pictures: the pixels the data draw
};

// Checks made before Qt sees the file.
PreparedBmp prepareBmp(const QByteArray& bytes, const BmpHeader& h, const std::string& name) {
    PreparedBmp prepared{bytes, {}};
    if (h.width > 0 && h.height != 0) checkPixelCount(h.width, std::abs(h.height), name);
    const bool rle = (h.compression == kBiRle8 && h.bitsPerPixel == 8) || (h.compression == kBiRle4 && h.bitsPerPixel == 4);
    if (rle && h.width > 0) prepared.drawn = walkBmpRunLengths(bytes, h, name);
    const bool plain = h.compression == kBiRgb ||
                       (h.compression == kBiBitfields && (h.bitsPerPixel == 16 || h.bitsPerPixel == 32));
    constexpr std::array kDepths{1, 2, 4, 8, 16, 24, 32};
    if (plain && h.width > 0 && std::find(kDepths.begin(), kDepths.end(), h.bitsPerPixel) != kDepths.end()) {
        const qint64 stride = (h.width * h.bitsPerPixel + 31) / 32 * 4;
        if (bytes.size() < h.pixelOffset + stride * std::abs(h.height)) refuseCutShort(name);
    }
    if (plain && (h.bitsPerPixel == 16 || h.bitsPerPixel == 32))
        for (quint32 mask : h.masks)
            // Qt 6.4 turns such a channel into zero: refused rather than shown wrong.
            if (maskWidth(mask) > 8) refuse(name, Message::qtext("colour channels wider than 8 bits are not supported"));
    // An OS/2 bitmap with fewer palette colours than its depth allows: Qt
    // reads a full-length palette and the pixels from where it stopped, so
    // the picture comes out shifted. The palette is padded to full length.
    if (h.headerSize == 12 && h.bitsPerPixel <= 8 && h.pixelOffset >= 26) {
        const qint64 full = 26 + 3 * (qint64(1) << h.bitsPerPixel);
        if (h.pixelOffset < full && h.pixelOffset <= bytes.size()) {
            QByteArray& mended = prepared.bytes;
            mended.insert(h.pixelOffset, QByteArray(full - h.pixelOffset, '\0'));
            const quint32 offset = quint32(full);
            for (int i = 0; i < 4; ++i) mended[10 + i] = char(offset >> (8 * i));
        }
    }
    return prepared;
}

// Qt keeps an n-bit channel value v as v << (8 - n); stretch it to 0..255.
void stretchNarrowChannels(QImage& image, const BmpHeader& h) {
    std::array<std::array<uchar, 256>, 4> table{};
    bool any = false;
    for (int c = 0; c < 4; ++c) {
        const int bits = maskWidth(h.masks[c]);
        for (int v = 0; v < 256; ++v) table[c][v] = uchar(v);
        if (bits == 0 || bits >= 8) continue;
        any = true;
        const int top = (1 << bits) - 1;
        for (int v = 0; v < 256; ++v) table[c][v] = uchar(((v >> (8 - bits)) * 255 + top / 2) / top);
    }
    if (!any) return;
    const bool alpha = image.format() == QImage::Format_ARGB32 && h.masks[3] != 0;
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(table[0][qRed(p)], table[1][qGreen(p)], table[2][qBlue(p)],
                            alpha ? table[3][qAlpha(p)] : qAlpha(p));
        }
    }
}

QImage decodeBmp(const QByteArray& bytes, const std::string& name) {
    const std::optional<BmpHeader> header = readBmpHeader(bytes);
    if (!header) return readWithQt(bytes, "bmp", name);
    const PreparedBmp prepared = prepareBmp(bytes, *header, name);
    QImage image = readWithQt(prepared.bytes, "bmp", name);
    if (!prepared.drawn.empty() && image.format() == QImage::Format_Indexed8 &&
        qint64(prepared.drawn.size()) == qint64(image.width()) * image.height()) {
        // Qt leaves the pixels that run-length data skip as the memory held
        // them; they get palette colour 0, one of the usual ways to show them.
        for (int row = 0; row < image.height(); ++row) {
            uchar* line = image.scanLine(row);
            const size_t from = size_t(image.height() - 1 - row) * size_t(image.width());
            for (int x = 0; x < image.width(); ++x)
                if (!prepared.drawn[from + size_t(x)]) line[x] = 0;
        }
    }
    if (image.format() == QImage::Format_Indexed8) {
        const int colours = image.colorCount();
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (line[x] >= colours) refuse(name, Message::qtext("the picture uses colours its palette does not have"));
        }
    }
    if (header->bitsPerPixel == 16 || header->bitsPerPixel == 32) stretchNarrowChannels(image, *header);
    return image;
}

// ---------------------------------------------------------------------------
// PNG: the chunks are walked so that a cut file is refused (Qt shows what
// it got). Qt 6.4 also garbles 16-bit RGB with a tRNS colour key: it lays the
// three-channel rows out as four channels. Such a file is read without its
// tRNS chunk and the key applied here.

QImage decodePng(const QByteArray& bytes, const std::string& name) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), kSignature, 8) != 0) return readWithQt(bytes, "png", name);
    int bitDepth = 0, colourType = -1;
    qsizetype keyAt = -1, keyChunk = -1;
    qsizetype at = 8;
    bool ended = false;
    while (!ended) {
        if (bytes.size() - at < 12) refuseCutShort(name);
        const quint32 length = be32(bytes, at);
        if (length > 0x7FFFFFFFu) refuse(name, Message::qtext("the data are damaged"));
        if (bytes.size() - at - 12 < qsizetype(length)) refuseCutShort(name);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IHDR" && length >= 13) {
            bitDepth = uchar(bytes[at + 16]);
            colourType = uchar(bytes[at + 17]);
        } else if (type == "tRNS" && length == 6) {
            keyChunk = at;
            keyAt = at + 8;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + qsizetype(length);
    }
    if (!(colourType == 2 && bitDepth == 16 && keyChunk >= 0)) return readWithQt(bytes, "png", name);

    const quint16 key[3] = {quint16(uchar(bytes[keyAt]) << 8 | uchar(bytes[keyAt + 1])),
                            quint16(uchar(bytes[keyAt + 2]) << 8 | uchar(bytes[keyAt + 3])),
                            quint16(uchar(bytes[keyAt + 4]) << 8 | uchar(bytes[keyAt + 5]))};
    QByteArray withoutKey = bytes;
    withoutKey.remove(keyChunk, 12 + 6);
    QImage image = readWithQt(withoutKey, "png", name).convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x].red() == key[0] && line[x].green() == key[1] && line[x].blue() == key[2]) line[x].setAlpha(0);
    }
    return image;
}

// ---------------------------------------------------------------------------
// JPEG: libjpeg only warns about a file that ends early and fills the rest
// grey, so the markers are walked up to the end-of-image mark first. A file
// that lacks only that mark is shown, as libjpeg shows it: whether every scan
// the picture needs is there and whole is told by walking the scans' coded
// data (Huffman-coded files; any other coding without its end mark is taken
// as cut).

// A Huffman table in its canonical form.
class HuffmanTable {
public:
    bool defined() const { return defined_; }

    // counts: the number of codes of each length 1..16; values in code order.
    bool set(const uchar* counts, const uchar* values) {
        int code = 0, index = 0;
        for (int length = 1; length <= 16; ++length) {
            const int count = counts[length - 1];
            first_[size_t(length)] = code;
            offset_[size_t(length)] = index;
            count_[size_t(length)] = count;
            code += count;
            index += count;
            if (code > (1 << length)) return false;  // more codes than the length can hold
            code <<= 1;
        }
        if (index > 256) return false;
        values_.assign(values, values + index);
        defined_ = true;
        return true;
    }

    // The value of the next code read bit by bit; -1 when the bits run out
    // or make no code.
    template <typename NextBit>
    int decode(NextBit&& nextBit) const {
        int code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int bit = nextBit();
            if (bit < 0) return -1;
            code = code << 1 | bit;
            const int index = code - first_[size_t(length)];
            if (index >= 0 && index < count_[size_t(length)]) return values_[size_t(offset_[size_t(length)] + index)];
        }
        return -1;
    }

private:
    bool defined_ = false;
    std::array<int, 17> first_{}, offset_{}, count_{};
    std::vector<uchar> values_;
};

// The tables of the JPEG standard's annex K, which motion-JPEG frames leave
// out and libjpeg puts in: DC and AC for luminance (slot 0) and chrominance
// (slot 1). The AC values not listed come after the listed ones in
// ascending order.
void setStandardTables(std::array<HuffmanTable, 4>& dc, std::array<HuffmanTable, 4>& ac) {
    static constexpr uchar kDcLuminanceCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    static constexpr uchar kDcChrominanceCounts[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    static constexpr uchar kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr uchar kAcLuminanceCounts[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D};
    static constexpr uchar kAcChrominanceCounts[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
    static constexpr uchar kAcLuminanceFirst[] = {
        0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32,
        0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A};
    static constexpr uchar kAcChrominanceFirst[] = {
        0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
        0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1,
        0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1};
    // Every AC value: end of block, sixteen zeros, and each run 0-15 with each size 1-10.
    const auto acValues = [](const uchar* first, size_t count) {
        std::vector<uchar> values(first, first + count);
        for (int value = 0; value < 256; ++value) {
            const bool used = value == 0x00 || value == 0xF0 || ((value & 15) >= 1 && (value & 15) <= 10);
            if (used && std::find(values.begin(), values.end(), uchar(value)) == values.end()) values.push_back(uchar(value));
        }
        return values;
    };
    dc[0].set(kDcLuminanceCounts, kDcValues);
    dc[1].set(kDcChrominanceCounts, kDcValues);
    ac[0].set(kAcLuminanceCounts, acValues(kAcLuminanceFirst, std::size(kAcLuminanceFirst)).data());
    ac[1].set(kAcChrominanceCounts, acValues(kAcChrominanceFirst, std::size(kAcChrominanceFirst)).data());
}

// The bits of one scan's coded data, with stuffed zero bytes taken out; the
// bits end at a marker or at the end of the file.
class CodedBits {
public:
    CodedBits(const QByteArray& b, qsizetype at) : b_(b), at_(at) {}

    qsizetype position() const { return at_; }

    int bit() {
        if (count_ == 0) {
            if (!fill()) return -1;
        }
        --count_;
        return (buffer_ >> count_) & 1;
    }
    // count bits (at most 16) as a number; -1 when they run out.
    int bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const int b = bit();
            if (b < 0) return -1;
            value = value << 1 | b;
        }
        return value;
    }

    // After a restart interval: the bits left in the byte are padding, then
    // a restart mark must follow. False when the data end or another mark follows.
    bool restart() {
        count_ = 0;
        atMarker_ = false;
        const qsizetype size = b_.size();
        while (true) {
            while (at_ < size && uchar(b_[at_]) != 0xFF) ++at_;
            while (at_ < size && uchar(b_[at_]) == 0xFF) ++at_;
            if (at_ >= size) return false;
            const int marker = uchar(b_[at_++]);
            if (marker >= 0xD0 && marker <= 0xD7) return true;
            if (marker != 0x00) return false;
        }
    }

private:
    bool fill() {
        const qsizetype size = b_.size();
        if (atMarker_ || at_ >= size) return false;
        uchar byte = uchar(b_[at_]);
        if (byte == 0xFF) {
            qsizetype next = at_ + 1;
            while (next < size && uchar(b_[next]) == 0xFF) ++next;
            if (next >= size || uchar(b_[next]) != 0x00) {
                atMarker_ = true;  // stays before the mark, for the marker walk
                return false;
            }
            at_ = next + 1;
        } else {
            ++at_;
        }
        buffer_ = byte;
        count_ = 8;
        return true;
    }

    const QByteArray& b_;
    qsizetype at_;
    quint32 buffer_ = 0;
    int count_ = 0;
    bool atMarker_ = false;
};

class JpegScanWalk {
public:
    JpegScanWalk(const QByteArray& bytes, const std::string& name) : b_(bytes), name_(name) {}

    // Where the data of the scan that completes the picture end, once every
    // scan the picture needs is there and whole; -1 when the file lacks one.
    qsizetype endOfLastScan() {
        setStandardTables(dc_, ac_);
        at_ = 2;
        const qsizetype size = b_.size();
        while (true) {
            // Stray bytes and stuffed zeros between segments are skipped, as libjpeg does.
            while (at_ < size && uchar(b_[at_]) != 0xFF) ++at_;
            while (at_ < size && uchar(b_[at_]) == 0xFF) ++at_;
            if (at_ >= size) return -1;
            const int marker = uchar(b_[at_++]);
            if (marker == 0xD9) return -1;
            if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
            if (size - at_ < 2) return -1;
            const int length = uchar(b_[at_]) << 8 | uchar(b_[at_ + 1]);
            if (length < 2 || size - at_ < length) return -1;
            const QByteArray segment = b_.mid(at_ + 2, length - 2);
            at_ += length;
            switch (marker) {
            case 0xC0:
            case 0xC1:
            case 0xC2:
                if (framed_ || !readFrame(segment, marker == 0xC2)) return -1;
                break;
            case 0xC4:
                if (!readTables(segment)) return -1;
                break;
            case 0xDD:
                if (segment.size() < 2) return -1;
                restartInterval_ = uchar(segment[0]) << 8 | uchar(segment[1]);
                break;
            case 0xDA:
                if (!framed_ || !walkScan(segment)) return -1;
                // What follows the last scan the picture needs is ignored, as
                // what follows an end mark is.
                if (everyCoefficientCoded()) return at_;
                break;
            case 0xC3:
            case 0xC5:
            case 0xC6:
            case 0xC7:
            case 0xC9:
            case 0xCA:
            case 0xCB:
            case 0xCD:
            case 0xCE:
            case 0xCF:
                return -1;  // lossless, hierarchical or arithmetic coding: not walked here
            default:
                break;
            }
        }
    }

private:
    struct Component {
        int id = 0, h = 1, v = 1;
        qint64 blocksWide = 0, blocksHigh = 0;  // the blocks a scan of this component alone codes
        qint64 paddedWide = 0;                  // blocks in a row of whole MCUs
        std::vector<quint64> nonzero;           // progressive: per block, the AC coefficients already nonzero
        std::array<int, 64> coded{};            // progressive: the lowest bit coded per coefficient, -1 none
        bool scanned = false;
    };

    bool readFrame(const QByteArray& s, bool progressive) {
        if (s.size() < 6) return false;
        const int height = uchar(s[1]) << 8 | uchar(s[2]);
        const int width = uchar(s[3]) << 8 | uchar(s[4]);
        const int count = uchar(s[5]);
        if (height == 0 || count < 1 || count > 4 || s.size() < 6 + 3 * count) return false;
        checkPixelCount(width, height, name_);
        progressive_ = progressive;
        int hMax = 1, vMax = 1;
        for (int i = 0; i < count; ++i) {
            Component c;
            c.id = uchar(s[6 + 3 * i]);
            c.h = uchar(s[7 + 3 * i]) >> 4;
            c.v = uchar(s[7 + 3 * i]) & 15;
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) return false;
            c.coded.fill(-1);
            hMax = std::max(hMax, c.h);
            vMax = std::max(vMax, c.v);
            components_.push_back(std::move(c));
        }
        mcusWide_ = (width + 8 * hMax - 1) / (8 * hMax);
        mcusHigh_ = (height + 8 * vMax - 1) / (8 * vMax);
        for (Component& c : components_) {
            const qint64 samplesWide = (qint64(width) * c.h + hMax - 1) / hMax;
            const qint64 samplesHigh = (qint64(height) * c.v + vMax - 1) / vMax;
            c.blocksWide = (samplesWide + 7) / 8;
            c.blocksHigh = (samplesHigh + 7) / 8;
            c.paddedWide = mcusWide_ * c.h;
            if (progressive) c.nonzero.assign(size_t(c.paddedWide * mcusHigh_ * c.v), 0);
        }
        framed_ = true;
        return true;
    }

    bool readTables(const QByteArray& s) {
        qsizetype at = 0;
        while (at < s.size()) {
            if (s.size() - at < 17) return false;
            const int kind = uchar(s[at]) >> 4, slot = uchar(s[at]) & 15;
            if (kind > 1 || slot > 3) return false;
            const auto* counts = reinterpret_cast<const uchar*>(s.constData() + at + 1);
            int total = 0;
            for (int i = 0; i < 16; ++i) total += counts[i];
            if (s.size() - at - 17 < total) return false;
            if (!(kind == 0 ? dc_ : ac_)[size_t(slot)].set(counts, counts + 16)) return false;
            at += 17 + total;
        }
        return true;
    }

    struct ScanPart {
        Component* component;
        const HuffmanTable* dc;
        const HuffmanTable* ac;
    };

    bool walkScan(const QByteArray& s) {
        if (s.isEmpty()) return false;
        const int count = uchar(s[0]);
        if (count < 1 || count > 4 || s.size() < 1 + 2 * count + 3) return false;
        std::vector<ScanPart> parts;
        int blocksPerMcu = 0;
        for (int i = 0; i < count; ++i) {
            const int id = uchar(s[1 + 2 * i]), tables = uchar(s[2 + 2 * i]);
            const auto c = std::find_if(components_.begin(), components_.end(), [id](const Component& k) { return k.id == id; });
            if (c == components_.end()) return false;
            for (const ScanPart& p : parts)
                if (p.component == &*c) return false;
            if ((tables >> 4) > 3 || (tables & 15) > 3) return false;
            parts.push_back({&*c, &dc_[size_t(tables >> 4)], &ac_[size_t(tables & 15)]});
            blocksPerMcu += c->h * c->v;
        }
        if (count > 1 && blocksPerMcu > 10) return false;
        start_ = uchar(s[1 + 2 * count]);
        end_ = uchar(s[2 + 2 * count]);
        high_ = uchar(s[3 + 2 * count]) >> 4;
        low_ = uchar(s[3 + 2 * count]) & 15;
        if (progressive_) {
            if (start_ == 0 ? end_ != 0 : (end_ < start_ || end_ > 63 || count != 1)) return false;
            if (low_ > 13) return false;
        } else {
            start_ = 0;
            end_ = 63;
        }
        // The tables this kind of scan reads.
        const bool dcFirst = !progressive_ || (start_ == 0 && high_ == 0);
        const bool acCoded = !progressive_ || start_ > 0;
        for (const ScanPart& p : parts)
            if ((dcFirst && start_ == 0 && !p.dc->defined()) || (acCoded && !p.ac->defined())) return false;

        CodedBits bits(b_, at_);
        eobRun_ = 0;
        const qint64 mcus = count == 1 ? parts[0].component->blocksWide * parts[0].component->blocksHigh
                                       : mcusWide_ * mcusHigh_;
        for (qint64 mcu = 0; mcu < mcus; ++mcu) {
            if (restartInterval_ > 0 && mcu > 0 && mcu % restartInterval_ == 0) {
                if (!bits.restart()) return false;
                eobRun_ = 0;
            }
            if (count == 1) {
                Component& c = *parts[0].component;
                const qint64 row = mcu / c.blocksWide, column = mcu % c.blocksWide;
                if (!walkBlock(bits, parts[0], row * c.paddedWide + column)) return false;
                continue;
            }
            const qint64 mcuRow = mcu / mcusWide_, mcuColumn = mcu % mcusWide_;
            for (const ScanPart& p : parts) {
                const Component& c = *p.component;
                for (int y = 0; y < c.v; ++y)
                    for (int x = 0; x < c.h; ++x)
                        if (!walkBlock(bits, p, (mcuRow * c.v + y) * c.paddedWide + mcuColumn * c.h + x)) return false;
            }
        }
        for (const ScanPart& p : parts) {
            p.component->scanned = true;
            if (progressive_)
                for (int k = start_; k <= end_; ++k) p.component->coded[size_t(k)] = low_;
        }
        at_ = bits.position();
        return true;
    }

    // One block of the scan; false when its bits run out or make no code.
    bool walkBlock(CodedBits& bits, const ScanPart& p, qint64 block) {
        const auto nextBit = [&bits] { return bits.bit(); };
        if (!progressive_ || (start_ == 0 && high_ == 0)) {
            const int size = p.dc->decode(nextBit);
            if (size < 0 || size > 16 || bits.bits(size) < 0) return false;
            if (progressive_) return true;
            quint64 unused = 0;
            return walkAc(bits, *p.ac, 1, 63, unused);
        }
        if (start_ == 0) return bits.bit() >= 0;  // one more bit of the DC coefficient
        quint64& nonzero = p.component->nonzero[size_t(block)];
        return high_ == 0 ? walkAc(bits, *p.ac, start_, end_, nonzero) : walkRefinedAc(bits, *p.ac, nonzero);
    }

    // The AC coefficients from..to of a block, coded for the first time (a
    // sequential scan's 1 to 63, or a band of a progressive one), those that
    // turn nonzero marked in nonzero. A progressive end of band also covers
    // the blocks it counts after this one.
    bool walkAc(CodedBits& bits, const HuffmanTable& table, int from, int to, quint64& nonzero) {
        if (eobRun_ > 0) {
            --eobRun_;
            return true;
        }
        const auto nextBit = [&bits] { return bits.bit(); };
        for (int k = from; k <= to; ++k) {
            const int symbol = table.decode(nextBit);
            if (symbol < 0) return false;
            const int run = symbol >> 4, size = symbol & 15;
            if (size != 0) {
                k += run;
                if (bits.bits(size) < 0) return false;
                if (k < 64) nonzero |= quint64(1) << k;
            } else if (run == 15) {
                k += 15;
            } else {
                if (progressive_) {
                    const int extra = run > 0 ? bits.bits(run) : 0;
                    if (extra < 0) return false;
                    eobRun_ = (1 << run) + extra - 1;
                }
                break;
            }
        }
        return true;
    }

    // A refinement scan: one bit more of every coefficient already nonzero,
    // and the coefficients that become nonzero now.
    bool walkRefinedAc(CodedBits& bits, const HuffmanTable& table, quint64& nonzero) {
        const auto nextBit = [&bits] { return bits.bit(); };
        const auto isNonzero = [&nonzero](int k) { return (nonzero >> k & 1) != 0; };
        int k = start_;
        if (eobRun_ == 0) {
            for (; k <= end_; ++k) {
                const int symbol = table.decode(nextBit);
                if (symbol < 0) return false;
                int run = symbol >> 4;
                const int size = symbol & 15;
                if (size != 0) {
                    if (bits.bit() < 0) return false;  // the new coefficient's sign
                } else if (run != 15) {
                    const int extra = run > 0 ? bits.bits(run) : 0;
                    if (extra < 0) return false;
                    eobRun_ = (1 << run) + extra;
                    break;
                }
                // Past the nonzero coefficients, each with its correction bit,
                // and run zero ones, to where the new coefficient goes.
                for (; k <= end_; ++k) {
                    if (isNonzero(k)) {
                        if (bits.bit() < 0) return false;
                    } else if (--run < 0) {
                        break;
                    }
                }
                if (size != 0 && k <= end_) nonzero |= quint64(1) << k;
            }
        }
        if (eobRun_ > 0) {
            for (; k <= end_; ++k)
                if (isNonzero(k) && bits.bit() < 0) return false;
            --eobRun_;
        }
        return true;
    }

    bool everyCoefficientCoded() const {
        for (const Component& c : components_) {
            if (!progressive_ && !c.scanned) return false;
            if (progressive_)
                for (int bit : c.coded)
                    if (bit != 0) return false;
        }
        return true;
    }

    const QByteArray& b_;
    const std::string& name_;
    qsizetype at_ = 0;
    std::array<HuffmanTable, 4> dc_, ac_;
    std::vector<Component> components_;
    bool framed_ = false, progressive_ = false;
    qint64 mcusWide_ = 0, mcusHigh_ = 0;
    int restartInterval_ = 0;
    int start_ = 0, end_ = 63, high_ = 0, low_ = 0;
    int eobRun_ = 0;
};

// -1 when the file has its end-of-image mark; when it lacks only that mark,
// where its picture's data end. Refuses a file that lacks more.
qsizetype jpegEndWithoutMark(const QByteArray& b, const std::string& name) {
    if (b.size() < 2 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xD8) return -1;  // not JPEG: Qt says so
    // The file ended before its end-of-image mark.
    const auto endedEarly = [&] {
        const qsizetype end = JpegScanWalk(b, name).endOfLastScan();
        if (end < 0) refuseCutShort(name);
        return end;
    };
    qsizetype at = 2;
    const qsizetype size = b.size();
    int scans = 0;
    while (true) {
        // Stray bytes before a marker are skipped, as libjpeg does.
        while (at < size && uchar(b[at]) != 0xFF) ++at;
        while (at < size && uchar(b[at]) == 0xFF) ++at;
        if (at >= size) return endedEarly();
        const int marker = uchar(b[at++]);
        if (marker == 0xD9) return -1;                                        // end of image
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (size - at < 2) return endedEarly();
        const int length = uchar(b[at]) << 8 | uchar(b[at + 1]);
        if (length < 2) refuse(name, Message::qtext("the data are damaged"));
        if (size - at < length) return endedEarly();
        at += length;
        if (marker != 0xDA) continue;
        if (++scans > kJpegScanLimit)
            refuse(name, Message::qtext("it has more than %1 scans", {std::to_string(kJpegScanLimit)}));
        // Entropy-coded data run to the next marker that is neither a
        // stuffed zero nor a restart mark.
        while (true) {
            while (at < size && uchar(b[at]) != 0xFF) ++at;
            if (size - at < 2) return endedEarly();
            const int next = uchar(b[at + 1]);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
            } else if (next == 0xFF) {
                ++at;
            } else {
                break;
            }
        }
    }
}

// What Qt's reader takes from a JPEG's markers besides the pixels: the
// resolution of its JFIF marker and the colour profile of its ICC markers.
// A file with markers whose reading is not repeated here (EXIF, which may
// turn the picture; comments, which become texts; a second JFIF marker or an
// ICC profile in broken pieces) is left to Qt's reader.
struct JpegFacts {
    bool plain = true;   // nothing but what is read here
    int densityUnit = 0; // 0 none, 1 dots per inch, 2 dots per cm
    int xDensity = 0, yDensity = 0;
    QByteArray iccProfile;
};

JpegFacts readJpegFacts(const QByteArray& b) {
    JpegFacts facts;
    bool jfif = false;
    std::vector<QByteArray> iccPieces;
    int iccCount = 0;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xFF) break;  // the data are damaged: the library finds out
        const int marker = uchar(b[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // the scans begin: no more of these markers
        const int length = uchar(b[at + 2]) << 8 | uchar(b[at + 3]);
        if (length < 2 || at + 2 + length > b.size()) break;
        const QByteArray data = b.mid(at + 4, length - 2);
        at += 2 + length;
        if (marker == 0xE0 && data.startsWith(QByteArray("JFIF\0", 5)) && data.size() >= 12) {
            if (jfif) facts.plain = false;
            jfif = true;
            facts.densityUnit = uchar(data[7]);
            facts.xDensity = uchar(data[8]) << 8 | uchar(data[9]);
            facts.yDensity = uchar(data[10]) << 8 | uchar(data[11]);
        } else if (marker == 0xE1 || marker == 0xFE) {
            facts.plain = false;
        } else if (marker == 0xE2 && data.startsWith(QByteArray("ICC_PROFILE\0", 12))) {
            if (data.size() < 14) {
                facts.plain = false;
                continue;
            }
            const int sequence = uchar(data[12]), count = uchar(data[13]);
            if (count == 0 || (iccCount != 0 && count != iccCount) || sequence < 1 || sequence > count) {
                facts.plain = false;
                continue;
            }
            iccCount = count;
            iccPieces.resize(size_t(count));
            if (!iccPieces[size_t(sequence - 1)].isNull()) facts.plain = false;
            iccPieces[size_t(sequence - 1)] = data.mid(14);
        }
    }
    for (const QByteArray& piece : iccPieces) {
        if (piece.isNull()) facts.plain = false;
        facts.iccProfile += piece;
    }
    return facts;
}

// libjpeg-turbo's TurboJPEG API with the same decoding settings as Qt's
// reader, so the pixels are Qt's; it spares Qt's row-by-row conversion.
struct TurboHandle {
    tjhandle handle = tjInitDecompress();
    ~TurboHandle() {
        if (handle) tjDestroy(handle);
    }
};

}  // namespace

std::optional<QImage> decodeJpegDirectly(const QByteArray& bytes, const std::string& name) {
    if (!bytes.startsWith("\xFF\xD8")) return std::nullopt;
    const JpegFacts facts = readJpegFacts(bytes);
    if (!facts.plain) return std::nullopt;
    thread_local TurboHandle turbo;  // one a thread: made once, reused for every picture
    if (!turbo.handle) return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(turbo.handle, data, size, &width, &height, &subsampling, &colourSpace) != 0)
        return std::nullopt;
    if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK) return std::nullopt;
    checkPixelCount(width, height, name);  // as Qt's reader is checked, before anything is allocated
    const bool grey = colourSpace == TJCS_GRAY;
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    // RGB32 is one 32-bit word a pixel, 0xffRRGGBB, whatever the byte order;
    // the formats with alpha are the ones the library fills with 0xff.
    const int format = grey ? TJPF_GRAY : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA : TJPF_ARGB;
    if (tjDecompress2(turbo.handle, data, size, image.bits(), width, int(image.bytesPerLine()), height, format, 0) != 0)
        return std::nullopt;
    // As Qt's reader sets them.
    if (facts.densityUnit == 1) {
        image.setDotsPerMeterX(int(100. * facts.xDensity / 2.54));
        image.setDotsPerMeterY(int(100. * facts.yDensity / 2.54));
    } else if (facts.densityUnit == 2) {
        image.setDotsPerMeterX(int(100. * facts.xDensity));
        image.setDotsPerMeterY(int(100. * facts.yDensity));
    }
    if (!facts.iccProfile.isEmpty()) image.setColorSpace(QColorSpace::fromIccProfile(facts.iccProfile));
    return image;
}

namespace {

// ---------------------------------------------------------------------------
// GIF: decoded here. Qt's reader composes frames onto the background colour
// instead of leaving undrawn pixels transparent, makes every image a frame
// of its own, shows codes and colours that do not exist, and refuses empty
// images; the frames a GIF shows are built here from its blocks.

class GifDecoder {
public:
    GifDecoder(const QByteArray& bytes, const std::string& name) : b_(bytes), name_(name) {}

    GifImage decode() {
        readScreen();
        while (at_ < b_.size()) {
            const int introducer = byte();
            if (introducer == 0x3B) break;  // trailer
            if (introducer == 0x21) {
                readExtension();
            } else if (introducer == 0x2C) {
                readImage();
            } else {
                refuse(name_, Message::qtext("the data are damaged"));
            }
        }
        // A file that ends between blocks has lost only its trailer.
        // The images after the last given delay, or none at all, make the last frame.
        if (!drawnSinceFrame_ && !gif_.frames.empty()) return std::move(gif_);
        emitFrame(0);
        return std::move(gif_);
    }

private:
    struct Control {
        int disposal = 0;
        int transparent = -1;
        int delayCs = 0;
        bool delayGiven = false;  // the image has a graphic control block
    };

    void need(qsizetype count) {
        if (b_.size() - at_ < count) refuseCutShort(name_);
    }
    int byte() {
        need(1);
        return uchar(b_[at_++]);
    }
    int word() {
        need(2);
        const int v = le16(b_, at_);
        at_ += 2;
        return v;
    }

    std::vector<QRgb> readColourTable(int flags) {
        const int count = 2 << (flags & 7);
        need(3 * count);
        std::vector<QRgb> table(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const qsizetype p = at_ + 3 * i;
            table[size_t(i)] = qRgb(uchar(b_[p]), uchar(b_[p + 1]), uchar(b_[p + 2]));
        }
        at_ += 3 * count;
        return table;
    }

    void readScreen() {
        if (b_.size() < 6 || !(b_.startsWith("GIF87a") || b_.startsWith("GIF89a")))
            refuse(name_, Message::qtext("it is not a readable GIF file"));
        at_ = 6;
        const int width = word(), height = word(), flags = byte();
        byte();  // background colour: undrawn pixels stay transparent, as browsers show them
        byte();  // pixel aspect ratio
        checkPixelCount(width, height, name_);
        if (flags & 0x80) global_ = readColourTable(flags);
        canvas_ = QImage(width, height, QImage::Format_ARGB32);
        if (canvas_.isNull()) refuse(name_, Message::qtext("there is not enough memory for it"));
        canvas_.fill(Qt::transparent);
        gif_.size = canvas_.size();
    }

    // Sub-blocks up to the empty one, concatenated.
    QByteArray readSubBlocks() {
        QByteArray data;
        while (true) {
            const int length = byte();
            if (length == 0) return data;
            need(length);
            data.append(b_.constData() + at_, length);
            at_ += length;
        }
    }

    void readExtension() {
        const int label = byte();
        const QByteArray data = readSubBlocks();
        if (label == 0xF9 && data.size() >= 4) {
            const int flags = uchar(data[0]);
            control_.disposal = (flags >> 2) & 7;
            control_.transparent = (flags & 1) ? uchar(data[3]) : -1;
            control_.delayCs = le16(data, 1);
            control_.delayGiven = true;
        } else if (label == 0xFF && data.size() >= 14 &&
                   (data.startsWith("NETSCAPE2.0") || data.startsWith("ANIMEXTS1.0")) && data[11] == 1) {
            // The loop sub-block; later sub-blocks (buffering) are ignored.
            const int loops = le16(data, 12);
            gif_.loopCount = loops == 0 ? -1 : loops;
        } else if (label == 0x01) {
            refuse(name_, Message::qtext("it draws text through a plain-text block, which the player cannot show"));
        }
    }

    void readImage() {
        const int left = word(), top = word(), width = word(), height = word(), flags = byte();
        const Control control = control_;
        control_ = Control();
        dispose();
        const bool empty = width == 0 || height == 0;
        // Some writers leave out everything after the descriptor of an image
        // without pixels; then only the trailer follows.
        const bool bare = empty && (at_ == b_.size() || (at_ + 1 == b_.size() && uchar(b_[at_]) == 0x3B));
        if (!bare) {
            std::vector<QRgb> local;
            if (flags & 0x80) local = readColourTable(flags);
            if (!empty) {
                checkPixelCount(width, height, name_);
                decoded_ += qint64(width) * height;
                if (decoded_ > kGifPixelBudget) refuse(name_, Message::qtext("the animation is too large"));
            }
            const int minimumCodeSize = byte();
            if (!empty && (minimumCodeSize < 1 || minimumCodeSize > 11)) refuse(name_, Message::qtext("the data are damaged"));
            const QByteArray data = readSubBlocks();
            if (!empty) {
                const std::vector<QRgb>& colours = (flags & 0x80) ? local : global_;
                if (colours.empty()) refuse(name_, Message::qtext("an image has no colour table"));
                if (control.disposal == 3) previous_ = canvas_.copy();
                Painter painter{canvas_, left, top, width, height, (flags & 0x40) != 0, colours, control.transparent};
                decodeLzw(data, minimumCodeSize, painter);
            }
        }
        disposal_ = control.disposal;
        disposalRect_ = QRect(left, top, width, height);
        drawnSinceFrame_ = true;
        // A delay of 0 ends a frame as any other delay does, as browsers show
        // it: the player shows such frames for a tenth of a second.
        if (control.delayGiven) emitFrame(control.delayCs * 10);
    }

    // The previous image's disposal, applied before the next one is drawn.
    void dispose() {
        const QRect area = disposalRect_ & canvas_.rect();
        if (disposal_ == 2 && !area.isEmpty()) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(canvas_.scanLine(y)) + area.left(), area.width(), QRgb(0));
        } else if (disposal_ == 3 && !area.isEmpty() && !previous_.isNull()) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                std::memcpy(reinterpret_cast<QRgb*>(canvas_.scanLine(y)) + area.left(),
                            reinterpret_cast<const QRgb*>(previous_.constScanLine(y)) + area.left(),
                            size_t(area.width()) * sizeof(QRgb));
        }
        disposal_ = 0;
        previous_ = QImage();
    }

    void emitFrame(int delayMs) {
        used_ += canvas_.sizeInBytes();
        if (used_ > kAnimationMemoryLimit) refuse(name_, Message::qtext("the animation needs too much memory"));
        gif_.frames.push_back(canvas_);  // shared; the next drawing detaches the canvas
        gif_.delaysMs.push_back(delayMs);
        drawnSinceFrame_ = false;
    }

    // Puts the decoded colour indices of one image on the canvas, row by row
    // in the order the image stores them.
    struct Painter {
        QImage& canvas;
        int left, top, width, height;
        bool interlaced;
        const std::vector<QRgb>& colours;
        int transparent;
        qint64 written = 0;
        int row = 0, pass = 0, column = 0;
        uchar* bits = canvas.bits();
        qsizetype stride = canvas.bytesPerLine();

        bool full() const { return written >= qint64(width) * height; }
        // False when the index names no colour.
        bool put(int index) {
            if (index != transparent) {
                if (index >= int(colours.size())) return false;
                const int x = left + column, y = top + row;
                if (x < canvas.width() && y < canvas.height())
                    reinterpret_cast<QRgb*>(bits + y * stride)[x] = colours[size_t(index)];
            }
            ++written;
            if (++column == width) {
                column = 0;
                nextRow();
            }
            return true;
        }
        void nextRow() {
            if (!interlaced) {
                ++row;
                return;
            }
            static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
            row += kStep[pass];
            while (row >= height && pass < 3) row = kStart[++pass];
        }
    };

    void decodeLzw(const QByteArray& data, int minimumCodeSize, Painter& painter) {
        const int clear = 1 << minimumCodeSize, end = clear + 1;
        constexpr int kMaxCodes = 4096;
        std::array<quint16, kMaxCodes> prefix{};
        std::array<uchar, kMaxCodes> suffix{}, first{};
        std::array<uchar, kMaxCodes + 1> stack{};
        for (int i = 0; i < clear; ++i) {
            suffix[size_t(i)] = uchar(i);
            first[size_t(i)] = uchar(i);
        }
        int codeSize = minimumCodeSize + 1, next = clear + 2, previous = -1;
        quint32 bitBuffer = 0;
        int bitCount = 0;
        qsizetype at = 0;
        const auto badColour = [&] { refuse(name_, Message::qtext("the picture uses colours its palette does not have")); };
        while (!painter.full()) {
            while (bitCount < codeSize && at < data.size()) {
                bitBuffer |= quint32(uchar(data[at++])) << bitCount;
                bitCount += 8;
            }
            if (bitCount < codeSize) return;  // the data end without an end code
            const int code = int(bitBuffer & ((1u << codeSize) - 1));
            bitBuffer >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                codeSize = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            if (code == end) return;
            if (previous < 0) {
                if (code > clear) refuse(name_, Message::qtext("the data are damaged"));
                if (!painter.put(code)) badColour();
                previous = code;
                continue;
            }
            int string = code;
            int depth = 0;
            if (code >= next) {
                if (code > next || next >= kMaxCodes) refuse(name_, Message::qtext("the data are damaged"));
                stack[size_t(depth++)] = first[size_t(previous)];  // the code being defined now
                string = previous;
            }
            while (string >= clear) {
                stack[size_t(depth++)] = suffix[size_t(string)];
                string = prefix[size_t(string)];
            }
            stack[size_t(depth++)] = uchar(string);
            const uchar head = uchar(string);
            while (depth > 0 && !painter.full())
                if (!painter.put(stack[size_t(--depth)])) badColour();
            if (next < kMaxCodes) {
                prefix[size_t(next)] = quint16(previous);
                suffix[size_t(next)] = head;
                first[size_t(next)] = first[size_t(previous)];
                ++next;
                if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
            }
            previous = code;
        }
    }

    const QByteArray& b_;
    const std::string& name_;
    qsizetype at_ = 0;
    std::vector<QRgb> global_;
    QImage canvas_, previous_;
    Control control_;
    int disposal_ = 0;
    QRect disposalRect_;
    bool drawnSinceFrame_ = false;
    qint64 used_ = 0, decoded_ = 0;
    GifImage gif_;
};

}  // namespace

QImage decodePicture(const QByteArray& bytes, const char* format, const std::string& nameForMessages) {
    const QByteArray kind = QByteArray(format).toLower();
    if (kind == "bmp") return decodeBmp(bytes, nameForMessages);
    if (kind == "png") return decodePng(bytes, nameForMessages);
    if (kind == "gif") return decodeGif(bytes, nameForMessages).frames.front();
    if (kind == "jpeg" || kind == "jpg") {
        const QByteArray whole = jpegWithEndMark(bytes, nameForMessages);
        if (std::optional<QImage> image = decodeJpegDirectly(whole, nameForMessages)) return std::move(*image);
        return readWithQt(whole, format, nameForMessages);
    }
    return readWithQt(bytes, format, nameForMessages);
}

QByteArray jpegWithEndMark(const QByteArray& bytes, const std::string& nameForMessages) {
    // libjpeg then ends where the last scan ends, as it would at the mark.
    const qsizetype end = jpegEndWithoutMark(bytes, nameForMessages);
    return end >= 0 ? bytes.left(end) + "\xFF\xD9" : bytes;
}

GifImage decodeGif(const QByteArray& bytes, const std::string& nameForMessages) {
    GifImage gif = GifDecoder(bytes, nameForMessages).decode();
    gif.bytes = bytes;
    return gif;
}

QSize claimedSize(const QByteArray& bytes, const char* format) {
    if (QByteArray(format).toLower() == "gif")
        return bytes.size() >= 10 && bytes.startsWith("GIF") ? QSize(le16(bytes, 6), le16(bytes, 8)) : QSize();
    Reader r(bytes, format);
    return r.reader.size();
}

}  // namespace zk
