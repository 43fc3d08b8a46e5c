// What a pupil and a teacher met in the built player: each case here is a
// fault found from outside, kept from coming back.

#include "actions/action_interpreter.h"
#include "pages/page_objects.h"
#include "tests/support/player_fixture.h"

#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

namespace zk {
namespace {

// Replays whole situations on small lessons of one to three pages, with two solid pictures ready
// as files: a.bmp, 100 by 50, and z.bmp, 40 by 40. Most cases turn on order: what may run while a
// page switch is pending, what a page build may start, and what remains after a command or a build
// has failed. Events go in through the fixture's mouse calls, or as hand-made Qt events where the
// way they arrive matters. The page shown, the objects registered and the messages recorded tell
// the outcome.
struct Lesson : test::PlayerFixture {
    explicit Lesson(const std::string& pages) {
        lesson.write("obr/a.bmp", test::encoded(test::filled({100, 50}, Qt::red), "bmp"));
        lesson.write("obr/z.bmp", test::encoded(test::filled({40, 40}, Qt::blue), "bmp"));
        start(pages, installActions);
    }
    // Press and release are separate so that a test can look at the state while the button is
    // held.
    void press(int x, int y) { mouse(QEvent::MouseButtonPress, x, y); }
    void release(int x, int y) { mouse(QEvent::MouseButtonRelease, x, y); }
    // Pages are numbered from 1 and pageNames is indexed by that number directly, with no 1 taken
    // off.
    std::string pageName() { return document().pageNames[static_cast<size_t>(document().currentPage)]; }
};

TEST(PupilFaults, AHandOverWithoutItsSubstituteLeavesThePressedPicture) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"p\" src=\"obr/a.bmp\" pozice=\"10,100\" name1=\"k\" ondown=\"zapnipresun\">\r\n"
             "</page>\r\n");
    f.press(20, 110);
    f.release(20, 110);
    f.wait(10);
    // No line here can take the picture's place, so hiding it would leave the pupil with nothing
    // to hold.
    EXPECT_FALSE(f.picture("p")->isHidden());
}

TEST(PupilFaults, AFailingRepeatedCommandIsShownOnceAndNotRepeated) {
    // The button's ondown starts the repeat; the repeat then runs a line
    // whose ondown fails at every run.
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"pruh\" src=\"obr/a.bmp\" pozice=\"10,300\">\r\n"
             "<text name=\"t\" obsah=\"Dal\" pozice=\"10,100\" ondown=\"abiotprav-pruh\">\r\n"
             "<text name=\"spatne\" obsah=\"x\" pozice=\"500,100\" ondown=\"flashframe-m-x\">\r\n"
             "</page>\r\n");
    f.press(15, 105);
    ASSERT_TRUE(f.window().repeatTimer->enabled());
    // The tag is the line the timer runs. Pointing it at the other line makes the next tick run
    // flashframe-m-x, which fails.
    f.window().repeatTimer->tag = firstLineNamed(*f.player, "spatne");
    f.wait(500);
    EXPECT_EQ(f.services.messages.size(), 1u);
    // The button is still held here, so it is the failure that stopped the timer and not the
    // release.
    EXPECT_FALSE(f.window().repeatTimer->enabled());
    f.release(15, 105);
}

TEST(PupilFaults, EnterAndLeaveWaitWhileAPageSwitchIsPending) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text name=\"jdi\" obsah=\"Dal\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"ns-b\">\r\n"
             "<text name=\"nad\" obsah=\"Nad\" pozice=\"300,100\" velikost=\"60,20\" onover=\"ns-c\">\r\n"
             "</page>\r\n"
             "<page pagename=\"b\">\r\n</page>\r\n"
             "<page pagename=\"c\">\r\n</page>\r\n");
    f.click(15, 105);
    ASSERT_FALSE(f.window().inputEnabled());
    // The pointer comes over "nad" before the switch lands. A window that
    // takes no input still hears enter and leave on the desktop (the
    // offscreen platform keeps them back, so they are sent as it would).
    LabelControl& over = *f.label("nad");
    // The same point three times: within the label, within the window (300 + 5, 100 + 5) and on
    // the screen.
    QEnterEvent enter(QPointF(5, 5), QPointF(305, 105), QPointF(over.mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(&over, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&over, &leave);
    f.settle();
    EXPECT_EQ(f.pageName(), "a") << "onover ran while the window took no input";
    f.wait(10);
    // The pending switch must still be the one to b. An onover that got through would have asked
    // for c.
    EXPECT_EQ(f.pageName(), "b");
    EXPECT_TRUE(f.window().inputEnabled());
}

TEST(PupilFaults, ShortColourWordsAreBlackAndStaytopNeedsItsLabel) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text name=\"t\" obsah=\"Text\" pozice=\"10,100\" velikost=\"60,20\" color=\"#00FF00\" "
             "onclick=\"texton-co\">\r\n"
             "<img name=\"p\" src=\"obr/a.bmp\" pozice=\"300,300\" onclick=\"staytop\">\r\n"
             "<spusti prikaz=\"staytop\">\r\n"
             "</page>\r\n");
    EXPECT_FALSE(f.window().stayOnTop()) << "staytop without a line toggles nothing";
    f.click(15, 105);
    EXPECT_TRUE(f.services.messages.empty()) << f.services.messages.front();
    // The label began green, so black shows that texton ran and took the two letters co as a
    // colour without failing.
    EXPECT_EQ(f.label("t")->fontColour, QColor(Qt::black));
    // Inside the picture, which covers 100 by 50 from 300,300.
    f.click(310, 310);
    EXPECT_FALSE(f.window().stayOnTop()) << "a picture has no label to show the switch";
}

TEST(PupilFaults, HostsWithAPortAreWebAddresses) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text obsah=\"1\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"spusti-localhost:8000\">\r\n"
             "<text obsah=\"2\" pozice=\"10,200\" velikost=\"60,20\" onclick=\"spusti-www.example.cz:8080/lekce\">\r\n"
             "</page>\r\n");
    for (const int y : {105, 205}) f.click(15, y);
    EXPECT_EQ(f.services.opened,
              (std::vector<std::string>{"http://localhost:8000", "http://www.example.cz:8080/lekce"}));
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(PupilFaults, ASwitchAskedForWhileAPageIsBuiltWaitsForIt) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text obsah=\"Dal\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"ns-b\">\r\n"
             "</page>\r\n"
             "<page pagename=\"b\">\r\n"
             "<spusti prikaz=\"ns-c\">\r\n"
             "<img name=\"pozde\" src=\"obr/a.bmp\" pozice=\"0,0\">\r\n"
             "</page>\r\n"
             "<page pagename=\"c\">\r\n"
             "<img name=\"cilova\" src=\"obr/z.bmp\" pozice=\"0,0\">\r\n"
             "</page>\r\n");
    f.click(15, 105);
    // Runs ns-b. While b is built, its spusti line asks for c, and that request is only deferred,
    // so the lines after it are still built.
    f.wait(1);
    EXPECT_EQ(f.pageName(), "b") << "b is built whole first";
    // The next switch is already pending, so input must not come back between the two.
    EXPECT_FALSE(f.window().inputEnabled());
    f.wait(1);
    EXPECT_EQ(f.pageName(), "c");
    EXPECT_TRUE(f.window().inputEnabled());
    EXPECT_FALSE(f.window().hourglass());
    // Only c's objects and one move strip.
    EXPECT_EQ(f.registry().pictures.size(), 1u);
    // The one picture left is c's own: pozde, built with b in between, is gone.
    EXPECT_NE(f.picture("cilova"), nullptr);
    EXPECT_EQ(f.registry().labels.size(), 1u);
}

TEST(PupilFaults, AnOverlayWhoseBuildFailedCanBeLaidAgain) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text obsah=\"Okno\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"panelon-okno\">\r\n"
             "</page>\r\n"
             "<page pagename=\"okno\">\r\n"
             "<img name=\"chybi\" src=\"obr/chybi.bmp\">\r\n"
             "</page>\r\n");
    f.click(15, 105);
    // The build fails because chybi.bmp is not among the files the fixture writes.
    EXPECT_EQ(f.services.messages.size(), 1u);
    // The failed page must not stay listed as laid; the next click then builds it again and
    // reports the same failure.
    EXPECT_TRUE(f.registry().overlayPages.empty());
    f.click(15, 105);
    EXPECT_EQ(f.services.messages.size(), 2u) << "the second click builds it again";
}

TEST(PupilFaults, AnEmptyPageNameNamesNoPage) {
    Lesson f("<page pagename=\"a\">\r\n"
             "<text obsah=\"Prazdna\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"ns-\">\r\n"
             "<vlozstranu>\r\n"
             "</page>\r\n"
             "<page>\r\n"
             "<img name=\"bezjmena\" src=\"obr/a.bmp\">\r\n"
             "</page>\r\n");
    // The second page has no pagename, yet an empty name must not find it. Both ns- and the
    // vlozstranu without a name depend on this.
    EXPECT_EQ(f.document().pageNumberOf(""), -1);
    EXPECT_EQ(f.picture("bezjmena"), nullptr) << "nothing included";
    f.click(15, 105);
    f.wait(1);
    // Still the first page: the nameless one was not taken as the target.
    EXPECT_EQ(f.document().currentPage, 1);
}

TEST(PupilFaults, TheSecondPressOfADoubleClickIsNoClick) {
    // A toggle double-clicked ends as it began: two presses and releases, one click.
    Lesson f("<page pagename=\"a\">\r\n"
             "<img name=\"p\" src=\"obr/a.bmp\" pozice=\"300,300\">\r\n"
             "<text name=\"t\" obsah=\"Prepni\" pozice=\"10,100\" velikost=\"60,20\" onclick=\"onoffobr-p\">\r\n"
             "</page>\r\n");
    QWindow* window = f.window().windowHandle();
    const QPointF local(15, 105);
    const QPointF global(f.window().mapToGlobal(QPoint(15, 105)));
    // Puts the real pointer where the events say it is, and lets any enter events pass before the
    // first press.
    QCursor::setPos(global.toPoint());
    f.settle();
    // The stamps rise by 50 ms, so the second press comes 100 ms after the first, at the same
    // point.
    int stamp = 100000;
    for (int k = 0; k < 2; ++k) {
        // Enters where the platform's own events do, so that Qt itself recognises the second press
        // as a double click.
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, stamp += 50);
        f.settle();
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, stamp += 50);
        f.settle();
    }
    // A second click would have toggled the picture back into view.
    EXPECT_TRUE(f.picture("p")->isHidden()) << "one click toggled it once";
}

}  // namespace
}  // namespace zk
