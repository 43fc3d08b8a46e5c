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

}  // namespace
}  // namespace zk
