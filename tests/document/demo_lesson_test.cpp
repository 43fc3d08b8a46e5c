// The demo lesson that ships with the player (examples/demo, made by its
// make-media.sh), read with the player's own classes: whatever the script
// made must be what the player can read and show.

#include "document/lesson_document.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/scrambling.h"
#include "document/windows1250.h"
#include "tests/support/temp_lesson.h"

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace zk {
namespace {

using test::RecordedMessages;

struct Demo {
    Taplikace read(std::string_view definitionFile = Taplikace::kDefinitionFile) {
        return Taplikace(store, messages, definitionFile);
    }
    std::string bytesOf(std::string_view lessonName) const {
        return test::readBinary(folder.resolve(lessonName));
    }

    LessonFolder folder{test::sourcePath("examples/demo")};
    RecordedMessages messages;
    Tbuffik store{folder, messages};
};

// The tags whose src is a picture: the page background and the picture branches.
bool isPictureLine(const LineAttributes& attributes) {
    static const std::set<std::string> tags{"<page",           "<img",        "<picture",     "<patropicture",
                                            "<zastupcepresun", "<lesnipatra", "<zastupcepatra"};
    return tags.contains(attributes.front());
}

struct PictureLine {
    int line;
    std::string src;
};

std::vector<PictureLine> pictureLines(const Taplikace& doc) {
    std::vector<PictureLine> result;
    for (int i = 0; i < doc.lineCount(); ++i) {
        std::string src = doc.AttributeValue(i, "src");
        if (isPictureLine(doc.attributes[static_cast<size_t>(i)]) && !src.empty()) result.push_back({i, std::move(src)});
    }
    return result;
}

std::string withoutBufferPrefix(const std::string& name) {
    const std::string lower = win1250::lower(name);
    return lower.starts_with("buffer:") ? lower.substr(7) : lower;
}

TEST(DemoLesson, DefinitionFileIsWindows1250WithCrLfLineEnds) {
    const Demo demo;
    const std::string bytes = demo.bytesOf("media/defin1.htm");
    const auto count = [&bytes](std::string_view what) {
        size_t n = 0;
        for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
        return n;
    };
    const size_t lineEnds = count("\r\n");
    EXPECT_GT(lineEnds, 0u);
    EXPECT_EQ(count("\r"), lineEnds);
    EXPECT_EQ(count("\n"), lineEnds);
    const QString czech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy.");
    EXPECT_NE(bytes.find(win1250::fromQString(czech)), std::string::npos);
    EXPECT_EQ(bytes.find(czech.toUtf8().toStdString()), std::string::npos);
}

TEST(DemoLesson, LineScrambledCopyReadsAsTheDefinitionFile) {
    Demo demo;
    const std::string copyBytes = demo.bytesOf("media/defin1-lines.htm");
    EXPECT_TRUE(copyBytes.starts_with("$\r\n"));
    EXPECT_EQ(copyBytes.find("<page"), std::string::npos);  // really scrambled

    const Taplikace plain = demo.read();
    const Taplikace copy = demo.read("media\\defin1-lines.htm");
    EXPECT_TRUE(demo.messages.shown.empty());
    ASSERT_EQ(copy.lineCount(), plain.lineCount() + 1);  // and the mark line before them
    EXPECT_EQ(std::vector<std::string>(copy.lines.begin() + 1, copy.lines.end()), plain.lines);
    EXPECT_EQ(std::vector<LineAttributes>(copy.attributes.begin() + 1, copy.attributes.end()), plain.attributes);
    EXPECT_EQ(copy.PageNames, plain.PageNames);
    ASSERT_EQ(copy.pageCount(), plain.pageCount());
    for (int k = 1; k <= plain.pageCount(); ++k) {
        EXPECT_EQ(copy.page(k)->first, plain.page(k)->first + 1) << "page " << k;
        EXPECT_EQ(copy.page(k)->last, plain.page(k)->last + 1) << "page " << k;
    }
}

TEST(DemoLesson, EveryPictureLoadsAndTheFourFormatsShowTheirFeatures) {
    Demo demo;
    const Taplikace doc = demo.read();
    std::set<std::string> formats;
    bool animatedGif = false, transparentGif = false, translucentPng = false;
    for (const auto& [line, src] : pictureLines(doc)) {
        SCOPED_TRACE(doc.lines[static_cast<size_t>(line)]);
        ASSERT_NO_THROW(demo.store.LoadPicture(src));
        const QImage& bitmap = demo.store.WorkingBitmap;
        EXPECT_FALSE(bitmap.isNull());
        if (doc.attributes[static_cast<size_t>(line)].front() == "<page") {
            EXPECT_EQ(bitmap.size(), QSize(1024, 768));
        }
        const std::string name = win1250::lower(src);
        formats.insert(name.substr(name.rfind('.')));
        if (name.ends_with(".gif")) {
            const GifImage& gif = demo.store.WorkingGif;
            animatedGif |= gif.frames.size() > 1;
            const QImage& first = gif.frames.front();
            for (int y = 0; y < first.height() && !transparentGif; ++y)
                for (int x = 0; x < first.width() && !transparentGif; ++x) transparentGif = qAlpha(first.pixel(x, y)) == 0;
        }
        if (name.ends_with(".png")) {
            const QImage& png = demo.store.WorkingPng;
            EXPECT_EQ(png.size(), bitmap.size());
            for (int y = 0; y < png.height() && !translucentPng; ++y)
                for (int x = 0; x < png.width() && !translucentPng; ++x) {
                    const int alpha = qAlpha(png.pixel(x, y));
                    translucentPng = alpha > 0 && alpha < 255;
                }
        }
    }
    EXPECT_EQ(formats, (std::set<std::string>{".bmp", ".gif", ".jpg", ".png"}));
    EXPECT_TRUE(animatedGif);
    EXPECT_TRUE(transparentGif);
    EXPECT_TRUE(translucentPng);
}

TEST(DemoLesson, EveryMediaFileIsNamedByTheDefinitionFile) {
    Demo demo;
    const Taplikace doc = demo.read();
    std::set<std::filesystem::path> named{demo.folder.resolve("media/defin1.htm"),
                                          demo.folder.resolve("media/defin1-lines.htm")};
    for (const auto& picture : pictureLines(doc)) named.insert(demo.folder.resolve(withoutBufferPrefix(picture.src)));
    std::set<std::filesystem::path> onDisk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demo.folder.root() / "media"))
        if (entry.is_regular_file()) onDisk.insert(entry.path());
    EXPECT_EQ(onDisk, named);
}

TEST(DemoLesson, ScrambledPictureDecodesToThePictureItHides) {
    Demo demo;
    const Taplikace doc = demo.read();
    const std::string name = "media/obr/dub.jpg";
    ASSERT_GE(doc.FindLine("src=\"" + name + "\"", "stromy", 0), 0);

    const std::string stored = demo.bytesOf(name);
    ASSERT_TRUE(stored.ends_with(kScrambleTrailer));
    EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(stored), "JPEG").isNull());
    // The stored layout: a block of filler, the picture from the block's
    // length on, then the picture's first block and the trailer.
    const size_t body = stored.size() - kScrambleTrailer.size();
    const size_t block = static_cast<size_t>(kScrambleBlockLength);
    ASSERT_GT(body, 2 * block);
    const std::string hidden = stored.substr(body - block, block) + stored.substr(block, body - 2 * block);
    const QImage expected = QImage::fromData(QByteArray::fromStdString(hidden), "JPEG");
    ASSERT_FALSE(expected.isNull());

    demo.store.LoadPicture(name);
    EXPECT_EQ(demo.store.WorkingBitmap.size(), QSize(200, 260));  // as make-media.sh draws it
    EXPECT_EQ(demo.store.WorkingBitmap.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

TEST(DemoLesson, SharedBarStandsInEveryPageThatIncludesIt) {
    Demo demo;
    const Taplikace doc = demo.read();
    const int bar = doc.PageNumber("navigace");
    ASSERT_GT(bar, 0);
    // The bar's inner lines, in the reverse order in which an include puts them.
    std::vector<std::string> inner(doc.lines.begin() + doc.page(bar)->first + 1, doc.lines.begin() + doc.page(bar)->last);
    std::reverse(inner.begin(), inner.end());
    ASSERT_FALSE(inner.empty());

    std::set<int> including;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            if (doc.attributes[static_cast<size_t>(i)].front() != "<vlozstranu") continue;
            EXPECT_EQ(win1250::lower(doc.AttributeValue(i, "pagename")), "navigace");
            const auto copied = doc.lines.begin() + i + 1;
            ASSERT_LE(i + 1 + static_cast<int>(inner.size()), doc.page(k)->last);
            EXPECT_EQ(std::vector<std::string>(copied, copied + static_cast<long>(inner.size())), inner) << "page " << k;
            including.insert(k);
        }
    EXPECT_GE(including.size(), 2u);
}

}  // namespace
}  // namespace zk
