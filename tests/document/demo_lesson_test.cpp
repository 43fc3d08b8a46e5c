// The demo lesson that ships with the player (examples/demo, made by its
// make-media.sh), read with the player's own classes: whatever the script
// made must be what the player can read and show.

#include "document/lesson_document.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/movie_header.h"
#include "document/scrambling.h"
#include "document/windows1250.h"
#include "tests/support/temp_lesson.h"

#include <QImage>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace zk {
namespace {

using test::RecordedMessages;

struct Demo {
    LessonDocument read(std::string_view definitionFile = LessonDocument::kDefinitionFile) {
        return LessonDocument(store, messages, definitionFile);
    }
    std::string bytesOf(std::string_view lessonName) const {
        return test::readBinary(folder.resolve(lessonName));
    }

    LessonFolder folder{test::sourcePath("examples/demo")};
    RecordedMessages messages;
    MediaStore store{folder, messages};
};

const std::string& tagOf(const LessonDocument& doc, int line) { return doc.attributesOf(line).front(); }

// The tags whose src is a picture: the page background and the picture branches.
bool isPictureLine(const LessonDocument& doc, int line) {
    static const std::set<std::string> tags{"<page",           "<img",        "<picture",     "<patropicture",
                                            "<zastupcepresun", "<lesnipatra", "<zastupcepatra"};
    return tags.contains(tagOf(doc, line));
}

struct NamedFile {
    int line;
    std::string name;
};

const char* const kEventAttributes[] = {"onclick", "ondown", "onmove", "onup", "onover", "onout"};

// The first argument of every command string with that word, in any event
// attribute of any line.
std::vector<NamedFile> commandArguments(const LessonDocument& doc, std::string_view word) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i)
        for (const char* event : kEventAttributes) {
            const std::vector<std::string> items = splitText("-", doc.attributeValue(i, event));
            if (items.front() == word && items.size() >= 2) result.push_back({i, items[1]});
        }
    return result;
}

// The page that holds the descriptions of a photo's section, by the code its
// name begins with, as the player finds it; empty for a name of no section.
std::string sectionPageOf(std::string_view photo) {
    static const std::pair<std::string_view, std::string_view> sections[] = {
        {"pr", "pramenna2"}, {"ho", "horni2"}, {"dt", "dolnitok2"}, {"st", "stredni2"}, {"ll", "luzni2"}};
    for (const auto& [code, page] : sections)
        if (photo.starts_with(code)) return std::string(page);
    return {};
}

// Every picture a line shows: its src, the arrow of a layer picture, which
// the player takes from the lesson folder's dolnitok/ by the arrow's number,
// and the picture that a click shows over the whole window.
std::vector<NamedFile> pictureNames(const LessonDocument& doc) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i) {
        if (!isPictureLine(doc, i)) continue;
        if (std::string src = doc.attributeValue(i, "src"); !src.empty()) result.push_back({i, std::move(src)});
        const std::string arrow = doc.attributeValue(i, "sipka");
        if (tagOf(doc, i) == "<zastupcepatra" && !arrow.empty())
            result.push_back({i, "buffer:dolnitok/sip" + arrow + ".gif"});
    }
    for (NamedFile& file : commandArguments(doc, "zf")) result.push_back(std::move(file));
    // A label's information picture: bitm/ + the spravne2 of the label stit<n> + .png.
    for (const NamedFile& shown : commandArguments(doc, "zkras")) {
        int page = 1;
        while (page < doc.pageCount() && doc.page(page)->last < shown.line) ++page;
        const int label = doc.findLine("name=\"stit" + shown.name + "\"", "", page);
        if (label >= 0) result.push_back({shown.line, "bitm/" + doc.attributeValue(label, "spravne2") + ".png"});
    }
    // A photo's description command shows the large photo velkeobr/ + its
    // argument without the third letter (the "d" of the description's name1) + .jpg.
    for (NamedFile& photo : commandArguments(doc, "maxd")) {
        if (photo.name.size() > 2) photo.name.erase(2, 1);
        result.push_back({photo.line, "buffer:velkeobr/" + photo.name + ".jpg"});
    }
    // A page with two views loads two kinds by itself: the icon of a picture
    // placed right, and the large picture that pressing a placed one shows,
    // velkeobr/ + the name2 of the "ramecek2" line + the substitute's name1
    // without its first letter + .jpg.
    for (int k = 1; k <= doc.pageCount(); ++k) {
        const int first = doc.page(k)->first, last = doc.page(k)->last;
        int command = -1;
        for (int i = first; i <= last && command < 0; ++i)
            for (const char* event : kEventAttributes) {
                const std::string word = splitText("-", doc.attributeValue(i, event)).front();
                if (word == "vyhodnotles2" || word == "spravneles2") command = i;
            }
        if (command < 0) continue;
        result.push_back({command, "buffer:bitm/ikonkaurc.gif"});
        const int frame = doc.findLine("name=\"ramecek2\"", "", k);
        const std::string prefix = frame >= 0 ? doc.attributeValue(frame, "name2") : "";
        for (int i = first; i <= last; ++i)
            if (tagOf(doc, i) == "<zastupcepatra") {
                const std::string name1 = doc.attributeValue(i, "name1");
                result.push_back({i, "buffer:velkeobr/" + prefix + name1.substr(std::min<size_t>(1, name1.size())) + ".jpg"});
            }
    }
    return result;
}

// The movies, which the player reads from the lesson folder by src as written.
std::vector<NamedFile> movieNames(const LessonDocument& doc) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i)
        if (tagOf(doc, i) == "<flash") result.push_back({i, doc.attributeValue(i, "src")});
    return result;
}

// The files handed to another program or copied for the pupil.
std::vector<NamedFile> shellFileNames(const LessonDocument& doc) {
    std::vector<NamedFile> result = commandArguments(doc, "spustifile");
    for (NamedFile& file : commandArguments(doc, "ulozfile")) result.push_back(std::move(file));
    return result;
}

// The pages that a command lays over the shown page instead of showing them.
// The photo lists of the photo games, with the folder of their photos.
std::vector<std::pair<NamedFile, std::string>> photoLists(const LessonDocument& doc) {
    std::vector<std::pair<NamedFile, std::string>> lists;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const std::string tag = tagOf(doc, i);
        if (tag == "<puzzle" || tag == "<odkryvacka") lists.push_back({{i, doc.attributeValue(i, "src")}, "hry/foto/"});
        if (tag == "<odkryvackastara") lists.push_back({{i, doc.attributeValue(i, "src")}, "odkr/"});
    }
    return lists;
}

// The photos a list names; the older game passes over its "ne" lines.
std::vector<std::string> photosOf(MediaStore& store, const std::pair<NamedFile, std::string>& list) {
    store.loadMedia(list.first.name);
    std::vector<std::string> photos;
    for (const std::string& line : splitLines(store.mediaStream.toStdString()))
        if (list.second == "hry/foto/" || line != "ne") photos.push_back(line);
    return photos;
}

// The pages panelon lays over others, and the panels of the photo games,
// which a photo opens by its name once the game is won.
std::set<std::string> overlayPages(const LessonDocument& doc, MediaStore& store) {
    std::set<std::string> pages;
    for (const NamedFile& page : commandArguments(doc, "panelon")) pages.insert(win1250::lower(page.name));
    for (const auto& list : photoLists(doc))
        for (const std::string& photo : photosOf(store, list)) pages.insert(win1250::lower(photo));
    return pages;
}

// The side files whose lines become a caption.
std::vector<NamedFile> sideTextNames(const LessonDocument& doc) {
    std::vector<NamedFile> result;
    for (int i = 0; i < doc.lineCount(); ++i) {
        std::string src = doc.attributeValue(i, "src");
        if ((tagOf(doc, i) == "<text" || tagOf(doc, i) == "<textjst") && !src.empty())
            result.push_back({i, std::move(src)});
        // The coordinate file of the connecting pairs.
        if (tagOf(doc, i) == "<spojovani") result.push_back({i, doc.attributeValue(i, "src")});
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

    const LessonDocument plain = demo.read();
    const LessonDocument copy = demo.read("media\\defin1-lines.htm");
    EXPECT_TRUE(demo.messages.shown.empty());
    ASSERT_EQ(copy.lineCount(), plain.lineCount() + 1);  // and the mark line before them
    EXPECT_EQ(std::vector<std::string>(copy.lines.begin() + 1, copy.lines.end()), plain.lines);
    for (int i = 0; i < plain.lineCount(); ++i) EXPECT_EQ(copy.attributesOf(i + 1), plain.attributesOf(i));
    EXPECT_EQ(copy.pageNames, plain.pageNames);
    ASSERT_EQ(copy.pageCount(), plain.pageCount());
    for (int k = 1; k <= plain.pageCount(); ++k) {
        EXPECT_EQ(copy.page(k)->first, plain.page(k)->first + 1) << "page " << k;
        EXPECT_EQ(copy.page(k)->last, plain.page(k)->last + 1) << "page " << k;
    }
}

TEST(DemoLesson, EveryPictureLoadsAndTheFourFormatsShowTheirFeatures) {
    Demo demo;
    const LessonDocument doc = demo.read();
    std::set<std::string> formats;
    bool animatedGif = false, transparentGif = false, translucentPng = false;
    for (const auto& [line, src] : pictureNames(doc)) {
        SCOPED_TRACE(doc.lines[static_cast<size_t>(line)] + " : " + src);
        ASSERT_NO_THROW(demo.store.loadPicture(src));
        const QImage& bitmap = demo.store.workingBitmap;
        EXPECT_FALSE(bitmap.isNull());
        if (tagOf(doc, line) == "<page") {
            EXPECT_EQ(bitmap.size(), QSize(1024, 768));
        }
        const std::string name = win1250::lower(src);
        formats.insert(name.substr(name.rfind('.')));
        if (name.ends_with(".gif")) {
            const GifImage& gif = demo.store.workingGif;
            animatedGif |= gif.frames.size() > 1;
            const QImage& first = gif.frames.front();
            for (int y = 0; y < first.height() && !transparentGif; ++y)
                for (int x = 0; x < first.width() && !transparentGif; ++x) transparentGif = qAlpha(first.pixel(x, y)) == 0;
        }
        if (name.ends_with(".png")) {
            const QImage& png = demo.store.workingPng;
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
    const LessonDocument doc = demo.read();
    const std::vector<NamedFile> sideFiles = sideTextNames(doc);
    ASSERT_FALSE(sideFiles.empty());
    const QString czechLetters = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (const auto& [line, name] : sideFiles) {
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(demo.store.loadMedia(name));
        const std::string bytes = demo.store.mediaStream.toStdString();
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
    const LessonDocument doc = demo.read();
    std::set<std::filesystem::path> named{demo.folder.resolve("media/defin1.htm"),
                                          demo.folder.resolve("media/defin1-lines.htm")};
    // The log of the relation grid's search, which the player appends to in the lesson folder.
    for (int i = 0; i < int(doc.lines.size()); ++i)
        if (doc.attributeValue(i, "onclick") == "resenistredni2") named.insert(demo.folder.resolve("maxbodu.txt"));
    for (const auto& file : pictureNames(doc)) named.insert(demo.folder.resolve(withoutBufferPrefix(file.name)));
    for (const auto& file : sideTextNames(doc)) named.insert(demo.folder.resolve(withoutBufferPrefix(file.name)));
    for (const auto& file : movieNames(doc)) named.insert(demo.folder.resolve(file.name));
    for (const auto& file : shellFileNames(doc)) named.insert(demo.folder.resolve(file.name));
    for (const auto& list : photoLists(doc)) {
        named.insert(demo.folder.resolve(list.first.name));
        for (const std::string& photo : photosOf(demo.store, list)) named.insert(demo.folder.resolve(list.second + photo));
    }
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
    const LessonDocument doc = demo.read();
    std::set<std::string> fromTitle;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            const std::vector<std::string> command = splitText("-", doc.attributeValue(i, "onclick"));
            if (command.front() != "ns") continue;
            ASSERT_GE(command.size(), 2u) << doc.lines[static_cast<size_t>(i)];
            EXPECT_GT(doc.pageNumberOf(command[1]), 0) << doc.lines[static_cast<size_t>(i)];
            if (k == 1) fromTitle.insert(win1250::lower(command[1]));
        }
    // Every page but the title page itself, the bar that the others include,
    // the pages laid over others and the section pages, whose lines the
    // photos' descriptions read.
    ASSERT_GE(doc.pageNames.size(), 2u);
    EXPECT_EQ(doc.pageNames[1], "uvod");
    std::set<std::string> expected(doc.pageNames.begin() + 2, doc.pageNames.end());
    expected.erase("navigace");
    for (const std::string& overlay : overlayPages(doc, demo.store)) expected.erase(overlay);
    for (const NamedFile& photo : commandArguments(doc, "maxd")) expected.erase(sectionPageOf(photo.name));
    EXPECT_EQ(fromTitle, expected);
}

// An album photo finds its description on its section's page: the line whose
// name1 is its argument without the section's code, a PNG picture; and that
// name1 is "d" + the photo's name, the line that the photo games look for.
TEST(DemoLesson, AlbumPhotosFindTheirDescriptionsOnTheirSectionPages) {
    Demo demo;
    const LessonDocument doc = demo.read();
    std::set<std::string> sections;
    for (const NamedFile& photo : commandArguments(doc, "maxd")) {
        SCOPED_TRACE(photo.name);
        const std::string page = sectionPageOf(photo.name);
        ASSERT_FALSE(page.empty());
        sections.insert(page);
        const std::string key = photo.name.substr(2);
        EXPECT_TRUE(key.starts_with("d"));
        const int description = doc.findLine("name1=\"" + key + "\"", page, 0);
        ASSERT_GE(description, 0);
        EXPECT_EQ(tagOf(doc, description), "<img");
        EXPECT_TRUE(win1250::lower(doc.attributeValue(description, "src")).ends_with(".png"));
    }
    EXPECT_EQ(sections.size(), 5u);  // one photo of each section at least
}

// A page laid over another one starts with a hidden panel, so that the lines
// after it stand on the panel and appear with it, and it names no background,
// which would be drawn over the page it is laid on.
TEST(DemoLesson, OverlayPagesPutTheirObjectsOnAHiddenPanel) {
    Demo demo;
    const LessonDocument doc = demo.read();
    const std::set<std::string> overlays = overlayPages(doc, demo.store);
    ASSERT_FALSE(overlays.empty());
    for (const std::string& name : overlays) {
        SCOPED_TRACE(win1250::toUtf8(name));
        const int k = doc.pageNumberOf(name);
        ASSERT_GT(k, 0);
        const int first = doc.page(k)->first, last = doc.page(k)->last;
        EXPECT_TRUE(doc.attributeValue(first, "src").empty());
        ASSERT_LT(first + 1, last);
        EXPECT_EQ(tagOf(doc, first + 1), "<panel");
        EXPECT_NE(doc.attributeValue(first + 1, "visible"), "yes");
        EXPECT_GT(last, first + 2);  // something stands on it
    }
}

// The lines that place an object by another one find that one on their page,
// built before them: a panel named by "parent", the model of an "autovelikost"
// picture, the anchor of the layer pictures.
TEST(DemoLesson, ObjectsPlacedByOthersFindThemOnTheirPage) {
    Demo demo;
    const LessonDocument doc = demo.read();
    std::set<std::string> kinds;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            SCOPED_TRACE(doc.lines[static_cast<size_t>(i)]);
            if (const std::string parent = doc.attributeValue(i, "parent"); !parent.empty()) {
                const int panel = doc.findLine("name=\"" + parent + "\"", "", k);
                ASSERT_GE(panel, 0);
                EXPECT_EQ(tagOf(doc, panel), "<panel");
                EXPECT_LT(panel, i);
                kinds.insert("parent");
            }
            if (doc.attributeValue(i, "name2") == "autovelikost") {
                const int model = doc.findLine("name1=\"z" + doc.attributeValue(i, "name1") + "\"", "", k);
                ASSERT_GE(model, 0);
                EXPECT_EQ(doc.parseNumberList(doc.attributeValue(model, "pozice")).count, 2);
                EXPECT_EQ(doc.parseNumberList(doc.attributeValue(model, "velikost")).count, 2);
                EXPECT_FALSE(doc.attributeValue(i, "velikost").empty());  // else the model's size is not taken
                kinds.insert("model");
            }
            if (tagOf(doc, i) == "<zastupcepatra") {
                const int anchor = doc.findLine("<lesnipatra", "", k);
                ASSERT_GE(anchor, 0);
                EXPECT_EQ(tagOf(doc, anchor), "<lesnipatra");
                EXPECT_LT(anchor, i);
                kinds.insert("anchor");
            }
            // A picture cut out of the background is as large as its velikost.
            if (isPictureLine(doc, i) && !doc.attributeValue(i, "stredni").empty()) {
                EXPECT_EQ(doc.parseNumberList(doc.attributeValue(i, "velikost")).count, 2);
                kinds.insert("cut-out");
            }
            // A picture that snaps into answer slots finds slots with a place
            // and a size on its page.
            if (doc.attributeValue(i, "onup") == "vyhodnotstredni" || doc.attributeValue(i, "name2") == "luzn2") {
                int slots = 0;
                for (int j = doc.page(k)->first; j <= doc.page(k)->last; ++j)
                    if (win1250::lower(doc.attributeValue(j, "name")).starts_with("odp")) {
                        EXPECT_EQ(doc.parseNumberList(doc.attributeValue(j, "pozice")).count, 2) << doc.lines[size_t(j)];
                        EXPECT_EQ(doc.parseNumberList(doc.attributeValue(j, "velikost")).count, 2) << doc.lines[size_t(j)];
                        ++slots;
                    }
                EXPECT_GT(slots, 0);
                kinds.insert("slots");
            }
        }
    EXPECT_EQ(kinds, (std::set<std::string>{"parent", "model", "anchor", "cut-out", "slots"}));
}

TEST(DemoLesson, ScrambledPictureDecodesToThePictureItHides) {
    Demo demo;
    const LessonDocument doc = demo.read();
    const std::string name = "media/obr/dub.jpg";
    ASSERT_GE(doc.findLine("src=\"" + name + "\"", "stromy", 0), 0);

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

    demo.store.loadPicture(name);
    EXPECT_EQ(demo.store.workingBitmap.size(), QSize(200, 260));  // as make-media.sh draws it
    EXPECT_EQ(demo.store.workingBitmap.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

// The movies read as the player reads them, each with the picture that
// stands in for it, as large as the stage its line gives; the demo has one of
// each kind of file the movies come in that make-media.sh writes.
TEST(DemoLesson, MoviesReadWithTheirStillPicture) {
    Demo demo;
    const LessonDocument doc = demo.read();
    std::set<std::string> signatures;
    const std::vector<NamedFile> movies = movieNames(doc);
    ASSERT_FALSE(movies.empty());
    for (const auto& [line, name] : movies) {
        SCOPED_TRACE(name);
        const std::string bytes = test::readBinary(demo.folder.resolve(name));
        signatures.insert(bytes.substr(0, 3));
        MovieInfo movie;
        ASSERT_NO_THROW(movie = readMovieHeader(QByteArray::fromStdString(bytes), name));
        const NumberList size = doc.parseNumberList(doc.attributeValue(line, "velikost"));
        EXPECT_EQ(QSize(movie.width, movie.height), QSize(size[0], size[1]));
        ASSERT_FALSE(movie.still.isNull());
        EXPECT_EQ(movie.still.size(), QSize(movie.width, movie.height));
        EXPECT_GT(movie.frameRate, 0);
        EXPECT_GT(movie.frameCount, 1);
    }
    EXPECT_EQ(signatures, (std::set<std::string>{"CWS", "FWS"}));
}

// The worksheet is a PDF whose cross-reference table points at its objects,
// so that a reader finds them without repairing the file.
TEST(DemoLesson, WorksheetIsAPdfWhoseCrossReferencesHitItsObjects) {
    Demo demo;
    const LessonDocument doc = demo.read();
    const std::vector<NamedFile> files = shellFileNames(doc);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(win1250::lower(file.name).ends_with(".pdf"));
        const std::string pdf = demo.bytesOf(file.name);
        EXPECT_TRUE(pdf.starts_with("%PDF-1."));
        ASSERT_TRUE(pdf.ends_with("%%EOF\n"));
        const size_t startxref = pdf.rfind("startxref\n");
        ASSERT_NE(startxref, std::string::npos);
        size_t xref = 0;
        std::from_chars(pdf.data() + startxref + 10, pdf.data() + pdf.size(), xref);
        ASSERT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0);
        int count = 0;
        std::from_chars(pdf.data() + xref + 7, pdf.data() + pdf.size(), count);
        ASSERT_GT(count, 1);
        // Entries of 20 bytes each after the subsection line; entry 0 is the free list.
        const size_t entries = pdf.find('\n', xref + 5) + 1;
        for (int n = 1; n < count; ++n) {
            const std::string entry = pdf.substr(entries + 20 * size_t(n), 20);
            ASSERT_EQ(entry.substr(10), " 00000 n \n") << "entry " << n;
            size_t offset = 0;
            std::from_chars(entry.data(), entry.data() + 10, offset);
            EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << "object " << n;
        }
    }
}

TEST(DemoLesson, SharedBarStandsInEveryPageThatIncludesIt) {
    Demo demo;
    const LessonDocument doc = demo.read();
    const int bar = doc.pageNumberOf("navigace");
    ASSERT_GT(bar, 0);
    // The bar's inner lines, in the reverse order in which an include puts them.
    std::vector<std::string> inner(doc.lines.begin() + doc.page(bar)->first + 1, doc.lines.begin() + doc.page(bar)->last);
    std::reverse(inner.begin(), inner.end());
    ASSERT_FALSE(inner.empty());

    std::set<int> including;
    for (int k = 1; k <= doc.pageCount(); ++k)
        for (int i = doc.page(k)->first; i <= doc.page(k)->last; ++i) {
            if (doc.attributesOf(i).front() != "<vlozstranu") continue;
            EXPECT_EQ(win1250::lower(doc.attributeValue(i, "pagename")), "navigace");
            const auto copied = doc.lines.begin() + i + 1;
            ASSERT_LE(i + 1 + static_cast<int>(inner.size()), doc.page(k)->last);
            EXPECT_EQ(std::vector<std::string>(copied, copied + static_cast<long>(inner.size())), inner) << "page " << k;
            including.insert(k);
        }
    EXPECT_GE(including.size(), 2u);
}

}  // namespace
}  // namespace zk
