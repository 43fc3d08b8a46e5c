// A hostile lesson, written at run time: links that lead out of the lesson
// folder, a pipe for a picture, a link to a device as a copy's source, a
// sparse caption file of 2 GB, a picture of a huge size, a page of kept
// pictures past what one page may decode, inclusions that would grow the
// lesson without end, the games' side files and pictures each a sparse
// 2 GB, and definition files past their bounds. Played page by page: every page says what it
// refused and nothing more, is built up to the refused line, takes input,
// and leads on to the next page.

#include "actions/action_interpreter.h"
#include "exercises/relation_grid.h"
#include "tests/support/player_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSparseBytes = 2ULL * 1024 * 1024 * 1024;

// Small kept GIFs, four to a page, of which a page may decode two and a half.
constexpr int kGifSide = 64;
constexpr qint64 kPageDecodeBytes = kGifSide * kGifSide * 4 * 5 / 2;

// A GIF of one image of side x side whose pixels are coded in a handful of
// bytes: the decoder still makes the whole frame.
std::string claimingGif(int side) {
    std::string gif = "GIF89a";
    const auto word = [&](int value) {
        gif += char(value & 0xFF);
        gif += char(value >> 8 & 0xFF);
    };
    word(side);
    word(side);
    gif += std::string("\x80\x00\x00" "\xff\x00\x00" "\x00\x00\x00" "\x2c", 10);
    word(0);
    word(0);
    word(side);
    word(side);
    gif += std::string("\x00" "\x02\x02\x44\x01\x00" "\x3b", 7);
    return gif;
}

// A page: "before" (a click on it shows the next page), the hostile lines,
// then "after".
std::string faultPage(const std::string& name, const std::string& next, const std::string& lines) {
    return "<page pagename=\"" + name + "\">\r\n" +
           "<text pozice=\"10,40\" obsah=\"before\" name=\"before\" onclick=\"ns-" + next + "\">\r\n" + lines +
           "<text pozice=\"10,80\" obsah=\"after\" name=\"after\">\r\n</page>\r\n";
}

std::string repeated(int count, const std::function<std::string(int)>& line) {
    std::string lines;
    for (int k = 0; k < count; ++k) lines += line(k);
    return lines;
}

struct HostileLesson : test::PlayerFixture {
    HostileLesson() {
        const fs::path root = lesson.root();
        std::ofstream(outside.filePath("x.bmp").toStdString(), std::ios::binary)
            << test::encoded(test::filled({8, 8}, Qt::red), "bmp");
        lesson.write("obr/male.bmp", test::encoded(test::filled({8, 8}, Qt::blue), "bmp"));
        fs::create_symlink(outside.filePath("x.bmp").toStdString(), root / "obr/odkaz.bmp");
        fs::create_directory_symlink(outside.path().toStdString(), root / "obr/ven");
        EXPECT_EQ(::mkfifo((root / "obr/roura.bmp").c_str(), 0600), 0);
        fs::create_directories(root / "doc");
        fs::create_symlink("/dev/zero", root / "doc/nuly.pdf");
        fs::create_directories(root / "texty");
        const auto sparse = [&](const std::string& name, const std::string& start) {
            lesson.write(name, start);
            fs::resize_file(root / name, kSparseBytes);
        };
        sparse("texty/ridky.txt", "");
        for (const char* name : {"hry/otazky.txt", "hry/stromy.txt", "hry/body.txt", "obr/ridky.bmp"}) sparse(name, "");
        sparse("obr/dlouhy.bmp", test::encoded(test::filled({8, 8}, Qt::blue), "bmp"));
        for (int k = 0; k < 4; ++k) lesson.write("obr/gif" + std::to_string(k) + ".gif", claimingGif(kGifSide));
        // Were the copy's source read, the dialog would answer with this file.
        services.saveAnswers = {outside.filePath("kopie.pdf").toStdString()};

        const std::string keptGifs = repeated(4, [](int k) {
            const std::string n = std::to_string(k);
            return "<img src=\"buffer:obr/gif" + n + ".gif\" name=\"g" + n + "\" pozice=\"" +
                   std::to_string(200 + 70 * k) + ",100\">\r\n";
        });
        const std::string inclusions = repeated(40, [](int) { return "<vlozstranu pagename=\"dlouha\">\r\n"; });
        start(faultPage("uvod", "odkaz", "") +
                  faultPage("odkaz", "slozka", "<img src=\"obr/odkaz.bmp\" pozice=\"200,100\">\r\n") +
                  faultPage("slozka", "roura", "<img src=\"obr/ven/x.bmp\" pozice=\"200,100\">\r\n") +
                  faultPage("roura", "nuly", "<img src=\"obr/roura.bmp\" pozice=\"200,100\">\r\n") +
                  faultPage("nuly", "ridky",
                            "<text pozice=\"10,120\" obsah=\"copy\" name=\"kopie\" "
                            "onclick=\"ulozfile-doc/nuly.pdf\">\r\n") +
                  faultPage("ridky", "obri",
                            "<text pozice=\"10,120\" velikost=\"600,40\" src=\"texty/ridky.txt\">\r\n") +
                  faultPage("obri", "gify",
                            "<img src=\"obr/male.bmp\" pozice=\"200,100\" velikost=\"32000,32000\">\r\n") +
                  faultPage("gify", "zaplava", keptGifs) +
                  // Each inclusion of "dlouha" adds 1 MB: the 32nd would pass the lesson's text bound.
                  "<page pagename=\"dlouha\">\r\n" + std::string(1 << 20, 'x') + "\r\n</page>\r\n" +
                  faultPage("zaplava", "otazky", inclusions) +
                  faultPage("otazky", "stromy", "<otazky src=\"hry/otazky.txt\">\r\n") +
                  faultPage("stromy", "body", "<kvizstromy src=\"hry/stromy.txt\">\r\n") +
                  faultPage("body", "ridkybmp", "<spojovani src=\"hry/body.txt\">\r\n") +
                  faultPage("ridkybmp", "dlouhybmp", "<img src=\"obr/ridky.bmp\" pozice=\"200,100\">\r\n") +
                  faultPage("dlouhybmp", "konec", "<img src=\"obr/dlouhy.bmp\" pozice=\"200,100\">\r\n") +
                  "<page pagename=\"konec\">\r\n<text pozice=\"10,40\" obsah=\"the end\" name=\"end\">\r\n</page>\r\n",
              [](Player& player) {
                  installActions(player);
                  player.pageDecodeBytes = kPageDecodeBytes;
              });
    }

    std::vector<std::string> newMessages() {
        std::vector<std::string> fresh(services.messages.begin() + static_cast<std::ptrdiff_t>(seen),
                                       services.messages.end());
        seen = services.messages.size();
        return fresh;
    }
    int shownPage() { return document().currentPage; }
    void clickOn(const Control& control) {
        const QPoint at = control.mapTo(&window(), control.rect().center());
        click(at.x(), at.y());
        wait(10);  // a page switch runs a moment later
    }
    const LabelControl* moveStrip() {
        for (const auto& label : registry().labels)
            if (label && label->tag() == -999) return label;
        return nullptr;
    }

    QTemporaryDir outside;
    size_t seen = 0;
};

TEST(HostileLesson, EveryPageSaysWhatItRefusedAndTheLessonGoesOn) {
    HostileLesson f;
    EXPECT_EQ(f.newMessages(), std::vector<std::string>{
                                   "The definition file would grow past 1000000 lines or 33554432 bytes through page "
                                   "inclusion; the inclusions past them are skipped."});
    const struct {
        const char* page;
        const char* message;  // a fragment of the page's one message; nullptr: none
        bool afterBuilt;
        std::function<void(HostileLesson&)> more;
    } pages[] = {
        {"uvod", nullptr, true, {}},
        {"odkaz", "The file name \"obr/odkaz.bmp\" leads outside the lesson folder.", false, {}},
        {"slozka", "The file name \"obr/ven/x.bmp\" leads outside the lesson folder.", false, {}},
        {"roura", "Cannot open file \"obr/roura.bmp\": it is not a plain file.", false, {}},
        {"nuly", nullptr, true,
         [](HostileLesson& l) {
             l.clickOn(*l.label("kopie"));
             const std::vector<std::string> messages = l.newMessages();
             ASSERT_EQ(messages.size(), 1u);
             EXPECT_EQ(messages[0], "The file name \"doc/nuly.pdf\" leads outside the lesson folder.");
             EXPECT_TRUE(l.services.saveRequests.empty()) << "refused before the pupil is asked";
             EXPECT_TRUE(l.services.copied.empty());
         }},
        {"ridky", "The file \"texty/ridky.txt\" is longer than 65536 bytes.", false, {}},
        {"obri", "needs 3907 MB, more than one picture may hold (64 MB).", false, {}},
        {"gify", "Cannot read the picture \"buffer:obr/gif2.gif\": it needs 1 MB decoded beside", false,
         [](HostileLesson& l) {
             for (const char* shown : {"g0", "g1"}) EXPECT_NE(l.picture(shown), nullptr) << shown;
             for (const char* refused : {"g2", "g3"}) EXPECT_EQ(l.picture(refused), nullptr) << refused;
         }},
        {"zaplava", nullptr, true, {}},
        {"otazky", "The file \"hry/otazky.txt\" is longer than 1048576 bytes.", false, {}},
        {"stromy", "The file \"hry/stromy.txt\" is longer than 1048576 bytes.", false, {}},
        {"body", "The file \"hry/body.txt\" is longer than 1048576 bytes.", false, {}},
        {"ridkybmp", "\"obr/ridky.bmp\": the file holds 2147483648 bytes, more than a picture file may", false, {}},
        {"dlouhybmp", "\"obr/dlouhy.bmp\": the file holds 2147483648 bytes, more than a picture of 8 x 8 pixels",
         false, {}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        ASSERT_EQ(f.shownPage(), f.document().pageNumberOf(p.page));
        const std::vector<std::string> messages = f.newMessages();
        if (!p.message) {
            EXPECT_EQ(messages, std::vector<std::string>{});
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(p.message), std::string::npos) << messages[0];
        }
        const LabelControl* before = f.label("before");
        ASSERT_TRUE(before && before->isVisible());
        EXPECT_EQ(f.label("after") != nullptr, p.afterBuilt);
        const LabelControl* strip = f.moveStrip();
        EXPECT_TRUE(strip && strip->isVisible());
        if (p.more) p.more(f);
        // The page takes input: "before" shows the next page.
        f.clickOn(*before);
    }
    EXPECT_EQ(f.shownPage(), f.document().pageNumberOf("konec"));
    EXPECT_NE(f.label("end"), nullptr);
    EXPECT_EQ(f.newMessages(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(f.outside.filePath("kopie.pdf").toStdString()));
}

// The files a lesson writes. The relation grid's search, started as its page
// is built, on a grid where every arrangement reaches the best, so that it
// would log every arrangement it draws.
std::string everyArrangementLogged() {
    std::string page = "<page pagename=\"mrizka\">\r\n";
    for (int k = 1; k <= 25; ++k) {
        const std::string n = std::to_string(k);
        page += "<text pozice=\"0,0\" obsah=\"\" name=\"odp" + n + "\">\r\n";
        page += "<text pozice=\"0,0\" obsah=\"\" name=\"zd" + n + "\" stredni=\"1\">\r\n";
    }
    return page + "<text pozice=\"0,0\" obsah=\"\" name=\"vztahyzelene\" vztahy=\"[1\x96" "1]\">\r\n" +
           "<spusti prikaz=\"resenistredni2\">\r\n</page>\r\n";
}

// The log a hard link to a file outside the lesson: refused, naming it.
TEST(HostileLesson, ASearchLogWithAnotherNameOutsideIsNotWritten) {
    test::PlayerFixture f;
    QTemporaryDir outside;
    const fs::path elsewhere = outside.filePath("cizi.txt").toStdString();
    std::ofstream(elsewhere, std::ios::binary) << "cizi\r\n";
    fs::create_hard_link(elsewhere, f.lesson.root() / "maxbodu.txt");
    f.start(everyArrangementLogged(), installActions);
    f.wait(50);
    EXPECT_EQ(f.services.messages,
              std::vector<std::string>{"Cannot write file \"maxbodu.txt\": it has 2 names (hard links), and the other "
                                       "ones may lie outside the lesson folder."});
    EXPECT_EQ(test::readBinary(elsewhere), "cizi\r\n");
}

// The headless runner, in a process whose file size limit the log reaches
// (as a full disk would): the line that does not fit is not written at all,
// the limit is said as a write error, and the process ends as usual rather
// than by the signal of the limit.
TEST(HostileLesson, TheFileSizeLimitIsAWriteErrorAndLeavesNoTornLine) {
    test::TempLesson lesson;
    lesson.writeDefinition(everyArrangementLogged());
    const std::string old(1000, 'x');
    lesson.write("maxbodu.txt", old + "\r\n");
    // Room for one more line and part of the next.
    constexpr rlimit kLimit{1002 + kSearchLogLineBytes + 40, 1002 + kSearchLogLineBytes + 40};
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    run.setProcessEnvironment(environment);
    run.setChildProcessModifier([limit = kLimit] { ::setrlimit(RLIMIT_FSIZE, &limit); });
    run.start(ZK_LESSON_TOOL, {"run", QString::fromStdString(lesson.root().string()), "-"});
    run.write("wait 20\nstate none\n");
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(60'000));
    const std::string out = run.readAllStandardOutput().toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "ended by signal " << run.exitCode();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_NE(out.find("message\tCannot write file \"maxbodu.txt\": File too large.\n"), std::string::npos) << out;
    const std::string log = test::readBinary(lesson.root() / "maxbodu.txt");
    EXPECT_EQ(log.size(), old.size() + 2 + kSearchLogLineBytes);
    EXPECT_TRUE(log.ends_with("-\r\n"));
}

// A page that opens something and shows itself again from its own lines, as
// fast as the deferred run goes: the desktop gets a few, the page stops
// showing itself after a bounded count, each said once, and the page takes
// input; a click starts it over.
TEST(HostileLesson, APageThatShowsItselfAndOpensIsStopped) {
    for (const std::string opens : {"spusti-www.example.cz", "spustifile-list.pdf"}) {
        SCOPED_TRACE(opens);
        test::PlayerFixture f;
        f.lesson.write("list.pdf", "%PDF-1.4");
        // Every build of the page runs its line "ns-sama" once.
        int builds = 0;
        f.start("<page pagename=\"sama\">\r\n"
                "<text pozice=\"10,40\" obsah=\"again\" name=\"again\" onclick=\"ns-sama\">\r\n"
                "<spusti prikaz=\"" + opens + "\">\r\n<spusti prikaz=\"ns-sama\">\r\n"
                "<text pozice=\"10,80\" obsah=\"after\" name=\"after\">\r\n</page>\r\n",
                [&builds](Player& player) {
                    installActions(player);
                    const auto run = player.events.actionInterpreter;
                    player.events.actionInterpreter = [&builds, run](const std::string& command, int line) {
                        if (command == "ns-sama") ++builds;
                        run(command, line);
                    };
                });
        for (int round = 0; round < 2; ++round) {
            f.wait(5000);
            // Each build runs "ns-sama" once: the start's shows it once more,
            // then 20 are asked for while a page is built, the next is refused.
            // The click's run shows it at once, then the same 20.
            EXPECT_EQ(builds, round == 0 ? 22 : 22 + 21);
            EXPECT_EQ(f.services.opened.size(), 3u * (round + 1));
            ASSERT_EQ(f.services.messages.size(), 2u * (round + 1));
            EXPECT_NE(f.services.messages[2 * round].find("may open 3 documents or addresses a second"),
                      std::string::npos);
            EXPECT_EQ(f.services.messages[2 * round + 1],
                      "The lines of the pages showed 20 pages one after another without the pupil doing anything; "
                      "the page \"sama\" is not shown again.");
            EXPECT_TRUE(f.window().inputEnabled());
            ASSERT_NE(f.label("after"), nullptr);
            const QPoint at = f.label("again")->geometry().center();
            f.click(at.x(), at.y());
        }
    }
}

// A definition file of 2 GB (sparse) or of 3,000,001 short lines: the
// lesson cannot start, and says which bound its file passes.
TEST(HostileLesson, ADefinitionFilePastItsBoundsIsNamedAndNotRead) {
    const struct {
        const char* what;
        std::function<void(const test::TempLesson&)> write;
        const char* message;
    } cases[] = {
        {"sparse",
         [](const test::TempLesson& lesson) {
             lesson.writeDefinition("");
             fs::resize_file(lesson.root() / "media/defin1.htm", kSparseBytes);
         },
         "cannot start: The file \"media\\defin1.htm\" is longer than 33554432 bytes."},
        {"lines",
         [](const test::TempLesson& lesson) {
             std::string lines = "<page pagename=\"a\">\n";
             for (int k = 0; k < 3'000'000; ++k) lines += "x\n";
             lesson.writeDefinition(lines);
         },
         "cannot start: The file \"media\\defin1.htm\" has more than 1000000 lines."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::PlayerFixture f;
        c.write(f.lesson);
        f.start("");
        // The 6 MB of lines get the large-file warning first; the sparse file is not read at all.
        ASSERT_EQ(f.services.messages.size(), c.what == std::string("lines") ? 2u : 1u);
        EXPECT_NE(f.services.messages.back().find(c.message), std::string::npos) << f.services.messages.back();
        EXPECT_FALSE(f.player->started());
    }
}

}  // namespace
}  // namespace zk
