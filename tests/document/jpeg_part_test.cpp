// A part of a JPEG decoded alone: the same pixels as the whole picture has
// there, and the store's budget counting the part.

#include "document/jpeg_part.h"

#include "document/lesson_error.h"
#include "document/media_store.h"
#include "document/pictures.h"
#include "tests/support/temp_lesson.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <filesystem>
#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(CentrePart, TheSpareIsSplitWithTheOddPixelRightAndBelow) {
    struct Case {
        QSize whole, most;
        QRect part;
    };
    for (const Case& c : {Case{{201, 151}, {120, 90}, {40, 30, 120, 90}}, Case{{200, 150}, {120, 90}, {40, 30, 120, 90}},
                          Case{{100, 40}, {120, 90}, {0, 0, 100, 40}}, Case{{200, 40}, {101, 90}, {49, 0, 101, 40}},
                          Case{{10, 10}, {0, 5}, {}}, Case{{0, 10}, {5, 5}, {}}})
        EXPECT_EQ(centrePart(c.whole, c.most), c.part) << c.whole.width() << "x" << c.whole.height();
}

// Parts at odd places, at the edges and corners, and the whole picture.
std::vector<QRect> partsOf(QSize size) {
    const int w = size.width(), h = size.height();
    std::vector<QRect> parts = {QRect(0, 0, w, h), centrePart(size, {w - 3, h - 5}), QRect(w - 1, h - 1, 1, 1),
                                QRect(0, 0, 1, 1)};
    if (w > 20 && h > 20) {
        parts.push_back(QRect(w / 3 + 1, h / 3 + 1, w / 3 + 1, h / 4 + 1));
        parts.push_back(QRect(w - 19, h - 17, 19, 17));
        parts.push_back(QRect(9, 17, w - 9, 3));
    }
    return parts;
}

TEST(JpegPart, EveryPartHasThePixelsOfTheWholeDecode) {
    int inPart = 0, whole = 0;
    for (const std::filesystem::path& file : test::suiteJpegs()) {
        const QByteArray bytes = QByteArray::fromStdString(test::readBinary(file));
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        QImage decoded;
        try {
            decoded = decodePicture(bytes, "jpeg", name);
        } catch (const LessonError&) {
            continue;  // a file the player refuses shows nothing to compare
        }
        const std::optional<QSize> size = jpegDecodableInPart(bytes);
        if (!size) {
            ++whole;
            continue;
        }
        ++inPart;
        EXPECT_EQ(*size, decoded.size());
        for (const QRect part : partsOf(*size)) {
            std::optional<QImage> image;
            ASSERT_NO_THROW(image = decodeJpegPart(bytes, part, name));
            if (!image) continue;  // a warning on the way: left to the whole decode
            EXPECT_EQ(image->format(), decoded.format());
            QImage expected = decoded.copy(part);
            expected.setColorSpace({});  // the frame the part is drawn into takes none
            EXPECT_TRUE(*image == expected) << part.x() << "," << part.y() << " " << part.width() << "x"
                                            << part.height();
        }
    }
    EXPECT_GT(inPart, 20);
    EXPECT_GT(whole, 3);  // the progressive files, CMYK and YCCK
}

QByteArray jpegOf(const QImage& image, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Busy colours in every block, so that a part shifted by a pixel or with its
// colours smoothed from other neighbours shows.
QImage busyPhoto(int width, int height) {
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) photo.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y) % 256, (y * 53) % 256));
    return photo;
}

TEST(JpegPart, AProgressiveOrDamagedFileIsLeftToTheWholeDecode) {
    const QImage photo = busyPhoto(67, 45);
    const QByteArray plain = jpegOf(photo);
    ASSERT_TRUE(jpegDecodableInPart(plain));
    const QImage whole = decodePicture(plain, "jpeg", "a.jpg");
    for (const QRect part : partsOf(photo.size())) EXPECT_EQ(*decodeJpegPart(plain, part, "a.jpg"), whole.copy(part));
    // Without its end mark it is as whole.
    EXPECT_EQ(*decodeJpegPart(plain.chopped(2), {5, 7, 9, 11}, "a.jpg"), whole.copy(5, 7, 9, 11));
    const QByteArray progressive = jpegOf(photo, true);
    EXPECT_FALSE(jpegDecodableInPart(progressive));
    EXPECT_FALSE(decodeJpegPart(progressive, {5, 7, 9, 11}, "b.jpg"));
    EXPECT_FALSE(decodeJpegPart(plain, {60, 40, 9, 11}, "a.jpg")) << "a part beyond the picture";
    EXPECT_FALSE(jpegDecodableInPart("\x89PNG\r\n"));
    EXPECT_THROW(decodeJpegPart(plain.left(plain.size() / 2), {5, 7, 9, 11}, "cut.jpg"), LessonError);
}

// A camera's 24 megapixels: more than the page may decode whole, shown in part.
TEST(JpegPart, TheStoreDecodesOnlyTheCentreOfACameraPhotoAndCountsIt) {
    test::TempLesson lesson;
    const QSize camera(6000, 4000);
    QImage photo(camera, QImage::Format_RGB32);
    photo.fill(qRgb(200, 40, 40));
    const QRect centre = centrePart(camera, {480, 360});
    for (int y = centre.top(); y <= centre.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)) + centre.left(), centre.width(), qRgb(30, 90, 220));
    lesson.write("hry/foto/fotak.jpg", jpegOf(photo).toStdString());
    photo = QImage();
    test::RecordedMessages messages;
    const LessonFolder folder(lesson.root());
    MediaStore store(folder, messages);
    store.beginPageBuild();
    EXPECT_EQ(store.loadPictureCentre("hry/foto/fotak.jpg", {480, 360}), camera);
    EXPECT_EQ(store.pageDecodedBytes(), 4LL * 480 * 360);
    ASSERT_EQ(store.workingBitmap.size(), QSize(480, 360));
    // Inside the blocks that the edge of the blue shares with the red.
    for (const QPoint p : {QPoint(12, 12), QPoint(467, 347), QPoint(240, 180)}) {
        const QRgb pixel = store.workingBitmap.pixel(p);
        EXPECT_NEAR(qRed(pixel), 30, 6) << p.x() << "," << p.y();
        EXPECT_NEAR(qBlue(pixel), 220, 6) << p.x() << "," << p.y();
    }
    EXPECT_EQ(centreDecodedSize(PictureKind::Jpeg, store.mediaStream, {480, 360}), QSize(480, 360));
    // Whole, it is refused before anything is decoded.
    EXPECT_EQ(centreDecodedSize(PictureKind::Jpeg, store.mediaStream, camera), camera);
    EXPECT_THROW(store.loadPicture("hry/foto/fotak.jpg"), LessonError);
    EXPECT_TRUE(messages.shown.empty() || messages.shown.front().starts_with("Pozor velky soubor"));
}

}  // namespace
}  // namespace zk
