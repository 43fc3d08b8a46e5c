// A lesson from anywhere may open documents and web pages, never start a
// program, attach a local file to a mail or send the pupil to a hidden host.

#include "actions/action_interpreter.h"
#include "tests/support/player_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

struct Lesson : test::PlayerFixture {
    explicit Lesson(const std::vector<std::string>& commands) {
        std::string page = "<page pagename=\"a\">\r\n";
        int y = 20;
        for (const std::string& command : commands) {
            page += "<text obsah=\"x\" pozice=\"10," + std::to_string(y) + "\" velikost=\"60,20\" onclick=\"" +
                    command + "\">\r\n";
            y += 30;
        }
        start(page + "</page>\r\n", installActions);
    }
    // Clicks the k-th text and tells what reached the desktop or the pupil.
    std::string run(int k) {
        const size_t opened = services.opened.size(), messages = services.messages.size();
        click(15, 25 + 30 * k);
        if (services.opened.size() > opened) return "open " + services.opened.back();
        if (services.messages.size() > messages) return "message " + services.messages.back();
        return "nothing";
    }
};

TEST(HostileCommands, ProgramsAreNotStartedAndAddressesHideNothing) {
    Lesson f({"spustifile-doc/list.pdf", "spustifile-doc/spust.sh", "spustifile-doc/program",
              "spustifile-doc/hra.desktop", "spusti-mailto:ucitel@skola.cz?subject=Ahoj&attach=/etc/passwd&body=x",
              "spusti-www.zelenoklas.cz@example.com/lekce", "spusti-mailto:a@b.cz?Attachment=~/.ssh/id_rsa"});
    f.lesson.write("doc/list.pdf", "%PDF-1.4");
    f.lesson.write("doc/spust.sh", "#!/bin/sh\necho\n");
    f.lesson.write("doc/program", "\x7f" "ELF");
    std::filesystem::permissions(f.lesson.root() / "doc/program", std::filesystem::perms::owner_all);
    f.lesson.write("doc/hra.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(f.run(0), "open " + (f.lesson.root() / "doc/list.pdf").string());
    for (int k : {1, 2, 3}) EXPECT_NE(f.run(k).find("is a program and is not started"), std::string::npos) << k;
    EXPECT_EQ(f.run(4), "open mailto:ucitel@skola.cz?subject=Ahoj&body=x");
    EXPECT_NE(f.run(5).find("hides its host"), std::string::npos);
    EXPECT_EQ(f.run(6), "open mailto:a@b.cz");
}

// On the services' clock, which starts at 08:00: a few opens a second, the
// rest refused, one message for a run of refusals, across midnight too.
TEST(HostileCommands, ALessonOpensAFewDocumentsOrAddressesASecond) {
    Lesson f({"spusti-www.zelenoklas.cz", "spustifile-doc/list.pdf"});
    f.lesson.write("doc/list.pdf", "%PDF-1.4");
    const std::string refused = "message The lesson asks to open \"http://www.zelenoklas.cz\" and more while it may "
                                "open 3 documents or addresses a second; they are not opened.";
    const std::string document = "open " + (f.lesson.root() / "doc/list.pdf").string();
    const struct {
        int waitMs;  // before the clicks
        std::vector<int> clicks;
        std::vector<std::string> said;
    } steps[] = {
        {0, {0, 1, 0, 0, 1}, {"open http://www.zelenoklas.cz", document, "open http://www.zelenoklas.cz", refused,
                              "nothing"}},
        {999, {0}, {"nothing"}},
        {1, {1, 0, 0, 0}, {document, "open http://www.zelenoklas.cz", "open http://www.zelenoklas.cz", "nothing"}},
        {1000, {0, 0, 0, 0}, {"open http://www.zelenoklas.cz", "open http://www.zelenoklas.cz",
                              "open http://www.zelenoklas.cz", refused}},
        // To 23:59:59.500; the second goes on past midnight.
        {16 * 3600 * 1000 - 2500, {0, 0, 0, 0}, {"open http://www.zelenoklas.cz", "open http://www.zelenoklas.cz",
                                                 "open http://www.zelenoklas.cz", refused}},
        {999, {0}, {"nothing"}},
        {1, {0}, {"open http://www.zelenoklas.cz"}},
    };
    for (const auto& step : steps) {
        f.wait(step.waitMs);
        std::vector<std::string> said;
        for (int k : step.clicks) said.push_back(f.run(k));
        EXPECT_EQ(said, step.said) << "after " << step.waitMs << " ms";
    }
}

}  // namespace
}  // namespace zk
