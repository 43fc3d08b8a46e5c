// Movies on the page: the branch's frame, play and timer settings, and the
// commands that set frames, play and place them.

#include "actions/action_interpreter.h"
#include "tests/support/player_fixture.h"
#include "tests/support/tiny_movie.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Starts a one-page lesson whose page holds just the given lines. Both movie files exist before
// start() reads the page: film.swf has 50 frames, numbered 0 to 49, and dlouhy.swf has 200, both
// at ten frames a second.
struct Movies : test::PlayerFixture {
    explicit Movies(const std::string& lines) {
        lesson.write("film.swf", test::tinyMovie(200, 100, 10, 50).toStdString());
        lesson.write("dlouhy.swf", test::tinyMovie(200, 100, 10, 200).toStdString());
        start("<page pagename=\"a\">\r\n" + lines + "</page>\r\n", installActions);
    }
    // k counts the page's flash lines from 0, in the order they are written.
    MovieControl& movie(size_t k) { return *registry().flashes.at(k); }
};

TEST(MovieBranch, PlaceFrameVisibilityAndPlay) {
    Movies f(
        "<flash src=\"film.swf\" pozice=\"10,20\" velikost=\"200,100\" frame=\"5\" name=\"f\">\r\n"
        "<flash src=\"film.swf\" pozice=\"300,20\" velikost=\"200,100\" visible=\"no\" play=\"yes\" name=\"g\">\r\n");
    // The streamed front() is evaluated only when the assertion fails, so it is not called on an
    // empty list.
    ASSERT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    EXPECT_EQ(f.movie(0).geometry(), QRect(10, 20, 200, 100));
    EXPECT_EQ(f.movie(0).currentFrame(), 5);
    EXPECT_FALSE(f.movie(0).isHidden());
    EXPECT_TRUE(f.movie(1).isHidden());
    EXPECT_EQ(f.movie(1).parentWidget(), &f.window());
    // The first movie has a frame but no play setting, so it stays at 5; the second starts at 0
    // and gains 10 frames in 1000 ms.
    f.wait(1000);  // ten frames a second
    EXPECT_EQ(f.movie(0).currentFrame(), 5);
    EXPECT_EQ(f.movie(1).currentFrame(), 10);
    // The movie line's kind stays as it was; only its index is recorded.
    EXPECT_EQ(f.document().record(1)[10], 0);
    EXPECT_EQ(f.document().record(1)[1], 0);
}

TEST(MovieBranch, AWaitMovieIsShownAfter25MillisecondsAndTheLaterTimerWins) {
    Movies f(
        "<flash src=\"film.swf\" velikost=\"10,10\" timer=\"wait\" visible=\"no\" name=\"f\">\r\n"
        "<flash src=\"film.swf\" velikost=\"10,10\" timer=\"wait\" visible=\"no\" name=\"g\">\r\n");
    // Stopping at 24 ms and then adding 1 pins the delay to exactly 25.
    f.wait(24);
    EXPECT_TRUE(f.movie(1).isHidden());
    f.wait(1);
    EXPECT_FALSE(f.movie(1).isHidden());
    EXPECT_TRUE(f.movie(0).isHidden());  // one movieTimer: the second line's tag won
    // The wait timer fires once and switches itself off.
    EXPECT_FALSE(f.window().movieTimer->enabled());
}

TEST(MovieBranch, TheTimerWordStartsTheMovieTimerAtItsInterval) {
    // The timer word is matched with its exact case: "Animace1" starts nothing and leaves the
    // interval at 1000, as an empty word does.
    const struct {
        const char* timer;
        bool started;
        int interval;
    } cases[] = {
        {"animace1", true, 500}, {"animace2", true, 750}, {"wait", true, 25}, {"Animace1", false, 1000}, {"", false, 1000},
    };
    for (const auto& c : cases) {
        Movies f(std::string("<flash src=\"film.swf\" velikost=\"10,10\" timer=\"") + c.timer + "\" name=\"f\">\r\n");
        const Timer& timer = *f.window().movieTimer;
        EXPECT_EQ(timer.enabled(), c.started) << c.timer;
        EXPECT_EQ(timer.interval(), c.interval) << c.timer;
    }
}

TEST(MovieBranch, AFileThatIsNoMovieStopsThePage) {
    Movies f(
        "<flash src=\"nic.swf\" velikost=\"10,10\" name=\"f\">\r\n"
        "<text obsah=\"potom\" name=\"t\">\r\n");
    // The failed movie gives one message, and the text line after it creates no label.
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.registry().labels.size(), 1u);  // only the move strip
}

TEST(MovieCommands, FramePlayAndPlace) {
    Movies f(
        "<flash src=\"film.swf\" pozice=\"10,20\" velikost=\"200,100\" name=\"film\">\r\n"
        "<text pozice=\"10,300\" obsah=\"Snimek\" onclick=\"flashframe-FILM-7\" name=\"a\">\r\n"
        "<text pozice=\"10,330\" obsah=\"Hrat\" onclick=\"flashplay-film-40\" name=\"b\">\r\n"
        "<text pozice=\"10,360\" obsah=\"Presun\" onclick=\"changeflash-film-50-60-70-80\" name=\"c\">\r\n"
        "<text pozice=\"10,390\" obsah=\"Chyba\" onclick=\"flashframe-film-sedm\" name=\"d\">\r\n");
    // The point lies just inside the label placed at 10,300. Its command writes FILM for the movie
    // named film, so names in commands match in either case.
    f.click(12, 305);
    EXPECT_EQ(f.movie(0).currentFrame(), 7);
    EXPECT_FALSE(f.movie(0).playing());
    f.click(12, 335);
    // 900 ms is nine frames, 40 + 9 = 49; the next 100 ms wraps to 0 and the movie plays on.
    f.wait(900);  // from frame 40, ten a second, to the last frame
    EXPECT_EQ(f.movie(0).currentFrame(), 49);
    f.wait(100);
    EXPECT_EQ(f.movie(0).currentFrame(), 0) << "and round to the first";
    EXPECT_TRUE(f.movie(0).playing());
    f.click(12, 365);
    EXPECT_EQ(f.movie(0).geometry(), QRect(50, 60, 70, 80));
    // "sedm" is not a number, so the command reports the word. Exactly one message also shows that
    // the three earlier clicks raised none.
    f.click(12, 395);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_NE(f.services.messages[0].find("\"sedm\""), std::string::npos);
}

TEST(MovieButtons, TheFirstMovieOfThePageGivesTheFrame) {
    // Button 2 of the first table shows past frame 58.
    Movies f(
        "<flash src=\"dlouhy.swf\" pozice=\"10,20\" velikost=\"200,100\" timer=\"animace1\" name=\"prvni\">\r\n"
        "<flash src=\"dlouhy.swf\" pozice=\"300,20\" velikost=\"200,100\" name=\"druhy\">\r\n"
        "<text pozice=\"10,300\" obsah=\"Dal\" name1=\"tlacitko\" name=\"2\">\r\n");
    // The second movie's frame always lies on the other side of 58, so reading the wrong movie
    // would fail each case. The last case also checks that a shown button is hidden again at 58
    // itself.
    const struct {
        int first, second;
        bool shown;
    } cases[] = {{10, 100, false}, {59, 10, true}, {58, 100, false}};
    for (const auto& c : cases) {
        f.movie(0).setFrameNum(c.first);
        f.movie(1).setFrameNum(c.second);
        // One interval of animace1, so the timer ticks once for each case; neither movie is
        // playing, so the frames set above still hold at the tick.
        f.wait(500);
        EXPECT_EQ(f.label("2")->isHidden(), !c.shown) << c.first << " " << c.second;
    }
}

}  // namespace
}  // namespace zk
