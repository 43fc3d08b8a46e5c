// The player's own messages: the English text with its parts put in, as
// every message is made (no translation is installed in the tests).

#include "document/message.h"

#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace zk {
namespace {

TEST(Message, PartsArePutInAllAtOnce) {
    const struct {
        const char* english;
        std::initializer_list<std::string_view> parts;
        std::string shown;
    } cases[] = {
        {"Cannot open file %1: %2.", {"\"a.bmp\"", "No such file"}, "Cannot open file \"a.bmp\": No such file."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A part that holds a mark of its own keeps it.
        {"The file %1 and %2", {"%2.bmp", "b"}, "The file %2.bmp and b"},
        {"%1%1", {"x"}, "xx"},
        // A mark with no part, a lone % and a %0 stay as they are.
        {"%1 of %3 at 100%", {"a"}, "a of %3 at 100%"},
        {"%0 %", {"a"}, "%0 %"},
        {"No parts.", {}, "No parts."},
        {"Czech parts: %1", {"Příliš žluťoučký kůň"}, "Czech parts: Příliš žluťoučký kůň"},
        // Nine parts at most: "%:" is no mark even with ten.
        {"%9 %:", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "9 %:"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message::text(c.english, c.parts), c.shown) << c.english;
        EXPECT_EQ(Message::qtext(c.english, c.parts), QString::fromStdString(c.shown)) << c.english;
    }
}

// Without a translation %n is the number as it stands, and the parts go in
// as in any message, even beside it.
TEST(Message, ACountGoesInForN) {
    EXPECT_EQ(Message::counted("The file %1 names %n trees.", "trees", 2, {"\"s.txt\""}), "The file \"s.txt\" names 2 trees.");
    EXPECT_EQ(Message::counted("%n of %1", "items", 0, {"x"}), "0 of x");
    EXPECT_EQ(Message::counted("%n of %1", "items", -2, {"x"}), "-2 of x");
}

// In Czech a count takes the word's form for its number.
TEST(Message, ACzechCountTakesTheFormOfItsNumber) {
    QTranslator czech;
    ASSERT_TRUE(czech.load(":/i18n/zelenoklas_cs.qm"));
    QCoreApplication::installTranslator(&czech);
    const auto trees = [](int n) {
        return Message::counted("The tree file \"%1\" names %n trees; the quiz needs %2 at least and shows none.",
                                "trees", n, {"s.txt", "3"});
    };
    EXPECT_EQ(trees(1), "Soubor stromů „s.txt“ uvádí 1 strom; kvíz jich potřebuje aspoň 3 a neukáže žádný.");
    EXPECT_EQ(trees(2), "Soubor stromů „s.txt“ uvádí 2 stromy; kvíz jich potřebuje aspoň 3 a neukáže žádný.");
    EXPECT_EQ(trees(0), "Soubor stromů „s.txt“ uvádí 0 stromů; kvíz jich potřebuje aspoň 3 a neukáže žádný.");
    EXPECT_EQ(Message::systemError(ENOENT), "Soubor nebo adresář neexistuje");
    QCoreApplication::removeTranslator(&czech);
}

// The errors a lesson's files meet are the player's own words, so that they
// can be translated; others are the C library's.
TEST(Message, TheSystemsErrorsAreThePlayersWords) {
    EXPECT_EQ(Message::systemError(ENOENT), "No such file or directory");
    EXPECT_EQ(Message::systemError(ENOSPC), "No space left on device");
    EXPECT_EQ(Message::systemError(EFBIG), "File too large");
    EXPECT_EQ(Message::systemError(EDOM), std::strerror(EDOM));
}

}  // namespace
}  // namespace zk
