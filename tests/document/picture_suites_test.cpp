// The public image suites in tests/data/images, decoded the way lessons'
// pictures are: every good file shows as its reference, every broken one is
// refused with a LessonError that names the file. tests/data/README.md says
// where each suite comes from; the suites' own READMEs, conf and html files
// give the expectations read here.

#include "document/lesson_error.h"
#include "document/pictures.h"
#include "tests/support/temp_lesson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zk {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

const fs::path& images() {
    static const fs::path root = test::sourcePath("tests/data/images");
    return root;
}

QByteArray readBytes(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// The suite's files in one folder whose names end with `ending`, sorted.
std::vector<std::string> filesIn(const std::string& folder, const std::string& ending) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(images() / folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_FALSE(names.empty()) << "no " << ending << " files in " << (images() / folder);
    return names;
}

std::string sizeText(const QImage& image) {
    return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

std::string hex(QRgb argb) {
    std::ostringstream out;
    out << std::hex << argb;
    return out.str();
}

// Empty when the two pictures show the same pixels (compared as
// non-premultiplied ARGB32); otherwise what differs. A fully transparent
// pixel has no colour, so any two of them are equal: the references store
// such pixels as white or black as their makers happened to.
std::string pixelDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return "size " + sizeText(got) + " instead of " + sizeText(want);
    const QImage a = got.convertToFormat(QImage::Format_ARGB32);
    const QImage b = want.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] == q[x] || (qAlpha(p[x]) == 0 && qAlpha(q[x]) == 0)) continue;
            if (count++ == 0)
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + hex(p[x]) + " instead of " + hex(q[x]);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first " + first;
}

// Decoding must fail with a LessonError that names the file; any other
// outcome is reported against the file.
template <typename Decode>
void expectRefused(const std::string& name, Decode decode) {
    try {
        decode();
        ADD_FAILURE() << name << " was decoded but must be refused";
    } catch (const LessonError& error) {
        EXPECT_THAT(error.what(), HasSubstr(name)) << "the refusal of " << name << " does not name it";
    } catch (const std::exception& error) {
        ADD_FAILURE() << name << " threw something other than a LessonError: " << error.what();
    }
}

void expectPictureRefused(const QByteArray& bytes, const char* format, const std::string& name) {
    expectRefused(name, [&] { decodePicture(bytes, format, name); });
}

// The message of the LessonError that decoding throws.
template <typename Decode>
std::string refusalOf(Decode decode) {
    try {
        decode();
    } catch (const LessonError& error) {
        return error.what();
    }
    return "(decoded, not refused)";
}

// ---------------------------------------------------------------------------
// PNG suite: json/NAME.json holds the expected RGBA of NAME.png, in 16-bit
// values for 16-bit files.

// 16-bit files are compared at 16 bits (Qt 6.4 keeps them as RGBA64 or
// Grayscale16), so no rounding tolerance is needed and the json/*_to8
// files, which hold the suite's own 8-bit reduction, are not used.
std::string jsonDifference(const QImage& image, const QJsonArray& expected, bool sixteenBit) {
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    if (expected.size() != pixels * 4)
        return "size " + sizeText(image) + " does not match " + std::to_string(expected.size() / 4) + " pixels";
    const QImage rgba = image.convertToFormat(sixteenBit ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    int count = 0;
    std::string first;
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x) {
            int got[4], want[4];
            for (int c = 0; c < 4; ++c) {
                got[c] = sixteenBit ? reinterpret_cast<const quint16*>(rgba.constScanLine(y))[4 * x + c]
                                    : rgba.constScanLine(y)[4 * x + c];
                want[c] = expected[(qsizetype(y) * rgba.width() + x) * 4 + c].toInt();
            }
            if (std::equal(got, got + 4, want) || (got[3] == 0 && want[3] == 0)) continue;  // see pixelDifference
            if (count++ == 0) {
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is";
                for (int v : got) first += " " + std::to_string(v);
                first += " instead of";
                for (int v : want) first += " " + std::to_string(v);
            }
        }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first " + first;
}

// Each check of one file is a function of its own, so that a failed
// ASSERT ends that file's check and the table goes on with the next file.
void checkGoodPng(const std::string& name) {
    SCOPED_TRACE("png/" + name);
    const QByteArray bytes = readBytes(images() / "png" / name);
    const QByteArray json = readBytes(images() / "png/json" / (name.substr(0, name.size() - 4) + ".json"));
    ASSERT_GT(bytes.size(), 24);
    const bool sixteenBit = uchar(bytes[24]) == 16;  // IHDR bit depth
    QImage image;
    ASSERT_NO_THROW(image = decodePicture(bytes, "png", "png/" + name));
    EXPECT_EQ(jsonDifference(image, QJsonDocument::fromJson(json).array(), sixteenBit), "") << "png/" << name;
}

TEST(PictureSuitePng, EveryGoodFileShowsItsExpectedPixels) {
    for (const std::string& name : filesIn("png", ".png"))
        if (!name.starts_with('x')) checkGoodPng(name);  // x*.png are the corrupt files
}

TEST(PictureSuitePng, EveryCorruptFileIsRefused) {
    for (const std::string& name : filesIn("png", ".png"))
        if (name.starts_with('x')) expectPictureRefused(readBytes(images() / "png" / name), "png", "png/" + name);
}

// ---------------------------------------------------------------------------
// BMP suite: reference/bmpsuite.html names, for each file, the reference
// pictures it may be shown as ("X or Y").

const std::map<std::string, std::vector<std::string>>& bmpReferences() {
    static const auto references = [] {
        std::map<std::string, std::vector<std::string>> table;
        const QString html = QString::fromUtf8(readBytes(images() / "bmp/reference/bmpsuite.html"));
        const auto dotAll = QRegularExpression::DotMatchesEverythingOption;
        const QRegularExpression row("<tr>(.*?)</tr>", dotAll), cell("<td[^>]*>(.*?)</td>", dotAll),
            picture(R"re(<img src="([^"]+)")re");
        for (auto rows = row.globalMatch(html); rows.hasNext();) {
            QStringList cells;
            for (auto c = cell.globalMatch(rows.next().captured(1)); c.hasNext();) cells << c.next().captured(1);
            if (cells.size() < 3) continue;
            std::vector<std::string>& alternatives = table[cells[0].trimmed().toStdString()];
            for (auto p = picture.globalMatch(cells[2]); p.hasNext();) alternatives.push_back(p.next().captured(1).toStdString());
        }
        return table;
    }();
    return references;
}

QImage bmpReference(const std::string& name) {
    const QImage image(QString::fromStdString((images() / "bmp/reference" / name).string()));
    EXPECT_FALSE(image.isNull()) << "reference " << name;
    return image;
}

// Empty when the picture equals one of the file's references; otherwise
// how it differs from each.
std::string bmpDifference(const QImage& image, const std::string& file) {
    const auto found = bmpReferences().find(file);
    if (found == bmpReferences().end() || found->second.empty()) return "bmpsuite.html gives no reference";
    std::string differences;
    for (const std::string& reference : found->second) {
        const std::string difference = pixelDifference(image, bmpReference(reference));
        if (difference.empty()) return {};
        differences += " " + reference + ": " + difference + ";";
    }
    return differences;
}

void checkGoodBmp(const std::string& file) {
    SCOPED_TRACE(file);
    QImage image;
    ASSERT_NO_THROW(image = decodePicture(readBytes(images() / "bmp" / file), "bmp", file));
    EXPECT_EQ(bmpDifference(image, file), "") << file;
}

TEST(PictureSuiteBmp, EveryGoodFileEqualsItsReference) {
    for (const std::string& name : filesIn("bmp/g", ".bmp")) checkGoodBmp("g/" + name);
}

// Questionable files where Qt 6.4 legitimately shows something other than
// the reference.
const std::map<std::string, std::string> kQuestionableDifferences = {
    {"q/rgb24prof2.bmp",
     "red and green are swapped in the pixels and an embedded colour profile swaps them back; Qt's BMP "
     "reader applies no BMP colour profile (the suite notes that support for this is uncommon)"},
};

TEST(PictureSuiteBmp, QuestionableFilesDecodeOrAreRefusedButNeverCrash) {
    std::vector<std::string> files;
    for (const std::string& name : filesIn("bmp/q", ".bmp")) files.push_back("q/" + name);
    for (const std::string& name : filesIn("bmp/x", ".bmp")) files.push_back("x/" + name);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        QImage image;
        try {
            image = decodePicture(readBytes(images() / "bmp" / file), "bmp", file);
        } catch (const LessonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            continue;
        }
        if (bmpReferences().count(file) == 0) continue;
        const std::string difference = bmpDifference(image, file);
        if (kQuestionableDifferences.count(file))
            EXPECT_NE(difference, "") << file << " now equals its reference: drop it from kQuestionableDifferences";
        else
            EXPECT_EQ(difference, "") << file;
    }
}

// Files of b/ that are shown rather than refused, and the picture they show.
// The suite allows a reader either to refuse a bad file or to survive it;
// these are damaged only where the player never looks.
struct ShownBadFile {
    std::string reference;
    std::string why;
};
const std::map<std::string, ShownBadFile> kBadFilesShown = {
    {"b/badbitssize.bmp", {"pal1.png", "only the image-size field is wrong; uncompressed pixels are read by width, height and depth"}},
    {"b/badfilesize.bmp", {"pal1.png", "only the file-size field is wrong; readers ignore it, as q/pal8os2-sz.bmp expects"}},
    {"b/baddens1.bmp", {"pal1.png", "only the pixels-per-metre density is absurd; pictures are shown pixel for pixel"}},
    {"b/baddens2.bmp", {"pal1.png", "only the pixels-per-metre density is absurd; pictures are shown pixel for pixel"}},
    {"b/rgb16-880.bmp", {"rgb16-880.png", "8 red, 8 green and no blue bits; bmpsuite.html itself shows it, with a '?'"}},
};

void checkBadBmp(const std::string& file) {
    SCOPED_TRACE(file);
    const QByteArray bytes = readBytes(images() / "bmp" / file);
    const auto shown = kBadFilesShown.find(file);
    if (shown == kBadFilesShown.end()) return expectPictureRefused(bytes, "bmp", file);
    SCOPED_TRACE(shown->second.why);
    QImage image;
    ASSERT_NO_THROW(image = decodePicture(bytes, "bmp", file));
    EXPECT_EQ(pixelDifference(image, bmpReference(shown->second.reference)), "") << file;
}

TEST(PictureSuiteBmp, EveryBadFileIsRefused) {
    for (const std::string& name : filesIn("bmp/b", ".bmp")) checkBadBmp("b/" + name);
}

// ---------------------------------------------------------------------------
// JPEG suite: each NAME.jpg next to the NAME.png it should look like.
//
// The references were written by another JPEG decoder (ImageMagick's
// convert). Measured with Qt 6.4 and this machine's libjpeg-turbo 2.1.5:
// 29 of the 36 files match exactly; the largest difference in a channel is
// 3 (mjpeg.jpg, ycck.jpg), the largest mean difference per channel 0.402
// (ycck.jpg), the next 0.104 (grayscale_24x16_sampling2x2.jpg). The limits
// sit just above those figures. (rgb_WxH.png are references for scaled
// decoding, which the player does not use; they have no .jpg.)
constexpr int kJpegMaxDifference = 3;
constexpr double kJpegMeanDifference = 0.45;

// JPEG-suite files that are not JPEG decodes, and what happens instead.
const std::map<std::string, std::string> kJpegRefused = {
    {"mozilla/jpg-size-6x6.jpg",
     "the file is a PNG under a .jpg name (byte for byte jpg-size-6x6.png); pictures are decoded by the "
     "extension the lesson gives, never by guessing, so it is refused"},
};

void checkJpeg(const std::string& file) {
    SCOPED_TRACE("jpeg/" + file);
    const QByteArray bytes = readBytes(images() / "jpeg" / file);
    if (const auto refused = kJpegRefused.find(file); refused != kJpegRefused.end()) {
        SCOPED_TRACE(refused->second);
        return expectPictureRefused(bytes, "jpeg", file);
    }
    QImage image;
    ASSERT_NO_THROW(image = decodePicture(bytes, "jpeg", file));
    const QImage reference(QString::fromStdString((images() / "jpeg" / (file.substr(0, file.size() - 4) + ".png")).string()));
    ASSERT_EQ(image.size(), reference.size()) << file;
    const QImage a = image.convertToFormat(QImage::Format_ARGB32), b = reference.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))}) {
                largest = std::max(largest, d);
                sum += d;
            }
        }
    const double mean = double(sum) / (3.0 * a.width() * a.height());  // alpha is 255 on both sides
    EXPECT_LE(largest, kJpegMaxDifference) << file << " (mean " << mean << ")";
    EXPECT_LE(mean, kJpegMeanDifference) << file << " (largest " << largest << ")";
}

TEST(PictureSuiteJpeg, EveryFileIsCloseToItsPng) {
    for (const std::string& name : filesIn("jpeg", ".jpg")) checkJpeg(name);
    for (const std::string& name : filesIn("jpeg/mozilla", ".jpg")) checkJpeg("mozilla/" + name);
}

// ---------------------------------------------------------------------------
// GIF features suite: frames/NAME-N.png (NAME.png for a still) are the frames
// of NAME.gif as browsers show them; gifsuite.html describes each file.

void checkGifFeature(const std::string& name) {
    SCOPED_TRACE("gif-features/" + name);
    const std::string base = name.substr(0, name.size() - 4);
    std::vector<QImage> expected;
    for (const std::string& frame : filesIn("gif-features/frames", ".png"))
        if (frame == base + ".png" || (frame.starts_with(base + "-") && frame.size() == base.size() + 6))
            expected.emplace_back(QString::fromStdString((images() / "gif-features/frames" / frame).string()));
    ASSERT_FALSE(expected.empty()) << "no reference frames for " << name;
    const QByteArray bytes = readBytes(images() / "gif-features" / name);
    GifImage gif;
    ASSERT_NO_THROW(gif = decodeGif(bytes, name));
    ASSERT_EQ(gif.frames.size(), expected.size()) << name;
    ASSERT_EQ(gif.delaysMs.size(), gif.frames.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pixelDifference(gif.frames[i], expected[i]), "") << name << " frame " << i;
    // The names say whether the file loops: "..._loop" loops forever.
    EXPECT_EQ(gif.loopCount, name.find("_loop") != std::string::npos ? -1 : 0) << name;
    // "Shorter delay between frames 2 and 3", numbered as in frames/.
    if (base == "animated_loop_variable_delay") {
        EXPECT_LT(gif.delaysMs[2], gif.delaysMs[1]) << name;
        EXPECT_LT(gif.delaysMs[2], gif.delaysMs[3]) << name;
    }
    // A GIF as a still picture is its first frame.
    EXPECT_EQ(pixelDifference(decodePicture(bytes, "gif", name), gif.frames.front()), "") << name;
}

TEST(PictureSuiteGifFeatures, EveryAnimationShowsItsReferenceFrames) {
    for (const std::string& name : filesIn("gif-features", ".gif")) checkGifFeature(name);
}

// ---------------------------------------------------------------------------
// GIF edge suite: TESTS lists the cases; NAME.conf gives the expected size,
// loop count and frames (raw RGBA or PNG pixels, delay in 1/100 s). An empty
// "frames =" means there is nothing to show: the file is refused.

using ConfSection = std::map<std::string, std::string>;

std::map<std::string, ConfSection> readConf(const fs::path& path) {
    std::map<std::string, ConfSection> sections;
    std::string section;
    for (const QByteArray& raw : readBytes(path).split('\n')) {
        const std::string line = raw.trimmed().toStdString();
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        sections[section][QByteArray::fromStdString(line.substr(0, equals)).trimmed().toStdString()] =
            QByteArray::fromStdString(line.substr(equals + 1)).trimmed().toStdString();
    }
    return sections;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    for (const QByteArray& item : QByteArray::fromStdString(text).split(','))
        if (!item.trimmed().isEmpty()) items.push_back(item.trimmed().toStdString());
    return items;
}

QImage expectedEdgeFrame(const ConfSection& frame, int width, int height) {
    if (const auto pixels = frame.find("pixels"); pixels != frame.end()) {
        const QByteArray raw = readBytes(images() / "gif-edge" / pixels->second);
        EXPECT_EQ(raw.size(), qsizetype(width) * height * 4) << pixels->second;
        if (raw.size() != qsizetype(width) * height * 4) return {};
        return QImage(reinterpret_cast<const uchar*>(raw.constData()), width, height, width * 4, QImage::Format_RGBA8888)
            .convertToFormat(QImage::Format_ARGB32);
    }
    const auto image = frame.find("image");
    EXPECT_NE(image, frame.end()) << "a frame without pixels or image";
    return image == frame.end() ? QImage() : QImage(QString::fromStdString((images() / "gif-edge" / image->second).string()));
}

std::vector<std::string> gifEdgeCases() {
    std::vector<std::string> cases;
    for (const QByteArray& entry : readBytes(images() / "gif-edge/TESTS").split('\n'))
        if (!entry.trimmed().isEmpty()) cases.push_back(entry.trimmed().toStdString());
    EXPECT_FALSE(cases.empty()) << "gif-edge/TESTS lists no case";
    return cases;
}

void checkGifEdgeCase(const std::string& test) {
    SCOPED_TRACE("gif-edge/" + test);
    const auto conf = readConf(images() / "gif-edge" / (test + ".conf"));
    const ConfSection& config = conf.at("config");
    const std::string input = config.at("input");
    const QByteArray bytes = readBytes(images() / "gif-edge" / input);
    const std::vector<std::string> frames = splitList(config.at("frames"));
    if (frames.empty()) return expectRefused(input, [&] { decodeGif(bytes, input); });
    const int width = std::stoi(config.at("width")), height = std::stoi(config.at("height"));
    GifImage gif;
    ASSERT_NO_THROW(gif = decodeGif(bytes, input));
    EXPECT_EQ(gif.size, QSize(width, height)) << input;
    ASSERT_EQ(gif.delaysMs.size(), gif.frames.size()) << input;
    // "force-animation = yes" marks files the suite calls wrongly encoded:
    // several images and no delay between them, which "most readers"
    // animate with a default delay and a forever loop. An image whose
    // graphic control gives a delay of 0 ends a frame, as browsers show it
    // (the player shows it for 100 ms): animation-zero-delays has the frames
    // listed, each with delay 0. Images without any graphic control are
    // parts of one frame, as the suite expects of images-combine, high-color
    // and animation-multi-image; so such a file is one frame, the last one
    // listed. The listed loop count is the forced one (gif87a-animation has
    // no loop extension) and not checked.
    if (config.at("force-animation") == "yes") {
        if (test == "animation-zero-delays") {
            ASSERT_EQ(gif.frames.size(), frames.size()) << input;
            for (size_t i = 0; i < frames.size(); ++i) {
                EXPECT_EQ(pixelDifference(gif.frames[i], expectedEdgeFrame(conf.at(frames[i]), width, height)), "")
                    << input << " " << frames[i];
                EXPECT_EQ(gif.delaysMs[i], 0) << input << " " << frames[i];
            }
            return;
        }
        ASSERT_EQ(gif.frames.size(), 1u) << input;
        EXPECT_EQ(pixelDifference(gif.frames.front(), expectedEdgeFrame(conf.at(frames.back()), width, height)), "")
            << input;
        return;
    }
    const std::string loops = config.at("loop-count");
    EXPECT_EQ(gif.loopCount, loops == "infinite" ? -1 : std::stoi(loops)) << input;
    // The suite joins an image with delay 0 to the next one; shown as
    // browsers show it, each is a frame of its own between the listed ones.
    const bool zeroDelaysBetween = test == "animation-multi-image-explicit-zero-delay";
    const size_t step = zeroDelaysBetween ? 2 : 1;
    ASSERT_EQ(gif.frames.size(), (frames.size() - 1) * step + 1) << input;
    for (size_t i = 0; i < frames.size(); ++i) {
        const ConfSection& frame = conf.at(frames[i]);
        EXPECT_EQ(pixelDifference(gif.frames[i * step], expectedEdgeFrame(frame, width, height)), "")
            << input << " " << frames[i];
        if (const auto delay = frame.find("delay"); delay != frame.end()) {
            EXPECT_EQ(gif.delaysMs[i * step], std::stoi(delay->second) * 10) << input << " " << frames[i];
        }
        if (zeroDelaysBetween && i + 1 < frames.size()) {
            EXPECT_EQ(gif.delaysMs[i * step + 1], 0) << input << " " << i;
        }
    }
}

TEST(PictureSuiteGifEdge, EveryCaseShowsItsFramesOrIsRefused) {
    for (const std::string& test : gifEdgeCases()) checkGifEdgeCase(test);
}

// Sizes beyond the allocation limit are refused from the header, before a
// pixel is allocated or decoded: the message gives the size.
TEST(PictureSuiteLimits, HugeSizesAreRefusedFromTheHeader) {
    const QByteArray bmp = readBytes(images() / "bmp/b/reallybig.bmp");
    EXPECT_THAT(refusalOf([&] { decodePicture(bmp, "bmp", "b/reallybig.bmp"); }),
                AllOf(HasSubstr("b/reallybig.bmp"), HasSubstr("3000000 x 2000000 pixels is too large")));
    const QByteArray gif = readBytes(images() / "gif-edge/max-size.gif");
    EXPECT_THAT(refusalOf([&] { decodeGif(gif, "max-size.gif"); }),
                AllOf(HasSubstr("max-size.gif"), HasSubstr("65535 x 65535 pixels is too large")));
}

// ---------------------------------------------------------------------------
// Every good file of every suite, cut in half and with its last two bytes
// gone, is refused. Qt's readers alone show a cut JPEG or uncompressed BMP
// as if it were whole, and a PNG cut inside its last chunk.

struct GoodFile {
    std::string path;  // under tests/data/images
    const char* format;
};

std::vector<GoodFile> goodFiles() {
    std::vector<GoodFile> files;
    for (const std::string& name : filesIn("png", ".png"))
        if (!name.starts_with('x')) files.push_back({"png/" + name, "png"});
    for (const std::string& name : filesIn("bmp/g", ".bmp")) files.push_back({"bmp/g/" + name, "bmp"});
    for (const std::string& name : filesIn("jpeg", ".jpg")) files.push_back({"jpeg/" + name, "jpeg"});
    for (const std::string& name : filesIn("jpeg/mozilla", ".jpg"))
        if (!kJpegRefused.count("mozilla/" + name)) files.push_back({"jpeg/mozilla/" + name, "jpeg"});
    for (const std::string& name : filesIn("gif-features", ".gif")) files.push_back({"gif-features/" + name, "gif"});
    for (const std::string& test : gifEdgeCases()) {
        const auto config = readConf(images() / "gif-edge" / (test + ".conf")).at("config");
        if (!splitList(config.at("frames")).empty()) files.push_back({"gif-edge/" + config.at("input"), "gif"});
    }
    return files;
}

TEST(PictureSuiteTruncated, EveryGoodFileCutShortIsRefused) {
    for (const GoodFile& file : goodFiles()) {
        const QByteArray bytes = readBytes(images() / file.path);
        // Every good JPEG ends with its two-byte end mark, whose loss alone is
        // shown (below): the JPEG cut also loses the last byte of its last
        // scan, which in extraneous-data.jpg six inserted bytes follow.
        const bool jpeg = std::string(file.format) == "jpeg";
        const qsizetype intoTheLastScan = 2 + (file.path == "jpeg/extraneous-data.jpg" ? 6 : 0) + 1;
        for (const qsizetype length : {bytes.size() / 2, bytes.size() - (jpeg ? intoTheLastScan : 2)}) {
            const std::string name = file.path + " cut to " + std::to_string(length) + " bytes";
            SCOPED_TRACE(name);
            const QByteArray cut = bytes.left(length);
            if (std::string(file.format) == "gif")
                expectRefused(name, [&] { decodeGif(cut, name); });
            else
                expectPictureRefused(cut, file.format, name);
        }
    }
}

// A JPEG that lost only its end mark, or the mark's last byte, with every
// scan whole, is shown as the whole file is. A progressive file whose scans
// do not code every coefficient to its last bit cannot be told from one cut
// between scans: refused.
const std::set<std::string> kJpegPartialProgressions = {"jpeg/partial_progressive.jpg",
                                                        "jpeg/progressive-missing-ac.jpg",
                                                        "jpeg/progressive-missing-dc.jpg"};

TEST(PictureSuiteTruncated, AJpegWithoutItsEndMarkIsShownWhole) {
    int shown = 0;
    for (const GoodFile& file : goodFiles()) {
        if (std::string(file.format) != "jpeg") continue;
        SCOPED_TRACE(file.path);
        const QByteArray bytes = readBytes(images() / file.path);
        ASSERT_TRUE(bytes.endsWith("\xFF\xD9"));
        const QImage whole = decodePicture(bytes, "jpeg", file.path);
        for (const int lost : {2, 1}) {
            const std::string name = file.path + " without " + std::to_string(lost) + " bytes";
            if (kJpegPartialProgressions.count(file.path)) {
                expectPictureRefused(bytes.chopped(lost), "jpeg", name);
                continue;
            }
            QImage cut;
            ASSERT_NO_THROW(cut = decodePicture(bytes.chopped(lost), "jpeg", name)) << name;
            EXPECT_EQ(pixelDifference(cut, whole), "") << name;
            ++shown;
        }
    }
    // Baseline, extended, progressive, restart intervals, the standard tables (mjpeg.jpg).
    EXPECT_GE(shown, 2 * 30);
}

// Cut anywhere in its last scan's data, or between two scans of a
// progressive file, a JPEG is refused even though it ends without its mark.
TEST(PictureSuiteTruncated, AJpegCutInsideOrBetweenItsScansIsRefused) {
    int betweenScans = 0;
    for (const GoodFile& file : goodFiles()) {
        if (std::string(file.format) != "jpeg" || kJpegPartialProgressions.count(file.path)) continue;
        const QByteArray bytes = readBytes(images() / file.path);
        const qsizetype codedEnd = bytes.size() - 2 - (file.path == "jpeg/extraneous-data.jpg" ? 6 : 0);
        for (const int lost : {2, 3, 5, 8, 13}) {
            const std::string name = file.path + " cut " + std::to_string(lost) + " bytes into its last scan";
            expectPictureRefused(bytes.left(codedEnd - lost), "jpeg", name);
        }
        // Right before each table or scan header that follows the first scan.
        const qsizetype firstScan = bytes.indexOf("\xFF\xDA");
        for (qsizetype at = bytes.indexOf('\xFF', firstScan + 2); at >= 0 && at + 1 < codedEnd;
             at = bytes.indexOf('\xFF', at + 1)) {
            const uchar marker = uchar(bytes[at + 1]);
            if (marker != 0xC4 && marker != 0xDA) continue;
            expectPictureRefused(bytes.left(at), "jpeg", file.path + " cut before the mark at " + std::to_string(at));
            ++betweenScans;
        }
    }
    EXPECT_GT(betweenScans, 10);  // the progressive files have many scans
}

// The one cut that is shown: a GIF that lost only its trailer byte has
// every block complete, and browsers show it whole.
TEST(PictureSuiteTruncated, AGifWithoutItsTrailerKeepsEveryFrame) {
    const QByteArray bytes = readBytes(images() / "gif-features/animated_loop.gif");
    ASSERT_EQ(bytes.back(), '\x3B');
    const GifImage whole = decodeGif(bytes, "animated_loop.gif");
    const GifImage cut = decodeGif(bytes.chopped(1), "animated_loop.gif");
    ASSERT_EQ(cut.frames.size(), whole.frames.size());
    for (size_t i = 0; i < whole.frames.size(); ++i) EXPECT_EQ(pixelDifference(cut.frames[i], whole.frames[i]), "") << i;
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// An 8-bit run-length BMP of width 6, one line: its runs as given.
QByteArray runLengthBmp(const QByteArray& runs) {
    QByteArray out("BM");
    const auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) out.append(char(v >> (8 * i))); };
    const auto put16 = [&](quint16 v) { out.append(char(v)).append(char(v >> 8)); };
    const quint32 offset = 14 + 40 + 8;
    put32(offset + quint32(runs.size()));
    put32(0);
    put32(offset);
    put32(40), put32(6), put32(1), put16(1), put16(8), put32(1), put32(quint32(runs.size()));
    put32(2835), put32(2835), put32(2), put32(0);
    out.append(QByteArray::fromHex("000000001020300000"), 8);  // black, then RGB 48,32,16
    return out + runs;
}

TEST(PictureBmp, ARunPastTheLineEndDrawsUpToItsEnd) {
    // Writers that code the line's padding as pixels: 8 pixels on a line of 6.
    for (const char* runs : {"0801" "0000" "0001", "0008" "0101010101010101" "0000" "0001"}) {
        const QImage image = decodePicture(runLengthBmp(QByteArray::fromHex(runs)), "bmp", "rle.bmp");
        ASSERT_EQ(image.size(), QSize(6, 1)) << runs;
        for (int x = 0; x < 6; ++x) EXPECT_EQ(image.pixel(x, 0) & 0xFFFFFFu, 0x302010u) << runs << " at " << x;
    }
}

}  // namespace
}  // namespace zk
