// Controls under real event delivery: input goes through the window system's
// route, so the control under the point, the implicit grab, enter and leave
// behave as with a mouse.

#include "document/lesson_error.h"
#include "document/pictures.h"
#include "platform/controls.h"
#include "platform/recording_services.h"
#include "tests/support/temp_lesson.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

namespace zk {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : services(scheduler) {
        window.setGeometry(0, 0, 300, 200);
        window.show();
        QCoreApplication::processEvents();
        // The pointer starts outside the window and comes in with the first event.
        QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
        QCoreApplication::processEvents();
    }

    // The pointer moves as the screen's pointer does (with enter and leave on
    // the way); presses and releases then come at its place.
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button) {
        const QPoint global = window.mapToGlobal(at);
        if (QCursor::pos() != global) QCursor::setPos(global);
        if (type != QEvent::MouseMove) {
            stamp += 1000;
            qt_handleMouseEvent(window.windowHandle(), QPointF(at), QPointF(global), buttons, button, type,
                                Qt::NoModifier, static_cast<int>(stamp));
        }
        QCoreApplication::processEvents();
    }
    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { send(QEvent::MouseMove, at, held, Qt::NoButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton); }

    // A control that writes what reaches it into the log.
    Control* control(const char* name, QRect bounds) {
        auto* c = new Control(&window, services);
        c->setGeometry(bounds);
        c->show();
        const std::string n = name;
        c->onClick = [this, n](Control&) { log.push_back(n + " click"); };
        c->onMouseDown = [this, n](Control&, const MouseInfo& m) {
            log.push_back(n + " down " + std::to_string(m.x) + "," + std::to_string(m.y));
        };
        c->onMouseUp = [this, n](Control&, const MouseInfo& m) {
            log.push_back(n + " up " + std::to_string(m.x) + "," + std::to_string(m.y));
        };
        c->onEnter = [this, n](Control&) { log.push_back(n + " enter"); };
        c->onLeave = [this, n](Control&) { log.push_back(n + " leave"); };
        return c;
    }

    VirtualScheduler scheduler;
    RecordingServices services;
    QWidget window;
    std::vector<std::string> log;
    qint64 stamp = 0;
};

TEST_F(ControlsTest, ClickComesBeforeTheReleaseOnlyWhenReleasedOverTheControl) {
    control("a", {10, 10, 50, 50});
    press({20, 30});
    release({25, 35});
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a down 10,20", "a click", "a up 15,25"}));
    log.clear();
    press({20, 30});
    move({200, 150});
    release({200, 150});  // the grab keeps the release with the pressed control, but no click
    EXPECT_EQ(log, (std::vector<std::string>{"a down 10,20", "a up 190,140", "a leave"}));
}

TEST_F(ControlsTest, ADisabledControlLetsThePressReachWhatLiesUnderIt) {
    control("under", {0, 0, 100, 100});
    Control* over = control("over", {20, 20, 50, 50});
    over->setOwnEnabled(false);
    press({30, 30});
    release({30, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"under enter", "under down 30,30", "under click", "under up 30,30"}));
    EXPECT_FALSE(over->ownEnabled());
}

TEST_F(ControlsTest, EnterAndLeaveFollowThePointer) {
    control("a", {0, 0, 50, 50});
    control("b", {100, 0, 50, 50});
    move({10, 10}, Qt::NoButton);
    move({120, 10}, Qt::NoButton);
    move({250, 150}, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a leave", "b enter", "b leave"}));
}

TEST_F(ControlsTest, AnErrorInAHandlerIsShownAndInputGoesOn) {
    Control* c = control("a", {0, 0, 50, 50});
    c->onMouseDown = [](Control&, const MouseInfo&) { throw LessonError("Cannot open file \"x.bmp\"."); };
    press({10, 10});
    release({10, 10});
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Cannot open file \"x.bmp\"."}));
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a click", "a up 10,10"}));
}

TEST_F(ControlsTest, ParentChangeKeepsLeftAndTop) {
    QWidget* panel = new QWidget(&window);
    panel->setGeometry(100, 100, 100, 100);
    Control* c = control("a", {30, 40, 10, 10});
    c->setParentKeepingPosition(panel);
    EXPECT_EQ(c->parentWidget(), panel);
    EXPECT_EQ(c->pos(), QPoint(30, 40));
    EXPECT_FALSE(c->isHidden());
}

// A GIF plays on the scheduler's clock; a frame that asks for less than
// 20 ms, none at all (0) included, is shown for 100 ms, as browsers show it.
TEST_F(ControlsTest, GifFramesOfNoOrAlmostNoDelayAreShownATenthOfASecond) {
    // Four frames, each with a graphic control giving delay 0, looping for ever.
    const QByteArray zeroDelays =
        QByteArray::fromStdString(test::readBinary(test::sourcePath("tests/data/images/gif-edge/animation-zero-delays.gif")));
    const struct {
        int delayCs;  // written into every frame's graphic control
        qint64 shownMs;
    } cases[] = {{0, 100}, {1, 100}, {2, 20}, {50, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayCs);
        QByteArray bytes = zeroDelays;
        int controls = 0;
        for (qsizetype at = bytes.indexOf("\x21\xF9\x04"); at >= 0; at = bytes.indexOf("\x21\xF9\x04", at + 1)) {
            bytes[at + 4] = char(c.delayCs);
            bytes[at + 5] = 0;
            ++controls;
        }
        ASSERT_EQ(controls, 4);
        PictureControl picture(&window, services);
        picture.showGif(decodeGif(bytes, "a.gif"), scheduler);
        const qint64 start = scheduler.nowMs();
        std::vector<int> frames;
        for (const qint64 at : {c.shownMs - 1, c.shownMs, 2 * c.shownMs, 3 * c.shownMs, 4 * c.shownMs - 1, 4 * c.shownMs}) {
            scheduler.advanceTo(start + at);
            frames.push_back(picture.gifFrame());
        }
        EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 3, 0}));
    }
}

TEST_F(ControlsTest, PicturesMovedOverEachOtherShowOnScreenWhatAFreshPaintShows) {
    // What the window system shows (the pixels moved along with opaque
    // pictures) against the window painted anew.
    QImage ground(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) ground.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
    auto* background = new PictureControl(&window, services);
    background->setGeometry(0, 0, 300, 200);
    background->drawOnCanvas(0, 0, ground);
    QImage spot(30, 20, QImage::Format_RGB32);
    spot.fill(Qt::blue);
    spot.setPixel(0, 0, qRgb(255, 255, 255));
    auto* opaque = new PictureControl(&window, services);
    opaque->setGeometry(10, 10, 30, 20);
    opaque->drawOnCanvas(0, 0, spot);
    auto* cutOut = new PictureControl(&window, services);
    cutOut->setGeometry(60, 10, 30, 20);
    cutOut->drawOnCanvas(0, 0, spot);
    cutOut->setTransparentColour(qRgb(255, 255, 255));
    QImage glass(30, 20, QImage::Format_ARGB32);
    glass.fill(qRgba(255, 0, 0, 100));
    auto* png = new PictureControl(&window, services);
    png->setGeometry(110, 10, 30, 20);
    png->showPng(glass);
    auto* wider = new PictureControl(&window, services);
    wider->setGeometry(160, 10, 30, 20);
    wider->drawOnCanvas(0, 0, spot);
    wider->resize(40, 20);  // a part no bitmap covers
    for (PictureControl* picture : {background, opaque, cutOut, png, wider}) picture->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(background->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(opaque->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(cutOut->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(png->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(wider->testAttribute(Qt::WA_OpaquePaintEvent));
    for (int step = 0; step < 40; ++step) {
        for (PictureControl* picture : {opaque, cutOut, png, wider}) picture->move(picture->x() + 3, picture->y() + 2);
        QCoreApplication::processEvents();
    }
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), painted.size());
    EXPECT_TRUE(shown == painted);
    // What is drawn over a PNG (a frame, an arrow) shows over it.
    QPainter(&png->ensureOverlay()).fillRect(0, 0, 5, 5, Qt::green);
    png->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.grab().toImage().pixelColor(png->pos() + QPoint(2, 2)), QColor(Qt::green));
}

}  // namespace
}  // namespace zk
