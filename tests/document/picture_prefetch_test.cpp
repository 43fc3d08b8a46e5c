// Pictures decoded ahead: the store takes them only for the file as it was,
// and a load shows, says and refuses exactly what it does without them.

#include "document/lesson_error.h"
#include "document/media_store.h"
#include "document/picture_prefetch.h"
#include "document/pictures.h"
#include "document/scrambling.h"
#include "tests/support/player_fixture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <optional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zk {
namespace {

using test::encoded;
using ::testing::HasSubstr;

// A picture with some detail, so that a wrong decode shows.
QImage pattern(QSize size, int seed) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 7 + seed * 40) & 255, (y * 5 + seed) & 255, (x * y + seed * 3) & 255,
                                       x < 3 ? 0 : 255));
    return image;
}

// One GIF89a frame of 2 x 1 pixels, red and green.
std::string tinyGif() {
    return std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13) + std::string("\xff\x00\x00\x00\xff\x00", 6) +
           std::string("\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x44\x0a\x00\x3b", 16);
}

// What a load left for its caller, or why it was refused, and what it said.
struct Outcome {
    std::string refusal;
    QImage bitmap, png;
    std::vector<QImage> gifFrames;
    std::vector<std::string> messages;
    int diskReads = 0;
};

// A store on the lesson, with or without a prefetch that has decoded the
// given names ahead (and is done).
struct StoreOnLesson {
    StoreOnLesson(const test::TempLesson& lesson, bool withPrefetch, const std::vector<std::string>& ahead = {},
                  qint64 pageBudget = MediaStore::kPageDecodeBytes)
        : folder(lesson.root()), store(folder, messages, MediaStore::kDecodedCacheBytes, pageBudget) {
        if (!withPrefetch) return;
        store.usePrefetch(&prefetch);
        decodeAhead(ahead);
    }
    void decodeAhead(const std::vector<std::string>& names) {
        prefetch.decodeAhead(folder.root(), names);
        prefetch.waitForDone();
    }
    Outcome load(const std::string& name, bool inPageBuild = true) {
        Outcome outcome;
        messages.shown.clear();
        if (inPageBuild) store.beginPageBuild();
        try {
            store.loadPicture(name);
            outcome.bitmap = store.workingBitmap;
            if (name.find(".png") != std::string::npos) outcome.png = store.workingPng;
            if (name.find(".gif") != std::string::npos) outcome.gifFrames = store.workingGif.frames;
        } catch (const LessonError& error) {
            outcome.refusal = error.what();
        }
        store.endPageBuild();
        outcome.messages = messages.shown;
        outcome.diskReads = store.diskReads();
        return outcome;
    }
    LessonFolder folder;
    test::RecordedMessages messages;
    PicturePrefetch prefetch;
    MediaStore store;
};

void expectSame(const Outcome& with, const Outcome& without, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(with.refusal, without.refusal);
    EXPECT_EQ(with.messages, without.messages);
    EXPECT_EQ(with.diskReads, without.diskReads);
    EXPECT_EQ(with.bitmap, without.bitmap);
    EXPECT_EQ(with.png, without.png);
    EXPECT_EQ(with.gifFrames, without.gifFrames);
}

// Whether prefetch holds name's picture for the file as it is now.
bool holds(PicturePrefetch& prefetch, const test::TempLesson& lesson, const std::string& name) {
    std::optional<FileIdentity> file;
    LessonFolder(lesson.root()).readFile(name, std::numeric_limits<qint64>::max(), &file);
    return file && prefetch.find(*file, name).has_value();
}

class PicturePrefetchTest : public ::testing::Test {
protected:
    PicturePrefetchTest() {
        lesson.write("obr/a.bmp", encoded(pattern({30, 20}, 1).convertToFormat(QImage::Format_RGB32), "BMP"));
        lesson.write("obr/b.jpg", encoded(pattern({64, 48}, 2).convertToFormat(QImage::Format_RGB32), "JPEG"));
        lesson.write("obr/c.png", encoded(pattern({20, 10}, 3), "PNG"));
        lesson.write("obr/d.gif", tinyGif());
        const QByteArray plain = QByteArray::fromStdString(encoded(pattern({40, 30}, 4), "PNG"));
        lesson.write("obr/e.png", scramblePicture(plain).toStdString());
        lesson.write("obr/cut.jpg", encoded(pattern({64, 48}, 5), "JPEG").substr(0, 300));
        lesson.write("obr/wide.bmp", encoded(pattern({400, 300}, 6).convertToFormat(QImage::Format_RGB32), "BMP"));
    }
    test::TempLesson lesson;
};

// Every format, a scrambled file, a name in other letters and with the
// "buffer:" prefix, a damaged file, a missing one, and a picture past the
// page's budget: with the pictures decoded ahead the loads show, say and
// refuse exactly what they do without, and the good ones came from the prefetch.
TEST_F(PicturePrefetchTest, ALoadIsTheSameWithThePictureDecodedAhead) {
    const std::vector<std::string> names = {"obr/a.bmp",        "OBR/B.JPG", "obr/c.png", "obr/d.gif",
                                            "buffer:obr/e.png", "obr/cut.jpg", "obr/none.bmp", "obr/wide.bmp"};
    constexpr qint64 kBudget = 100 * 1024;  // wide.bmp needs 468 kB
    StoreOnLesson with(lesson, true, names, kBudget);
    StoreOnLesson without(lesson, false, {}, kBudget);
    for (const std::string& name : names) expectSame(with.load(name), without.load(name), name);
    EXPECT_EQ(with.store.prefetchedUses(), 6);  // all but the missing and the damaged file
    EXPECT_THAT(without.load("obr/wide.bmp").refusal, HasSubstr("more than one page may decode"));
    EXPECT_THAT(without.load("obr/cut.jpg").refusal, HasSubstr("cut short"));
}

// A page's budget counts a picture decoded ahead as one decoded on the spot.
TEST_F(PicturePrefetchTest, APictureDecodedAheadTakesFromThePageBudget) {
    StoreOnLesson with(lesson, true, {"obr/a.bmp", "obr/b.jpg"});
    with.store.beginPageBuild();
    with.store.loadPicture("obr/a.bmp");
    with.store.loadPicture("obr/b.jpg");
    EXPECT_EQ(with.store.pageDecodedBytes(), 4 * (30 * 20 + 64 * 48));
    EXPECT_EQ(with.store.prefetchedUses(), 2);
}

// A file changed on disk after it was decoded ahead is read and decoded again.
TEST_F(PicturePrefetchTest, AFileChangedOnDiskIsDecodedAgain) {
    StoreOnLesson with(lesson, true, {"obr/a.bmp", "obr/c.png"});
    ASSERT_GT(with.prefetch.cachedBytes(), 0);
    namespace fs = std::filesystem;
    const fs::path bmp = lesson.root() / "obr/a.bmp", png = lesson.root() / "obr/c.png";
    const fs::file_time_type bmpTime = fs::last_write_time(bmp), pngTime = fs::last_write_time(png);
    // The same size, other pixels, another time: the size alone does not tell.
    const QImage changed = pattern({30, 20}, 9).convertToFormat(QImage::Format_RGB32);
    lesson.write("obr/a.bmp", encoded(changed, "BMP"));
    fs::last_write_time(bmp, bmpTime + std::chrono::seconds(2));
    // The same time, another size: nor does the time alone.
    const std::uintmax_t pngSize = fs::file_size(png);
    lesson.write("obr/c.png", encoded(pattern({40, 10}, 3), "PNG"));
    fs::last_write_time(png, pngTime);
    ASSERT_NE(fs::file_size(png), pngSize);
    EXPECT_EQ(with.load("obr/a.bmp").bitmap, changed);
    EXPECT_EQ(with.load("obr/c.png").png.size(), QSize(40, 10));
    EXPECT_EQ(with.store.prefetchedUses(), 0);
    EXPECT_EQ(with.prefetch.cachedBytes(), 0);  // what was stale is gone
}

// A kept file is the file read when it was first named: its picture stays,
// whatever the disk holds later and whatever was decoded ahead of it.
TEST_F(PicturePrefetchTest, AKeptFileIsNotReadAgainNorTakenFromThePrefetch) {
    StoreOnLesson with(lesson, true);
    const QImage first = with.load("buffer:obr/a.bmp").bitmap;
    lesson.write("obr/a.bmp", encoded(pattern({30, 20}, 9).convertToFormat(QImage::Format_RGB32), "BMP"));
    with.decodeAhead({"buffer:obr/a.bmp", "obr/a.bmp"});
    EXPECT_EQ(with.load("buffer:obr/a.bmp").bitmap, first);
    // Kept, the file is kept under its name without the prefix as well.
    EXPECT_EQ(with.load("obr/a.bmp").bitmap, first);
    EXPECT_EQ(with.store.diskReads(), 1);
    EXPECT_EQ(with.store.prefetchedUses(), 0);
}

// Names that ask for no decoder or for two, and pictures past the limit of
// one picture, are not decoded ahead.
TEST_F(PicturePrefetchTest, OnlyPicturesOfOneDecoderWithinTheLimitAreDecodedAhead) {
    lesson.write("obr/two.bmp.jpg", encoded(pattern({8, 8}, 1).convertToFormat(QImage::Format_RGB32), "BMP"));
    lesson.write("obr/text.txt", "text");
    PicturePrefetch prefetch(PicturePrefetch::kCacheBytes, 4 * 100 * 100);
    prefetch.decodeAhead(lesson.root(), {"obr/two.bmp.jpg", "obr/text.txt", "obr/wide.bmp", "obr/a.bmp"});
    prefetch.waitForDone();
    EXPECT_EQ(prefetch.decodedCount(), 1);
    EXPECT_TRUE(holds(prefetch, lesson, "obr/a.bmp"));
    EXPECT_FALSE(holds(prefetch, lesson, "obr/wide.bmp"));
}

// The cache holds the pictures last named and no others, within its limit:
// the names first in the list first; a picture named again is not decoded
// again.
TEST_F(PicturePrefetchTest, TheCacheKeepsOnlyWhatWasLastNamedWithinItsLimit) {
    const qint64 bmp = 4 * 30 * 20, jpeg = 4 * 64 * 48;
    const qint64 gif = [&] {
        PicturePrefetch alone;
        alone.decodeAhead(lesson.root(), {"obr/d.gif"});
        alone.waitForDone();
        return alone.cachedBytes();
    }();
    PicturePrefetch prefetch(bmp + jpeg + 10);
    const auto has = [&](const char* name) { return holds(prefetch, lesson, name); };
    const auto decodeAhead = [&](const std::vector<std::string>& names) {
        prefetch.decodeAhead(lesson.root(), names);
        prefetch.waitForDone();
    };
    decodeAhead({"obr/a.bmp", "obr/b.jpg"});
    EXPECT_EQ(prefetch.cachedBytes(), bmp + jpeg);
    // Named again, under another letter case and kept: nothing is decoded again.
    decodeAhead({"buffer:OBR/A.BMP", "obr/b.jpg"});
    EXPECT_EQ(prefetch.decodedCount(), 2);
    EXPECT_EQ(prefetch.cachedBytes(), bmp + jpeg);
    // What the new names do not name goes at once.
    decodeAhead({"obr/d.gif", "obr/a.bmp"});
    EXPECT_EQ(prefetch.cachedBytes(), bmp + gif);
    EXPECT_FALSE(has("obr/b.jpg"));
    EXPECT_TRUE(has("obr/d.gif"));
    // Past the limit, the names first in the list stay, not the pictures decoded last.
    decodeAhead({"obr/a.bmp", "obr/d.gif", "obr/b.jpg"});
    EXPECT_TRUE(has("obr/a.bmp"));
    EXPECT_TRUE(has("obr/d.gif"));
    EXPECT_FALSE(has("obr/b.jpg"));
    EXPECT_LE(prefetch.peakBytes(), bmp + jpeg + 10);
    // A picture larger than the whole cache is never kept.
    PicturePrefetch small(bmp - 1);
    small.decodeAhead(lesson.root(), {"obr/a.bmp"});
    small.waitForDone();
    EXPECT_EQ(small.cachedBytes(), 0);
    // Pictures that fill the cache exactly are all kept.
    PicturePrefetch exact(bmp + jpeg);
    exact.decodeAhead(lesson.root(), {"obr/a.bmp", "obr/b.jpg"});
    exact.waitForDone();
    EXPECT_EQ(exact.cachedBytes(), bmp + jpeg);
}

// A picture the page shown took from the cache stays while the page holds
// it (it costs nothing, and a switch then frees nothing), and goes with the
// next names once nothing else holds it.
TEST_F(PicturePrefetchTest, APictureThePageHoldsStaysUntilItIsLetGo) {
    StoreOnLesson with(lesson, true, {"obr/a.bmp"});
    std::optional<Outcome> shown = with.load("obr/a.bmp");
    ASSERT_EQ(with.store.prefetchedUses(), 1);
    with.decodeAhead({"obr/b.jpg"});
    EXPECT_TRUE(holds(with.prefetch, lesson, "obr/a.bmp"));
    shown.reset();
    with.store.workingBitmap = QImage();
    with.decodeAhead({"obr/b.jpg"});
    EXPECT_FALSE(holds(with.prefetch, lesson, "obr/a.bmp"));
    EXPECT_TRUE(holds(with.prefetch, lesson, "obr/b.jpg"));
}

// A prefetch that goes while a picture is being decoded does not wait for
// it, and what is queued behind it never starts.
TEST_F(PicturePrefetchTest, APrefetchThatGoesDoesNotWaitForItsDecodes) {
    std::vector<std::string> names;
    for (int k = 0; k < 40; ++k) {
        const std::string name = "obr/big" + std::to_string(k) + ".bmp";
        lesson.write(name, encoded(pattern({600, 400}, k).convertToFormat(QImage::Format_RGB32), "BMP"));
        names.push_back(name);
    }
    auto prefetch = std::make_unique<PicturePrefetch>();
    prefetch->decodeAhead(lesson.root(), names);
    prefetch.reset();  // returns while decodes run; they end on their own
    // The workers are gone once no decode holds them (none is waited on here:
    // the next prefetch works apart from the one that went).
    PicturePrefetch next;
    next.decodeAhead(lesson.root(), {"obr/a.bmp"});
    next.waitForDone();
    EXPECT_TRUE(holds(next, lesson, "obr/a.bmp"));
}

// ---------------------------------------------------------------------------
// The JPEG path through TurboJPEG gives Qt's pixels in Qt's format.

QImage readWithQtAlone(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

TEST(JpegDirectly, TheSuitesJpegsDecodeToQtsPixelsOrAreLeftToQt) {
    int direct = 0, leftToQt = 0;
    for (const std::filesystem::path& file : test::suiteJpegs()) {
        const QByteArray bytes = QByteArray::fromStdString(test::readBinary(file));
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        std::optional<QImage> image;
        ASSERT_NO_THROW(image = decodeJpegDirectly(bytes, name));
        if (!image) {
            ++leftToQt;
            continue;
        }
        ++direct;
        const QImage qt = readWithQtAlone(bytes);
        EXPECT_EQ(image->format(), qt.format());
        EXPECT_TRUE(*image == qt) << "the pixels differ from Qt's reader's";
        EXPECT_EQ(image->colorSpace(), qt.colorSpace());
        EXPECT_EQ(image->dotsPerMeterX(), qt.dotsPerMeterX());
        EXPECT_EQ(image->dotsPerMeterY(), qt.dotsPerMeterY());
        EXPECT_EQ(image->textKeys(), qt.textKeys());
        EXPECT_EQ(decodePicture(bytes, "jpeg", name), qt);
    }
    EXPECT_GT(direct, 20);
    EXPECT_GT(leftToQt, 0);  // the CMYK and YCCK files, the PNG under a .jpg name
}

TEST(JpegDirectly, YcckAndNonJpegAreLeftToQtAndTooLargeIsRefused) {
    const QByteArray ycck = QByteArray::fromStdString(test::readBinary(test::sourcePath("tests/data/images/jpeg/ycck.jpg")));
    EXPECT_FALSE(decodeJpegDirectly(ycck, "ycck.jpg").has_value());
    EXPECT_FALSE(decodeJpegDirectly("\x89PNG\r\n", "x.jpg").has_value());
    // A baseline header claiming 60000 x 60000 pixels (SOI, SOF0, and nothing else).
    const QByteArray huge("\xFF\xD8\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
                          "\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x00\xFF\xD9",
                          38);
    EXPECT_THAT([&] { decodeJpegDirectly(huge, "huge.jpg"); },
                ::testing::ThrowsMessage<LessonError>(HasSubstr("60000 x 60000 pixels is too large")));
}

}  // namespace
}  // namespace zk
