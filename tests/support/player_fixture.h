#pragma once

// A player on a lesson folder of its own, offscreen, with virtual time and
// recording services.

#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_prefetch.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"
#include "tests/support/temp_lesson.h"
#include "tools/lesson/input_driver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <functional>
#include <QImage>
#include <memory>
#include <optional>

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

// The control's place among its parent's child widgets, 0 at the back.
inline int zOrder(const QWidget& widget) {
    int z = 0;
    for (const QObject* sibling : widget.parent()->children()) {
        if (sibling == &widget) return z;
        if (sibling->isWidgetType()) ++z;
    }
    return -1;
}

// A picture with alpha: its left half in colour, its right half clear.
inline QImage leftHalfOnly(QSize size, QColor colour) {
    QImage image = filled(size, Qt::transparent, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) image.setPixelColor(x, y, colour);
    return image;
}

struct PlayerFixture {
    explicit PlayerFixture(QSize screen = {1280, 1024}) : services(scheduler, screen) {}
    ~PlayerFixture() {
        input.reset();
        player.reset();
        settle();
    }
    // Writes the definition file and starts the player on it; installHandlers
    // gives the page objects their command handlers.
    void start(const std::string& definition, const std::function<void(Player&)>& installHandlers = {}) {
        if (!definition.empty()) lesson.writeDefinition(definition);
        startOn(lesson.root(), installHandlers);
    }
    // Starts the player on a lesson folder of the source tree's, such as the demo.
    void startOn(const std::filesystem::path& folder, const std::function<void(Player&)>& installHandlers) {
        player = std::make_unique<Player>(services, scheduler, folder, installHandlers);
        player->window->show();
        input.emplace(*player->window, scheduler, [this] { settle(); });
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
    // Time let pass, the window idle after it.
    void wait(int ms) {
        scheduler.advanceBy(ms);
        settle();
        if (player->prefetchStart) player->prefetchStart->windowIdle();
    }
    // Waits for the copy under way to be done on its thread, not on time,
    // then lets the player look at it and say how it ended.
    void copyEnds() {
        if (!player->copy) return;
        player->copy->result().wait();
        wait(BackgroundCopy::kLookEveryMs);
    }
    PageRegistry& registry() { return *player->registry; }
    MainWindow& window() { return *player->window; }
    LessonDocument& document() { return *player->document; }
    // The control built by the line holding name="NAME" on the current page.
    template <typename T>
    T* built(const std::vector<QPointer<T>>& controls, const std::string& name) {
        const int line = document().findLine("name=\"" + name + "\"", "", document().currentPage);
        if (line < 0) return nullptr;
        const int index = document().record(line)[1];
        return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)].data() : nullptr;
    }
    PictureControl* picture(const std::string& name) { return built(registry().pictures, name); }
    LabelControl* label(const std::string& name) { return built(registry().labels, name); }
    QImage windowImage() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Input delivered as the window system delivers a mouse's (InputDriver):
    // a press or a release of the button, or a move with the buttons held.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        if (type == QEvent::MouseButtonPress) input->press({x, y}, button);
        else if (type == QEvent::MouseButtonRelease) input->release({x, y}, button);
        else input->move({x, y});
    }
    void click(int x, int y) { input->click({x, y}); }
    void drag(int x1, int y1, int x2, int y2, int steps = 10) { input->drag({x1, y1}, {x2, y2}, steps); }

    TempLesson lesson;
    VirtualScheduler scheduler;
    RecordingServices services;
    std::unique_ptr<Player> player;
    // The mouse on the player's window, from start on.
    std::optional<tool::InputDriver> input;
};

}  // namespace zk::test
