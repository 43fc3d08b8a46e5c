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
#include <cstdint>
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

const std::string& tagOf(const Taplikace& doc, int line) { return doc.attributes[static_cast<size_t>(line)].front(); }

// The tags whose src is a picture: the page background and the picture branches.
bool isPictureLine(const Taplikace& doc, int line) {
    static const std::set<std::string> tags{"<page",           "<img",        "<picture",     "<patropicture",
                                            "<zastupcepresun", "<lesnipatra", "<zastupcepatra"};
    return tags.contains(tagOf(doc, line));
}

struct NamedFile {
    int line;
    std::string name;
};

// Every picture a line shows: its src, and the arrow of a layer picture, which
// the player takes from the lesson folder's dolnitok/ by the arrow's number.
std::vector<NamedFile> pictureNames(const Taplikace& doc) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i) {
        if (!isPictureLine(doc, i)) continue;
        if (std::string src = doc.AttributeValue(i, "src"); !src.empty()) result.push_back({i, std::move(src)});
        const std::string arrow = doc.AttributeValue(i, "sipka");
        if (tagOf(doc, i) == "<zastupcepatra" && !arrow.empty())
            result.push_back({i, "buffer:dolnitok/sip" + arrow + ".gif"});
    }
    return result;
}

// The side files whose lines become a caption.
std::vector<NamedFile> sideTextNames(const Taplikace& doc) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i) {
        std::string src = doc.AttributeValue(i, "src");
        if ((tagOf(doc, i) == "<text" || tagOf(doc, i) == "<textjst") && !src.empty())
            result.push_back({i, std::move(src)});
    }
    return result;
}

size_t occurrences(const std::string& bytes, std::string_view what) {
    size_t n = 0;
    for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
    return n;
}

// Every line end is CR LF, and there is at least one.
void expectCrLfLineEnds(const std::string& bytes) {
    const size_t lineEnds = occurrences(bytes, "\r\n");
    EXPECT_GT(lineEnds, 0u);
    EXPECT_EQ(occurrences(bytes, "\r"), lineEnds);
    EXPECT_EQ(occurrences(bytes, "\n"), lineEnds);
}

std::string withoutBufferPrefix(const std::string& name) {
    const std::string lower = win1250::lower(name);
    return lower.starts_with("buffer:") ? lower.substr(7) : lower;
}

TEST(DemoLesson, DefinitionFileIsWindows1250WithCrLfLineEnds) {
    const Demo demo;
    const std::string bytes = demo.bytesOf("media/defin1.htm");
    expectCrLfLineEnds(bytes);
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
    for (const auto& [line, src] : pictureNames(doc)) {
        SCOPED_TRACE(doc.lines[static_cast<size_t>(line)] + " : " + src);
        ASSERT_NO_THROW(demo.store.LoadPicture(src));
        const QImage& bitmap = demo.store.WorkingBitmap;
        EXPECT_FALSE(bitmap.isNull());
        if (tagOf(doc, line) == "<page") {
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

TEST(DemoLesson, SideTextFilesAreWindows1250WithCrLfLineEnds) {
    Demo demo;
    const Taplikace doc = demo.read();
    const std::vector<NamedFile> sideFiles = sideTextNames(doc);
    ASSERT_FALSE(sideFiles.empty());
    const QString czechLetters = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (const auto& [line, name] : sideFiles) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(demo.store.LoadMedia(name));
        const std::string bytes = demo.store.MediaStream.toStdString();
        expectCrLfLineEnds(bytes);
        // Czech letters as Windows-1250 bytes, which are no UTF-8.
        const QString text = win1250::toQString(bytes);
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](QChar c) { return czechLetters.contains(c); }));
        EXPECT_NE(QString::fromUtf8(QByteArray::fromStdString(bytes)).toUtf8().toStdString(), bytes);
    }
    EXPECT_TRUE(demo.messages.shown.empty());
}

TEST(DemoLesson, EveryLessonFileIsNamedByTheDefinitionFile) {
    Demo demo;
    const Taplikace doc = demo.read();
    std::set<std::filesystem::path> named{demo.folder.resolve("media/defin1.htm"),
                                          demo.folder.resolve("media/defin1-lines.htm")};
    for (const auto& file : pictureNames(doc)) named.insert(demo.folder.resolve(withoutBufferPrefix(file.name)));
    for (const auto& file : sideTextNames(doc)) named.insert(demo.folder.resolve(withoutBufferPrefix(file.name)));
    // Everything in the folder but the script that makes it.
    const std::filesystem::path script = demo.folder.root() / "make-media.sh";
    std::set<std::filesystem::path> onDisk;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demo.folder.root()))
        if (entry.is_regular_file() && entry.path() != script) {
            onDisk.insert(entry.path());
            size += entry.file_size();
        }
    EXPECT_EQ(onDisk, named);
    EXPECT_LT(size, 1'500'000u);  // the demo ships with the source
}

TEST(DemoLesson, TitlePageMenuLeadsToEveryPageAndEveryLinkToAPage) {
    Demo demo;
    const Taplikace doc = demo.read();
    std::set<std::string> fromTitle;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            const std::vector<std::string> command = SplitText("-", doc.AttributeValue(i, "onclick"));
            if (command.front() != "ns") continue;
            ASSERT_GE(command.size(), 2u) << doc.lines[static_cast<size_t>(i)];
            EXPECT_GT(doc.PageNumber(command[1]), 0) << doc.lines[static_cast<size_t>(i)];
            if (k == 1) fromTitle.insert(win1250::lower(command[1]));
        }
    // Every page but the title page itself and the bar that the others include.
    ASSERT_GE(doc.PageNames.size(), 2u);
    EXPECT_EQ(doc.PageNames[1], "uvod");
    std::set<std::string> expected(doc.PageNames.begin() + 2, doc.PageNames.end());
    expected.erase("navigace");
    EXPECT_EQ(fromTitle, expected);
}

// The lines that place an object by another one find that one on their page,
// built before them: a panel named by "parent", the model of an "autovelikost"
// picture, the anchor of the layer pictures.
TEST(DemoLesson, ObjectsPlacedByOthersFindThemOnTheirPage) {
    Demo demo;
    const Taplikace doc = demo.read();
    std::set<std::string> kinds;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            SCOPED_TRACE(doc.lines[static_cast<size_t>(i)]);
            if (const std::string parent = doc.AttributeValue(i, "parent"); !parent.empty()) {
                const int panel = doc.FindLine("name=\"" + parent + "\"", "", k);
                ASSERT_GE(panel, 0);
                EXPECT_EQ(tagOf(doc, panel), "<panel");
                EXPECT_LT(panel, i);
                kinds.insert("parent");
            }
            if (doc.AttributeValue(i, "name2") == "autovelikost") {
                const int model = doc.FindLine("name1=\"z" + doc.AttributeValue(i, "name1") + "\"", "", k);
                ASSERT_GE(model, 0);
                EXPECT_EQ(doc.ParseNumberList(doc.AttributeValue(model, "pozice")).count, 2);
                EXPECT_EQ(doc.ParseNumberList(doc.AttributeValue(model, "velikost")).count, 2);
                EXPECT_FALSE(doc.AttributeValue(i, "velikost").empty());  // else the model's size is not taken
                kinds.insert("model");
            }
            if (tagOf(doc, i) == "<zastupcepatra") {
                const int anchor = doc.FindLine("<lesnipatra", "", k);
                ASSERT_GE(anchor, 0);
                EXPECT_EQ(tagOf(doc, anchor), "<lesnipatra");
                EXPECT_LT(anchor, i);
                kinds.insert("anchor");
            }
        }
    EXPECT_EQ(kinds, (std::set<std::string>{"parent", "model", "anchor"}));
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
