#include "tools/lesson/headless_run.h"

#include "tools/lesson/output.h"
#include "tools/lesson/state_printer.h"

#include "actions/action_interpreter.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/player.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace zk::tool {
namespace {

// Scripted presses lie this far apart on the event clock, so that two clicks
// are never taken for a double click.
constexpr qint64 kEventSpacingMs = 1000;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

int number(const std::string& text) {
    const auto value = parseInteger(text);
    if (!value) throw std::runtime_error("'" + text + "' is not a number");
    return *value;
}

}  // namespace

HeadlessRun::HeadlessRun(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::ostream& out)
    : services_(scheduler_, screen, seed), out_(out) {
    scheduler_.afterTick = [this] { settle(); };
    player_ = std::make_unique<Player>(services_, scheduler_, lesson, installActions);
    player_->window->show();
    // The pointer starts off the window.
    QCursor::setPos(player_->window->pos() - QPoint(50, 50));
    settle();
}

HeadlessRun::~HeadlessRun() {
    player_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool HeadlessRun::lessonRead() const { return player_->document != nullptr; }

void HeadlessRun::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HeadlessRun::mouse(int x, int y, Qt::MouseButtons buttons, Qt::MouseButton button, int type, QPoint origin) {
    QWindow* window = player_->window->windowHandle();
    // The point is given in window pixels of the window where it stood when
    // the command began, so that a drag of the window moves it as a mouse would.
    const QPoint global = origin + QPoint(x, y);
    const QPointF local = QPointF(global - player_->window->pos());
    // The pointer moves as the screen's pointer does, with the buttons held
    // and with enter and leave on the way; presses and releases come at its place.
    if (QCursor::pos() != global) QCursor::setPos(global);
    // Inside the window the pointer's own move was delivered; outside it the
    // move still goes to the window, which holds the grab.
    const bool inside = QRect(QPoint(0, 0), player_->window->size()).contains(local.toPoint());
    if (type != QEvent::MouseMove || !inside) {
        const qint64 stamp = scheduler_.nowMs() + ++eventCount_ * kEventSpacingMs;
        qt_handleMouseEvent(window, local, QPointF(global), buttons, button, static_cast<QEvent::Type>(type),
                            Qt::NoModifier, static_cast<int>(stamp));
    }
    settle();
}

void HeadlessRun::showPage(const std::string& page) {
    // A page that does not exist is looked for as showPage does: it adds a strip.
    const int number = pageArgument(player_->document.get(), page);
    if (number >= 1) zk::showPage(*player_, "", number);
    else zk::showPage(*player_, win1250::fromQString(QString::fromStdString(page)), 0);
    settle();
    scheduler_.advanceBy(0);
}

QImage HeadlessRun::windowImage() const {
    return player_->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void HeadlessRun::printState() {
    printPlayerState(*player_, false, out_);
    for (; messagesShown_ < services_.messages.size(); ++messagesShown_)
        out_ << "message\t" << utf8Field(services_.messages[messagesShown_]) << '\n';
    for (; opensShown_ < services_.opened.size(); ++opensShown_)
        out_ << "open\t" << utf8Field(services_.opened[opensShown_]) << '\n';
    for (; copiesShown_ < services_.copied.size(); ++copiesShown_)
        out_ << "copy\t" << utf8Field(services_.copied[copiesShown_].first) << '\t'
             << utf8Field(services_.copied[copiesShown_].second) << '\n';
}

void HeadlessRun::execute(const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) return;
    const std::string& command = w[0];
    // What follows the command word, for the commands that take a name or a text.
    const size_t restAt = line.find_first_not_of(' ', command.size());
    const std::string rest = restAt == std::string::npos ? std::string() : line.substr(restAt);
    const QPoint origin = player_->window->pos();
    const auto mouse = [&](int x, int y, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type) {
        this->mouse(x, y, buttons, button, type, origin);
    };
    const auto need = [&](size_t count) {
        if (w.size() < count + 1) throw std::runtime_error(command + " needs " + std::to_string(count) + " arguments");
    };
    if (command == "state") {
        printState();
    } else if (command == "show") {
        need(1);
        showPage(rest);
    } else if (command == "click") {
        need(2);
        const int x = number(w[1]), y = number(w[2]);
        mouse(x, y, held_ | Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        mouse(x, y, held_, Qt::LeftButton, QEvent::MouseButtonRelease);
    } else if (command == "press") {
        need(2);
        Qt::MouseButton button = Qt::LeftButton;
        if (w.size() > 3) {
            if (w[3] == "right") button = Qt::RightButton;
            else if (w[3] != "left") throw std::runtime_error("unknown button '" + w[3] + "'");
        }
        held_ |= button;
        pressed_ = button;
        mouse(number(w[1]), number(w[2]), held_, button, QEvent::MouseButtonPress);
    } else if (command == "move") {
        need(2);
        mouse(number(w[1]), number(w[2]), held_, Qt::NoButton, QEvent::MouseMove);
    } else if (command == "release") {
        need(2);
        const Qt::MouseButton button = pressed_ != Qt::NoButton ? pressed_ : Qt::LeftButton;
        held_ &= ~Qt::MouseButtons(button);
        pressed_ = Qt::NoButton;
        mouse(number(w[1]), number(w[2]), held_, button, QEvent::MouseButtonRelease);
    } else if (command == "hover") {
        need(2);
        mouse(number(w[1]), number(w[2]), Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    } else if (command == "drag") {
        need(4);
        const int x1 = number(w[1]), y1 = number(w[2]), x2 = number(w[3]), y2 = number(w[4]);
        const int steps = w.size() > 5 ? number(w[5]) : 10;
        if (steps < 1) throw std::runtime_error("drag needs at least one step");
        mouse(x1, y1, held_ | Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        for (int k = 1; k <= steps; ++k)
            mouse(x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps, held_ | Qt::LeftButton, Qt::NoButton,
                  QEvent::MouseMove);
        mouse(x2, y2, held_, Qt::LeftButton, QEvent::MouseButtonRelease);
    } else if (command == "wait") {
        need(1);
        const int ms = number(w[1]);
        if (ms < 0) throw std::runtime_error("wait needs a time of 0 or more");
        scheduler_.advanceBy(ms);
        settle();
    } else if (command == "shot") {
        need(1);
        const std::string& path = rest;
        if (!windowImage().copy(0, 0, MainWindow::kWidth, MainWindow::kHeight).save(QString::fromStdString(path), "PNG"))
            throw std::runtime_error("cannot write '" + path + "'");
    } else if (command == "pixel") {
        need(2);
        const int x = number(w[1]), y = number(w[2]);
        const QImage image = windowImage();
        if (!image.rect().contains(x, y)) throw std::runtime_error("the point lies outside the window");
        out_ << "pixel\t" << x << '\t' << y << '\t' << hexColour(image.pixel(x, y)) << '\n';
    } else if (command == "canvas") {
        need(3);
        const std::string name = win1250::fromQString(QString::fromStdString(w[1]));
        const int x = number(w[2]), y = number(w[3]);
        std::string colour = "none";
        for (const auto& picture : player_->registry->pictures) {
            if (!picture || !player_->document || player_->document->attributeValue(picture->tag(), "name") != name)
                continue;
            if (picture->canvas.rect().contains(x, y)) colour = hexColour(picture->canvas.pixel(x, y));
            break;
        }
        out_ << "canvas\t" << w[1] << '\t' << x << '\t' << y << '\t' << colour << '\n';
    } else if (command == "dialog") {
        need(1);
        if (w[1] == "cancel") services_.saveAnswers.push_back(std::nullopt);
        else if (w[1] == "save" && w.size() > 2) services_.saveAnswers.push_back(rest.substr(rest.find_first_not_of(' ', 4)));
        else throw std::runtime_error("dialog takes 'save PATH' or 'cancel'");
    } else if (command == "echo") {
        out_ << rest << '\n';
    } else {
        throw std::runtime_error("unknown command '" + command + "'");
    }
    out_.flush();
}

int runScript(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::istream& script,
              std::ostream& out) {
    HeadlessRun run(lesson, screen, seed, out);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        try {
            run.execute(line.substr(start));
        } catch (const std::exception& error) {
            out.flush();
            std::fprintf(stderr, "script line %d: %s: %s\n", number, line.c_str(), error.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace zk::tool
