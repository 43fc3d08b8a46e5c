// Movie headers and stills, read from movie files built here field by field:
// the three packings give the same header, every kind of picture a movie can
// start with decodes to its pixels, a first picture that cannot be read
// leaves the movie without a still, and malformed files are refused with a
// message that names the file, never read past their end.

#include "document/lesson_error.h"
#include "document/movie_header.h"
#include "document/pictures.h"

#include <QBuffer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lzma.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace zk {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Every movie in these tests is handed to readMovieHeader as bytes in memory, so no file of this
// name has to exist. The refusal tests expect it, in quotes, at the start of each message.
const std::string kName = "media/film.swf";

// ---------------------------------------------------------------------------
// A small movie writer.

QByteArray le16(int v) {
    // Low byte first, and bits above the sixteenth are dropped: 550 is 0x0226 and becomes 26 02.
    // 65535 is the largest value that comes through whole.
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
    return b;
}
// The value is split while still unsigned, so lengths such as 0xFFFFFFFF, which the tests use as
// false claims, keep all their bits.
QByteArray le32(quint32 v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); }

// Packs fields of any width one behind the other, highest bit first and with no gap between them,
// as a movie's RECT needs. Bits gather in current_ and move to bytes_ at each eighth one; finish()
// must be called to get the last, partly filled byte.
class BitWriter {
public:
    void put(quint32 value, int count) {
        // A count of 0 writes nothing; the empty stage, whose fields are 0 bits wide, depends on
        // that.
        for (int i = count - 1; i >= 0; --i) {
            current_ = quint8(current_ << 1 | (value >> i & 1u));
            if (++used_ == 8) flush();
        }
    }
    QByteArray finish() {
        if (used_ > 0) {
            // The bits stand at the low end of the byte, so they are moved up and zeros fill the
            // rest: 00001 with five bits used becomes 00001000.
            current_ = quint8(current_ << (8 - used_));
            flush();
        }
        return bytes_;
    }

private:
    void flush() {
        bytes_.append(char(current_));
        current_ = 0;
        used_ = 0;
    }
    QByteArray bytes_;
    quint8 current_ = 0;
    int used_ = 0;
};

struct Stage {
    qint32 xMin = 0, xMax = 11000, yMin = 0, yMax = 8000;  // twips: 550 x 400 pixels
    // With -1, rect() works out the width. A given value is used as it is, so a case can ask for
    // wider fields than needed (31) or for none at all (0). It must stay below 32: the count
    // itself has five bits, and the mask in rect() shifts by it.
    int bits = -1;                                        // the fewest that hold the values
};

// Writes a five-bit width and then the four signed edges in that width. The default stage needs 15
// bits, because 11000 is past 8191 but within 16383; that makes 5 + 4 * 15 = 65 bits, or 9 bytes
// with the padding.
QByteArray rect(const Stage& s) {
    int bits = s.bits;
    if (bits < 0) {
        // One bit holds only -1 and 0. The width grows from there and is never reset between the
        // values, so it ends at what the widest of the four needs, its sign bit included.
        bits = 1;
        for (qint32 v : {s.xMin, s.xMax, s.yMin, s.yMax})
            while (v < -(qint64(1) << (bits - 1)) || v >= (qint64(1) << (bits - 1))) ++bits;
    }
    BitWriter w;
    w.put(quint32(bits), 5);
    // The unsigned cast turns a negative edge into two's complement, and the mask leaves its low
    // bits: -200 in 15 bits is 0x7F38.
    for (qint32 v : {s.xMin, s.xMax, s.yMin, s.yMax}) w.put(quint32(v) & ((1u << bits) - 1), bits);
    return w.finish();
}

// A tag starts with 16 bits, the code in the upper ten and the length in the lower six. Code 9
// with three bytes gives 9 * 64 + 3 = 0x0243, stored as 43 02. The length 0x3F means that the real
// one follows in 32 bits, so a body of 63 bytes or more can't use the short form; longForm asks
// for the long one with a smaller body too.
QByteArray tag(int code, const QByteArray& body, bool longForm = false) {
    if (!longForm && body.size() < 0x3F) return le16(code << 6 | int(body.size())) + body;
    return le16(code << 6 | 0x3F) + le32(quint32(body.size())) + body;
}

struct Movie {
    Stage stage;
    // The upper byte holds whole frames and the lower byte 256ths: 0x1DF8 is 29 + 248/256 =
    // 29.96875 frames a second.
    int rate = 12 << 8;  // 8.8 fixed point
    int frames = 1;
    // Finished tags, headers included, in the order they stand in the file. The end tag isn't
    // listed here, since body() adds it.
    std::vector<QByteArray> tags;
};

// Everything behind the eight-byte file header, not yet packed. This is the part that the zlib and
// LZMA forms compress.
QByteArray body(const Movie& m) {
    QByteArray b = rect(m.stage) + le16(m.rate) + le16(m.frames);
    for (const QByteArray& t : m.tags) b += t;
    return b + tag(0, {});
}

// The length is written as the caller gives it and checked against nothing, so the tests can build
// headers that claim too much or too little.
QByteArray header(const char* signature, int version, quint32 fileLength) {
    return QByteArray(signature, 3) + char(version) + le32(fileLength);
}

QByteArray zlibPacked(const QByteArray& data) {
    // compressBound gives the most that the packed data can take. compress2 then replaces that
    // with the number of bytes it really wrote, and the array is cut to it.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so can't stand
    // in a function that returns one.
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                        uLong(data.size()), 9),
              Z_OK);
    out.resize(qsizetype(size));
    return out;
}

// The .lzma form: five property bytes, the eight-byte size, the data.
QByteArray lzmaAlone(const QByteArray& data) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    // The window size becomes part of the property bytes, so this must be set after the preset has
    // filled the options and before the encoder is started.
    options.dict_size = 1 << 16;
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    // The encoder is called once, so the whole stream must fit here. Data that hardly shrink can
    // even grow, and the 1024 bytes leave room for the header when the body is tiny: 15 bytes of
    // body get 15 + 7 + 1024. If the room ran out, lzma_code wouldn't return LZMA_STREAM_END and
    // the check below would fail.
    QByteArray out(data.size() + data.size() / 2 + 1024, '\0');
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = size_t(data.size());
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = size_t(out.size());
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    // Frees what the encoder allocated inside the stream; the packed bytes belong to the array and
    // stay.
    lzma_end(&stream);
    return out;
}

enum class Packing { None, Zlib, Lzma };

QByteArray fileOf(const QByteArray& b, Packing packing, int version = 10) {
    // The length is that of the unpacked movie with its eight header bytes, whatever the packing.
    // The default movie has 9 + 2 + 2 + 2 = 15 bytes of body, so all three forms say 23.
    const quint32 length = quint32(8 + b.size());
    switch (packing) {
    case Packing::None: return header("FWS", version, length) + b;
    case Packing::Zlib: return header("CWS", version, length) + zlibPacked(b);
    case Packing::Lzma: {
        // A movie keeps the LZMA data in another order than the .lzma form does. The eight-byte
        // size is left out, and a four-byte packed length, which doesn't count the property bytes,
        // goes before the five property bytes. The packed length therefore stands at offset 8, the
        // properties at 12 and the data at 17, the offsets that the damage cases below write to.
        const QByteArray alone = lzmaAlone(b);
        const QByteArray data = alone.mid(13);
        return header("ZWS", version, length) + le32(quint32(data.size())) + alone.left(5) + data;
    }
    }
    return {};
}

QByteArray fileOf(const Movie& m, Packing packing = Packing::None, int version = 10) {
    return fileOf(body(m), packing, version);
}

// ---------------------------------------------------------------------------
// Pictures.

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 doesn't make a JPEG exact, so pictures that went through JPEG are compared with
    // referenceOf() and not with the image they were made from.
    EXPECT_TRUE(image.save(&buffer, format, 100));
    return bytes;
}

// Four quarters in four colours, so that a picture read wrongly shows.
QImage quarters(int width = 16, int height = 16) {
    // The halves are whole-number divisions: in a 5 x 3 picture the left part is two columns wide
    // and the upper part one row high.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? (y < height / 2 ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                               : (y < height / 2 ? qRgb(20, 40, 230) : qRgb(250, 250, 250)));
    return image;
}

QByteArray jpegOf(const QImage& image) { return encoded(image, "JPEG"); }

// The same JPEG as older movies keep it: its tables (quantisation and
// Huffman segments) as one stream, the rest as another, one after the other.
std::pair<QByteArray, QByteArray> tablesAndImage(const QByteArray& jpeg) {
    // Each of the two streams needs a start mark of its own, so both begin with one and the walk
    // starts behind the one in the original, at offset 2.
    QByteArray tables("\xFF\xD8"), image("\xFF\xD8");
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        const int marker = uchar(jpeg[at + 1]);
        // From the start of scan on, the data no longer come as segments with a length. The walk
        // stops here, and the scan goes to the image with everything after it, the end mark
        // included.
        if (marker == 0xDA) break;
        // The length has its high byte first and counts its own two bytes but not the two of the
        // marker. A segment that says 67 therefore takes 69 bytes.
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        (marker == 0xDB || marker == 0xC4 ? tables : image) += jpeg.mid(at, 2 + length);
        at += 2 + length;
    }
    // Two bytes are the start mark alone. Without this check a JPEG with no tables would make the
    // split cases pass without testing a split.
    EXPECT_GT(tables.size(), 4) << "the JPEG has no tables to split off";
    return {tables + "\xFF\xD9", image + jpeg.mid(at)};
}

// The expected pixels come from the same JPEG bytes, decoded as a plain picture file. A still must
// match them exactly, however its tag stored the JPEG.
QImage referenceOf(const QByteArray& jpeg) { return decodePicture(jpeg, "jpeg", "reference.jpg"); }

// A two-pixel GIF, red then blue, written by hand.
QByteArray twoPixelGif() {
    // The length has to be given, because the data contain zero bytes and the constructor would
    // otherwise stop at the first one. The two code bytes 44 0A are read from their low end in
    // threes: 4 (clear), 0, 1, 5 (end).
    return QByteArray("GIF89a\x02\x00\x01\x00\x80\x00\x00"  // screen 2 x 1, two global colours
                      "\xFF\x00\x00\x00\x00\xFF"            // red, blue
                      "\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x00"
                      "\x02\x02\x44\x0A\x00"  // codes: clear, 0, 1, end
                      "\x3B",
                      36);
}

// The number by which a movie refers to the picture. It is the first field of each picture tag
// built here, but the shared tables of tag 8 have none.
QByteArray id(int character = 1) { return le16(character); }

// Tag 21 holds the picture data up to its end, with no length of their own.
QByteArray jpeg2(const QByteArray& data) { return tag(21, id() + data, true); }
// The alpha bytes follow the JPEG directly, so its length has to come first for the reader to find
// where they start.
QByteArray jpeg3(const QByteArray& jpeg, const QByteArray& alpha) {
    return tag(35, id() + le32(quint32(jpeg.size())) + jpeg + alpha, true);
}

// DefineBitsLossless (alpha false) or DefineBitsLossless2 (alpha true).
QByteArray lossless(bool alpha, int format, int width, int height, const QByteArray& unpacked, int colours = 0) {
    QByteArray b = id() + char(format) + le16(width) + le16(height);
    // Only the colour-mapped format has this byte, and it holds the count less one: 4 colours are
    // stored as 3. A caller with format 3 must pass the count, since the default 0 would be stored
    // as 255 and claim 256 colours. The table itself comes first in the unpacked data, before the
    // rows.
    if (format == 3) b += char(colours - 1);
    return tag(alpha ? 36 : 20, b + zlibPacked(unpacked), true);
}

// The pixels go row by row from the top, and there must be at least width * height of them, as the
// index isn't checked.
QImage imageOf(int width, int height, std::vector<QRgb> pixels, QImage::Format format) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, pixels[size_t(y * width + x)]);
    return image;
}

// For data with zero bytes in them, which a string literal without a length would cut short.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(v));
    return b;
}

::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected) {
    // A null image stands for "no still", so one null image beside a real one is a mismatch. Two
    // null images have equal sizes and no pixels and pass as the same.
    if (actual.isNull() != expected.isNull())
        return ::testing::AssertionFailure() << (actual.isNull() ? "no still" : "a still where none was expected");
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    // pixel() gives a colour with its alpha whatever the image's format, so two images in
    // different formats can be equal, while a difference in alpha alone still counts. The first
    // difference ends the search.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << actual.pixel(x, y) << ", expected " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Headers.

struct HeaderCase {
    const char* what;
    Packing packing;
    int version;
    Stage stage;
    int rate;
    int frames;
    // The stage in whole pixels, worked out by hand from the edges in twips, 20 to a pixel.
    int width, height;
    double frameRate;
};

// GoogleTest finds this through the namespace of the type and prints the case's name when a test
// fails. Without it the report would show the struct as raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }

class MovieHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(MovieHeader, GivesTheStageTheRateTheFramesAndTheStillThroughEveryPacking) {
    const HeaderCase& c = GetParam();
    Movie m{c.stage, c.rate, c.frames, {}};
    // A picture after the header, so that the tags are found behind any RECT
    // length and through the packing.
    const QImage pixel = imageOf(1, 1, {qRgb(10, 20, 30)}, QImage::Format_RGB32);
    // Tag 9 is no picture and has to be stepped over by its length. The bitmap's first byte is
    // unused in this format, and the other three are the colour.
    m.tags = {tag(9, bytes({1, 2, 3})), lossless(false, 5, 1, 1, bytes({0, 10, 20, 30}))};
    const MovieInfo info = readMovieHeader(fileOf(m, c.packing, c.version), kName);
    EXPECT_EQ(info.version, c.version);
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.height, c.height);
    EXPECT_DOUBLE_EQ(info.frameRate, c.frameRate);
    EXPECT_EQ(info.frameCount, c.frames);
    EXPECT_TRUE(samePixels(info.still, pixel));
}

// An empty stage entry takes the defaults of Stage. The size comes from the distance between the
// edges, not from the far edge: 100 to 11100 and -200 to 7800 are 11000 x 8000 twips, or 550 x 400
// pixels. Part of a pixel is dropped, so 8019 twips, which is 400.95 pixels, gives 400. A rate of
// 0 and a frame count of 0 are passed on as they stand.
const HeaderCase kHeaderCases[] = {
    {"uncompressed", Packing::None, 6, {}, 12 << 8, 1, 550, 400, 12},
    {"zlib", Packing::Zlib, 6, {}, 12 << 8, 1, 550, 400, 12},
    {"lzma", Packing::Lzma, 13, {}, 12 << 8, 1, 550, 400, 12},
    {"fraction_of_a_frame_rate", Packing::Zlib, 8, {}, 0x1DF8, 300, 550, 400, 29.96875},
    {"rate_0_kept", Packing::None, 8, {}, 0, 10, 550, 400, 0},
    {"twips_truncate", Packing::Lzma, 13, {0, 8019, 0, 6019, -1}, 25 << 8, 2, 400, 300, 25},
    {"stage_not_at_origin", Packing::None, 9, {100, 11100, -200, 7800, -1}, 24 << 8, 65535, 550, 400, 24},
    {"widest_bit_fields", Packing::Zlib, 9, {0, 20, 0, 40, 31}, 1 << 8, 3, 1, 2, 1},
    {"empty_stage", Packing::None, 4, {0, 0, 0, 0, 0}, 12 << 8, 0, 0, 0, 12},
};

// The case's name ends the test's name, so it must be unique in its table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Movies, MovieHeader, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.what); });

// LZMA movies are saved with lengths that are not theirs: one past the bound
// or too short for a header is not believed, and the stream's end is the
// movie's, within the bound.
TEST(MovieHeaderLzma, ALengthPastTheBoundOrTooShortIsReadToTheStreamsEnd) {
    // One byte past the bound, the largest value the field can hold, and a length smaller than the
    // eight-byte header itself.
    for (const quint32 length : {quint32(64 * 1024 * 1024 + 1), 0xFFFFFFFFu, 1u}) {
        QByteArray file = fileOf(Movie{}, Packing::Lzma, 13);
        // Bytes 4 to 7 are the movie's length. The packed length at offset 8 stays true, so the
        // reader can still find the end of the stream.
        file.replace(4, 4, le32(length));
        const MovieInfo info = readMovieHeader(file, kName);
        EXPECT_EQ(info.width, 550) << length;
        EXPECT_EQ(info.frameCount, 1) << length;
    }
    // A stream that goes on past the bound is still refused.
    QByteArray huge = body(Movie{}) + QByteArray(kMovieDecompressedLimit, '\0');
    QByteArray file = fileOf(huge, Packing::Lzma, 13);
    // A length that isn't believed leaves the end to the stream, and the stream unpacks to the
    // bound plus the 15 bytes of the movie.
    file.replace(4, 4, le32(0xFFFFFFFFu));
    try {
        readMovieHeader(file, kName);
        ADD_FAILURE() << "read";
    } catch (const LessonError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("64 MB"));
    }
}

TEST(MovieHeaderLzma, ADictionaryClaimFarLargerThanTheMovieStillReads) {
    // The property bytes claim a 4 GB window; the data need far less.
    QByteArray file = fileOf(Movie{}, Packing::Lzma, 13);
    // Byte 12 holds the coder's settings and is left alone; the four after it are the window size.
    for (int i = 13; i < 17; ++i) file[i] = char(0xFF);
    const MovieInfo info = readMovieHeader(file, kName);
    EXPECT_EQ(info.width, 550);
    EXPECT_EQ(info.height, 400);
}

TEST(MovieHeaderLengths, BytesBeyondTheGivenLengthAreNotPartOfTheMovie) {
    // Uncompressed, the file is longer than it says; compressed, the stream
    // inflates to more than the file length it gives: 16 MB of zeros that
    // are never inflated.
    const QByteArray movie = body(Movie{});
    const MovieInfo plain = readMovieHeader(fileOf(movie, Packing::None) + QByteArray(100, '\xFF'), kName);
    EXPECT_EQ(plain.width, 550);
    const QByteArray bomb =
        header("CWS", 10, quint32(8 + movie.size())) + zlibPacked(movie + QByteArray(16 * 1024 * 1024, '\0'));
    // Shows that the file is small although its stream would unpack to more than 16 MB. The header
    // gives the length of the real movie only, so reading should end there.
    EXPECT_LT(bomb.size(), 100000);
    const MovieInfo packed = readMovieHeader(bomb, kName);
    EXPECT_EQ(packed.width, 550);
    EXPECT_EQ(packed.frameCount, 1);
}

// ---------------------------------------------------------------------------
// Stills.

struct StillCase {
    const char* what;
    // The tags and the expected picture are made by functions that run inside the test, so setting
    // up the table encodes and decodes nothing.
    std::function<std::vector<QByteArray>()> tags;
    // The function itself must be set, because the test calls it for each case; "no still" is said
    // by returning a null image.
    std::function<QImage()> expected;  // null: no still
};

void PrintTo(const StillCase& c, std::ostream* out) { *out << c.what; }

class MovieStill : public ::testing::TestWithParam<StillCase> {};

TEST_P(MovieStill, IsTheFirstPictureDecoded) {
    const StillCase& c = GetParam();
    Movie m;
    m.tags = c.tags();
    const MovieInfo info = readMovieHeader(fileOf(m), kName);
    EXPECT_TRUE(samePixels(info.still, c.expected()));
}

// By their index in the colour table, the rows are 0 1 2 and 3 0 1.
const std::vector<QRgb> kThreeByTwo = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                       qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)};

// Bitmap rows are filled up to a multiple of four bytes. Three colour-mapped pixels take one more
// byte, given as 99, a colour that the table doesn't have, so a reader that took it for a pixel
// would be noticed. Three 15-bit pixels take 6 bytes and two of padding. Five-bit parts are
// stretched to the full range: 16 of 31 becomes 132 and 8 of 31 becomes 66.
const StillCase kStillCases[] = {
    {"none", [] { return std::vector<QByteArray>{tag(9, bytes({1, 2, 3})), tag(1, {})}; }, [] { return QImage(); }},
    {"none_before_the_end_tag",
     [] { return std::vector<QByteArray>{tag(0, {}), lossless(false, 5, 1, 1, bytes({0, 1, 2, 3}))}; },
     [] { return QImage(); }},
    {"jpeg", [] { return std::vector<QByteArray>{jpeg2(jpegOf(quarters()))}; },
     [] { return referenceOf(jpegOf(quarters())); }},
    {"jpeg_after_a_stray_end_and_start",
     [] { return std::vector<QByteArray>{jpeg2(QByteArray("\xFF\xD9\xFF\xD8") + jpegOf(quarters()))}; },
     [] { return referenceOf(jpegOf(quarters())); }},
    {"jpeg_tables_and_image_as_two_streams",
     [] {
         // Both streams stand in one tag, the tables first, so an end mark and a second start mark
         // lie in the middle of the data.
         const auto [tables, image] = tablesAndImage(jpegOf(quarters()));
         return std::vector<QByteArray>{jpeg2(tables + image)};
     },
     [] { return referenceOf(jpegOf(quarters())); }},
    {"jpeg_with_the_movie_s_shared_tables",
     [] {
         // Here the tables have a tag of their own (8), and the picture's tag (6) can't be decoded
         // without them.
         const auto [tables, image] = tablesAndImage(jpegOf(quarters()));
         return std::vector<QByteArray>{tag(8, tables, true), tag(6, id() + image, true)};
     },
     [] { return referenceOf(jpegOf(quarters())); }},
    {"jpeg_with_alpha",
     [] {
         QByteArray alpha;
         // One byte for each of the 16 x 16 pixels, all different, so that a shifted or turned
         // alpha shows: the pixel at 3,2 must get 2 * 16 + 3 = 35.
         for (int i = 0; i < 256; ++i) alpha.append(char(i));
         return std::vector<QByteArray>{jpeg3(jpegOf(quarters()), zlibPacked(alpha))};
     },
     [] {
         // The reference may have no alpha channel, and setPixel would then lose the values set
         // below. The colours are kept as they are, even at 0,0 where the alpha is 0.
         QImage image = referenceOf(jpegOf(quarters())).convertToFormat(QImage::Format_ARGB32);
         for (int y = 0; y < 16; ++y)
             for (int x = 0; x < 16; ++x) {
                 const QRgb p = image.pixel(x, y);
                 image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), y * 16 + x));
             }
         return image;
     }},
    {"jpeg_with_empty_alpha", [] { return std::vector<QByteArray>{jpeg3(jpegOf(quarters()), {})}; },
     [] { return referenceOf(jpegOf(quarters())); }},
    {"png_in_a_jpeg_tag",
     [] {
         QImage png = quarters(5, 3).convertToFormat(QImage::Format_ARGB32);
         // One fully clear pixel that still has a colour: both must come through. PNG loses
         // nothing, so the expected picture can be built directly.
         png.setPixel(0, 0, qRgba(1, 2, 3, 0));
         return std::vector<QByteArray>{jpeg2(encoded(png, "PNG"))};
     },
     [] {
         QImage png = quarters(5, 3).convertToFormat(QImage::Format_ARGB32);
         png.setPixel(0, 0, qRgba(1, 2, 3, 0));
         return png;
     }},
    {"gif_in_a_jpeg_tag", [] { return std::vector<QByteArray>{jpeg2(twoPixelGif())}; },
     [] { return imageOf(2, 1, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, QImage::Format_RGB32); }},
    {"colour_mapped_rows_padded",
     [] {
         const QByteArray table = bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
         return std::vector<QByteArray>{
             lossless(false, 3, 3, 2, table + bytes({0, 1, 2, 99, 3, 0, 1, 99}), 4)};
     },
     [] { return imageOf(3, 2, kThreeByTwo, QImage::Format_RGB32); }},
    {"colour_mapped_with_alpha",
     [] {
         // With alpha, each table entry has four bytes, the alpha last. The rows are two pixels
         // wide and filled up to four bytes, and the 7s lie outside the table of three colours.
         const QByteArray table = bytes({255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 0, 0});
         return std::vector<QByteArray>{lossless(true, 3, 2, 2, table + bytes({0, 1, 0, 0, 2, 0, 7, 7}), 3)};
     },
     [] {
         return imageOf(2, 2, {qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128), qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255)},
                        QImage::Format_ARGB32);
     }},
    {"fifteen_bit_rows_padded",
     [] {
         // 0RRRRRGG GGGBBBBB: white, red, (16, 8, 0); two bytes of padding.
         return std::vector<QByteArray>{lossless(false, 4, 3, 1, bytes({0x7F, 0xFF, 0x7C, 0x00, 0x41, 0x00, 0, 0}))};
     },
     [] { return imageOf(3, 1, {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(132, 66, 0)}, QImage::Format_RGB32); }},
    {"thirty_two_bit",
     [] {
         return std::vector<QByteArray>{
             lossless(false, 5, 2, 1, bytes({0xAA, 1, 2, 3, 0x00, 250, 128, 7}))};  // the first byte is unused
     },
     [] { return imageOf(2, 1, {qRgb(1, 2, 3), qRgb(250, 128, 7)}, QImage::Format_RGB32); }},
    {"thirty_two_bit_premultiplied",
     [] {
         // The alpha comes first in each pixel, and the colours are already multiplied by it, so
         // they have to be divided back: with alpha 128, red 64 becomes 64 * 255 / 128, rounded to
         // 128, and blue 128 becomes 255.
         return std::vector<QByteArray>{lossless(
             true, 5, 4, 1, bytes({255, 255, 0, 0, 128, 64, 0, 128, 0, 0, 0, 0, 100, 200, 0, 0}))};
     },
     [] {
         // The last pixel's red is above its alpha: it is taken as the alpha.
         return imageOf(4, 1,
                        {qRgba(255, 0, 0, 255), qRgba(128, 0, 255, 128), qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 100)},
                        QImage::Format_ARGB32);
     }},
    {"the_first_of_two",
     [] {
         // The small bitmap must win over the JPEG behind it, and it must be found although a
         // frame (tag 1) ends before it.
         return std::vector<QByteArray>{tag(1, {}), lossless(false, 5, 1, 1, bytes({0, 9, 8, 7})),
                                        jpeg2(jpegOf(quarters()))};
     },
     [] { return imageOf(1, 1, {qRgb(9, 8, 7)}, QImage::Format_RGB32); }},
};

INSTANTIATE_TEST_SUITE_P(Movies, MovieStill, ::testing::ValuesIn(kStillCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    const char* what;
    std::function<QByteArray()> file;
    // Part of the message, looked for anywhere in it; the common beginning is checked separately.
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

class MovieRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MovieRefusal, IsALessonErrorThatNamesTheFile) {
    const RefusalCase& c = GetParam();
    try {
        // Only a LessonError is caught. Any other exception leaves the test body, and GoogleTest
        // reports it as a failure.
        readMovieHeader(c.file(), kName);
        ADD_FAILURE() << "read without complaint";
    } catch (const LessonError& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot read the movie \"" + kName + "\": "));
        EXPECT_THAT(error.what(), HasSubstr(c.reason));
    }
}

// An uncompressed movie of a body given byte by byte.
QByteArray plainOf(const QByteArray& b) { return header("FWS", 10, quint32(8 + b.size())) + b; }
// The header fields of the default movie, before any tag.
QByteArray headerFields() { return rect(Stage{}) + le16(12 << 8) + le16(1); }
// The default stage, rate and frame count, unpacked and with true lengths, so that a case differs
// from a good movie in its tags alone.
QByteArray withTags(const std::vector<QByteArray>& tags) {
    Movie m;
    m.tags = tags;
    return fileOf(m);
}

// The packed data after `headerLength` bytes cut to half.
QByteArray cutInHalf(const QByteArray& file, qsizetype headerLength) {
    // The header stays whole and goes on claiming the full length, so the fault is met while
    // unpacking. The header length is 8 for zlib and 17 for LZMA.
    return file.left(headerLength + (file.size() - headerLength) / 2);
}

QByteArray garbage(int size, unsigned seed) {
    // The standard fixes the sequence of this generator, so a seed gives the same bytes on each
    // platform.
    std::mt19937 random(seed);
    QByteArray b;
    for (int i = 0; i < size; ++i) b.append(char(random() & 0xFF));
    return b;
}

// Some of the numbers: a length of 10 leaves two bytes behind the header. 0xF8 starts with five
// set bits, a width of 31, so the RECT needs 5 + 4 * 31 = 129 bits, or 17 bytes, where five are
// given. The huge stage is 1073741823 twips wide, which is 53687091 pixels. The tag past the end
// claims 50 bytes and has 10.
const RefusalCase kRefusalCases[] = {
    {"empty", [] { return QByteArray(); }, "the file is empty"},
    {"two_bytes_of_a_signature", [] { return QByteArray("FW"); }, "the file is cut short"},
    {"header_cut", [] { return QByteArray("FWS\x0A\x20\x00\x00", 7); }, "the file is cut short"},
    {"another_kind_of_file", [] { return QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00"); }, "not a Flash movie"},
    {"garbage", [] { return garbage(300, 7); }, "not a Flash movie"},
    {"lower_case_signature", [] { return QByteArray("fws") + fileOf(Movie{}).mid(3); }, "not a Flash movie"},
    {"length_longer_than_the_file", [] { return fileOf(Movie{}).chopped(1); }, "the file is cut short"},
    {"length_too_short_for_a_header", [] { return header("FWS", 10, 10) + QByteArray(20, '\0'); }, "too short"},
    {"zlib_claiming_4_gb",
     [] { return header("CWS", 10, 0xFFFFFFF0u) + zlibPacked(QByteArray(1024 * 1024, '\0')); }, "64 MB"},
    {"zlib_cut", [] { return cutInHalf(fileOf(Movie{}, Packing::Zlib), 8); }, "the movie's data are cut short"},
    {"zlib_longer_than_its_stream",
     [] {
         QByteArray file = fileOf(Movie{}, Packing::Zlib);
         // One byte more than the stream unpacks to, so the data end before the claimed length is
         // reached.
         file.replace(4, 4, le32(quint32(8 + body(Movie{}).size() + 1)));
         return file;
     },
     "the movie's data are cut short"},
    {"zlib_garbage", [] { return header("CWS", 10, 100) + garbage(100, 3); }, "the movie's data are damaged"},
    {"lzma_cut", [] { return cutInHalf(fileOf(Movie{}, Packing::Lzma, 13), 17); }, "the movie's data are cut short"},
    {"lzma_packed_length_too_small",
     [] {
         QByteArray file = fileOf(Movie{}, Packing::Lzma, 13);
         // The packed length now covers three bytes of data. The rest is still in the file, but
         // the reader must not go on into it.
         file.replace(8, 4, le32(3));
         return file;
     },
     "the movie's data are cut short"},
    {"lzma_header_cut", [] { return fileOf(Movie{}, Packing::Lzma, 13).left(14); }, "the file is cut short"},
    {"lzma_properties_damaged",
     [] {
         QByteArray file = fileOf(Movie{}, Packing::Lzma, 13);
         // The first property byte packs three settings into one number that can be at most 224,
         // so 255 is never valid.
         file[12] = char(0xFF);
         return file;
     },
     "compression settings are damaged"},
    {"lzma_data_damaged",
     [] {
         QByteArray file = fileOf(Movie{}, Packing::Lzma, 13);
         file[17] = char(0xFF);  // the range coder's first byte is always 0
         return file;
     },
     "the movie's data are damaged"},
    {"rect_longer_than_the_movie", [] { return plainOf(bytes({0xF8, 0, 0, 0, 0})); }, "the movie's data are cut short"},
    {"huge_stage",
     [] { return fileOf(Movie{{0, (1 << 30) - 1, 0, 8000, 31}, 12 << 8, 1, {}}); },
     "53687091 x 400 pixels, is too large"},
    {"negative_stage", [] { return fileOf(Movie{{11000, 0, 0, 8000, -1}, 12 << 8, 1, {}}); }, "negative size"},
    {"tag_past_the_end", [] { return plainOf(headerFields() + le16(9 << 6 | 50) + QByteArray(10, '\0')); },
     "a tag in it runs past the end"},
    {"long_tag_past_the_end",
     [] { return plainOf(headerFields() + le16(20 << 6 | 0x3F) + le32(0xFFFFFFFFu) + QByteArray(10, '\0')); },
     "a tag in it runs past the end"},
    {"tag_header_cut", [] { return plainOf(headerFields() + QByteArray(1, '\x40')); },
     "the movie's data are cut short"},
};

INSTANTIATE_TEST_SUITE_P(Movies, MovieRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A first picture that cannot be read: the movie is read without a still,
// and the reason is kept for the lesson check.
struct UnreadableStillCase {
    const char* what;
    std::function<QByteArray()> file;
    const char* reason;
};

void PrintTo(const UnreadableStillCase& c, std::ostream* out) { *out << c.what; }

class MovieUnreadableStill : public ::testing::TestWithParam<UnreadableStillCase> {};

TEST_P(MovieUnreadableStill, LeavesTheMovieWithoutAStillAndSaysWhy) {
    const UnreadableStillCase& c = GetParam();
    // Declared outside the macro because the checks after it need the value. ASSERT ends the test
    // if reading throws, as the checks would otherwise look at an unfilled result.
    MovieInfo info;
    ASSERT_NO_THROW(info = readMovieHeader(c.file(), kName));
    EXPECT_EQ(info.width, 550);
    EXPECT_EQ(info.height, 400);
    EXPECT_EQ(info.frameCount, 1);
    EXPECT_TRUE(info.still.isNull());
    EXPECT_THAT(info.stillProblem, HasSubstr(c.reason));
    // The problem is the bare reason, without the beginning that a refusal of the whole movie has.
    EXPECT_THAT(info.stillProblem, ::testing::Not(HasSubstr("Cannot read the movie")));
}

// Each case misses by a known amount. The 65535 x 65535 picture would need over 17 billion bytes
// at four a pixel, with 4096 behind it. The table of two colours is followed by index 2, where 0
// and 1 exist. A 2 x 2 bitmap of 32 bits needs 16 bytes and gets 15, and the 16 x 16 JPEG needs
// 256 alpha bytes and gets 255.
const UnreadableStillCase kUnreadableStillCases[] = {
    {"picture_of_65535_by_65535",
     [] { return withTags({lossless(false, 5, 65535, 65535, QByteArray(4096, '\0'))}); },
     "65535 x 65535 pixels, is too large"},
    {"unknown_bitmap_format", [] { return withTags({lossless(false, 7, 1, 1, QByteArray(4, '\0'))}); },
     "bitmap format (7) that is not supported"},
    {"fifteen_bit_with_alpha", [] { return withTags({lossless(true, 4, 1, 1, QByteArray(4, '\0'))}); },
     "bitmap format (4) that is not supported"},
    {"colour_outside_the_table",
     [] { return withTags({lossless(false, 3, 1, 1, bytes({1, 2, 3, 4, 5, 6, 2, 0, 0, 0}), 2)}); },
     "colours its colour table does not have"},
    {"bitmap_data_cut", [] { return withTags({lossless(false, 5, 2, 2, QByteArray(15, '\0'))}); },
     "the picture's data are cut short"},
    {"bitmap_data_damaged",
     [] { return withTags({tag(20, id() + bytes({5, 1, 0, 1, 0}) + garbage(40, 5), true)}); },
     "the picture's data are damaged"},
    {"bitmap_without_pixels", [] { return withTags({lossless(false, 5, 0, 4, {})}); }, "has no pixels"},
    {"bitmap_fields_cut", [] { return withTags({tag(20, id() + bytes({5, 1}))}); }, "a picture in it is cut short"},
    {"jpeg_garbage", [] { return withTags({jpeg2(garbage(200, 9))}); }, "the picture in it cannot be read"},
    {"jpeg_cut", [] { return withTags({jpeg2(jpegOf(quarters()).chopped(40))}); },
     "the picture in it cannot be read: the file is cut short"},
    {"jpeg_alpha_offset_past_the_tag",
     [] { return withTags({tag(35, id() + le32(100000) + jpegOf(quarters()), true)}); },
     "gives more data than its tag holds"},
    {"jpeg_alpha_cut", [] { return withTags({jpeg3(jpegOf(quarters()), zlibPacked(QByteArray(255, 'x')))}); },
     "the picture's alpha data are cut short"},
    // The first picture is the still, even when it cannot be read.
    {"unreadable_before_a_good_one",
     [] { return withTags({jpeg2(jpegOf(quarters()).chopped(40)), lossless(false, 5, 1, 1, bytes({0, 9, 8, 7}))}); },
     "the picture in it cannot be read: the file is cut short"},
};

INSTANTIATE_TEST_SUITE_P(Movies, MovieUnreadableStill, ::testing::ValuesIn(kUnreadableStillCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MovieStillProblem, IsEmptyForAReadStillAndForNone) {
    Movie m;
    // A movie without a picture also has a null still. The empty problem is what tells it from a
    // movie whose picture couldn't be read.
    EXPECT_EQ(readMovieHeader(fileOf(m), kName).stillProblem, "");
    m.tags = {jpeg2(jpegOf(quarters()))};
    const MovieInfo info = readMovieHeader(fileOf(m), kName);
    EXPECT_FALSE(info.still.isNull());
    EXPECT_EQ(info.stillProblem, "");
}

// Every cut and many damaged copies of good movies are read or refused,
// never anything else; the sanitizers see any read past a buffer.
TEST(MovieDamage, EveryCutAndRandomDamageIsReadOrRefused) {
    Movie m;
    // A tag to step over, a colour-mapped bitmap with alpha (two colours of four bytes, then two
    // rows of three pixels filled up to four), and a JPEG with alpha.
    m.tags = {tag(9, bytes({1, 2, 3})),
              lossless(true, 3, 3, 2, bytes({1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0, 0, 1, 1, 0, 0}), 2),
              jpeg3(jpegOf(quarters()), zlibPacked(QByteArray(256, 'a')))};
    // Reading without complaint is accepted too, since a change may hit a byte that doesn't
    // matter. Only an exception other than LessonError counts as a failure, and the text says
    // which cut or round caused it.
    const auto readOrRefuse = [](const QByteArray& file, const std::string& what) {
        try {
            readMovieHeader(file, kName);
        } catch (const LessonError&) {
        } catch (const std::exception& other) {
            ADD_FAILURE() << what << ": " << other.what();
        }
    };
    // The fixed seed makes a failing round repeatable. One generator serves all three packings in
    // turn, and the places depend on the file's size, so a change to the movie or to the order
    // changes the damage in the rounds that follow.
    std::mt19937 random(11);
    for (const Packing packing : {Packing::None, Packing::Zlib, Packing::Lzma}) {
        const QByteArray good = fileOf(m, packing, 13);
        // From the empty file up to one byte short of the whole.
        for (qsizetype length = 0; length < good.size(); ++length)
            readOrRefuse(good.left(length), "cut at " + std::to_string(length));
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = good;
            // One to four bytes are overwritten. The same place can be hit twice, and a byte can
            // get the value it already had, so a damaged copy may even equal the good one.
            const int flips = 1 + int(random() % 4);
            for (int i = 0; i < flips; ++i) damaged[qsizetype(random() % quint32(damaged.size()))] = char(random());
            readOrRefuse(damaged, "damage round " + std::to_string(round));
        }
    }
}

}  // namespace
}  // namespace zk
