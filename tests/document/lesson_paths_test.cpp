/*
 * Checks how LessonFolder turns the file names written in a lesson into files on disk, using real
 * temporary folders. The tests lay out files, links and pipes first and construct the folder
 * afterwards, because a folder's listing is kept once it has been taken. They then ask by name
 * through readFile, resolve, regularFile or appendLine and compare the file's content or the
 * error. A refusal of any kind arrives as a LessonError, and some tests compare its text too.
 */
#include "document/lesson_error.h"
#include "document/lesson_paths.h"
#include "tests/support/temp_lesson.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace zk {
namespace {

using test::TempLesson;

// The two files hold different letters, so the content read back tells which file a spelling
// reached. In Windows-1250 the bytes 8E and 9D are Ž and ť while the disk name is UTF-8, so the
// name has to be converted before it can match.
TEST(LessonPaths, BothSeparatorsAndAnyLetterCase) {
    TempLesson lesson;
    lesson.write("Media/Obr/Strom.BMP", "s");
    lesson.write("media2/Žluťoučký kůň.txt", "k");  // file names on disk are UTF-8
    const LessonFolder folder(lesson.root());
    const struct {
        std::string name;  // Windows-1250, as a lesson writes it
        std::string content;
    } cases[] = {
        {"Media/Obr/Strom.BMP", "s"},
        {"media\\obr\\strom.bmp", "s"},
        {"MEDIA/obr\\STROM.bmp", "s"},
        {"./media//obr/strom.bmp", "s"},
        {"media/obr/../obr/strom.bmp", "s"},
        {"media2/\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2.txt", "k"},
        {"media2/\x8eLU\x8dOU\xC8K\xDD K\xD9\xD2.TXT", "k"},  // accented capitals match small letters on disk
    };
    for (const auto& c : cases) EXPECT_EQ(folder.readFile(c.name).toStdString(), c.content) << c.name;
}

TEST(LessonPaths, BlanksAndDotsThatEndANameAreDropped) {
    TempLesson lesson;
    lesson.write("Obr/Strom.BMP", "s");
    lesson.write("Obr/list", "l");
    const LessonFolder folder(lesson.root());
    // The trimming applies to every part of the path, not just the last: "OBR. .\Strom.bmp  "
    // becomes "OBR" and "Strom.bmp", which then match whatever their letter case.
    for (const std::string name : {"obr/strom.bmp ", "obr/strom.bmp.", "obr/strom.bmp . .", "obr /strom.bmp",
                                   "obr./strom.bmp", "OBR. .\\Strom.bmp  ", "Obr/Strom.BMP ", "./obr . /strom.bmp"})
        EXPECT_EQ(folder.readFile(name).toStdString(), "s") << '"' << name << '"';
    // A name without an extension, then a dot: the dot goes.
    EXPECT_EQ(folder.readFile("obr/list.").toStdString(), "l");
    // Blanks and dots inside a name stay.
    EXPECT_THROW(folder.readFile("obr/strom .bmp"), LessonError);
    EXPECT_THROW(folder.readFile("obr/strom..bmp"), LessonError);
}

TEST(LessonPaths, NamesOfBlanksAndDotsNeverLeadOutOfTheFolder) {
    TempLesson lesson;
    // A file of the same name lies one level above the folder's root, so a name that climbed out
    // would read "outside" instead of merely failing.
    lesson.write("x.txt", "outside");
    lesson.write("media/x.txt", "inside");
    const LessonFolder folder(lesson.root() / "media");
    // Only ".." goes up; what becomes empty once its ends are dropped names no folder.
    for (const std::string name : {".. /x.txt", "... /x.txt", ".. ./x.txt", ". ./x.txt", " /x.txt", "a/.. /../x.txt"})
        EXPECT_EQ(folder.readFile(name).toStdString(), "inside") << '"' << name << '"';
    // In ".. /../x.txt" the first part is not exactly ".." and vanishes when trimmed, so the
    // second one climbs above the root. ". ." and "..." trim to nothing and leave no file to name.
    for (const std::string name : {"../x.txt", "../x.txt ", ".. /../x.txt", "a/../../x.txt.", ". .", "..."})
        EXPECT_THROW(folder.readFile(name), LessonError) << '"' << name << '"';
}

TEST(LessonPaths, NamesLeavingTheFolderAreRefused) {
    TempLesson lesson;
    lesson.write("media/a.txt", "a");
    const LessonFolder folder(lesson.root() / "media");
    // "../media/a.txt" is refused although it would lead back inside: a path may not pass above
    // the root even for a moment. The empty name, "." and "a/.." come down to the folder itself,
    // which is no file name either.
    for (const std::string name : {"../media/a.txt", "..\\media\\a.txt", "a/../../x", "/etc/passwd", "\\windows\\x",
                                   "c:\\windows\\win.ini", "C:x", "d:", "", ".", "a/.."}) {
        EXPECT_THROW(folder.resolve(name), LessonError) << name;
    }
    // An ordinary name still works, so the refusals above do not come from an unusable root.
    EXPECT_EQ(folder.readFile("a.txt").toStdString(), "a");
}

TEST(LessonPaths, MissingFilesAndFoldersGiveAnErrorThatNamesThem) {
    TempLesson lesson;
    lesson.write("media/a.txt", "a");
    const LessonFolder folder(lesson.root());
    // A missing file, a missing folder and a folder standing where a file is wanted. The message
    // has to quote the name as it was asked for.
    for (const std::string name : {"media/nic.txt", "nikde/a.txt", "media"}) {
        try {
            folder.readFile(name);
            ADD_FAILURE() << name << ": no error";
        } catch (const LessonError& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + name + "\""), std::string::npos) << error.what();
        }
    }
    // A size limit refuses a longer file before reading it; one of the limit's length reads.
    EXPECT_THROW(folder.readFile("media/a.txt", 0), LessonError);
    EXPECT_EQ(folder.readFile("media/a.txt", 1).toStdString(), "a");
}

TEST(LessonPaths, AFolderIsListedOnceForManyNames) {
    TempLesson lesson;
    // The disk names have capitals and the names asked for do not, so none of these reads can
    // succeed by the exact name; they need the folder's listing.
    for (int k = 0; k < 20; ++k) lesson.write("obr/Pic" + std::to_string(k) + ".BMP", "x");
    const LessonFolder folder(lesson.root());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(folder.readFile("obr/pic" + std::to_string(k) + ".bmp").size(), 1);
    // The listing was taken once: a file added afterwards under another
    // letter case is not seen, while exact names always are.
    lesson.write("obr/Late.BMP", "x");
    EXPECT_THROW(folder.readFile("obr/late.bmp"), LessonError);
    EXPECT_EQ(folder.readFile("obr/Late.BMP").size(), 1);
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// Names are judged by where they finally lead, so a link is neither refused for being a link nor
// trusted for lying inside the folder.
TEST(LessonPaths, LinksAndSpecialFilesNeverReachOutsideOrBlock) {
    TempLesson outside;
    outside.write("tajne.txt", "private");
    TempLesson lesson;
    lesson.write("media/a.txt", "a");
    const std::filesystem::path root = lesson.root();
    std::filesystem::create_symlink(outside.root() / "tajne.txt", root / "odkaz.txt");
    std::filesystem::create_directory_symlink(outside.root(), root / "slozka");
    std::filesystem::create_symlink(root / "media/a.txt", root / "uvnitr.txt");
    // This target lies outside and also never ends, so reading it to its end would hang the test
    // instead of failing it.
    std::filesystem::create_symlink("/dev/zero", root / "nuly.bin");
    ASSERT_EQ(::mkfifo((root / "roura.bmp").c_str(), 0600), 0);
    const LessonFolder folder(root);
    // The spelling in capitals takes the search that ignores letter case, which must end in the
    // same refusal as the exact name.
    for (const char* name : {"odkaz.txt", "slozka/tajne.txt", "SLOZKA\\TAJNE.TXT", "nuly.bin"})
        EXPECT_THROW(folder.readFile(name), LessonError) << name;
    // A pipe is refused at once instead of waiting for a writer.
    try {
        folder.readFile("roura.bmp");
        ADD_FAILURE() << "a pipe was read";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("not a plain file"), std::string::npos) << error.what();
    }
    EXPECT_THROW(folder.regularFile("roura.bmp"), LessonError);
    EXPECT_THROW(folder.regularFile("media"), LessonError);
    EXPECT_EQ(folder.readFile("uvnitr.txt").toStdString(), "a") << "a link that stays inside is followed";
    // The lesson folder may itself be a link.
    TempLesson holder;
    // The root's own links have to be resolved as well: a file's real path compared with the root
    // as given here would seem to lie outside.
    std::filesystem::create_directory_symlink(root, holder.root() / "lekce");
    EXPECT_EQ(LessonFolder(holder.root() / "lekce").readFile("media/A.TXT").toStdString(), "a");
}

TEST(LessonPaths, ALineIsAppendedToAnExistingPlainFileAndNothingElse) {
    TempLesson outside;
    outside.write("log.txt", "cizi\r\n");
    TempLesson lesson;
    const std::filesystem::path root = lesson.root();
    lesson.write("prazdny.txt", "");
    lesson.write("radky.txt", "a\r\nb\r\n");
    lesson.write("bezkonce.txt", "a\r\nb");
    lesson.write("mac.txt", "a\r");
    lesson.write("unix.txt", "a\n");
    // The byte 9E alone is not valid UTF-8, so this content survives only if the append leaves the
    // existing bytes unconverted.
    lesson.write("obr/Log.TXT", "\x9e\r\n");
    std::filesystem::create_symlink(outside.root() / "log.txt", root / "ven.txt");
    // A hard link has no target to follow, so its path looks like any file inside the folder; only
    // the count of names, 2 here, gives it away.
    std::filesystem::create_hard_link(outside.root() / "log.txt", root / "spojeny.txt");
    std::filesystem::create_directory(root / "slozka.txt");
    ASSERT_EQ(::mkfifo((root / "roura.txt").c_str(), 0600), 0);
    const LessonFolder folder(root);
    struct Case {
        const char* name;
        std::string after;  // or the message
        bool refused;
    };
    // A line break goes in first only when the file's last byte is neither CR nor LF: "a\r\nb"
    // gains "\r\n" before "bodu:1\r\n", while "a\r", "a\n" and an empty file take the line
    // directly.
    const Case cases[] = {
        {"prazdny.txt", "bodu:1\r\n", false},
        {"radky.txt", "a\r\nb\r\nbodu:1\r\n", false},
        {"bezkonce.txt", "a\r\nb\r\nbodu:1\r\n", false},  // the last line keeps its own line
        {"mac.txt", "a\rbodu:1\r\n", false},
        {"unix.txt", "a\nbodu:1\r\n", false},
        {"OBR\\log.txt", "\x9e\r\nbodu:1\r\n", false},
        {"chybi.txt", "Cannot open file \"chybi.txt\": No such file or directory.", true},
        {"slozka.txt", "Cannot open file \"slozka.txt\": Is a directory.", true},
        {"roura.txt", "Cannot open file \"roura.txt\": it is not a plain file.", true},
        {"ven.txt", "The file name \"ven.txt\" leads outside the lesson folder.", true},
        {"spojeny.txt",
         "Cannot write file \"spojeny.txt\": it has 2 names (hard links), and the other ones may lie outside the "
         "lesson folder.",
         true},
    };
    for (const Case& c : cases) {
        try {
            folder.appendLine(c.name, "bodu:1");
            // Reached only when the append returned, so a case that should have been refused fails
            // here, and one refused by mistake fails in the handler.
            EXPECT_FALSE(c.refused) << c.name;
            EXPECT_EQ(folder.readFile(c.name).toStdString(), c.after) << c.name;
        } catch (const LessonError& error) {
            EXPECT_TRUE(c.refused) << c.name << ": " << error.what();
            EXPECT_EQ(error.what(), c.after) << c.name;
        }
    }
    // Appending must not create the file it fails to find.
    EXPECT_FALSE(std::filesystem::exists(root / "chybi.txt"));
    // Both the symbolic and the hard link lead to this file, so its unchanged content covers the
    // two refusals together.
    EXPECT_EQ(test::readBinary(outside.root() / "log.txt"), "cizi\r\n");
    // A second line goes after the first.
    folder.appendLine("prazdny.txt", "bodu:2");
    EXPECT_EQ(folder.readFile("prazdny.txt").toStdString(), "bodu:1\r\nbodu:2\r\n");
}

TEST(LessonPaths, LetterCaseChoosesTheSameFileEverywhereAndOldNamesAreFound) {
    TempLesson lesson;
    // Three names that differ only in letter case can stand side by side only on a file system
    // that tells case apart.
    lesson.write("obr/Strom.bmp", "Strom");
    lesson.write("obr/STROM.bmp", "STROM");
    lesson.write("obr/strom.BMP", "strom.BMP");
    // The "a" is written as \x61 because it is itself a hex digit and would otherwise be taken
    // into the escape before it; the same goes for \x41 below.
    lesson.write("obr/\xE8\x61p.txt", "old");  // "čap" in Windows-1250 bytes on disk
    const LessonFolder folder(lesson.root());
    EXPECT_EQ(folder.readFile("obr/strom.BMP").toStdString(), "strom.BMP") << "the exact name first";
    // No file has exactly this name, so all three match equally. Capitals sort before small
    // letters in bytes: "STROM.bmp" comes before "Strom.bmp" at its second letter, and "strom.BMP"
    // is last.
    EXPECT_EQ(folder.readFile("obr/strom.bmp").toStdString(), "STROM") << "then the first in byte order";
    EXPECT_EQ(folder.readFile("obr/\xC8\x41P.TXT").toStdString(), "old");  // "ČAP" as the lesson writes it
}

}  // namespace
}  // namespace zk
