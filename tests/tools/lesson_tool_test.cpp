// The lesson tool's verbs, run as a separate process, as authors and outside
// checks run it.

#include "document/scrambling.h"
#include "tests/support/temp_lesson.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>
#include <sstream>

namespace zk {
namespace {

using test::TempLesson;

// tool() fills these fields by position, as exit code, standard output and standard error, so
// their order here has to match its return statement.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// The program is started directly and not through a shell, so blanks in an argument need no
// quoting. Both channels are read once the process has ended or 60 seconds have passed, and they
// stay raw bytes, so the tests compare UTF-8 text byte for byte.
ToolRun tool(const QStringList& arguments) {
    QProcess process;
    process.start(ZK_LESSON_TOOL, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QString str(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The lesson is written in Windows-1250, where \xDA is Ú and \xFA is ú, while the tool's output is
// expected in UTF-8. Its seven lines count from 0: the first page takes 0 to 3 and the second 4 to
// 6. The vlozstranu line pulls the two inner lines of the first page into the second, which
// therefore grows to 4 to 8.
constexpr const char* kDefinition =
    "<page pagename=\"\xDAvod\" src=\"obr/pozadi.bmp\">\r\n"  // Úvod
    "<img src=\"obr\\strom.bmp\" pozice=\"10,20\" name=\"strom\">\r\n"
    "plain\ttext\\here\r\n"
    "</page>\r\n"
    "<page pagename=\"Les\">\r\n"
    "<vlozstranu pagename=\"\xFAvod\">\r\n"
    "</page>\r\n";

TEST(LessonTool, PagesListsNumberLinesAndLowerCaseName) {
    TempLesson lesson;
    lesson.writeDefinition(kDefinition);
    const ToolRun run = tool({"pages", str(lesson.root())});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1\t0\t3\túvod\n2\t4\t8\tles\n");
}

TEST(LessonTool, LinesPrintsTagAndEntriesEscaped) {
    TempLesson lesson;
    lesson.writeDefinition(kDefinition);
    const ToolRun all = tool({"lines", str(lesson.root())});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out,
              "0\t<page\tpagename=Úvod\tsrc=obr/pozadi.bmp\n"
              "1\t<img\tsrc=obr\\\\strom.bmp\tpozice=10,20\tname=strom\n"
              "2\t\n"
              "3\t</page\n"
              "4\t<page\tpagename=Les\n"
              "5\t<vlozstranu\tpagename=úvod\n"
              "6\t\n"
              "7\t<img\tsrc=obr\\\\strom.bmp\tpozice=10,20\tname=strom\n"
              "8\t</page\n");
    // The included copies come in reverse order: "plain" text first.
    EXPECT_EQ(tool({"lines", str(lesson.root()), "LES"}).out,
              "4\t<page\tpagename=Les\n5\t<vlozstranu\tpagename=úvod\n6\t\n"
              "7\t<img\tsrc=obr\\\\strom.bmp\tpozice=10,20\tname=strom\n8\t</page\n");
}

TEST(LessonTool, PageArgumentByNameOrNumber) {
    TempLesson lesson;
    lesson.writeDefinition("<page pagename=\"2\">\n</page>\n<page pagename=\"x\">\nA\n</page>\n");
    EXPECT_EQ(tool({"lines", str(lesson.root()), "2"}).out, "0\t<page\tpagename=2\n1\t</page\n");  // the name wins
    EXPECT_EQ(tool({"lines", str(lesson.root()), "Úvod"}).status, 1);
    TempLesson other;
    other.writeDefinition("<page pagename=\"a\">\n</page>\n<page pagename=\"b\">\n</page>\n");
    EXPECT_EQ(tool({"lines", str(other.root()), "2"}).out, "2\t<page\tpagename=b\n3\t</page\n");
    EXPECT_EQ(tool({"lines", str(other.root()), "3"}).status, 1);
}

// Status 1 stands for a well-formed command that could not be carried out, 2 for a wrong command
// line: no verb, an unknown verb, a missing folder or an unknown kind of scrambling.
TEST(LessonTool, ExitStatuses) {
    TempLesson empty;
    const ToolRun missing = tool({"pages", str(empty.root())});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("defin1.htm"), std::string::npos) << missing.err;
    EXPECT_EQ(tool({}).status, 2);
    EXPECT_EQ(tool({"nonsense"}).status, 2);
    EXPECT_EQ(tool({"pages"}).status, 2);
    EXPECT_EQ(tool({"scramble", "--words", "a", "b"}).status, 2);
    const ToolRun help = tool({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* verb : {"pages", "lines", "scramble", "descramble"})
        EXPECT_NE(help.out.find(std::string("zelenoklas-lesson ") + verb), std::string::npos) << verb;
    EXPECT_EQ(tool({"--version"}).status, 0);
}

TEST(LessonTool, ALessonThatCannotStartStillRunsItsScript) {
    TempLesson place;
    place.write("prazdna/media/defin1.htm", "");
    place.write("bez-stran/media/defin1.htm", "<html>\r\n</html>\r\n");
    place.write("s.script", "state\nclick 100 100\necho dal\n");
    // The folders fail in three ways: "nikde" is not created at all, "prazdna" has an empty
    // definition file, and "bez-stran" has one without a page.
    for (const char* folder : {"nikde", "prazdna", "bez-stran"}) {
        const std::filesystem::path lesson = place.root() / folder;
        const ToolRun run = tool({"run", str(lesson), str(place.root() / "s.script")});
        EXPECT_EQ(run.status, 0) << folder << ": " << run.err;
        // Its message, naming the folder; no page object, not even the move strip.
        const std::string message = "\nmessage\tThe lesson cannot start: ";
        // The leading line feed in the message ties the match to the start of a line. The later
        // searches begin at this place, so the folder's name has to follow the message and a
        // second copy of it would be found.
        const size_t at = run.out.find(message);
        ASSERT_NE(at, std::string::npos) << folder << ": " << run.out;
        EXPECT_NE(run.out.find("\"" + lesson.string() + "\"", at), std::string::npos) << folder << ": " << run.out;
        EXPECT_EQ(run.out.find(message, at + 1), std::string::npos) << folder << ": said once";
        EXPECT_EQ(run.out.find("\nobj\tlabel\t"), std::string::npos) << folder << ": " << run.out;
        // The echo is the script's last command, so its word at the end proves that the state and
        // the click before it did not stop the run.
        EXPECT_TRUE(run.out.ends_with("\ndal\n")) << folder << ": " << run.out;
        // There is no page to render.
        EXPECT_EQ(tool({"render", str(lesson), "1", str(place.root() / "p.png")}).status, 1) << folder;
    }
}

TEST(LessonTool, ScrambleAndDescrambleRoundTrip) {
    TempLesson dir;
    // These bytes are no real PNG, so the picture kind has to work without decoding an image.
    const std::string picture(300, 'p');
    dir.write("a.png", picture);
    dir.write("a.txt", "Žluťoučký kůň\r\n");
    dir.write("defin1.htm", kDefinition);
    const struct {
        const char* kind;
        const char* name;
    } cases[] = {{"--picture", "a.png"}, {"--text", "a.txt"}, {"--lines", "defin1.htm"}};
    // Scrambling is told the kind, but descrambling gets just the two paths and has to recognise
    // the kind from the data.
    for (const auto& c : cases) {
        const auto in = dir.root() / c.name;
        const auto scrambled = dir.root() / (std::string("s-") + c.name);
        const auto back = dir.root() / (std::string("d-") + c.name);
        EXPECT_EQ(tool({"scramble", c.kind, str(in), str(scrambled)}).status, 0) << c.kind;
        // Without this check a tool that merely copied its input would pass the round trip.
        EXPECT_NE(test::readBinary(scrambled), test::readBinary(in)) << c.kind;
        EXPECT_EQ(tool({"descramble", str(scrambled), str(back)}).status, 0) << c.kind;
        EXPECT_EQ(test::readBinary(back), test::readBinary(in)) << c.kind;
    }
    // The line-scrambled definition file is what the player recognises.
    EXPECT_EQ(test::readBinary(dir.root() / "s-defin1.htm").substr(0, 3), "$\r\n");
    // Adding kScrambleOffset to this byte gives a line feed, which could not be told from a real
    // line end in the scrambled file. The tool has to refuse such input instead of writing a file
    // that cannot be restored.
    dir.write("zly.htm", std::string("a") + static_cast<char>('\n' - kScrambleOffset));
    const ToolRun refused = tool({"scramble", "--lines", str(dir.root() / "zly.htm"), str(dir.root() / "x")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("line end"), std::string::npos) << refused.err;
}

// The kind and name field of each obj line, in order, and the lines of the
// other kinds by their first word.
struct StateLines {
    // The second string keeps its "name=" prefix, as in "name=strom".
    std::vector<std::pair<std::string, std::string>> objects;
    // Whole lines are kept, tabs included, so that two states can be compared exactly as printed.
    std::vector<std::string> others;
};

StateLines stateLines(const std::string& output) {
    StateLines result;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
        // A blank line splits into no fields, and fields[0] below needs at least one.
        if (fields.empty()) continue;
        // An obj line with fewer than five fields ends up among the others, where the checks on
        // their number and content would show it.
        if (fields[0] == "obj" && fields.size() > 4) result.objects.emplace_back(fields[1], fields[4]);
        else result.others.push_back(line);
    }
    return result;
}

using Objects = std::vector<std::pair<std::string, std::string>>;

TEST(LessonTool, StateWithNamesPrintsOnlyTheirObjectLines) {
    TempLesson lesson;
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "bmp");
    lesson.write("obr/a.bmp", bmp.toStdString());
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<img src=\"obr/a.bmp\" pozice=\"10,20\" promena=\"14,3\" name=\"strom\">\r\n"
        "<img src=\"obr/a.bmp\" pozice=\"40,20\" name=\"Strom\">\r\n"
        "<text pozice=\"10,60\" velikost=\"50,20\" obsah=\"L\xEDpa\" name=\"l\xEDpa\">\r\n"
        "<img src=\"obr/a.bmp\" pozice=\"70,20\">\r\n"
        "<img src=\"obr/chybi.bmp\" name=\"chybi\">\r\n"
        "</page>\r\n");
    TempLesson scripts;
    // The script is UTF-8, so í is the two bytes C3 AD here, while the lesson above holds it as
    // the single Windows-1250 byte ED. All three states belong to one process, which lets the
    // second show what the first has already used up.
    scripts.write("s.script", "state strom l\xC3\xADpa -\nstate nikdo\nstate\n");
    const ToolRun run = tool({"run", str(lesson.root()), str(scripts.root() / "s.script")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Three states, each starting with its page line.
    std::vector<std::string> states;
    // Cuts the output before each line that starts with "page". The cut lies one past the line
    // feed found, so every piece but the last keeps its final line end.
    for (size_t at = run.out.find("page\t"); at != std::string::npos;) {
        const size_t next = run.out.find("\npage\t", at);
        states.push_back(run.out.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
        at = next == std::string::npos ? next : next + 1;
    }
    ASSERT_EQ(states.size(), 3u) << run.out;
    // Names as printed, letter case kept; "-" is the name field of the
    // objects without a name: the unnamed picture, the strip, label1, panel1.
    const StateLines named = stateLines(states[0]);
    EXPECT_EQ(named.objects, (Objects{{"picture", "name=strom"}, {"picture", "name=-"}, {"label", "name=lípa"},
                                      {"label", "name=-"}, {"label1", "name=-"}, {"panel1", "name=-"}}));
    // The page, window, record and message lines come as always.
    ASSERT_EQ(named.others.size(), 4u) << states[0];
    EXPECT_EQ(named.others[0], "page\t1\ta");
    EXPECT_TRUE(named.others[1].starts_with("window\t")) << named.others[1];
    // The entry promena="14,3" of the first picture comes out as 14=3.
    EXPECT_EQ(named.others[2], "record\t1\t14=3");
    EXPECT_TRUE(named.others[3].starts_with("message\t")) << named.others[3];
    // The picture whose file is missing leaves this message and no object, so "chybi" is absent
    // from the full list at the end too.
    EXPECT_NE(named.others[3].find("chybi.bmp"), std::string::npos) << named.others[3];
    // A name no object has: no obj line at all, the rest as before (the
    // message was shown once, so it is not listed again).
    const StateLines none = stateLines(states[1]);
    EXPECT_TRUE(none.objects.empty()) << states[1];
    EXPECT_EQ(none.others, (std::vector<std::string>{named.others[0], named.others[1], named.others[2]}));
    // Without names, every object.
    EXPECT_EQ(stateLines(states[2]).objects,
              (Objects{{"picture", "name=strom"}, {"picture", "name=Strom"}, {"picture", "name=-"},
                       {"label", "name=lípa"}, {"label", "name=-"}, {"label1", "name=-"}, {"panel1", "name=-"}}));
}

}  // namespace
}  // namespace zk
