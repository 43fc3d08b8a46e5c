// run and render: the player headless, driven by a script.

#include "tools/lesson/headless_run.h"
#include "tools/lesson/verbs.h"

#include "platform/translations.h"

#include <QLocale>

#include <fstream>
#include <iostream>
#include <sstream>

namespace zk::tool {
namespace {

// Plays a lesson without a visible window, either driven by a script or just long enough to save a
// picture of one page. runVerb gathers its options into this struct, picks the script stream and
// passes both to runScript, whose result becomes the exit status. renderVerb takes no options and
// drives a HeadlessRun directly.
struct RunOptions {
    std::string lesson;
    QSize screen{1280, 1024};
    std::uint32_t seed = 1;
    bool prefetch = true;
    std::string script;
};

// Writes size only on success. For "800x600" the x is at 3 and both numbers use 3 characters;
// "800x600px" fails because 3 of 5 are used. Empty or overflowing numbers make stoi throw, which
// also gives false.
bool parseScreen(const std::string& text, QSize& size) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        const int w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        const int h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1 || w < 1 || h < 1) return false;
        size = QSize(w, h);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int runVerb(const Arguments& args) {
    RunOptions options;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--screen" && i + 1 < args.size()) {
            if (!parseScreen(args[++i], options.screen)) return usageError("--screen takes WIDTHxHEIGHT");
        } else if (args[i] == "--lang" && i + 1 < args.size()) {
            // The player's messages stay English unless Czech is asked for.
            const std::string language = args[++i];
            if (language != "cs" && language != "en") return usageError("--lang takes cs or en");
            // Installed while the arguments are still being read, so it is in place before the
            // script starts; "en" installs nothing.
            if (language == "cs" && !installTranslations(QLocale(QLocale::Czech, QLocale::Czechia)))
                return failed("The Czech translation is not built in.");
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            try {
                options.seed = static_cast<std::uint32_t>(std::stoul(args[++i]));
            } catch (const std::exception&) {
                return usageError("--seed takes a number");
            }
        } else if (args[i] == "--no-prefetch") {
            options.prefetch = false;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) return usageError("run takes a lesson folder and a script");
    options.lesson = positional[0];
    // Without a second name the script comes from standard input, just as with "-".
    const std::string scriptName = positional.size() == 2 ? positional[1] : "-";
    if (scriptName == "-")
        return runScript(options.lesson, options.screen, options.seed, std::cin, std::cout, options.prefetch);
    std::ifstream script(scriptName);
    if (!script) return failed("Cannot open the script \"" + scriptName + "\".");
    return runScript(options.lesson, options.screen, options.seed, script, std::cout, options.prefetch);
}

int renderVerb(const Arguments& args) {
    if (args.size() != 3) return usageError("render takes a lesson folder, a page and an output file");
    HeadlessRun run(args[0], {1280, 1024}, 1, std::cout);
    run.showPage(args[1]);
    // The image is written before the lesson's state is asked for, so a file can exist even when
    // the status is 1. PNG is used whatever the extension of the name.
    if (!run.windowImage().save(QString::fromStdString(args[2]), "PNG"))
        return failed("Cannot write \"" + args[2] + "\".");
    return run.lessonRead() ? kDone : kFailed;
}

}  // namespace zk::tool
