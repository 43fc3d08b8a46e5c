/*
 * Runs a lesson in a window driven by text commands, with virtual time in place of the clock, and
 * writes what the commands ask for as tab-separated lines. runScript feeds the script to execute
 * one line at a time; execute sends gestures to the input driver, time to the scheduler and reads
 * back pixels, canvases and state. Events are settled after a gesture, a page change or a wait, so
 * a command finds the effects of the one before it. Bad input is thrown as an exception, which
 * runScript turns into an error message and the result 1.
 */
#include "tools/lesson/headless_run.h"

#include "tools/lesson/output.h"
#include "tools/lesson/state_printer.h"

#include "actions/action_interpreter.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/page_builder.h"
#include "pages/page_prefetch.h"
#include "pages/player.h"

#include <QCoreApplication>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zk::tool {
namespace {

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

// The point of a pointer command, X then Y: a line with both wrong names X.
QPoint point(const std::string& x, const std::string& y) {
    const int px = number(x);
    return {px, number(y)};
}

// The same, Y read first: press, move, release and hover name Y when both are wrong.
QPoint pointYFirst(const std::string& x, const std::string& y) {
    const int py = number(y);
    return {number(x), py};
}

}  // namespace

HeadlessRun::HeadlessRun(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::ostream& out,
                         bool prefetch)
    : services_(scheduler_, screen, seed), out_(out) {
    // Set before the player is built, so ticks during its construction are settled too. settle
    // touches only the application's event queue and so needs no player yet.
    scheduler_.afterTick = [this] { settle(); };
    player_ = std::make_unique<Player>(services_, scheduler_, lesson, [prefetch](Player& player) {
        player.prefetchPictures = prefetch;
        installActions(player);
    });
    // The window must be shown before input is sent: the driver hands its events to the native
    // window handle, which a widget gets only once it is created on the platform.
    player_->window->show();
    input_ = std::make_unique<InputDriver>(*player_->window, scheduler_, [this] { settle(); });
    // The pointer starts off the window.
    input_->parkPointer();
    settle();
}

// The driver goes first because it refers to the player's window. Deletions put off while the
// player is torn down run here, with the scheduler and the services still alive: members are
// destroyed only after this body.
HeadlessRun::~HeadlessRun() {
    input_.reset();
    player_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool HeadlessRun::lessonRead() const { return player_->document != nullptr; }

// processEvents alone leaves deferred deletions waiting when no event loop runs, so they are sent
// by hand.
void HeadlessRun::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HeadlessRun::showPage(const std::string& page) {
    // A page that does not exist is looked for as showPage does: it adds a strip.
    const int number = pageArgument(player_->document.get(), page);
    if (number >= 1) zk::showPage(*player_, "", number);
    else zk::showPage(*player_, win1250::fromQString(QString::fromStdString(page)), 0);
    settle();
    scheduler_.advanceBy(0);
}

// The fixed format lets pixel reads give the same kind of value whatever format the platform grabs
// in.
QImage HeadlessRun::windowImage() const {
    return player_->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void HeadlessRun::printState(const std::vector<std::string>& names) {
    // No names means no filter, passed on as a null pointer rather than an empty set. The counters
    // below outlive the call: with 3 messages recorded and 2 shown, only the third is printed.
    const std::set<std::string> wanted(names.begin(), names.end());
    printPlayerState(*player_, false, out_, names.empty() ? nullptr : &wanted);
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
    const auto need = [&](size_t count) {
        if (w.size() < count + 1) throw std::runtime_error(command + " needs " + std::to_string(count) + " arguments");
    };
    if (command == "state") {
        printState({w.begin() + 1, w.end()});
    } else if (command == "show") {
        need(1);
        showPage(rest);
    } else if (command == "click") {
        need(2);
        input_->click(point(w[1], w[2]));
    } else if (command == "press") {
        need(2);
        Qt::MouseButton button = Qt::LeftButton;
        if (w.size() > 3) {
            if (w[3] == "right") button = Qt::RightButton;
            else if (w[3] != "left") throw std::runtime_error("unknown button '" + w[3] + "'");
        }
        input_->press(pointYFirst(w[1], w[2]), button);
    } else if (command == "move") {
        need(2);
        input_->move(pointYFirst(w[1], w[2]));
    } else if (command == "release") {
        need(2);
        // No button is named here: the driver lets go the one pressed last, so a right press is
        // followed by a right release.
        input_->release(pointYFirst(w[1], w[2]));
    } else if (command == "hover") {
        need(2);
        input_->hover(pointYFirst(w[1], w[2]));
    } else if (command == "drag") {
        need(4);
        const QPoint from = point(w[1], w[2]), to = point(w[3], w[4]);
        const int steps = w.size() > 5 ? number(w[5]) : 10;
        // The driver divides by the step count. From 0,0 to 10,5 in 4 steps the moves go to 2,1
        // then 5,2 then 7,3 then 10,5.
        if (steps < 1) throw std::runtime_error("drag needs at least one step");
        input_->drag(from, to, steps);
    } else if (command == "wait") {
        need(1);
        const int ms = number(w[1]);
        if (ms < 0) throw std::runtime_error("wait needs a time of 0 or more");
        scheduler_.advanceBy(ms);
        settle();
        // Time let pass is where the window would be idle.
        if (player_->prefetchStart) player_->prefetchStart->windowIdle();
    } else if (command == "shot") {
        need(1);
        const std::string& path = rest;
        // The crop gives the file the same size whatever the window's size, and the format is PNG
        // whatever the file's extension.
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
        // Script text is UTF-8 and lesson names are Windows-1250, so the name is converted before
        // it is compared.
        const std::string name = win1250::fromQString(QString::fromStdString(w[1]));
        const int x = number(w[2]), y = number(w[3]);
        std::string colour = "none";
        for (const auto& picture : player_->registry->pictures) {
            if (!picture || !player_->document || player_->document->attributeValue(picture->tag(), "name") != name)
                continue;
            if (picture->canvas.rect().contains(x, y)) colour = hexColour(picture->canvas.pixel(x, y));
            // The first picture of that name decides, even when the point lies off its canvas; the
            // colour then stays "none", as when no picture matches.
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
    // A copy the command started takes no virtual time: the next command
    // finds it ended and said, so that a run repeats.
    if (const std::shared_ptr<BackgroundCopy> copy = player_->copy) copy->finishNow();
    out_.flush();
}

// Stops at the first line that fails. Blank and comment lines are skipped but still counted, so
// the number in a message is the line's place in the script.
int runScript(const std::filesystem::path& lesson, QSize screen, std::uint32_t seed, std::istream& script,
              std::ostream& out, bool prefetch) {
    HeadlessRun run(lesson, screen, seed, out, prefetch);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // A script with Windows line ends would otherwise leave the carriage return at the end of
        // a page name or path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        try {
            run.execute(line.substr(start));
        } catch (const std::exception& error) {
            // Output of the earlier commands is written out before the error message appears.
            out.flush();
            ToolMessages().error("script line " + std::to_string(number) + ": " + line.c_str() + ": " + error.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace zk::tool
