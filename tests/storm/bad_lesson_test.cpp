// The lesson made of faults (tests/lessons/bad): every fault shows its clear
// message, the page is built up to the faulty line and then takes input, the
// later pages still show, and nothing outside the lesson folder is read or
// written. The large files are made here rather than kept in the sources.

#include "tools/lesson/headless_run.h"

#include "document/scrambling.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "tests/support/temp_lesson.h"
#include "tests/support/tiny_movie.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace zk {
namespace {

namespace fs = std::filesystem;
using test::readBinary;

// The headless player on a lesson, with what each step added to the messages.
struct Play {
    explicit Play(const fs::path& lesson) : run(lesson, {1280, 1024}, 1, out) {}

    std::vector<std::string> newMessages() {
        const auto& all = run.services().messages;
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    void execute(const std::string& line) { run.execute(line); }
    const Player& player() const { return run.player(); }
    const RecordingServices& services() const { return run.services(); }
    int page() const { return player().document->currentPage; }

    // The control the current page's line holding name="NAME" built, if it did.
    const Control* built(const std::string& name) const {
        const LessonDocument& document = *player().document;
        return withTag(document.findLine("name=\"" + name + "\"", "", document.currentPage));
    }
    const Control* withTag(int tag) const {
        const Control* found = nullptr;
        const auto look = [&](const auto& controls) {
            for (const auto& control : controls)
                if (control && control->tag() == tag) found = control;
        };
        const PageRegistry& registry = *player().registry;
        look(registry.pictures);
        look(registry.labels);
        look(registry.justifiedLabels);
        look(registry.panels);
        look(registry.flashes);
        return found;
    }
    void click(const Control& control) {
        const QPoint at = control.mapTo(player().window.get(), control.rect().center());
        run.execute("click " + std::to_string(at.x()) + " " + std::to_string(at.y()));
        // Page switches and the like run a moment later.
        run.execute("wait 10");
    }

    std::ostringstream out;
    tool::HeadlessRun run;
    size_t seen = 0;
};

// root/lesson is a copy of tests/lessons/bad with its large side file;
// root/x.bmp (a good picture) and root/x lie next to it, where the lesson's
// names that lead outside would find them.
class BadLesson : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fs::copy(test::sourcePath("tests/lessons/bad"), lesson, fs::copy_options::recursive);
        fs::copy_file(lesson / "obr/dobry.bmp", root / "x.bmp");
        std::ofstream(root / "x") << "next to the lesson";
        // A side file of more than 3,000,000 bytes, byte-scrambled: far past
        // what a caption may hold.
        const QByteArray plain = "Large text." + QByteArray(3'100'000, ' ');
        const QByteArray scrambled = scrambleText(plain);
        fs::create_directories(lesson / "texty");
        std::ofstream(lesson / "texty/velky.txt", std::ios::binary).write(scrambled.constData(), scrambled.size());
        for (const char* name : {"x.bmp", "x"}) outside[name] = {readBinary(root / name), fs::last_write_time(root / name)};
    }
    void TearDown() override {
        // Nothing next to the lesson was changed, and nothing was added there.
        for (const auto& [name, before] : outside) {
            EXPECT_EQ(readBinary(root / name), before.first) << name;
            EXPECT_EQ(fs::last_write_time(root / name), before.second) << name;
        }
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root)) ++entries;
        EXPECT_EQ(entries, 3);
    }

    QTemporaryDir dir;
    fs::path root = dir.path().toStdString();
    fs::path lesson = root / "lesson";
    std::map<std::string, std::pair<std::string, fs::file_time_type>> outside;
};

TEST_F(BadLesson, EveryFaultShowsItsMessageAndTheLessonGoesOn) {
    Play play(lesson);
    // Reading the lesson: the copy of "sebe" in "vklada" would include "sebe" again.
    EXPECT_EQ(play.newMessages(),
              std::vector<std::string>{"The page \"sebe\" includes itself; that inclusion is skipped."});
    struct Fault {
        const char* page;
        const char* message;  // a fragment of the one message; nullptr: none
        bool builtInFull;     // the caption after the line is built too
    };
    const Fault faults[] = {
        {"chybi", "Cannot open file \"obr/chybi.bmp\"", false},
        {"text", "Cannot read the picture \"obr/text.bmp\": it is not a readable BMP file.", false},
        {"slozka", "Cannot open file \"obr/slozka.bmp\": it is a folder.", false},
        {"pulpng", "Cannot read the picture \"obr/pul.png\": the file is cut short.", false},
        {"puljpg", "Cannot read the picture \"obr/pul.jpg\": the file is cut short.", false},
        {"pulgif", "Cannot read the picture \"obr/pul.gif\": the file is cut short.", false},
        {"pulbmp", "Cannot read the picture \"obr/pul.bmp\": the file is cut short.", false},
        {"druh", "\"dva\" is not a valid integer value.", false},
        {"frame", "\"x\" is not a valid integer value.", false},
        {"uvozovka", "Cannot open file \"obr/dobry.bmp pozice=\"", false},
        {"nadrazena", "The file name \"../x.bmp\" leads outside the lesson folder.", false},
        {"absolutni", "The file name \"/etc/passwd\" leads outside the lesson folder.", false},
        {"disk", "The file name \"c:\\x.bmp\" leads outside the lesson folder.", false},
        {"filmven", "The file name \"..\\x.swf\" leads outside the lesson folder.", false},
        {"nenifilm", "Cannot read the movie \"film/text.swf\": it is not a Flash movie.", false},
        {"pozice", nullptr, true},
        {"sebe", nullptr, true},
        {"vklada", nullptr, true},
        // A caption's text of megabytes is refused before it is read.
        {"velky", "The file \"texty/velky.txt\" is longer than 65536 bytes.", true},
    };
    const int lastPage = play.player().document->pageNumberOf("konec");
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.page);
        play.execute(std::string("show ") + fault.page);
        ASSERT_EQ(play.page(), play.player().document->pageNumberOf(fault.page));
        const std::vector<std::string> messages = play.newMessages();
        if (!fault.message) {
            EXPECT_EQ(messages, std::vector<std::string>{});
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(fault.message), std::string::npos) << messages[0];
        }
        const Control* before = play.built("before");
        ASSERT_TRUE(before && before->isVisible());
        EXPECT_EQ(play.built("after") != nullptr, fault.builtInFull);
        const Control* strip = play.withTag(-999);
        EXPECT_TRUE(strip && strip->isVisible());
        // The page takes input: "before" leads to the last page.
        play.click(*before);
        EXPECT_EQ(play.page(), lastPage);
        EXPECT_TRUE(play.newMessages().empty());
    }
    // Positions that are not numbers are 0.
    play.execute("show pozice");
    EXPECT_EQ(play.built("nula")->pos(), QPoint(0, 0));
    EXPECT_TRUE(play.services().opened.empty());
}

TEST_F(BadLesson, CommandsNeverReachOutsideTheLessonFolder) {
    Play play(lesson);
    play.newMessages();
    // Were the save dialog asked, it would answer with a file next to the lesson.
    play.execute("dialog save " + (root / "copy.pdf").string());
    for (const char* name : {"spustifile", "ulozfile", "spustifileabs"}) {
        SCOPED_TRACE(name);
        play.click(*play.built(name));
        const std::vector<std::string> messages = play.newMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("leads outside the lesson folder"), std::string::npos) << messages[0];
    }
    const RecordingServices& services = play.services();
    EXPECT_TRUE(services.opened.empty());
    EXPECT_TRUE(services.copied.empty());
    EXPECT_TRUE(services.saveRequests.empty());
}

// A definition file of 5 MB: the large-file warning, then the lesson plays to its last page.
TEST(LargeDefinition, ReadsWithItsWarningAndPlays) {
    test::TempLesson lesson;
    std::string definition = "<page pagename=\"one\">\r\n<text pozice=\"10,40\" obsah=\"first\" name=\"first\">\r\n";
    const std::string filler = "Plain text that builds nothing, filling the file to five megabytes.\r\n";
    while (definition.size() < 5'000'000) definition += filler;
    definition += "</page>\r\n<page pagename=\"two\">\r\n<text pozice=\"10,40\" obsah=\"last\" name=\"last\">\r\n</page>\r\n";
    lesson.writeDefinition(definition);
    Play play(lesson.root());
    const std::vector<std::string> messages = play.newMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("Pozor velky soubor: ")) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(" : " + std::to_string(definition.size()))) << messages[0];
    ASSERT_TRUE(play.built("first"));
    play.execute("show two");
    EXPECT_TRUE(play.built("last"));
    EXPECT_TRUE(play.newMessages().empty());
}

// A movie whose still cannot be read: the stand-in shows no still, nothing
// is said while playing (the lesson check says it), and the lines after the
// movie are built.
TEST(UnreadableStill, ThePageIsBuiltAndTheMovieShowsNoStill) {
    test::TempLesson lesson;
    QByteArray movie = test::tinyMovie(40, 30, 12, 10);
    // A JPEG picture tag whose data end after the first table's start.
    const QByteArray body = QByteArray("\x01\x00\xFF\xD8\xFF\xDB\x00\x43\x00", 9);
    QByteArray picture = QByteArray(1, char(0x7F)) + char(21 << 6 >> 8);  // long form, code 21
    for (int k = 0; k < 4; ++k) picture += char((body.size() >> (8 * k)) & 0xFF);
    movie.insert(movie.size() - 2, picture + body);  // before the End tag
    const quint32 length = quint32(movie.size());
    for (int k = 0; k < 4; ++k) movie[4 + k] = char((length >> (8 * k)) & 0xFF);
    lesson.write("film/a.swf", movie.toStdString());
    lesson.writeDefinition("<page pagename=\"one\">\r\n"
                           "<flash src=\"film/a.swf\" pozice=\"200,100\" velikost=\"40,30\" name=\"film\">\r\n"
                           "<text pozice=\"10,40\" obsah=\"after\" name=\"after\">\r\n"
                           "</page>\r\n");
    Play play(lesson.root());
    EXPECT_EQ(play.newMessages(), std::vector<std::string>{});
    ASSERT_TRUE(play.built("after"));
    const auto* stand = dynamic_cast<const MovieControl*>(play.built("film"));
    ASSERT_TRUE(stand);
    EXPECT_TRUE(stand->isVisible());
    EXPECT_EQ(stand->frameCount(), 10);
    EXPECT_TRUE(stand->movie().still.isNull());
    EXPECT_NE(stand->movie().stillProblem.find("cut short"), std::string::npos) << stand->movie().stillProblem;
}

}  // namespace
}  // namespace zk
