// lesson-storm: plays a lesson headless with a seeded random stream of pupil
// actions and reports the messages it caused. The actions are script lines of
// the headless runner, so a storm's log replays with `zelenoklas-lesson run`.

#include "tools/lesson/headless_run.h"
#include "tools/lesson/output.h"

#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/file_size_limit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zk::Player;
using zk::tool::HeadlessRun;

constexpr const char* kUsage =
    "Usage: lesson-storm LESSON --events N --seed S [--screen WxH] [--allow TEXT]... [--log FILE]\n"
    "\n"
    "Plays LESSON headless on virtual time with N random pupil actions (clicks, presses,\n"
    "moves, drags, hovers, waits, page switches) drawn from seed S, mostly aimed at the\n"
    "visible controls of the shown page. Prints the pages visited and the messages shown.\n"
    "A message is explained when it contains one of the --allow texts; messages that start\n"
    "with \"Unexpected error\" or \"Not enough memory\" never are. --log writes the actions\n"
    "as a script that `zelenoklas-lesson run LESSON --seed S --screen WxH FILE` replays;\n"
    "the save dialogs it answers copy into FILE.saved/ (without --log, a temporary folder).\n"
    "\n"
    "Exit status: 0 every message explained, 1 otherwise or a script line failed, 2 usage error.\n";

struct Options {
    std::string lesson;
    long events = -1;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    QSize screen{1280, 1024};
    std::vector<std::string> allowed;
    std::string log;
};

int usage(const std::string& what) {
    std::cerr << "lesson-storm: " << what << "\n" << kUsage;
    return 2;
}

std::optional<QSize> parseScreen(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 1 || h < 1) return {};
    return QSize(w, h);
}

std::optional<long> parseCount(const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used != text.size() || value < 0) return {};
        return value;
    } catch (const std::exception&) {
        return {};
    }
}

// The pupil: picks the next action from what the window shows now.
class Pupil {
public:
    // saveTo: a folder of the storm's own, where answered save dialogs copy to.
    Pupil(const Player& player, QSize screen, std::uint32_t seed, std::string saveTo)
        : player_(player), screen_(screen), random_(seed), saveTo_(std::move(saveTo)) {}

    std::string next() {
        refreshTargets();
        const int roll = below(1000);
        // A page switch now and then; unvisited pages first, so that every page is reached.
        if (roll < 12) return showSomePage();
        if (roll < 14) return "state";
        // How the next save dialog is answered: mostly it is not asked, or cancelled.
        if (roll < 16) return below(2) == 0 ? "dialog cancel" : "dialog save " + saveTo_ + "/copy.pdf";
        // The picture overlay stays until a click on it closes it.
        const QWidget* overlay = player_.window->infoPanel;
        if (held_ == Held::None && overlay->isVisible() && below(4) == 0) {
            if (const auto rect = visibleRect(*overlay)) {
                ++overlayClicks_;
                return at("click", pointIn(*rect));
            }
        }
        if (held_ != Held::None) return whileHeld();
        const int kind = below(100);
        if (kind < 30) return at("click", target());
        if (kind < 42) {
            held_ = below(10) < 7 ? Held::Left : Held::Right;
            last_ = target();
            return at("press", last_) + (held_ == Held::Right ? " right" : " left");
        }
        if (kind < 54) {
            const QPoint from = target();
            const QPoint to = below(3) == 0 ? nearby(from) : target();
            return at("drag", from) + " " + coordinates(to) + " " + std::to_string(1 + below(15));
        }
        if (kind < 72) return at("hover", target());
        if (kind < 80) return at("move", target());
        return waitSome();
    }

    void noteVisited() {
        if (player_.document && player_.document->currentPage > 0) visited_.insert(player_.document->currentPage);
    }
    const std::set<int>& visited() const { return visited_; }
    long long waited() const { return waited_; }
    long overlayClicks() const { return overlayClicks_; }

private:
    enum class Held { None, Left, Right };

    int below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    std::string whileHeld() {
        const int kind = below(100);
        if (kind < 55) {
            // Mostly small moves, like a hand that drags; sometimes to another control
            // or out of the window, where the grab still holds.
            const int where = below(10);
            last_ = where < 6 ? nearby(last_) : where < 9 ? target() : outside();
            return at("move", last_);
        }
        if (kind < 72) return waitSome();
        held_ = Held::None;
        return at("release", below(5) == 0 ? target() : nearby(last_));
    }

    std::string waitSome() {
        const int ms = below(100) < 93 ? below(101) : 100 + below(1901);
        waited_ += ms;
        return "wait " + std::to_string(ms);
    }

    std::string showSomePage() {
        const zk::LessonDocument* document = player_.document.get();
        if (!document || document->pageCount() < 1) return waitSome();
        std::vector<int> unvisited;
        for (int page = 1; page <= document->pageCount(); ++page)
            if (!visited_.count(page)) unvisited.push_back(page);
        const int page = !unvisited.empty() && below(2) == 0 ? unvisited[static_cast<size_t>(below(static_cast<int>(unvisited.size())))]
                                                            : 1 + below(document->pageCount());
        // By number, unless a page is named so; then by its name.
        const std::string number = std::to_string(page);
        if (document->pageNumberOf(number) < 1) return "show " + number;
        return "show " + zk::win1250::toUtf8(document->pageNames[static_cast<size_t>(page)]);
    }

    // The screen in window pixels: the pointer never leaves it, wherever the
    // move strip has taken the window.
    QRect screen() const { return QRect(-player_.window->pos(), screen_); }
    QRect windowOnScreen() const { return player_.window->rect() & screen(); }

    // The part of a control the window shows on the screen, in window pixels.
    std::optional<QRect> visibleRect(const QWidget& control) const {
        const QWidget* window = player_.window.get();
        QRect rect(control.mapTo(window, QPoint(0, 0)), control.size());
        for (const QWidget* parent = control.parentWidget(); parent && parent != window; parent = parent->parentWidget())
            rect &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        rect &= windowOnScreen();
        if (rect.isEmpty()) return {};
        return rect;
    }

    template <typename T>
    void collect(const std::vector<QPointer<T>>& controls) {
        for (const auto& control : controls)
            if (control && control->isVisible())
                if (const auto rect = visibleRect(*control)) {
                    targets_.push_back(*rect);
                    if (control->onClick || control->onMouseDown || control->onMouseMove || control->onMouseUp ||
                        control->onEnter || control->onLeave)
                        liveTargets_.push_back(*rect);
                }
    }

    void refreshTargets() {
        targets_.clear();
        liveTargets_.clear();
        const zk::PageRegistry& registry = *player_.registry;
        collect(registry.pictures);
        collect(registry.labels);
        collect(registry.justifiedLabels);
        collect(registry.panels);
        collect(registry.flashes);
    }

    QPoint pointIn(const QRect& rect) { return {rect.left() + below(rect.width()), rect.top() + below(rect.height())}; }

    // A point in a visible control mostly, half of the time one that reacts
    // to the mouse; sometimes anywhere in the window.
    QPoint target() {
        if (!targets_.empty() && below(10) < 8) {
            const std::vector<QRect>& from = !liveTargets_.empty() && below(2) == 0 ? liveTargets_ : targets_;
            return pointIn(from[static_cast<size_t>(below(static_cast<int>(from.size())))]);
        }
        const QRect window = windowOnScreen();
        return pointIn(window.isEmpty() ? screen() : window);
    }

    // A step of the hand: anywhere on the screen, in or out of the window.
    QPoint nearby(QPoint from) {
        const QRect area = screen();
        return {std::clamp(from.x() + below(41) - 20, area.left(), area.right()),
                std::clamp(from.y() + below(41) - 20, area.top(), area.bottom())};
    }

    // A point of the screen off the window, where a held button keeps the grab.
    QPoint outside() {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QPoint p = pointIn(screen());
            if (!player_.window->rect().contains(p)) return p;
        }
        return nearby(last_);
    }

    static std::string coordinates(QPoint p) { return std::to_string(p.x()) + " " + std::to_string(p.y()); }
    static std::string at(const char* command, QPoint p) { return std::string(command) + " " + coordinates(p); }

    const Player& player_;
    QSize screen_;
    std::mt19937 random_;
    std::string saveTo_;
    std::vector<QRect> targets_, liveTargets_;
    Held held_ = Held::None;
    QPoint last_;
    std::set<int> visited_;
    long long waited_ = 0;
    long overlayClicks_ = 0;
};

bool explained(const std::string& message, const std::vector<std::string>& allowed) {
    // These come from faults of the program, never from the lesson's content.
    if (message.starts_with("Unexpected error") || message.starts_with("Not enough memory")) return false;
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const std::string& text) { return message.find(text) != std::string::npos; });
}

// The lesson as the storm plays it: a copy, since lessons write into their
// own folder (the arrangement search's log) and a storm must leave the
// lesson it plays as it was. Links are copied as links.
std::string copyOfLesson(const std::string& lesson, const QTemporaryDir& into) {
    const std::filesystem::path copy = std::filesystem::path(into.path().toStdString()) / "lesson";
    std::filesystem::copy(lesson, copy,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    return copy.string();
}

int storm(const Options& options) {
    std::ostringstream discarded;
    QTemporaryDir lessonCopy;
    HeadlessRun run(copyOfLesson(options.lesson, lessonCopy), options.screen, options.seed, discarded);
    const Player& player = run.player();
    // Answered save dialogs copy into a folder of the storm's own: beside the
    // log, so that a replay copies to the same place, or a temporary one.
    QTemporaryDir temporary;
    const std::string saveFolder =
        options.log.empty() ? temporary.path().toStdString() : options.log + ".saved";
    if (!options.log.empty()) std::filesystem::create_directories(saveFolder);
    // The actions name it by a stand-in, so that the action stream is the same in every run.
    const std::string saveStandIn = "<SAVED>";
    Pupil pupil(player, options.screen, options.seed, saveStandIn);
    pupil.noteVisited();

    std::ofstream log;
    if (!options.log.empty()) {
        log.open(options.log);
        if (!log) {
            std::cerr << "lesson-storm: cannot write \"" << options.log << "\"\n";
            return 1;
        }
        log << "# lesson-storm seed " << options.seed << " screen " << options.screen.width() << "x"
            << options.screen.height() << "\n";
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double slowestMs = 0;
    long slowestEvent = 0;
    std::string slowestLine;
    // Where each message was first shown: 0 at start, else the event's number.
    std::map<std::string, long> firstSeenAt;
    size_t messagesSeen = 0;
    for (; messagesSeen < run.services().messages.size(); ++messagesSeen)
        firstSeenAt.emplace(run.services().messages[messagesSeen], 0);
    std::uint64_t streamHash = 1469598103934665603ull;  // FNV-1a over the actions
    long events = 0;
    bool closed = false;
    for (; events < options.events; ++events) {
        if (player.window->closed() || !player.window->isVisible()) {
            closed = true;
            break;
        }
        std::string line = pupil.next();
        for (const char c : line + "\n") streamHash = (streamHash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        if (const size_t at = line.find(saveStandIn); at != std::string::npos) line.replace(at, saveStandIn.size(), saveFolder);
        // Written before it runs, so that the log of a storm that crashed ends with the culprit.
        if (log.is_open()) log << line << std::endl;
        const auto before = Clock::now();
        try {
            run.execute(line);
        } catch (const std::exception& error) {
            std::cerr << "lesson-storm: event " << events + 1 << ": " << line << ": " << error.what() << "\n";
            return 1;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        if (ms > slowestMs) {
            slowestMs = ms;
            slowestEvent = events + 1;
            slowestLine = line;
        }
        pupil.noteVisited();
        const auto& messages = run.services().messages;
        for (; messagesSeen < messages.size(); ++messagesSeen)
            firstSeenAt.emplace(messages[messagesSeen], events + 1);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::cout << "lesson\t" << options.lesson << "\n";
    std::cout << "seed\t" << options.seed << "\n";
    std::cout << "events\t" << events << (closed ? "\t(the lesson closed the window)" : "") << "\n";
    std::cout << "virtual time waited\t" << pupil.waited() << " ms\n";
    char timing[128];
    std::snprintf(timing, sizeof timing, "real time\t%.1f s\nslowest event\t%.1f ms", seconds, slowestMs);
    std::cout << timing << "\t(event " << slowestEvent << ": " << slowestLine << ")\n";
    std::snprintf(timing, sizeof timing, "%016llx", static_cast<unsigned long long>(streamHash));
    std::cout << "action stream\t" << timing << "\n";

    const zk::LessonDocument* document = player.document.get();
    const int pages = document ? document->pageCount() : 0;
    std::cout << "pages visited\t" << pupil.visited().size() << " of " << pages << "\n";
    for (int page = 1; page <= pages; ++page)
        std::cout << "page\t" << page << '\t' << zk::tool::field(document->pageNames[static_cast<size_t>(page)]) << '\t'
                  << (pupil.visited().count(page) ? "visited" : "not visited") << "\n";

    const zk::RecordingServices& services = run.services();
    std::cout << "overlay clicks\t" << pupil.overlayClicks() << "\n";
    std::cout << "desktop opens\t" << services.opened.size() << "\n";
    std::cout << "save dialogs\t" << services.saveRequests.size() << " (" << services.copied.size() << " copied)\n";
    const auto& messages = services.messages;
    std::map<std::string, long> counts;
    for (const std::string& message : messages) ++counts[message];
    std::cout << "messages shown\t" << messages.size() << " (" << counts.size() << " distinct)\n";
    bool allExplained = true;
    for (const auto& [text, count] : counts) {
        const bool ok = explained(text, options.allowed);
        allExplained = allExplained && ok;
        const long first = firstSeenAt[text];
        std::cout << "message\t" << count << '\t' << (ok ? "allowed" : "UNEXPLAINED") << '\t'
                  << (first == 0 ? std::string("at start") : "first at event " + std::to_string(first)) << '\t'
                  << zk::tool::utf8Field(text) << "\n";
    }
    std::cout << "result\t" << (allExplained ? "ok" : "FAILED: messages the lesson does not explain") << "\n";
    return allExplained ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    zk::ignoreFileSizeSignal();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--events" && hasValue) {
            const auto count = parseCount(args[++i]);
            if (!count) return usage("--events takes a number");
            options.events = *count;
        } else if (arg == "--seed" && hasValue) {
            const auto seed = parseCount(args[++i]);
            if (!seed || *seed > 0xFFFFFFFFL) return usage("--seed takes a number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(*seed);
            options.seedGiven = true;
        } else if (arg == "--screen" && hasValue) {
            const auto screen = parseScreen(args[++i]);
            if (!screen) return usage("--screen takes WIDTHxHEIGHT");
            options.screen = *screen;
        } else if (arg == "--allow" && hasValue) {
            options.allowed.push_back(args[++i]);
        } else if (arg == "--log" && hasValue) {
            options.log = args[++i];
        } else if (arg.starts_with("--") || !options.lesson.empty()) {
            return usage("unexpected argument '" + arg + "'");
        } else {
            options.lesson = arg;
        }
    }
    if (options.lesson.empty()) return usage("no lesson folder given");
    if (options.events < 0) return usage("--events is required");
    if (!options.seedGiven) return usage("--seed is required");
    QApplication app(argc, argv);
    return storm(options);
}
