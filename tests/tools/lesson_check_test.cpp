// The lesson check: each kind of fault found on its line and page, nothing
// reported where the player would manage, and the check verb's output and
// exit statuses.

#include "tools/lesson/lesson_check.h"

#include "document/lesson_document.h"
#include "document/lesson_error.h"
#include "document/media_store.h"
#include "document/scrambling.h"
#include "tests/support/temp_lesson.h"
#include "tests/support/movie_writer.h"
#include "tests/support/tiny_movie.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>
#include <ostream>

namespace zk::tool {

// Printed by GoogleTest when a comparison fails.
void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "{" << finding.line << ", \"" << finding.page << "\", " << static_cast<int>(finding.kind) << ", \""
         << finding.what << "\"}";
}

// Compares all four fields, so a changed wording of `what` fails a test just as a wrong line does.
// It must stay outside the unnamed namespace below: std::vector's own comparison finds it by
// argument-dependent lookup, which does not look into unnamed namespaces.
bool operator==(const Finding& a, const Finding& b) {
    return a.line == b.line && a.page == b.page && a.kind == b.kind && a.what == b.what;
}

namespace {

using test::TempLesson;
using K = FindingKind;

// Runs the check in-process on a lesson folder, and nearly every test below compares its result
// with a full expected list. The locals build on one another, folder to store to document, so
// their order cannot be changed. The messages recorded while loading are dropped here; a test sees
// only the findings.
std::vector<Finding> findingsOf(const std::filesystem::path& root) {
    test::RecordedMessages messages;
    const LessonFolder folder(root);
    MediaStore store(folder, messages);
    const LessonDocument document(store, messages);
    // The check gets the parsed document and, separately, the lines of the definition file from
    // the same store. A test therefore exercises both, and a finding's line number counts from 0.
    return checkLesson(document, store, definitionFileLines(store));
}

// One fault of each kind, and beside them what the player manages: names in
// another letter case, "\" between folders, "buffer:" names, a comment after
// a tag, objects of the page an overlay is laid on.
constexpr const char* kFaultyDefinition =
    "<html>\r\n"                                                                           // 0
    "<img src=\"obr/mimo.bmp\">\r\n"                                                       // 1
    "<page pagename=\"Les\" src=\"obr/pozadi.bmp\">\r\n"                                   // 2
    "<img src=\"OBR\\strom.bmp\" name=\"Strom\" onclick=\"onobr-STROM-chybi\">\r\n"        // 3
    "<img src=\"obr/chybi.bmp\" name=\"list-velky\">\r\n"                                  // 4
    "<img src=\"buffer:obr/pozadi.bmp\" onclick=\"onoffobr-list-velky\">\r\n"              // 5
    "<imgg src=\"obr/pozadi.bmp\">\r\n"                                                    // 6
    "<text obsah=\"a\" onclick=\"Ns-les\">\r\n"                                            // 7
    "<text obsah=\"b\" onclick=\"ns-les2\">\r\n"                                           // 8
    "<text obsah=\"c\" onclick=\"spusti-http://www.zelenoklas.cz\">\r\n"                   // 9
    "<text obsah=\"d\" onclick=\"spusti-www.zeleno-klas.cz\">\r\n"                         // 10
    "<text obsah=\"e\" onclick=\"ns-pod-les\">\r\n"                                        // 11
    "<vlozstranu pagename=\"zadna\">\r\n"                                                  // 12
    "<text obsah=\"f\" onclick=\"ns\">\r\n"                                                // 13
    "<text obsah=\"g\" onclick=\"onpopisd-d9\" ondown=\"zf-obr/chybi.gif\">\r\n"           // 14
    "<text obsah=\"h\" onclick=\"spustifile-doc/list-1.pdf\" onup=\"ulozfile-DOC\\navod.pdf\">\r\n"  // 15
    "<spusti prikaz=\"offobr-nic\">\r\n"                                                   // 16
    "<flash src=\"film/chybi.swf\" onclick=\"Xx\">\r\n"                                    // 17
    "<zastupcepatra src=\"obr/pozadi.bmp\" sipka=\"7\" druh=\"1\" vrstva=\"1\">\r\n"           // 18
    "<puzzle src=\"hry/seznam.txt\">\r\n"                                                  // 19
    "<text src=\"../mimo.txt\">\r\n"                                                       // 20
    "<text obsah=\"i\" onclick=\"panelon-okno\"> // okno\r\n"                              // 21
    "<vlozstranu pagename=\"pod-les\">\r\n"                                                // 22
    "<vlozstranu pagename=\"les\">\r\n"                                                    // 23
    "</page>\r\n"                                                                          // 24
    "<page pagename=\"okno\">\r\n"                                                         // 25
    "<panel pozice=\"0,0\" velikost=\"10,10\" onclick=\"onobr-strom-nikde\">\r\n"          // 26
    "</page>\r\n"                                                                          // 27
    "<page pagename=\"\xDAvod\">\r\n"                                                      // 28  Úvod
    "<vlozstranu pagename=\"okno\">\r\n"                                                   // 29, line 26 copied to 30
    "</page>\r\n"                                                                          // 31
    "<page pagename=\"pod-les\">\r\n"                                                      // 32
    "</page>\r\n"                                                                          // 33
    "</html>\r\n";                                                                         // 34

// A picture the decoders take: check decodes the pictures a page shows.
std::string pictureFile(const char* format = "BMP", QSize size = {4, 3}) {
    // Encodes a plain green picture in memory, so the tests need no checked-in image files. The
    // default of 4 x 3 pixels is enough where a picture only has to decode; the tests of damaged
    // or misnamed files ask for another size or format.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(qRgb(20, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save writes to a device that is already open, so the buffer has to be opened before
    // the save.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    // The conversion takes the array's length with it, so the zero bytes inside a picture file
    // survive. Passing the data as a C string would end it at the first zero.
    return bytes.toStdString();
}

// Writes the files that the definition names correctly and leaves out those it is meant to miss:
// "obr/chybi.bmp", "obr/chybi.gif", "film/chybi.swf" and "hry/foto/b.jpg" must stay absent.
// Creating one of them here would make its finding disappear.
void writeFaultyLesson(const TempLesson& lesson) {
    lesson.writeDefinition(kFaultyDefinition);
    // The second name differs in case on purpose: the definition asks for "OBR\strom.bmp" and the
    // file is "obr/Strom.BMP". No finding is expected for it, which shows that letter case and "\"
    // are no fault.
    for (const char* file : {"obr/pozadi.bmp", "obr/Strom.BMP"}) lesson.write(file, pictureFile());
    // A single letter is content enough for these, since the expected list holds no finding about
    // what is inside them. "doc/navod.pdf" answers to "DOC\navod.pdf" in the definition.
    for (const char* file : {"doc/list-1.pdf", "doc/navod.pdf", "hry/foto/a.jpg"}) lesson.write(file, "x");
    lesson.write("hry/seznam.txt", "a.jpg\r\nb.jpg\r\n");
}

TEST(LessonCheck, FindsEachFaultOnItsLineAndPage) {
    TempLesson lesson;
    writeFaultyLesson(lesson);
    const std::vector<Finding> expected = {
        {1, "", K::UnbuiltTag, "tag \"<img\" stands outside any page and builds nothing"},
        {3, "les", K::MissingObject, "no object \"chybi\" on this page"},
        {4, "les", K::MissingFile, "missing file \"obr/chybi.bmp\""},
        {5, "les", K::CutArgument, "argument cut by \"-\": object \"list-velky\" is read as \"list\", \"velky\""},
        {6, "les", K::UnbuiltTag, "tag \"<imgg\" builds nothing"},
        {7, "les", K::UnknownCommand, "unknown command \"Ns\" (the command is \"ns\")"},
        {8, "les", K::MissingPage, "no page \"les2\""},
        {9, "les", K::CutValue,
         "value cut by \"//\": onclick=\"spusti-http://www.zelenoklas.cz\" is read as \"spusti-http\""},
        {10, "les", K::CutArgument, "argument cut by \"-\": address \"www.zeleno-klas.cz\" is read as \"www.zeleno\""},
        {11, "les", K::CutArgument, "argument cut by \"-\": page \"pod-les\" is read as \"pod\""},
        {12, "les", K::MissingPage, "no page \"zadna\""},
        {13, "les", K::MissingArgument, "command \"ns\" names no page"},
        {14, "les", K::MissingObject, "no object with name1 \"d9\" on this page"},
        {14, "les", K::MissingFile, "missing file \"obr/chybi.gif\""},
        {15, "les", K::CutArgument, "argument cut by \"-\": file \"doc/list-1.pdf\" is read as \"doc/list\""},
        {16, "les", K::MissingObject, "no object \"nic\" on this page"},
        {17, "les", K::MissingFile, "missing file \"film/chybi.swf\""},
        {18, "les", K::MissingFile, "missing file \"buffer:dolnitok/sip7.gif\""},
        {19, "les", K::MissingFile, "missing file \"hry/foto/b.jpg\" (listed in \"hry/seznam.txt\")"},
        {19, "les", K::UnplayableGame,
         "puzzle without a <puzzlevstup line on its page: the puzzle has no column for its pieces and does not start"},
        {20, "les", K::MissingFile,
         "file \"../mimo.txt\" cannot be read: The file name \"../mimo.txt\" leads outside the lesson folder."},
        {22, "les", K::MissingPage, "page \"pod-les\" stands later in the file and is not included"},
        {23, "les", K::MissingPage, "page \"les\" includes itself and is not included"},
        // The overlay finds "strom" on the page it is laid on.
        {26, "okno", K::MissingObject, "no object \"nikde\" on this page"},
        // The included copy looks on the page that includes it.
        {30, "\xFAvod", K::MissingObject, "no object \"strom\" on this page"},
        {30, "\xFAvod", K::MissingObject, "no object \"nikde\" on this page"},
    };
    // The two vectors are compared element by element, so the order of the findings is part of
    // what is tested. A new entry in the expected list has to go where the check reports it.
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, CutValuesFoundThroughLineScramblingAndInIncludedCopies) {
    TempLesson lesson;
    // The first line holds "//" outside the quoted values and must give nothing; the second holds
    // it inside obsah, where the value ends at "Viz http". Page "b" includes page "a", so the same
    // cut is met a second time in the copy.
    const std::string definition =
        "<page pagename=\"a\">\r\n"
        "<img src=\"obr/x.bmp\" onclick=\"onobr-x\" name=\"x\"> // the comment outside the values cuts nothing\r\n"
        "<text obsah=\"Viz http://zelenoklas.cz/les\" name=\"odkaz\">\r\n"
        "</page>\r\n"
        "<page pagename=\"b\">\r\n"
        "<vlozstranu pagename=\"a\">\r\n"
        "</page>\r\n";
    // The whole definition is scrambled before it is written, so a cut value can only be found if
    // the check works on the unscrambled lines.
    lesson.writeDefinition(scrambleLines(QByteArray::fromStdString(definition)).toStdString());
    lesson.write("obr/x.bmp", pictureFile());
    // One text serves both findings, because the copied line must be described exactly like the
    // line it was copied from.
    const std::string what = "value cut by \"//\": obsah=\"Viz http://zelenoklas.cz/les\" is read as \"Viz http\"";
    // The scramble mark makes line 0, so every line of the file is one further on.
    const std::vector<Finding> expected = {{3, "a", K::CutValue, what}, {7, "b", K::CutValue, what}};
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, DraggedObjectsRunOnlyTheirLabelChecksOnRelease) {
    TempLesson lesson;
    // All three objects show this one picture, so no missing file mixes with the findings about
    // commands.
    lesson.write("a.bmp", pictureFile());
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotstredni\" ondown=\"nic\" name=\"p\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"onspecialni1\" onup=\"vyhodnotkras2-x\" name=\"pruh\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotkras2-Nic\" onclick=\"Ns-a\" name=\"q\">\r\n"
        "</page>\r\n");
    // The release of a dragged object runs its onup only for the label checks;
    // press and move are the dragging's own; the strip's release runs nothing.
    const std::vector<Finding> expected = {
        {3, "a", K::UnknownCommand, "unknown command \"Ns\" (the command is \"ns\")"},
        {3, "a", K::UnknownCommand, "unknown command \"vyhodnotkras2\""},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, CoordinateFileLinesThatDoNotReadAsWritten) {
    TempLesson lesson;
    lesson.write("a.bmp", pictureFile());
    lesson.write("body.txt", "1:Tr\xE1va:10,10:\r\n2:Zaj\xED" "c:300,10:1,\r\n3:Li\x9A" "ka:5,5\r\n4:x:1,1:4\r\n");
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<img src=\"a.bmp\" name=\"p\">\r\n"
        "<spojovani src=\"body.txt\" namearea1=\"p\" namearea0=\"p\">\r\n"
        "<spojovani src=\"chybi.txt\" namearea1=\"p\" namearea0=\"p\">\r\n"
        "</page>\r\n");
    const std::string file = "coordinate file \"body.txt\": ";
    const std::vector<Finding> expected = {
        {2, "a", K::BadSideFile, file + "line 2 lists partner \"\", which is no point of the file"},
        {2, "a", K::BadSideFile, file + "line 3 has 3 fields where four are needed"},
        {2, "a", K::BadSideFile, file + "line 4 lists its own point as a partner"},
        {3, "a", K::MissingFile, "missing file \"chybi.txt\""},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

// A one-page lesson "a" of these lines, from line 1 on.
std::string onePage(std::initializer_list<const char*> lines) {
    std::string definition = "<page pagename=\"a\">\r\n";
    for (const char* line : lines) definition += std::string(line) + "\r\n";
    return definition + "</page>\r\n";
}

// The trees, pictures and points that the exercise and game cases below share.
void writeGameFiles(const TempLesson& lesson) {
    // Writes only what the cases share. "maxbodu.txt" and "bitm/ikonkaurc.gif" are left out on
    // purpose: two cases below expect them to be missing, and the test of correct exercises adds
    // them itself.
    lesson.write("a.bmp", pictureFile());
    // Each line pairs a shown name with the stem of its photo files. The loop below writes the
    // four numbered photos of each stem, "dreviny/mk/dub1.jpg" to "dreviny/mk/dub4.jpg" for the
    // first, so that the tree quiz misses no file.
    lesson.write("stromy.txt", "Dub:dub\r\nBuk:buk\r\nLipa:lipa\r\n");
    for (const char* tree : {"dub", "buk", "lipa"})
        for (int variant = 1; variant <= 4; ++variant)
            lesson.write("dreviny/mk/" + std::string(tree) + std::to_string(variant) + ".jpg", "x");
    // Point 12 is right from 1, point 2 from 11: "prop112" spells both.
    std::string points;
    // Builds the same four-field lines as a coordinate file: point 2 becomes "2:p:200,10:11",
    // point 12 "12:p:1200,10:1", and the others have an empty partner field. The inner brackets
    // are needed, because "?:" binds more weakly than "+".
    for (int k = 1; k <= 12; ++k)
        points += std::to_string(k) + ":p:" + std::to_string(100 * k) + ",10:" + (k == 2 ? "11" : k == 12 ? "1" : "") + "\r\n";
    // With these partners "112" can be split as 1 and 12 or as 11 and 2, and both pairs are
    // connections of the file. Removing either partner would take the ambiguity away and fail the
    // case about "prop112".
    lesson.write("body.txt", points);
}

// What an exercise or a game would stop at, or do nothing with, when it is
// played; each case one slip and what check says of it.
TEST(LessonCheck, WhatTheExercisesAndGamesWouldMeet) {
    // The endings shared by the expected texts are put together here, so that each case spells out
    // only the attribute or object it is about. A change of wording in the check is then followed
    // in one place.
    const std::string notANumber = " is not a number: ";
    const std::string stops = notANumber + "the page stops building at this line";
    const std::string slot = notANumber + "the slot exercise stops with an error when it puts this picture in a slot";
    const std::string grid = notANumber + "the relation grid stops with an error when it puts this picture in a slot";
    // Findings are expected in UTF-8, where the en dash is E2 80 93, while the definitions below
    // write it as the single Windows-1250 byte 96. The literal is split before the "2" since that
    // digit would otherwise join the hex escape.
    const std::string unread = " lists no pair: an item is \"[\", a number, the en dash \"\xE2\x80\x93\", a number and "
                               "\"]\", as in \"[1\xE2\x80\x93" "2]\"";
    // The quiz needs a picture for the tree and a text for its name, so each has its own ending.
    // An object can fail in three ways: it stands below the quiz's line, is of the other kind, or
    // is not on the page at all.
    const std::string noTree = ": the tree quiz shows no tree in it", noName = ": the tree quiz writes no name in it";
    const std::string noInput = ": the pairs game takes no input";
    // Several cases pair a slip with a near miss that must stay silent. For the relation items
    // "[3–4]" is accepted, and "[11]" and "[x-y]" are passed over without a finding. Reported are
    // the hyphen in "[1-2]", the blank in "[ 5–6]", the leading zero in "[07–8]" and the longer
    // dash in "[9—10]".
    const struct {
        const char* name;
        std::string definition;
        std::vector<Finding> expected;
    } cases[] = {
        // The page builder reads both as the number parser does: a leading blank is allowed, a trailing one is not.
        {"druh and vrstva",
         onePage({"<zastupcepatra src=\"a.bmp\" druh=\"dva\" vrstva=\"1\" name=\"s\">",
                  "<zastupcepatra src=\"a.bmp\" druh=\" 2\" vrstva=\"1 \" name=\"t\">",
                  "<zastupcepatra src=\"a.bmp\" name=\"u\">"}),
         {{1, "a", K::UnreadableValue, "druh=\"dva\"" + stops},
          {2, "a", K::UnreadableValue, "vrstva=\"1 \"" + stops},
          {3, "a", K::UnreadableValue, "druh=\"\"" + stops},
          {3, "a", K::UnreadableValue, "vrstva=\"\"" + stops}}},
        // Converted when the picture takes one of the page's slots: dropped
        // there (name2 luzn2) or moved there by the slot solution.
        {"name1 of slot pictures",
         onePage({"<img src=\"a.bmp\" pozice=\"0,0\" velikost=\"50,50\" name=\"odp1\">",
                  "<zastupcepresun src=\"a.bmp\" name1=\"sova\" name2=\"luzn2\" spravne=\"1\" presouvani=\"on\">",
                  "<zastupcepresun src=\"a.bmp\" name1=\"1a\" spravne=\"2,1\">",
                  "<zastupcepresun src=\"a.bmp\" name1=\"jen doma\" name2=\"luzn2\" spravne=\"7\">",
                  "<text obsah=\"Spr\xE1vn\xEC\" onclick=\"spravneluz2\">",
                  "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnothorni\" name1=\"a\" spravne=\"b\">"}),
         {{2, "a", K::UnreadableValue, "name1=\"sova\"" + slot},
          {3, "a", K::UnreadableValue, "name1=\"1a\"" + slot},
          {6, "a", K::UnreadableValue,
           "name1=\"a\"" + notANumber + "the column exercise stops with an error at every drop of this picture"}}},
        {"name1 of a picture dropped into slots",
         onePage({"<img src=\"a.bmp\" pozice=\"0,0\" velikost=\"50,50\" name=\"odp1\">",
                  "<img src=\"a.bmp\" name1=\"x\" name2=\"luzn2\" spravne=\"1\" presouvani=\"on\">"}),
         {{2, "a", K::UnreadableValue, "name1=\"x\"" + slot}}},
        {"stredni",
         onePage({"<img src=\"a.bmp\" pozice=\"0,0\" velikost=\"50,50\" name=\"odp1\">",
                  "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"jedna\" name=\"plod\">",
                  "<img src=\"a.bmp\" stredni=\"2.\" name=\"ZD2\">",
                  "<img src=\"a.bmp\" stredni=\"x\" name=\"zd2\">",  // the grid finds the first zd2 only
                  "<img src=\"a.bmp\" stredni=\"x\" name=\"zd26\">",
                  "<text obsah=\"Hledat\" onclick=\"resenistredni\">"}),
         {{2, "a", K::UnreadableValue, "stredni=\"jedna\"" + grid}, {3, "a", K::UnreadableValue, "stredni=\"2.\"" + grid}}},
        // A page laid over the grid runs its commands on the grid's page.
        {"stredni read by an overlay's command",
         "<page pagename=\"a\">\r\n<img src=\"a.bmp\" stredni=\"x\" name=\"zd1\">\r\n"
         "<text obsah=\"\" onclick=\"panelon-tlacitka\">\r\n</page>\r\n"
         "<page pagename=\"tlacitka\">\r\n<text obsah=\"\" onclick=\"resenistredni\">\r\n</page>\r\n",
         {{1, "a", K::UnreadableValue, "stredni=\"x\"" + grid}}},
        {"relation items",
         onePage({"<text obsah=\"\" vztahy=\"[1-2] [3\x96" "4] [ 5\x96" "6] [07\x96" "8] [9\x97" "10] [11] [x-y]\" "
                  "name=\"vztahyzlute\">",
                  "<text obsah=\"\" vztahy=\"[1-2]\" name=\"vztahyzlute\">",  // a second list is not read
                  "<text obsah=\"\" vztahy=\"[1-2]\" name=\"reseni\">"}),
         {{1, "a", K::UnreadableValue, "relation item \"[1-2]\"" + unread},
          {1, "a", K::UnreadableValue, "relation item \"[ 5\xE2\x80\x93" "6]\"" + unread},
          {1, "a", K::UnreadableValue, "relation item \"[07\xE2\x80\x93" "8]\"" + unread},
          {1, "a", K::UnreadableValue, "relation item \"[9\xE2\x80\x94" "10]\"" + unread}}},
        {"a coordinate that is no number",
         onePage({"<img src=\"a.bmp\" name=\"p\">", "<spojovani src=\"souradnice.txt\" namearea1=\"p\" namearea0=\"p\">"}),
         {{2, "a", K::BadSideFile,
           "coordinate file \"souradnice.txt\": line 1 gives y \"1O\", which is not a number: the point stands at y 0"}}},
        {"the two views' icon",
         onePage({"<text obsah=\"v\" onclick=\"vyhodnotles2\" ondown=\"spravneles2\">"}),
         {{1, "a", K::MissingFile,
           "missing file \"buffer:bitm/ikonkaurc.gif\" (the icon of a picture placed right in the two views)"},
          {1, "a", K::MissingFile,
           "missing file \"buffer:bitm/ikonkaurc.gif\" (the icon of a picture placed right in the two views)"}}},
        {"the tree quiz above its objects",
         onePage({"<kvizstromy src=\"stromy.txt\">", "<img src=\"a.bmp\" name=\"strom1\">",
                  "<text obsah=\"strom2\" name=\"strom2\">", "<img src=\"a.bmp\" name=\"strom3\">",
                  "<text obsah=\"?\" name=\"odpoved1\">", "<text obsah=\"?\" name=\"odpoved3\">"}),
         {{1, "a", K::MissingGameObject, "picture \"strom1\" stands below this line and is not built yet" + noTree},
          {1, "a", K::MissingGameObject, "text \"odpoved1\" stands below this line and is not built yet" + noName},
          {1, "a", K::MissingGameObject, "\"strom2\" is no picture" + noTree},
          {1, "a", K::MissingGameObject, "no text \"odpoved2\" on this page" + noName},
          {1, "a", K::MissingGameObject, "picture \"strom3\" stands below this line and is not built yet" + noTree},
          {1, "a", K::MissingGameObject, "text \"odpoved3\" stands below this line and is not built yet" + noName}}},
        {"the pairs' pictures",
         onePage({"<text obsah=\"\" name=\"cista\">", "<spojovani src=\"body.txt\" namearea1=\"plocha\" namearea0=\"cista\">",
                  "<img src=\"a.bmp\" name=\"plocha\">", "<spojovani src=\"body.txt\" namearea1=\"plocha\" namearea0=\"nic\">"}),
         {{2, "a", K::MissingGameObject,
           "namearea1=\"plocha\": picture \"plocha\" stands below this line and is not built yet" + noInput},
          {2, "a", K::MissingGameObject, "namearea0=\"cista\": \"cista\" is no picture" + noInput},
          {4, "a", K::MissingGameObject, "namearea0=\"nic\": no picture \"nic\" on this page" + noInput}}},
        // The finding stands on the picture's line, above the game's.
        {"a pair's picture named for two pairs",
         onePage({"<img src=\"a.bmp\" name=\"prop112\">", "<img src=\"a.bmp\" name=\"plocha\">",
                  "<spojovani src=\"body.txt\" namearea1=\"plocha\" namearea0=\"plocha\">"}),
         {{1, "a", K::AmbiguousName,
           "picture name \"prop112\" reads as the connections 1 to 12 and 11 to 2: it is drawn for each of them"}}},
        {"label pages",
         onePage({"<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotpangea-1\" name=\"stit1\">",
                  "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotpangea2-2\" name=\"stit2\">",
                  "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotkras-3\" name=\"stit3\">",
                  "<text obsah=\"\" name=\"resenigif\">"}),
         {{1, "a", K::MissingGameObject, "\"resenigif\" is no picture: \"vyhodnotpangea\" finds no label right"},
          {1, "a", K::MissingGameObject,
           "no picture \"nazvy\" on this page: \"vyhodnotpangea\" paints no name of a found label"},
          {2, "a", K::MissingGameObject,
           "no picture \"nazvy\" on this page: \"vyhodnotpangea2\" paints no name of a found label"},
          {3, "a", K::MissingGameObject, "\"resenigif\" is no picture: \"vyhodnotkras\" finds no label right"}}},
        {"the search's log",
         onePage({"<text obsah=\"Hledat\" onclick=\"resenistredni2\">"}),
         {{1, "a", K::MissingFile,
           "missing file \"maxbodu.txt\": the search stops with an error when it first logs a score"}}},
    };
    // Each case gets a folder of its own, so no file or definition of one case can reach the next.
    for (const auto& c : cases) {
        TempLesson lesson;
        writeGameFiles(lesson);
        // The y of the first point is a one followed by the letter O, not ten. The file is written
        // for every case but named by one only, so the others also show that a side file no tag
        // uses is not reported.
        lesson.write("souradnice.txt", "1:a:10,1O:\r\n2:b:300,10:1\r\n");
        lesson.writeDefinition(c.definition);
        // The case's name is added to the failure text, and since EXPECT_EQ does not leave the
        // loop, the remaining cases still run.
        EXPECT_EQ(findingsOf(lesson.root()), c.expected) << c.name;
    }
}

// Each exercise and game of the cases above as it plays, and the lines the
// player never converts or reads.
TEST(LessonCheck, ExercisesAndGamesWrittenRightGiveNoFinding) {
    // The counterpart of the cases above: the same exercises with their slips removed must give an
    // empty list. This guards against a check that reports too much, so a rule made stricter will
    // usually show itself here first.
    TempLesson lesson;
    writeGameFiles(lesson);
    // The icon has to be a real GIF, and Qt reads that format but does not write it, so
    // pictureFile cannot make one. It is taken from the demo lesson instead.
    lesson.write("bitm/ikonkaurc.gif", test::readBinary(test::sourcePath("examples/demo/bitm/ikonkaurc.gif")));
    // An empty log is enough: only its absence is a fault.
    lesson.write("maxbodu.txt", "");
    // Order matters on page "a": the quiz and the pairs game stand below the pictures and texts
    // they use, since an object further down is not built yet when they start. The accepted forms
    // are shown too: "$2" and "-4" as numbers, a <textjst as a quiz's text, and "prop12", which
    // can be split in one way only.
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<zastupcepatra src=\"a.bmp\" druh=\"1\" vrstva=\"$2\" name=\"s\">\r\n"
        "<img src=\"a.bmp\" pozice=\"0,0\" velikost=\"50,50\" name=\"odp1\">\r\n"
        "<zastupcepresun src=\"a.bmp\" name1=\"3\" name2=\"luzn2\" spravne=\"1\" presouvani=\"on\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"-4\" name=\"zd1\">\r\n"
        "<text obsah=\"\" vztahy=\"[1\x96" "2]:[-3\x96" "4] (viz [1])\" name=\"vztahyzelene\">\r\n"
        "<text obsah=\"v\" onclick=\"vyhodnotles2\" ondown=\"resenistredni2\">\r\n"
        "<img src=\"a.bmp\" name=\"strom1\">\r\n<img src=\"a.bmp\" name=\"strom2\">\r\n<img src=\"a.bmp\" name=\"strom3\">\r\n"
        "<text obsah=\"?\" name=\"odpoved1\">\r\n<textjst obsah=\"?\" name=\"odpoved2\">\r\n<text obsah=\"?\" name=\"odpoved3\">\r\n"
        "<kvizstromy src=\"stromy.txt\">\r\n"
        "<img src=\"a.bmp\" name=\"prop12\">\r\n"
        "<img src=\"a.bmp\" name=\"plocha\">\r\n<img src=\"a.bmp\" name=\"cista\">\r\n"
        "<spojovani src=\"body.txt\" namearea1=\"plocha\" namearea0=\"cista\">\r\n"
        "<img src=\"a.bmp\" name=\"resenigif\">\r\n<img src=\"a.bmp\" name=\"nazvy\">\r\n"
        "<text obsah=\"\x9At\xEDtky\" onclick=\"panelon-stitky\">\r\n"
        "</page>\r\n"
        // An overlay's labels find the colour map and the names on the page it is laid over.
        "<page pagename=\"stitky\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotpangea-1\" name=\"stit1\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotkras-2\" name=\"stit2\">\r\n"
        "</page>\r\n"
        // Never converted here: no slot, no slot solution, no grid command, no "<zastupcepatra".
        "<page pagename=\"b\">\r\n"
        "<zastupcepresun src=\"a.bmp\" name1=\"x\" spravne=\"1\">\r\n"
        "<img src=\"a.bmp\" presouvani=\"on\" onup=\"vyhodnotstredni\" stredni=\"x\" name=\"zd1\">\r\n"
        "<img src=\"a.bmp\" druh=\"x\" vrstva=\"y\" name=\"z\">\r\n"
        "</page>\r\n"
        // A slot, but the picture is neither dropped into it (luzn2) nor moved there (spravneluz2).
        "<page pagename=\"c\">\r\n"
        "<img src=\"a.bmp\" pozice=\"0,0\" velikost=\"50,50\" name=\"odp1\">\r\n"
        "<zastupcepresun src=\"a.bmp\" name1=\"x\" spravne=\"1\">\r\n"
        "</page>\r\n");
    // Comparing with an empty vector, rather than asking whether the result is empty, makes
    // GoogleTest print each unexpected finding through PrintTo.
    EXPECT_EQ(findingsOf(lesson.root()), std::vector<Finding>());
}

TEST(LessonCheck, DemoLessonHasNoFaults) {
    // The demo is checked in place in the source tree, not copied to a temporary folder. Editing
    // the demo can therefore fail this test without any change to the code.
    const std::vector<Finding> findings = findingsOf(test::sourcePath("examples/demo"));
    EXPECT_EQ(findings, std::vector<Finding>());
}

// checkVerb fills these fields by position, so their order is fixed: exit status first, then
// standard output, then standard error.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the lesson tool as a process of its own, because exit status and the two output streams can
// only be observed from outside. The word "check" is put in front of the arguments, so an empty
// list tests the verb without a folder.
ToolRun checkVerb(const QStringList& arguments) {
    QProcess process;
    process.start(ZK_LESSON_TOOL, QStringList{"check"} + arguments);
    // The exit code means something only once the process has ended, so this wait must come before
    // the results are read. It gives up after 60 seconds instead of holding up the whole test run.
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// A small movie whose first picture is a JPEG picture tag holding `jpeg`.
QByteArray movieWithJpeg(const QByteArray& jpeg) {
    // A movie of 40 x 30 pixels at 12 frames a second with 10 frames, and no tag but the End tag.
    // The steps below rely on that layout: the End tag is the last two bytes, and the file length
    // stands at bytes 4 to 7.
    QByteArray movie = test::tinyMovie(40, 30, 12, 10);
    // The length 2 is given because the second byte is zero; without it the array would stop after
    // the first. The two bytes are the id 1, low byte first.
    const QByteArray body = QByteArray("\x01\x00", 2) + jpeg;  // the character id, then the data
    // A tag header is the code shifted left by six bits plus a length in the low six. 21 shifted
    // is 0x540, and the length 0x3F, meaning that the real one follows, makes 0x57F, stored low
    // byte first as 7F 05.
    QByteArray picture = QByteArray(1, char(0x7F)) + char(0x05);  // code 21, long form
    // The tag's length covers the id as well as the JPEG data, so it is taken from `body` and not
    // from `jpeg`. It is written as four bytes, lowest first.
    for (int k = 0; k < 4; ++k) picture += char((body.size() >> (8 * k)) & 0xFF);
    // The End tag closes the movie, so a picture appended behind it would not be part of the tags
    // that are read.
    movie.insert(movie.size() - 2, picture + body);  // before the End tag
    // tinyMovie wrote the length of the movie without the picture, so it is written anew, and only
    // after the insertion, when the size is final.
    for (int k = 0; k < 4; ++k) movie[4 + k] = char((movie.size() >> (8 * k)) & 0xFF);
    return movie;
}

TEST(LessonCheck, AMovieWhoseStillCannotBeReadIsFound) {
    TempLesson lesson;
    // A JPEG, whole, and the same cut in its scan data.
    QByteArray jpeg;
    // The JPEG is made at run time, and the test stops at the assertion if it cannot be encoded:
    // with no data, both movies would be damaged and the comparison would tell nothing.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 60));
    ASSERT_TRUE(picture.save(&buffer, "JPEG"));
    lesson.write("film/dobry.swf", movieWithJpeg(jpeg).toStdString());
    // A JPEG ends with a two-byte end marker, so taking off five bytes removes it and three bytes
    // of the scan data before it. The lengths in the movie are computed from the shortened data,
    // so the movie itself is well formed and only the picture in it is cut.
    lesson.write("film/zly.swf", movieWithJpeg(jpeg.chopped(5)).toStdString());
    lesson.write("film/text.swf", "not a movie");
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<flash src=\"film/dobry.swf\" pozice=\"0,0\" velikost=\"40,30\">\r\n"
        "<flash src=\"film/zly.swf\" pozice=\"0,0\" velikost=\"40,30\">\r\n"
        "<flash src=\"film\\text.swf\" pozice=\"0,0\" velikost=\"40,30\">\r\n"
        "</page>\r\n");
    const std::vector<Finding> expected = {
        {2, "a", K::MissingFile,
         "movie \"film/zly.swf\" shows no still: the picture in it cannot be read: the file is cut short"},
        {3, "a", K::MissingFile, "Cannot read the movie \"film\\text.swf\": it is not a Flash movie."},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

// Actions the player does not run are named once each kind.
TEST(LessonCheck, AMovieWhoseActionsThePlayerSkipsIsNamed) {
    TempLesson lesson;
    test::MovieWriter skipping(40, 30);
    // The three bytes are actions without operands, so each is complete in itself. The length is
    // given explicitly, as for other binary literals here, and the stop action is added behind
    // them to show that it is not listed among the skipped ones.
    skipping.actions(QByteArray("\x0A\x0A\x1D", 3) + test::TimelineWriter::stop());  // Add twice, SetVariable
    skipping.showFrame();
    test::MovieWriter steering(40, 30);
    steering.actions(test::TimelineWriter::stop());
    steering.showFrame();
    lesson.write("film/skripty.swf", skipping.file().toStdString());
    lesson.write("film/stop.swf", steering.file().toStdString());
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<flash src=\"film/skripty.swf\" pozice=\"0,0\" velikost=\"40,30\">\r\n"
        "<flash src=\"film/stop.swf\" pozice=\"0,0\" velikost=\"40,30\">\r\n"
        "</page>\r\n");
    // Add stands in the movie twice and is expected once, before SetVariable, in the order in
    // which the actions occur.
    const std::vector<Finding> expected = {
        {1, "a", K::SkippedMovieContent,
         "movie \"film/skripty.swf\" runs actions the player skips, so it plays without them: Add, SetVariable"},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, TheFileFirstLineIsCheckedToo) {
    TempLesson lesson;
    lesson.writeDefinition("<page pagename=\"a\" src=\"chybi.bmp\" popis=\"viz http://zelenoklas.cz\">\r\n</page>\r\n");
    const std::vector<Finding> expected = {
        {0, "a", K::CutValue, "value cut by \"//\": popis=\"viz http://zelenoklas.cz\" is read as \"viz http\""},
        {0, "a", K::MissingFile, "missing file \"chybi.bmp\""},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, TheOldUncoverListPassesOverItsNeLines) {
    TempLesson lesson;
    lesson.write("odkr/a.jpg", "x");
    lesson.write("stara.txt", "ne\r\na.jpg\r\n");
    lesson.write("jen-ne.txt", "ne\r\n");
    lesson.write("nova.txt", "ne\r\n");
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<odkryvackastara src=\"stara.txt\">\r\n"
        "<odkryvackastara src=\"jen-ne.txt\">\r\n"
        "<odkryvacka src=\"nova.txt\">\r\n"
        "</page>\r\n");
    const std::vector<Finding> expected = {
        {2, "a", K::MissingFile, "picture list \"jen-ne.txt\" names only \"ne\""},
        // The newer game takes "ne" for a photo's name.
        {3, "a", K::MissingFile, "missing file \"hry/foto/ne\" (listed in \"nova.txt\")"},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

// A grey picture of this size, quickly written.
std::string greyPicture(int side, const char* format) {
    // One byte a pixel keeps a picture of 4200 x 4200 at about 17.6 MB while it is built, and the
    // even grey compresses to a small file. The size on disk thus says little about what decoding
    // needs.
    QImage picture(side, side, QImage::Format_Grayscale8);
    picture.fill(90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes.toStdString();
}

TEST(LessonCheck, PhotoGamesThatCannotShowTheirPhotoOrStart) {
    TempLesson lesson;
    // 4,200 x 4,200 pixels: 68 MB as a JPEG that is decoded in part would be
    // the frame's little, but a PNG is decoded whole. The older game's frame
    // shows 300 x 300 of the camera JPEG.
    lesson.write("hry/foto/velka.png", greyPicture(4200, "png"));
    lesson.write("hry/foto/mala.png", greyPicture(300, "png"));
    lesson.write("odkr/fotak.jpg", greyPicture(4200, "jpeg"));
    lesson.write("hry/seznam.txt", "velka.png\r\n\r\nmala.png\r\n \r\n");
    lesson.write("odkr/seznam.txt", "ne\r\nfotak.jpg\r\n");
    // The sizes sit on both sides of the limit of 600. A puzzle of 24 x 24 needs 576 pieces and 24
    // rows, exactly 600, and is accepted; 25 x 24 has 600 pieces before its rows are counted. An
    // uncover game counts cells only, so 24 x 25 just fits and 25 x 25, with 625, does not.
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"                                                                          // 0
        "<puzzle src=\"hry/seznam.txt\" pozice=\"0,0\" velikost=\"306,306\">\r\n"                         // 1
        "<text obsah=\"a\" onclick=\"startpuzzle-24x24\">\r\n"                                              // 2
        "<text obsah=\"b\" onclick=\"startpuzzle-25x24\">\r\n"                                              // 3
        "<text obsah=\"c\" onclick=\"startodkr-24x25\" onup=\"startodkr-25x25\">\r\n"                     // 4
        "<odkryvackastara src=\"odkr/seznam.txt\" pozice=\"0,0\" velikost=\"300,300\">\r\n"                // 5
        "<puzzlevstup pozice=\"600,100\" velikost=\"62,0\">\r\n"                                            // 6
        "</page>\r\n"
        "<page pagename=\"b\">\r\n"                                                                          // 8
        "<puzzle src=\"hry/jedna.txt\" pozice=\"0,0\" velikost=\"306,306\">\r\n"                          // 9
        "<puzzlevstup>\r\n"                                                                                  // 10
        "</page>\r\n");
    // One photo of 300 x 300 and no line break at the end, so neither size nor a blank line is
    // reported on page "b" and the missing column is its only fault.
    lesson.write("hry/jedna.txt", "mala.png");
    const std::vector<Finding> expected = {
        {1, "a", K::UndecodablePicture,
         "photo \"hry/foto/velka.png\" (listed in \"hry/seznam.txt\") needs 68 MB decoded, more than one page may "
         "decode (64 MB): the page stops there"},
        {1, "a", K::BadSideFile, "line 2 of the picture list \"hry/seznam.txt\" is blank: a page that draws it shows no photo"},
        {1, "a", K::BadSideFile, "line 4 of the picture list \"hry/seznam.txt\" is blank: a page that draws it shows no photo"},
        {3, "a", K::UnplayableGame,
         "puzzle of 25 x 24 pieces: its pieces and rows take more than the 600 places a puzzle has, so it does not start"},
        {4, "a", K::UnplayableGame, "uncover game of 25 x 25 cells: more than the 600 cells it can have, so it does not start"},
        // "<puzzlevstup" alone, without the blank after it, is not the line the puzzle finds.
        {9, "b", K::UnplayableGame,
         "puzzle without a <puzzlevstup line on its page: the puzzle has no column for its pieces and does not start"},
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, ADefinitionFileThePlayerDoesNotStartIsFound) {
    // A fault of the definition file as a whole has no line or page of its own, so it is expected
    // on line -1 with an empty page name.
    const std::string start = "definition file \"media/defin1.htm\" ";
    const std::string end = ": the player does not start the lesson";
    const struct {
        const char* name;
        std::string definition;
        std::vector<Finding> expected;
    } cases[] = {
        {"empty", "", {{-1, "", K::UnstartableLesson, start + "is empty" + end}}},
        {"only comments", "// nic\r\n  \r\n", {{-1, "", K::UnstartableLesson, start + "is empty" + end}}},
        {"a picture", pictureFile("PNG"), {{-1, "", K::UnstartableLesson, start + "is not a text file" + end}}},
        {"markup without a page",
         "<html>\r\n<img src=\"a.bmp\">\r\n</html>\r\n",
         {{-1, "", K::UnstartableLesson, start + "has no page (no line holds \"<page\")" + end},
          {1, "", K::UnbuiltTag, "tag \"<img\" stands outside any page and builds nothing"}}},
        {"a page", "<page pagename=\"a\">\r\n</page>\r\n", {}},
    };
    for (const auto& c : cases) {
        TempLesson lesson;
        lesson.writeDefinition(c.definition);
        EXPECT_EQ(findingsOf(lesson.root()), c.expected) << c.name;
    }
}

TEST(LessonCheck, APictureTheDecoderRefusesIsFound) {
    TempLesson lesson;
    // Larger than the usual test picture, so that half of the file still holds the whole header.
    // The decoder then accepts the format and size and fails on the pixels, a different refusal
    // from that of a file that is no picture.
    const std::string whole = pictureFile("BMP", {64, 48});
    lesson.write("obr/pozadi.bmp", whole.substr(0, whole.size() / 2));  // cut in its pixels
    lesson.write("obr/strom.jpg", "not a picture");
    lesson.write("obr/dobry.bmp", whole);
    // Only the signature of a GIF, with no picture behind it. The tag with sipka="2" leads to this
    // arrow under the name "buffer:dolnitok/sip2.gif", so a picture that no src names is decoded
    // as well.
    lesson.write("dolnitok/sip2.gif", "GIF89a");
    lesson.writeDefinition(
        "<page pagename=\"a\" src=\"obr/pozadi.bmp\">\r\n"
        "<img src=\"obr/strom.jpg\" name=\"s\">\r\n"
        "<img src=\"obr/dobry.bmp\" name=\"d\">\r\n"
        "<zastupcepatra src=\"obr/dobry.bmp\" sipka=\"2\" druh=\"1\" vrstva=\"1\">\r\n"
        "</page>\r\n"
        "<page pagename=\"b\" src=\"obr/pozadi.bmp\">\r\n"
        "</page>\r\n");
    // The refusals, as the player shows them.
    const auto refusal = [&lesson](const char* name) {
        // Each call builds a fresh store, so an earlier refusal cannot influence the next one. The
        // expected text comes from the player's own loading code, which keeps decoder messages out
        // of the test.
        test::RecordedMessages messages;
        const LessonFolder folder(lesson.root());
        MediaStore store(folder, messages);
        try {
            store.loadPicture(name);
        } catch (const LessonError& error) {
            // Returned as a std::string because every return of a lambda without a stated type
            // must have the same type.
            return std::string(error.what());
        }
        // Reached only if the picture was decoded after all. ADD_FAILURE marks the test as failed
        // and goes on; the fatal macros contain a plain return and cannot be used in a function
        // that returns a value.
        ADD_FAILURE() << name << " was decoded";
        return std::string();
    };
    // Built once and used for both pages: the background of page "a" and of page "b" is the same
    // cut file, and the two findings must not differ in their text.
    const std::string cut = "picture \"obr/pozadi.bmp\" cannot be shown: " + refusal("obr/pozadi.bmp");
    const std::vector<Finding> expected = {
        {0, "a", K::UndecodablePicture, cut},
        {1, "a", K::UndecodablePicture, "picture \"obr/strom.jpg\" cannot be shown: " + refusal("obr/strom.jpg")},
        {3, "a", K::UndecodablePicture,
         "picture \"buffer:dolnitok/sip2.gif\" cannot be shown: " + refusal("buffer:dolnitok/sip2.gif")},
        {5, "b", K::UndecodablePicture, cut},  // every page that shows it
    };
    EXPECT_EQ(findingsOf(lesson.root()), expected);
}

TEST(LessonCheck, ADefinitionFileSavedAsUtf8IsFound) {
    // The finding quotes the first garbled word only, though the test line has two. It is traced
    // byte by byte: C5 99, one letter in UTF-8, reads in Windows-1250 as the two characters "Ĺ™",
    // and both spellings are given in UTF-8.
    const std::string warning = "definition file saved as UTF-8: the player reads Windows-1250, so every accented "
                                "letter shows garbled (";
    const std::string advice = "); save it in Windows-1250";
    const struct {
        const char* name;
        std::string definition;
        std::vector<Finding> expected;
    } cases[] = {
        // "Příliš" in UTF-8 shows as "PĹ™Ă­liĹˇ".
        {"UTF-8",
         "<page pagename=\"a\">\r\n"
         "<text obsah=\"P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\">\r\n"
         "</page>\r\n",
         {{1, "a", K::WrongEncoding,
           warning + "\"P\xC5\x99\xC3\xADli\xC5\xA1\" shows as "
                     "\"P\xC4\xB9\xE2\x84\xA2\xC4\x82\xC2\xADli\xC4\xB9\xCB\x87\"" + advice}}},
        // The mark makes the first line no markup: its page has no name.
        {"UTF-8 with its mark before ASCII",
         "\xEF\xBB\xBF<page pagename=\"a\">\r\n</page>\r\n",
         {{0, "", K::WrongEncoding,
           "definition file saved as UTF-8: the player reads its UTF-8 mark as \"\xC4\x8F\xC2\xBB\xC5\xBC\" in "
           "front of the first line, which then holds no tag; save it in Windows-1250"}}},
        {"Windows-1250", "<page pagename=\"\xDAvod\">\r\n<text obsah=\"P\xF8\xEDli\xB9\">\r\n</page>\r\n", {}},
        {"UTF-8 only in a comment", "<page pagename=\"a\"> // \xC3\xBAvod\r\n</page>\r\n", {}},
        {"ASCII", "<page pagename=\"a\">\r\n</page>\r\n", {}},
    };
    // The silent cases fix the limits of the warning: accented letters in Windows-1250, plain
    // ASCII, and UTF-8 that stands only in a comment, which the player never shows.
    for (const auto& c : cases) {
        TempLesson lesson;
        lesson.writeDefinition(c.definition);
        EXPECT_EQ(findingsOf(lesson.root()), c.expected) << c.name;
    }
}

TEST(LessonCheck, VerbPrintsFindingsAndTellsByItsStatus) {
    const struct {
        const char* name;
        const char* definition;  // nullptr: no definition file
        int status;
        const char* out;
    } cases[] = {
        {"clean", "<page pagename=\"a\" src=\"obr\\pozadi.bmp\">\r\n<img src=\"obr/Pozadi.bmp\" name=\"p\" "
                  "onclick=\"onoffobr-P\">\r\n<text obsah=\"dal\" onclick=\"ns-A\">\r\n</page>\r\n",
         0, ""},
        // The page's name and the file's name as UTF-8, the backslash escaped.
        {"fault", "<page pagename=\"\xDAvod\">\r\n<img src=\"obr\\chyb\xED.bmp\">\r\n</page>\r\n", 1,
         "1\t\xC3\xBAvod\tmissing file \"obr\\\\chyb\xC3\xAD.bmp\"\n"},
        {"unreadable", nullptr, 1, ""},
        // The definition file as a whole is line -1.
        {"empty", "", 1, "-1\t\tdefinition file \"media/defin1.htm\" is empty: the player does not start the lesson\n"},
    };
    for (const auto& c : cases) {
        TempLesson lesson;
        // Written for every case, also for those that do not name it. The clean case refers to it
        // once with "\" and once with a capital letter, and still has to end with status 0 and no
        // output.
        lesson.write("obr/pozadi.bmp", pictureFile());
        // This tests the pointer, not the text: the case "empty" writes a file of no bytes, while
        // the case with nullptr writes none. The two must end differently, one with a finding and
        // the other with an error message.
        if (c.definition) lesson.writeDefinition(c.definition);
        const ToolRun run = checkVerb({QString::fromStdString(lesson.root().string())});
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
        // Standard output is compared exactly: line, page and text divided by tabs, one finding to
        // a line. A backslash in the text is doubled and the names are in UTF-8, whatever the
        // definition's encoding.
        EXPECT_EQ(run.out, c.out) << c.name;
        // Status 1 covers both a lesson with findings and one that cannot be read, so the error
        // stream tells them apart: it has to be empty whenever there was a definition file and
        // must say something when there was none.
        EXPECT_EQ(run.err.empty(), c.definition != nullptr) << c.name << ": " << run.err;
    }
    // The verb takes exactly one folder. None or two are a mistake in the call, reported with a
    // status different from that of a faulty lesson, and the names "a" and "b" need not exist for
    // that.
    EXPECT_EQ(checkVerb({}).status, 2);
    EXPECT_EQ(checkVerb({"a", "b"}).status, 2);
}

}  // namespace
}  // namespace zk::tool
