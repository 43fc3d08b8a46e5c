#pragma once

// A player on a lesson folder of its own, offscreen, with virtual time and
// recording services.

#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"
#include "tests/support/temp_lesson.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <functional>
#include <QImage>
#include <memory>

namespace zk::test {

// The picture encoded in a format Qt writes ("bmp", "png", "jpeg").
inline std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

inline QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

struct PlayerFixture {
    explicit PlayerFixture(QSize screen = {1280, 1024}) : services(scheduler, screen) {}
    ~PlayerFixture() {
        player.reset();
        settle();
    }
    // Writes the definition file and starts the player on it; installHandlers
    // gives the page objects their command handlers.
    void start(const std::string& definition, const std::function<void(Player&)>& installHandlers = {}) {
        if (!definition.empty()) lesson.writeDefinition(definition);
        player = std::make_unique<Player>(services, scheduler, lesson.root(), installHandlers);
        player->window->show();
        settle();
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void show(const std::string& name) {
        showPage(*player, name, 0);
        settle();
    }
    void wait(int ms) {
        scheduler.advanceBy(ms);
        settle();
    }
    PageRegistry& registry() { return *player->registry; }
    MainWindow& window() { return *player->window; }
    LessonDocument& document() { return *player->document; }
    // The control built by the line holding name="NAME" on the current page.
    template <typename T>
    T* built(const std::vector<QPointer<T>>& controls, const std::string& name) {
        const int line = document().findLine("name=\"" + name + "\"", "", document().currentPage);
        if (line < 0) return nullptr;
        const int index = document().records[static_cast<size_t>(line)][1];
        return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)].data() : nullptr;
    }
    PictureControl* picture(const std::string& name) { return built(registry().pictures, name); }
    LabelControl* label(const std::string& name) { return built(registry().labels, name); }
    QImage windowImage() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Input delivered as the window system delivers a mouse's: the pointer
    // moves with the buttons held, presses and releases come at its place.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint global = window().mapToGlobal(QPoint(x, y));
        if (QCursor::pos() != global) QCursor::setPos(global);
        if (type == QEvent::MouseButtonPress) held_ |= button;
        if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
        // Inside the window the pointer's own move was delivered; outside it
        // the move still goes to the window, which holds the grab.
        const bool inside = window().rect().contains(x, y);
        if (type != QEvent::MouseMove || !inside) {
            eventStamp_ += 1000;
            qt_handleMouseEvent(window().windowHandle(), QPointF(x, y), QPointF(global), held_,
                                type == QEvent::MouseMove ? Qt::NoButton : button, type,
                                Qt::NoModifier, static_cast<int>(eventStamp_));
        }
        settle();
    }
    void click(int x, int y) {
        mouse(QEvent::MouseButtonPress, x, y);
        mouse(QEvent::MouseButtonRelease, x, y);
    }
    void drag(int x1, int y1, int x2, int y2, int steps = 10) {
        mouse(QEvent::MouseButtonPress, x1, y1);
        for (int k = 1; k <= steps; ++k)
            mouse(QEvent::MouseMove, x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps);
        mouse(QEvent::MouseButtonRelease, x2, y2);
    }

    TempLesson lesson;
    VirtualScheduler scheduler;
    RecordingServices services;
    std::unique_ptr<Player> player;

private:
    qint64 eventStamp_ = 0;
    Qt::MouseButtons held_;
};

}  // namespace zk::test
