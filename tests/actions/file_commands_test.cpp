// Saving a copy of a lesson document: the dialog's settings, overwriting,
// cancelling and failures that leave the destination as it was; the default
// extension added to a typed name, and the desktop dialog's question before
// it replaces a file. Opening addresses and documents on the desktop, and
// the message when the desktop has nothing to open them with.

#include "actions/action_interpreter.h"
#include "platform/desktop_services.h"
#include "tests/support/held_copy.h"
#include "tests/support/player_fixture.h"
#include "tools/lesson/headless_run.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zk {
namespace {

struct Saving : test::PlayerFixture {
    Saving() {
        lesson.write("listy/list.pdf", "%PDF worksheet");
        lesson.write("listy/velky.pdf", big);
        const std::string saveBig = "<text pozice=\"10,110\" obsah=\"Velky\" onclick=\"ulozfile-listy/velky.pdf\">\r\n";
        start(
            "<page pagename=\"a\">\r\n"
            "<text pozice=\"10,20\" obsah=\"Ulozit\" onclick=\"ulozfile-listy\\list.pdf\" name=\"u\">\r\n"
            "<text pozice=\"10,50\" obsah=\"Chybi\" onclick=\"ulozfile-listy/nic.pdf\" name=\"n\">\r\n"
            "<text pozice=\"10,80\" obsah=\"Ven\" onclick=\"ulozfile-../x.pdf\" name=\"v\">\r\n" +
                saveBig + "<text pozice=\"10,140\" obsah=\"Dal\" onclick=\"ns-b\">\r\n</page>\r\n" +
                "<page pagename=\"b\">\r\n" + saveBig + "</page>\r\n",
            installActions);
    }
    std::string target(const char* name) const { return (std::filesystem::path(out.path().toStdString()) / name).string(); }
    std::vector<std::string> namesOut() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out.path().toStdString()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    const std::string big = std::string(200'000, 'v');
    QTemporaryDir out;
};

TEST(SaveCopy, TheDialogOffersPdfFirstAndRemembersTheName) {
    Saving f;
    f.services.saveAnswers = {f.target("kopie.pdf"), std::nullopt};
    f.click(12, 24);
    f.copyEnds();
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

// The command itself asks nothing more: the desktop's dialog asked before
// replacing (SaveDialog below), and the answer is the pupil's last word.
TEST(SaveCopy, AnExistingFileIsReplacedWithoutAQuestion) {
    Saving f;
    { std::ofstream(f.target("stary.pdf")) << "old contents, longer than the new ones"; }
    f.services.saveAnswers = {f.target("stary.pdf")};
    f.click(12, 24);
    f.copyEnds();
    EXPECT_EQ(test::readBinary(f.target("stary.pdf")), "%PDF worksheet");
}

TEST(SaveCopy, AFailedCopySaysSoAndLeavesTheDestinationAlone) {
    Saving f;
    { std::ofstream(f.target("zustane.pdf")) << "kept"; }
    f.services.saveAnswers = {f.target("zustane.pdf"), f.target("neni/slozka/x.pdf")};
    f.click(12, 54);  // the source is missing
    f.copyEnds();
    f.click(12, 24);  // the destination's folder is missing
    f.copyEnds();
    EXPECT_EQ(f.services.messages, std::vector<std::string>(2, "Soubor se bohužel nepodařilo zkopírovat."));
    EXPECT_EQ(test::readBinary(f.target("zustane.pdf")), "kept");
    // A source outside the lesson folder is refused before any dialog.
    f.services.messages.clear();
    f.click(12, 84);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("outside the lesson folder"), std::string::npos);
    EXPECT_EQ(f.services.saveRequests.size(), 2u);
}

// A long copy runs beside the window: the pupil goes on to another page,
// sees how far it is, and hears how it ended there.
TEST(SaveCopy, ALongCopyRunsBesideTheWindowAndSaysHowItEndedOnAnyPage) {
    Saving f;
    test::HeldCopy held;
    f.player->afterFirstCopiedBlock = [&](std::stop_token stop) { held.hold(stop); };
    f.services.saveAnswers = {f.target("velky.pdf"), f.target("druhy.pdf")};
    f.click(12, 114);
    held.waitUntilHeld();
    EXPECT_NE(held.thread, std::this_thread::get_id());
    f.click(12, 144);
    f.wait(10);
    EXPECT_EQ(f.document().currentPage, f.document().pageNumberOf("b")) << "the window answers while the copy runs";
    f.wait(BackgroundCopy::kProgressAfterMs);
    ASSERT_FALSE(f.services.progress.empty());
    EXPECT_EQ(f.services.progress.back(), (std::pair<std::string, int>{"Saving a copy of \"listy/velky.pdf\"...", 32}));
    // One copy at a time: a second is refused before the pupil is asked.
    f.click(12, 114);
    EXPECT_EQ(f.services.messages,
              std::vector<std::string>{"A copy is still being made; the file can be saved once it is done."});
    EXPECT_EQ(f.services.saveRequests.size(), 1u);
    held.release();
    f.copyEnds();
    EXPECT_EQ(f.services.progressEnded, f.services.progress.size());
    ASSERT_EQ(f.services.copied.size(), 1u);
    EXPECT_EQ(test::readBinary(f.target("velky.pdf")), f.big);

    // A copy that fails says so on the page shown when it ends.
    f.services.messages.clear();
    f.player->afterFirstCopiedBlock = [&](std::stop_token) {
        std::ofstream((f.lesson.root() / "listy/velky.pdf").string(), std::ios::trunc) << "cut";
    };
    f.click(12, 114);
    f.copyEnds();
    EXPECT_EQ(f.services.messages, std::vector<std::string>{"Soubor se bohužel nepodařilo zkopírovat."});
    EXPECT_FALSE(std::filesystem::exists(f.target("druhy.pdf")));
}

TEST(SaveCopy, ThePlayerEndingDuringACopyLeavesTheDestinationAsItWas) {
    Saving f;
    { std::ofstream(f.target("list.pdf")) << "kept"; }
    test::HeldCopy held;
    f.player->afterFirstCopiedBlock = [&](std::stop_token stop) { held.hold(stop); };
    f.services.saveAnswers = {f.target("list.pdf")};
    f.click(12, 114);
    held.waitUntilHeld();
    f.input.reset();
    f.player.reset();  // the held copy is asked to stop and waited for
    EXPECT_EQ(test::readBinary(f.target("list.pdf")), "kept");
    EXPECT_EQ(f.namesOut(), std::vector<std::string>{"list.pdf"}) << "no temporary file is left";
}

// Past the limit a source is refused before the pupil is asked; a sparse
// file stands for a large one.
TEST(SaveCopy, ASourcePastTheLimitIsRefusedBeforeTheDialog) {
    Saving f;
    std::filesystem::resize_file(f.lesson.root() / "listy/velky.pdf", kCopyFileLimit + 1);
    f.services.saveAnswers = {f.target("velky.pdf")};
    f.click(12, 114);
    EXPECT_EQ(f.services.messages, std::vector<std::string>{"The file \"listy/velky.pdf\" is larger than 512 MB, more "
                                                            "than a lesson may have copied."});
    EXPECT_TRUE(f.services.saveRequests.empty());
    std::filesystem::resize_file(f.lesson.root() / "listy/velky.pdf", kCopyFileLimit);
    f.click(12, 114);
    EXPECT_EQ(f.services.saveRequests.size(), 1u) << "a file of the limit's size is copied";
    f.player->copy.reset();
}

// A name as the pupil types it, as the dialog hands it on.
TEST(SaveDialog, ANameWithoutAnExtensionGetsTheDefaultOne) {
    QTemporaryDir out;
    const std::string folder = out.path().toStdString();
    std::filesystem::create_directory(folder + "/slozka");
    const struct {
        std::string typed, extension, chosen;
    } cases[] = {
        {"kopie", "pdf", "kopie.pdf"},
        {"kopie.pdf", "pdf", "kopie.pdf"},
        {"kopie.txt", "pdf", "kopie.txt"},
        {"kopie.", "pdf", "kopie."},
        {".kopie", "pdf", ".kopie"},
        {"/home/zak/list.v2/kopie", "pdf", "/home/zak/list.v2/kopie.pdf"},
        {"kopie", "", "kopie"},
        {folder + "/slozka", "pdf", folder + "/slozka"},  // an existing folder is not a file name
    };
    for (const auto& c : cases) EXPECT_EQ(withDefaultExtension(c.typed, c.extension), c.chosen) << c.typed;
}

// "dialog save PATH" of the runner: PATH as the pupil types it.
TEST(SaveDialog, TheRunnersAnswerGetsTheDefaultExtension) {
    test::TempLesson lesson;
    lesson.write("listy/list.pdf", "%PDF worksheet");
    lesson.writeDefinition(
        "<page pagename=\"a\">\r\n"
        "<text pozice=\"10,20\" obsah=\"Ulozit\" onclick=\"ulozfile-listy\\list.pdf\" name=\"u\">\r\n"
        "</page>\r\n");
    QTemporaryDir out;
    const std::string typed = out.path().toStdString() + "/kopie";
    std::ostringstream printed;
    tool::HeadlessRun run(lesson.root(), {1280, 1024}, 1, printed);
    run.execute("dialog save " + typed);
    run.execute("click 12 24");
    EXPECT_EQ(test::readBinary(typed + ".pdf"), "%PDF worksheet");
    EXPECT_FALSE(std::filesystem::exists(typed));
    ASSERT_EQ(run.services().copied.size(), 1u);
    EXPECT_EQ(run.services().copied[0].second, typed + ".pdf");
}

// The desktop's own dialog on the offscreen platform: a name typed without
// an extension gets ".pdf", and an existing file is replaced only after the
// pupil says yes to the dialog's question.
TEST(SaveDialog, TheDesktopDialogAsksBeforeReplacingAFile) {
    QTemporaryDir out;
    { std::ofstream(out.filePath("stary.pdf").toStdString()) << "a pupil's worksheet"; }
    DesktopServices services;
    const SaveDialogRequest request{{"PDF files (*.pdf)", "All files (*)"}, "pdf", ""};
    const QString folder = out.path();
    std::string question;
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        question.clear();
        // Each step runs once the dialog before it waits for the pupil.
        QTimer::singleShot(0, [&question, &folder, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no save dialog";
                return;
            }
            dialog->setDirectory(folder);
            dialog->selectFile("stary");
            QTimer::singleShot(0, [&question, answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    ADD_FAILURE() << "no question before replacing";
                    return;
                }
                question = box->text().toStdString();
                box->button(answer)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Save button
            // Told no, the dialog stays open for another name: the pupil cancels.
            if (dialog->isVisible()) dialog->reject();
        });
        const std::optional<std::string> chosen = services.askSaveFileName(request);
        EXPECT_NE(question.find("stary.pdf already exists"), std::string::npos) << question;
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(chosen, out.filePath("stary.pdf").toStdString());
        } else {
            EXPECT_EQ(chosen, std::nullopt);
        }
    }
    EXPECT_EQ(test::readBinary(out.filePath("stary.pdf").toStdString()), "a pupil's worksheet");
}

// The desktop's own services, with the message boxes recorded instead of
// shown. On the offscreen platform Qt's desktop services open nothing, as on
// a desktop without xdg-utils, unless a handler is set for the scheme.
class DesktopWithoutBoxes : public DesktopServices {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

struct Opening {
    Opening() {
        lesson.write("listy/list.pdf", "%PDF worksheet");
        lesson.writeDefinition(
            "<page pagename=\"a\">\r\n"
            "<text pozice=\"10,20\" obsah=\"Web\" onclick=\"spusti-www.zelenoklas.cz\" name=\"w\">\r\n"
            "<text pozice=\"10,50\" obsah=\"List\" onclick=\"spustifile-listy\\list.pdf\" name=\"l\">\r\n"
            "</page>\r\n");
        player = std::make_unique<Player>(desktop, scheduler, lesson.root(), installActions);
        player->window->show();
        input.emplace(*player->window, scheduler, [] { settle(); });
        settle();
    }
    ~Opening() {
        input.reset();
        player.reset();
        settle();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string document() const { return (lesson.root() / "listy" / "list.pdf").string(); }

    test::TempLesson lesson;
    VirtualScheduler scheduler;
    DesktopWithoutBoxes desktop;
    std::unique_ptr<Player> player;
    std::optional<tool::InputDriver> input;
};

TEST(OpenOnTheDesktop, NothingToOpenWithIsSaidAndTheLessonGoesOn) {
    Opening f;
    const struct {
        QPoint at;
        std::string message;
    } cases[] = {
        {{12, 24},
         "The address \"http://www.zelenoklas.cz\" could not be opened: the desktop has no program to open it "
         "(is xdg-utils installed?)."},
        {{12, 54},
         "The file \"" + f.document() +
             "\" could not be opened: the desktop has no program to open it (is xdg-utils installed?)."},
    };
    for (const auto& c : cases) {
        f.desktop.messages.clear();
        f.input->click(c.at);
        EXPECT_EQ(f.desktop.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(f.player->window->inputEnabled());
        EXPECT_FALSE(f.player->window->hourglass());
    }
}

TEST(OpenOnTheDesktop, WhatTheDesktopOpensIsHandedOverWithoutAWord) {
    Opening f;
    // The desktop's handler for both schemes: a text browser, whose
    // anchorClicked takes the address as a handler does.
    QTextBrowser handler;
    std::vector<QUrl> handed;
    QObject::connect(&handler, &QTextBrowser::anchorClicked, [&handed](const QUrl& url) { handed.push_back(url); });
    QDesktopServices::setUrlHandler("http", &handler, "anchorClicked");
    QDesktopServices::setUrlHandler("file", &handler, "anchorClicked");
    f.input->click({12, 24});
    f.input->click({12, 54});
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(handed, (std::vector<QUrl>{QUrl("http://www.zelenoklas.cz"), QUrl::fromLocalFile(QString::fromStdString(f.document()))}));
    EXPECT_TRUE(f.desktop.messages.empty()) << f.desktop.messages.front();
}

}  // namespace
}  // namespace zk
