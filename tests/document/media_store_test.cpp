#include "document/media_store.h"

#include "document/lesson_error.h"
#include "document/scrambling.h"
#include "tests/support/temp_lesson.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zk {
namespace {

using test::RecordedMessages;
using test::TempLesson;

// The buffer writes straight into `bytes`, which therefore holds the whole encoded file once save
// returns. A failed save is reported but does not stop the test, and the caller then gets whatever
// was written. The conversion goes by length, so zero bytes inside the picture survive.
std::string encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

// Red grows with x and green with y, so a shifted, flipped or transposed picture differs from the
// original: pixel (3, 2) is (30, 20, 100). qRgb keeps eight bits, so the values wrap from 26 on
// (260 becomes 4). QImage's == also compares the format, which is why the tests convert to RGB32
// before comparing with a sample.
QImage sample(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 10, y * 10, 100));
    return image;
}

// The members are built in the order they are declared and destroyed in reverse: the folder needs
// the lesson's root, and the store is given the folder and the messages. Moving `store` up would
// hand it objects that do not exist yet.
struct Store {
    TempLesson lesson;
    LessonFolder folder{lesson.root()};
    RecordedMessages messages;
    MediaStore store{folder, messages};
};

TEST(MediaStore, BufferPrefixCachesUnderTheLowerCaseName) {
    Store s;
    s.lesson.write("hry/Otazky.txt", "first");
    // The file on disk is "hry/Otazky.txt", so this load shows both that the lookup ignores case
    // and that the prefix is cut before the file is sought.
    s.store.loadMedia("buffer:HRY/Otazky.TXT");
    EXPECT_EQ(s.store.mediaStream, "first");
    s.lesson.write("hry/Otazky.txt", "changed");
    s.store.loadMedia("hry/otazky.txt");  // without the prefix: still the cache
    EXPECT_EQ(s.store.mediaStream, "first");
    // The path leads to the same file, but the cache goes by the text of the name, and this text
    // has not been loaded before. The file is read again and the new content appears.
    s.store.loadMedia("BUFFER:hry\\..\\hry/otazky.txt");  // another spelling is another name
    EXPECT_EQ(s.store.mediaStream, "changed");
    // The first and the last load read the disk; the one in the middle was answered from the
    // cache.
    EXPECT_EQ(s.store.diskReads(), 2);
}

TEST(MediaStore, WithoutThePrefixNothingIsKept) {
    Store s;
    s.lesson.write("a.txt", "one");
    s.store.loadMedia("a.txt");
    // Rewriting the file tells the two cases apart: a kept copy would still say "one".
    s.lesson.write("a.txt", "two");
    s.store.loadMedia("a.txt");
    EXPECT_EQ(s.store.mediaStream, "two");
    // The prefix counts only at the start: elsewhere it is part of the name,
    // never a cut of seven characters that would make another name of it.
    s.lesson.write("xbuffer:a.txt", "three");
    s.store.loadMedia("xbuffer:a.txt");
    EXPECT_EQ(s.store.mediaStream, "three");
    // mediaKey can be checked without a file: `name` is the lower-case name less a leading prefix,
    // and `kept` tells whether that prefix was there. The prefix itself is matched in any case.
    const MediaKey inside = mediaKey("OBR/buffer:A.bmp"), atStart = mediaKey("Buffer:OBR/A.bmp");
    EXPECT_EQ(inside.name, "obr/buffer:a.bmp");
    EXPECT_FALSE(inside.kept);
    EXPECT_EQ(atStart.name, "obr/a.bmp");
    EXPECT_TRUE(atStart.kept);
}

TEST(MediaStore, LargeFileWarningOnlyWhenReadFromDisk) {
    Store s;
    // One byte over the limit warns and exactly the limit does not. The message ends in 3000001,
    // so the limit is 3,000,000 bytes.
    s.lesson.write("velky.txt", std::string(MediaStore::kLargeFileSize + 1, 'x'));
    s.lesson.write("presne.txt", std::string(MediaStore::kLargeFileSize, 'x'));
    s.store.loadMedia("buffer:velky.txt");
    // The cached copy answers this load, so the same large file does not warn a second time.
    s.store.loadMedia("velky.txt");
    s.store.loadMedia("presne.txt");
    // An ASSERT, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0],
              "Pozor velky soubor: " + (s.lesson.root() / "velky.txt").string() + " : 3000001");
}

// The warning names the file as the lesson folder followed by the name in
// lower case, without the "buffer:" prefix, whatever case the lesson wrote.
TEST(MediaStore, TheLargeFileWarningShowsTheFolderAndTheLowerCaseName) {
    Store s;
    const std::string large(MediaStore::kLargeFileSize + 1, 'x');
    s.lesson.write("Texty/VELKY.txt", large);
    s.lesson.write("Texty/\xC5\xBDLUT\xC3\x9D.TXT", large);  // ŽLUTÝ.TXT on disk, UTF-8
    const struct {
        // Lower-casing has to reach accented letters as well: byte 8E, Ž in Windows-1250, must
        // come out as C5 BE, which is ž in UTF-8. The slash or backslash is shown as the lesson
        // wrote it.
        std::string name;   // as the lesson writes it (Windows-1250)
        std::string shown;  // after the folder (UTF-8)
    } cases[] = {
        {"Texty/VELKY.txt", "texty/velky.txt"},
        {"BUFFER:TEXTY\\Velky.TXT", "texty\\velky.txt"},
        {"texty/\x8ELUT\xDD.TXT", "texty/\xC5\xBElut\xC3\xBD.txt"},  // žlutý.txt
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one below belongs to this load alone.
        s.messages.shown.clear();
        s.store.loadMedia(c.name);
        ASSERT_EQ(s.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(s.messages.shown[0], "Pozor velky soubor: " + (s.lesson.root() / c.shown).string() + " : 3000001");
    }
}

// The warning is said before the file is read, so that the teacher knows
// why the window waits: the file read is the one as it stands once the
// warning was seen (here rewritten in its place by the one who saw it).
TEST(MediaStore, TheLargeFileWarningComesBeforeTheRead) {
    TempLesson lesson;
    const std::filesystem::path path = lesson.root() / "velky.txt";
    struct Rewriting : MessageSink {
        std::filesystem::path file;
        int shown = 0;
        void showMessage(const std::string&) override {
            ++shown;
            std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << "seen";
        }
    } messages;
    messages.file = path;
    lesson.write("velky.txt", std::string(MediaStore::kLargeFileSize + 1, 'x'));
    const LessonFolder folder(lesson.root());
    MediaStore store(folder, messages);
    store.loadMedia("velky.txt");
    EXPECT_EQ(messages.shown, 1);
    EXPECT_EQ(store.mediaStream.left(5), "seenx");
}

// A file the lesson only reads may be a hard link: it is the file itself,
// which whoever made the link could already read (see the README).
TEST(MediaStore, AHardLinkedFileIsReadAsTheFileItIs) {
    Store s;
    TempLesson elsewhere;
    elsewhere.write("otazky.txt", "x:3");
    std::filesystem::create_directories(s.lesson.root() / "hry");
    std::filesystem::create_hard_link(elsewhere.root() / "otazky.txt", s.lesson.root() / "hry/otazky.txt");
    s.store.loadMedia("hry/otazky.txt");
    EXPECT_EQ(s.store.mediaStream, "x:3");
}

TEST(MediaStore, LargeByteScrambledFileLoadsExactly) {
    Store s;
    std::string plain(5'000'000, 'a');
    // Every 997th byte gets a value from 0 to 250, starting with a zero byte at the front. A
    // loader that stopped at a zero, lost a byte or mixed up blocks would no longer match the long
    // run of 'a'.
    for (size_t i = 0; i < plain.size(); i += 997) plain[i] = static_cast<char>(i % 251);
    s.lesson.write("velky.txt", scrambleText(QByteArray::fromStdString(plain)).toStdString());
    s.store.loadMedia("velky.txt");
    EXPECT_EQ(s.store.mediaStream.toStdString(), plain);
    EXPECT_EQ(s.messages.shown.size(), 1u);
}

TEST(MediaStore, MissingFileIsAnErrorAndLeavesTheStreamEmpty) {
    Store s;
    s.lesson.write("a.txt", "a");
    // Fills the stream first; otherwise the check that a failed load empties it would pass without
    // proving anything.
    s.store.loadMedia("a.txt");
    EXPECT_THROW(s.store.loadMedia("nic.txt"), LessonError);
    EXPECT_TRUE(s.store.mediaStream.isEmpty());
    // A name that climbs out of the lesson folder ends in the same kind of error, although an
    // a.txt exists inside the folder.
    EXPECT_THROW(s.store.loadMedia("../a.txt"), LessonError);
}

TEST(MediaStore, PicturesByExtension) {
    Store s;
    const QImage picture = sample(7, 5);
    s.lesson.write("obr/a.bmp", encode(picture, "bmp"));
    s.lesson.write("obr/a.jpg", encode(picture, "jpeg"));
    s.lesson.write("obr/a.jpeg", encode(picture, "jpeg"));
    s.lesson.write("obr/a.png", encode(picture, "png"));
    s.lesson.write("obr/a.txt", "not a picture");

    s.store.loadPicture("OBR/A.BMP");
    EXPECT_EQ(s.store.workingBitmap.convertToFormat(QImage::Format_RGB32), picture);
    for (const char* name : {"obr/a.jpg", "obr/a.jpeg"}) {
        s.store.loadPicture(name);
        EXPECT_EQ(s.store.workingBitmap.size(), QSize(7, 5)) << name;
    }
    s.store.loadPicture("obr/a.png");
    EXPECT_EQ(s.store.workingPng.convertToFormat(QImage::Format_RGB32), picture);
    // The bitmap is the PNG itself, alpha and all: drawn, it shows what the PNG shows.
    EXPECT_EQ(s.store.workingBitmap, s.store.workingPng);
    s.store.loadPicture("obr/a.txt");
    EXPECT_TRUE(s.store.workingBitmap.isNull());
    EXPECT_EQ(s.store.workingPng.size(), QSize(7, 5));  // kept until the next PNG
}

TEST(MediaStore, GifTransparencyShowsTheDarkGround) {
    Store s;
    // Two frames, the first transparent on its left half, written by the suite's own file.
    s.lesson.write("a.gif", test::readBinary(test::sourcePath("tests/data/images/gif-features/static_transparent.gif")));
    s.store.loadPicture("a.gif");
    // Guards the call to front() below, which is undefined on an empty vector.
    ASSERT_FALSE(s.store.workingGif.isEmpty());
    const QImage& frame = s.store.workingGif.frames.front();
    EXPECT_EQ(s.store.workingBitmap.size(), frame.size());
    int transparent = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            // A fully transparent pixel must show the ground colour (16, 16, 16). Any other keeps
            // its own colour with the alpha forced to 255, because the bitmap is opaque.
            const bool clear = qAlpha(frame.pixel(x, y)) == 0;
            transparent += clear;
            if (clear) EXPECT_EQ(s.store.workingBitmap.pixel(x, y), qRgb(16, 16, 16));
            else EXPECT_EQ(s.store.workingBitmap.pixel(x, y), frame.pixel(x, y) | 0xFF000000u);
        }
    // Without a transparent pixel in the frame the loop would pass and never have tested the
    // ground colour.
    EXPECT_GT(transparent, 0);
}

TEST(MediaStore, ACachedPictureComesBackWhole) {
    Store s;
    const QImage first = sample(7, 5), second = sample(3, 9);
    s.lesson.write("a.png", encode(first, "png"));
    s.lesson.write("b.png", encode(second, "png"));
    s.lesson.write("c.gif", test::readBinary(test::sourcePath("tests/data/images/gif-features/animated_loop.gif")));
    s.store.loadPicture("buffer:a.png");
    s.store.loadPicture("buffer:c.gif");
    const GifImage gif = s.store.workingGif;
    const QImage gifBitmap = s.store.workingBitmap;
    s.store.loadPicture("b.png");
    // From the cache: the PNG, its bitmap and the GIF as they were decoded.
    s.store.loadPicture("a.png");
    EXPECT_EQ(s.store.workingPng.convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(s.store.workingBitmap, s.store.workingPng);
    s.store.loadPicture("BUFFER:C.GIF");
    EXPECT_EQ(s.store.workingBitmap, gifBitmap);
    EXPECT_EQ(s.store.workingGif.frames.size(), gif.frames.size());
    EXPECT_EQ(s.store.workingPng.convertToFormat(QImage::Format_RGB32), first);  // a GIF leaves the PNG alone
    EXPECT_EQ(s.store.diskReads(), 3);
}

TEST(MediaStore, ANameEndingInBlanksOrDotsFindsItsPicture) {
    Store s;
    const QImage picture = sample(6, 4);
    s.lesson.write("Obr/A.bmp", encode(picture, "bmp"));
    // Blanks and dots are dropped from the end of each part of the path, folders included, so
    // "obr. /a.bmp." finds Obr/A.bmp. The extension must be taken from the trimmed name, or "a.bmp
    // " would not be loaded as a bitmap.
    for (const char* name : {"obr/a.bmp ", "obr. /a.bmp.", "buffer:OBR /A.BMP  "}) {
        ASSERT_NO_THROW(s.store.loadPicture(name)) << '"' << name << '"';
        EXPECT_EQ(s.store.workingBitmap.convertToFormat(QImage::Format_RGB32), picture) << '"' << name << '"';
    }
}

TEST(MediaStore, ScrambledPictureDecodesAsThePlainOne) {
    Store s;
    const QImage picture = sample(20, 10);
    // The file on disk is the scrambled form of the BMP. The comparison holds only if the store
    // restores the exact bytes before it decodes them.
    s.lesson.write("a.bmp", scramblePicture(QByteArray::fromStdString(encode(picture, "bmp"))).toStdString());
    s.store.loadPicture("a.bmp");
    EXPECT_EQ(s.store.workingBitmap.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(MediaStore, AJpegWithoutItsEndMarkShowsItsPictureAndACutOneIsRefused) {
    Store s;
    const QByteArray jpeg = QByteArray::fromStdString(encode(sample(40, 24), "jpeg"));
    // Makes sure that chopped(2) below removes the end mark and nothing else.
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
    const QImage whole = decodePicture(jpeg, "jpeg", "whole.jpg");
    s.lesson.write("bez.jpg", jpeg.chopped(2).toStdString());
    // Scrambled, the picture's first bytes stand after its data, where the end mark would be.
    s.lesson.write("bezs.jpg", scramblePicture(jpeg.chopped(2)).toStdString());
    // The third byte removed belongs to the scan itself, so this picture is really incomplete and
    // must be refused.
    s.lesson.write("kus.jpg", jpeg.chopped(3).toStdString());
    for (const char* name : {"bez.jpg", "bezs.jpg"}) {
        ASSERT_NO_THROW(s.store.loadPicture(name)) << name;
        EXPECT_EQ(s.store.workingBitmap, whole) << name;
    }
    try {
        s.store.loadPicture("kus.jpg");
        ADD_FAILURE() << "a JPEG cut in its scan was shown";
    } catch (const LessonError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read the picture \"kus.jpg\": the file is cut short.");
    }
}

TEST(MediaStore, RefusedPicturesNameTheFile) {
    Store s;
    s.lesson.write("zly.jpg", "\xFF\xD8\xFF garbage");
    s.lesson.write("prazdny.png", "");
    // One byte less than kScrambleBlockLength stands before the closing "<%C#>", so there is no
    // whole block to restore. Like the garbage and the empty file, it must end in a LessonError.
    s.lesson.write("kratky.gif", std::string(kScrambleBlockLength - 1, 'x') + "<%C#>");
    for (const char* name : {"zly.jpg", "prazdny.png", "kratky.gif"}) {
        try {
            s.store.loadPicture(name);
            ADD_FAILURE() << name << ": no error";
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

TEST(MediaStore, DecodedPicturesAreKeptUpToTheirBudgetTheOneUsedLongestAgoGoesFirst) {
    TempLesson lesson;
    const LessonFolder folder(lesson.root());
    RecordedMessages messages;
    // 100 x 100 at 4 bytes a pixel: two of them fit, three do not.
    MediaStore store(folder, messages, 2 * 100 * 100 * 4 + 100);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) lesson.write(name, encode(sample(100, 100), "bmp"));
    // Returns QImage's cacheKey, which stays the same while images share one set of pixels and is
    // new for a fresh decode. Equal keys thus mean that the kept picture was handed out again.
    const auto decodedAs = [&](const char* name) {
        store.loadPicture(std::string("buffer:") + name);
        return store.workingBitmap.cacheKey();
    };
    const qint64 a = decodedAs("a.bmp"), b = decodedAs("b.bmp");
    // This load also makes a the most recently used picture, so it is b that has to go when c
    // comes in.
    EXPECT_EQ(decodedAs("a.bmp"), a) << "kept";
    decodedAs("c.bmp");  // b, used longest ago, goes
    EXPECT_EQ(decodedAs("a.bmp"), a);
    EXPECT_NE(decodedAs("b.bmp"), b) << "decoded again";
    // Four decodes but only three reads: a picture pushed out of the decoded cache is decoded
    // again from file bytes that are still kept.
    EXPECT_EQ(store.diskReads(), 3) << "the kept files themselves stay read";
    EXPECT_EQ(store.workingBitmap.size(), QSize(100, 100));
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

TEST(MediaStore, AJpegOfTooManyScansIsRefusedBeforeItIsDecoded) {
    Store s;
    const QByteArray plain = QByteArray::fromStdString(encode(sample(16, 16), "jpeg"));
    // Its one scan, from its start of scan marker to the end-of-image mark, again and again.
    const qsizetype scan = plain.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    // The length leaves out the two bytes of the end mark, so the copies can follow one another
    // and withScans adds a single mark at the end.
    const QByteArray scanData = plain.mid(scan, plain.size() - 2 - scan);
    const auto withScans = [&](int count) {
        QByteArray file = plain.left(scan);
        for (int k = 0; k < count; ++k) file += scanData;
        return (file + "\xFF\xD9").toStdString();
    };
    // One scan more than the limit; the message gives that limit as 64.
    s.lesson.write("mnoho.jpg", withScans(kJpegScanLimit + 1));
    try {
        s.store.loadPicture("mnoho.jpg");
        ADD_FAILURE() << "decoded";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("more than 64 scans"), std::string::npos) << error.what();
    }
    // With a count of 1 the helper rebuilds the original file byte for byte, so the refusal above
    // comes from the number of scans and not from the way the file is put together.
    s.lesson.write("jedna.jpg", withScans(1));
    s.store.loadPicture("jedna.jpg");
    EXPECT_EQ(s.store.workingBitmap.size(), QSize(16, 16));
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

TEST(MediaStore, ATextLongerThanItsLimitIsNotRead) {
    Store s;
    s.lesson.write("text.txt", std::string(MediaStore::kTextFileBytes, 'a'));
    s.lesson.write("dlouhy.txt", std::string(MediaStore::kTextFileBytes + 1, 'a'));
    // On disk this file is longer than the limit, but its text is exactly as long as allowed.
    s.lesson.write("sifra.txt", scrambleText(QByteArray(MediaStore::kTextFileBytes, 'a')).toStdString());
    s.store.loadMedia("text.txt", MediaStore::kTextFileBytes);
    EXPECT_EQ(s.store.mediaStream.size(), MediaStore::kTextFileBytes);
    s.store.loadMedia("sifra.txt", MediaStore::kTextFileBytes);  // its trailer does not count
    EXPECT_EQ(s.store.mediaStream.size(), MediaStore::kTextFileBytes);
    EXPECT_THROW(s.store.loadMedia("dlouhy.txt", MediaStore::kTextFileBytes), LessonError);
    EXPECT_THROW(s.store.loadMedia("buffer:dlouhy.txt", MediaStore::kTextFileBytes), LessonError);
    s.store.loadMedia("buffer:dlouhy.txt");  // kept, then asked for within the limit
    // The limit is checked on a cached text too, although no read from disk takes place.
    EXPECT_THROW(s.store.loadMedia("dlouhy.txt", MediaStore::kTextFileBytes), LessonError);
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// A GIF of one w x h image whose pixels are coded in a handful of bytes:
// the decoder still makes a frame of w x h.
std::string claimingGif(int w, int h) {
    std::string gif = "GIF89a";
    // Two bytes, low byte first: 4096 is written as 00 10.
    const auto word = [&](int value) {
        gif += char(value & 0xFF);
        gif += char(value >> 8 & 0xFF);
    };
    word(w);
    word(h);
    // The explicit length is needed because the bytes contain zeros, at which a plain literal
    // would end. This part brings the file to 20 bytes: 6 of signature, 4 of size and these 10.
    // The tests that cut the file rely on these positions.
    gif += std::string("\x80\x00\x00" "\xff\x00\x00" "\x00\x00\x00" "\x2c", 10);
    word(0);
    word(0);
    word(w);
    word(h);
    gif += std::string("\x00" "\x02\x02\x44\x01\x00" "\x3b", 7);
    return gif;
}

struct PageStore {
    // `store` is declared last, so `folder` and `messages` already exist when this initializer
    // passes them on.
    explicit PageStore(qint64 pageBytes) : store(folder, messages, MediaStore::kDecodedCacheBytes, pageBytes) {}
    // The message of the refusal, or "decoded".
    std::string load(const std::string& name) {
        // Turning the outcome into text lets a test check success or the exact message in one
        // comparison. Another kind of exception is not caught and fails the test.
        try {
            store.loadPicture(name);
            return "decoded";
        } catch (const LessonError& error) {
            return error.what();
        }
    }
    TempLesson lesson;
    LessonFolder folder{lesson.root()};
    RecordedMessages messages;
    MediaStore store;
};

TEST(MediaStore, EachFormatCountsItsPixelsAtFourBytesEach) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a.bmp", encode(sample(10, 6), "bmp")},
        {"a.jpg", encode(sample(10, 6), "jpeg")},
        {"a.png", encode(sample(10, 6), "png")},
        {"a.gif", claimingGif(10, 6)},
    };
    for (const auto& c : cases) {
        // A fresh store for each format, so nothing from the case before is counted: 10 x 6 x 4 =
        // 240 bytes, well inside the budget of 1000. The PNG's blank bitmap is not counted on top.
        PageStore s(1000);
        s.lesson.write(c.name, c.bytes);
        s.store.beginPageBuild();
        EXPECT_EQ(s.load(c.name), "decoded") << c.name;
        EXPECT_EQ(s.store.pageDecodedBytes(), 10 * 6 * 4) << c.name;
    }
}

TEST(MediaStore, APictureClaimsTheSizeItsHeaderGives) {
    const std::string gif = claimingGif(10, 6);
    const struct {
        const char* format;
        std::string bytes;
        QSize claimed;  // invalid: the header tells none
    } cases[] = {
        {"bmp", encode(sample(10, 6), "bmp"), {10, 6}},
        {"jpeg", encode(sample(10, 6), "jpeg"), {10, 6}},
        {"png", encode(sample(10, 6), "png"), {10, 6}},
        {"gif", gif, {10, 6}},
        {"gif", gif.substr(0, 10), {10, 6}},  // the screen alone
        {"gif", gif.substr(0, 9), QSize()},
        {"gif", "Not a GIF at all, though named so.", QSize()},
        {"png", "Not a PNG at all, though named so.", QSize()},
    };
    // Ten bytes of a GIF are enough, six of signature and two each for width and height. With nine
    // the height is incomplete, and no size is claimed.
    for (const auto& c : cases)
        EXPECT_EQ(claimedSize(QByteArray::fromStdString(c.bytes), c.format), c.claimed)
            << c.format << " " << c.bytes.size();
}

TEST(MediaStore, OnePageDecodes64MBAtMost) {
    // Screens that claim exactly 64 MB and one row more, cut after the
    // screen: the first passes the budget and is then refused as cut.
    PageStore s(MediaStore::kPageDecodeBytes);
    // 4096 x 4096 x 4 is 67,108,864 bytes, exactly 64 MB. One more row adds 16,384 bytes, which
    // the message rounds up to 65 MB. The first 13 bytes give the size but hold no picture data.
    s.lesson.write("a.gif", claimingGif(4096, 4096).substr(0, 13));
    s.lesson.write("b.gif", claimingGif(4096, 4097).substr(0, 13));
    s.store.beginPageBuild();
    EXPECT_EQ(s.load("a.gif"), "Cannot read the picture \"a.gif\": the file is cut short.");
    EXPECT_EQ(s.load("b.gif"),
              "Cannot read the picture \"b.gif\": it needs 65 MB decoded, more than one page may decode (64 MB).");
}

TEST(MediaStore, APageBuildDecodesUpToItsBudgetAndRefusesThePictureThatWouldPassIt) {
    // 40,000 bytes a picture against a budget of 80,000: two fill it exactly and a third would
    // pass it.
    constexpr qint64 kPicture = 100 * 100 * 4;
    PageStore s(2 * kPicture);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) s.lesson.write(name, encode(sample(100, 100), "bmp"));
    s.lesson.write("text.bmp", "Not a picture, though named so.");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.load("a.bmp"), "decoded") << "before any page build nothing counts";
    EXPECT_EQ(s.store.pageDecodedBytes(), 0);
    s.store.beginPageBuild();
    EXPECT_EQ(s.load("a.bmp"), "decoded");
    EXPECT_EQ(s.load("b.bmp"), "decoded") << "up to the budget itself";
    // Amounts are rounded up to whole megabytes, so 40,000 and 80,000 bytes both read as 1 MB.
    EXPECT_EQ(s.load("c.bmp"), "Cannot read the picture \"c.bmp\": it needs 1 MB decoded beside the 1 MB of the "
                               "page's other pictures, more than one page may decode (1 MB).");
    EXPECT_EQ(s.store.pageDecodedBytes(), 2 * kPicture) << "a refused picture takes nothing";
    EXPECT_EQ(s.load("text.bmp"), "Cannot read the picture \"text.bmp\": it is not a readable BMP file.")
        << "a header that tells no size is left to the decoder, also on a full page";
    s.store.beginPageBuild();
    EXPECT_EQ(s.load("c.bmp"), "decoded") << "the next page has the whole budget";
    // Ending the build stops the counting but keeps the total, which still shows the 40,000 bytes
    // of c.bmp below.
    s.store.endPageBuild();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.load("a.bmp"), "decoded") << "outside a page build nothing counts";
    EXPECT_EQ(s.store.pageDecodedBytes(), kPicture);
    EXPECT_TRUE(s.messages.shown.empty());
}

TEST(MediaStore, APicturePastThePageBudgetIsRefusedBeforeItIsDecoded) {
    // 16 x 16 x 4 is 1024 bytes, just above this budget.
    PageStore s(1000);
    // Its header claims 16 x 16, its pixels are cut off: decoding it would
    // say so instead.
    const std::string whole = encode(sample(16, 16), "bmp");
    // The first 100 bytes take in the BMP's headers, and so its size, but hardly any of its
    // pixels.
    s.lesson.write("cut.bmp", whole.substr(0, 100));
    s.store.beginPageBuild();
    EXPECT_EQ(s.load("cut.bmp"),
              "Cannot read the picture \"cut.bmp\": it needs 1 MB decoded, more than one page may decode (1 MB).");
    // Cut at 20 bytes, the GIF has its screen size and colours but no image description, and the
    // budget still has to be checked first.
    s.lesson.write("cut.gif", claimingGif(16, 16).substr(0, 20));
    EXPECT_NE(s.load("cut.gif").find("more than one page may decode"), std::string::npos);
    EXPECT_EQ(s.store.pageDecodedBytes(), 0);
}

TEST(MediaStore, AKeptPictureFoundDecodedCostsNothingEveryFrameOfAnAnimationCounts) {
    PageStore s(1'000'000);
    s.lesson.write("a.bmp", encode(sample(10, 10), "bmp"));
    s.lesson.write("anim.gif", test::readBinary(test::sourcePath("tests/data/images/gif-edge/animation.gif")));
    s.store.beginPageBuild();
    // Only the first of the three loads decodes, so the total is that of one picture, 400 bytes.
    for (int k = 0; k < 3; ++k) s.load("buffer:a.bmp");
    EXPECT_EQ(s.store.pageDecodedBytes(), 10 * 10 * 4);
    s.store.beginPageBuild();
    ASSERT_EQ(s.load("anim.gif"), "decoded");
    const std::vector<QImage>& frames = s.store.workingGif.frames;
    // With a single frame the next check could not tell counting every frame from counting the
    // first.
    ASSERT_GT(frames.size(), 1u);
    // The frames are 2 x 2 pixels, 16 bytes each.
    EXPECT_EQ(s.store.pageDecodedBytes(), static_cast<qint64>(frames.size()) * 2 * 2 * 4);
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// The picture's bytes, then nothing up to size: a sparse file, costing no disk.
void writePadded(const TempLesson& lesson, const std::string& name, const std::string& bytes, qint64 size) {
    lesson.write(name, bytes);
    std::filesystem::resize_file(lesson.root() / name, static_cast<std::uintmax_t>(size));
}

// A picture file is weighed against the picture its header claims, and
// against what any picture may be, before it is read whole: the old store
// read a file of any size before the decoder looked at it.
TEST(MediaStore, APictureFileFarLargerThanItsPictureIsRefusedUnread) {
    const std::string bmp = encode(sample(8, 8), "bmp");
    const qint64 most = MediaStore::kPictureFileSlack + 8 * 8 * MediaStore::kPictureFileBytesPerPixel;
    const std::string eightByEight = "the file holds " + std::to_string(most + 1) +
                                     " bytes, more than a picture of 8 x 8 pixels may (" + std::to_string(most) +
                                     " bytes).";
    const std::string anyPicture = "the file holds 2147483648 bytes, more than a picture file may (268435456 bytes).";
    const qint64 sparse = 2LL * 1024 * 1024 * 1024;
    const struct {
        std::string name;
        std::string bytes;
        qint64 size;
        std::string refusal;  // the end of the message; empty: decoded
        bool scrambled = false;
    } cases[] = {
        {"obr/presne.bmp", bmp, most, ""},
        {"obr/delsi.bmp", bmp, most + 1, eightByEight},
        {"obr/delsi.png", encode(sample(8, 8), "png"), most + 1, eightByEight},
        {"obr/delsi.jpg", encode(sample(8, 8), "jpeg"), most + 1, eightByEight},
        {"obr/ridky.bmp", "", sparse, anyPicture},  // no header at all
        {"obr/obri.bmp", encode(sample(8, 8), "bmp").replace(18, 8, std::string("\x00\x7d\x00\x00\x00\x7d\x00\x00", 8)),
         sparse, anyPicture},  // 32000 x 32000 pixels claimed
        {"obr/ridky.dat", "", sparse, anyPicture},  // a name no decoder reads
        // An animation's frames are not in its header: only the bound of any picture holds.
        {"obr/delsi.gif", claimingGif(8, 8), most + 1, ""},
        // A scrambled picture's header is in its block at the end.
        {"obr/sifra.bmp", bmp, most + 1, eightByEight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        if (c.scrambled) {
            // The plain picture padded to its size, then scrambled: the first
            // block goes after the padding, before the trailer.
            const std::string block = c.bytes.substr(0, kScrambleBlockLength);
            const qint64 plainSize = c.size - kScrambleBlockLength - qint64(kScrambleTrailer.size());
            writePadded(s.lesson, c.name, std::string(kScrambleBlockLength, '\0') + c.bytes.substr(block.size()), plainSize);
            std::ofstream(s.lesson.root() / c.name, std::ios::binary | std::ios::app) << block << kScrambleTrailer;
        } else {
            writePadded(s.lesson, c.name, c.bytes, c.size);
        }
        if (c.refusal.empty()) {
            ASSERT_NO_THROW(s.store.loadPicture(c.name));
            EXPECT_EQ(s.store.workingBitmap.size(), QSize(8, 8));
            continue;
        }
        try {
            s.store.loadPicture(c.name);
            ADD_FAILURE() << "decoded";
        } catch (const LessonError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read the picture \"" + c.name + "\": " + c.refusal);
        }
        EXPECT_EQ(s.store.diskReads(), 0);
        EXPECT_EQ(s.messages.shown, std::vector<std::string>{}) << "no large-file warning for a file not read";
    }
}

}  // namespace
}  // namespace zk
