// Saving a copy of a lesson document: the dialog's settings, overwriting,
// cancelling and failures that leave the destination as it was.

#include "actions/action_interpreter.h"
#include "tests/support/player_fixture.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace zk {
namespace {

struct Saving : test::PlayerFixture {
    Saving() {
        lesson.write("listy/list.pdf", "%PDF worksheet");
        start(
            "<page pagename=\"a\">\r\n"
            "<text pozice=\"10,20\" obsah=\"Ulozit\" onclick=\"ulozfile-listy\\list.pdf\" name=\"u\">\r\n"
            "<text pozice=\"10,50\" obsah=\"Chybi\" onclick=\"ulozfile-listy/nic.pdf\" name=\"n\">\r\n"
            "<text pozice=\"10,80\" obsah=\"Ven\" onclick=\"ulozfile-../x.pdf\" name=\"v\">\r\n"
            "</page>\r\n",
            installActions);
    }
    std::string target(const char* name) const { return (std::filesystem::path(out.path().toStdString()) / name).string(); }
    QTemporaryDir out;
};

TEST(SaveCopy, TheDialogOffersPdfFirstAndRemembersTheName) {
    Saving f;
    f.services.saveAnswers = {f.target("kopie.pdf"), std::nullopt};
    f.click(12, 24);
    ASSERT_EQ(f.services.saveRequests.size(), 1u);
    const SaveDialogRequest& first = f.services.saveRequests[0];
    EXPECT_EQ(first.filters.front(), "PDF files (*.pdf)");
    EXPECT_EQ(first.filters.size(), 2u);
    EXPECT_EQ(first.defaultExtension, "pdf");
    EXPECT_EQ(first.suggestedName, "");
    EXPECT_EQ(test::readBinary(f.target("kopie.pdf")), "%PDF worksheet");
    ASSERT_EQ(f.services.copied.size(), 1u);
    f.click(12, 24);  // cancelled: nothing copied, nothing shown
    ASSERT_EQ(f.services.saveRequests.size(), 2u);
    EXPECT_EQ(f.services.saveRequests[1].suggestedName, f.target("kopie.pdf"));
    EXPECT_EQ(f.services.copied.size(), 1u);
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(SaveCopy, AnExistingFileIsReplacedWithoutAQuestion) {
    Saving f;
    { std::ofstream(f.target("stary.pdf")) << "old contents, longer than the new ones"; }
    f.services.saveAnswers = {f.target("stary.pdf")};
    f.click(12, 24);
    EXPECT_EQ(test::readBinary(f.target("stary.pdf")), "%PDF worksheet");
}

TEST(SaveCopy, AFailedCopySaysSoAndLeavesTheDestinationAlone) {
    Saving f;
    { std::ofstream(f.target("zustane.pdf")) << "kept"; }
    f.services.saveAnswers = {f.target("zustane.pdf"), f.target("neni/slozka/x.pdf")};
    f.click(12, 54);  // the source is missing
    f.click(12, 24);  // the destination's folder is missing
    EXPECT_EQ(f.services.messages, std::vector<std::string>(2, "Soubor se bohužel nepodařilo zkopírovat."));
    EXPECT_EQ(test::readBinary(f.target("zustane.pdf")), "kept");
    // A source outside the lesson folder is refused before any dialog.
    f.services.messages.clear();
    f.click(12, 84);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("outside the lesson folder"), std::string::npos);
    EXPECT_EQ(f.services.saveRequests.size(), 2u);
}

}  // namespace
}  // namespace zk
