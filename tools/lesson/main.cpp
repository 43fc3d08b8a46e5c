// zelenoklas-lesson: the lesson player's companion for lesson authors and tests.

#include "tools/lesson/output.h"
#include "tools/lesson/verbs.h"

#include "document/lesson_error.h"
#include "platform/file_size_limit.h"

#include <QApplication>
#include <memory>
#include <cstring>
#include <iostream>
#include <map>

namespace {

// Turns the first command-line argument into a call of one verb function and its result into the
// exit status of the process. main sets up a Qt application object that suits the verb, answers
// the help and version requests itself, and looks up the rest in a table of functions that share
// one signature. usageError and failed print a message and hand back the matching status, so main
// and the verbs can report and leave in a single return statement.
constexpr const char* kHelp =
    "Usage:\n"
    "  zelenoklas-lesson pages LESSON\n"
    "  zelenoklas-lesson lines LESSON [PAGE]\n"
    "  zelenoklas-lesson run LESSON [--screen WxH] [--seed N] [--no-prefetch] [--lang cs|en] [SCRIPT | -]\n"
    "  zelenoklas-lesson render LESSON PAGE OUT.png\n"
    "  zelenoklas-lesson movie FILE FRAME OUT.png [--quality low|high]\n"
    "  zelenoklas-lesson scramble (--text | --picture | --lines) IN OUT\n"
    "  zelenoklas-lesson descramble IN OUT\n"
    "  zelenoklas-lesson check LESSON\n"
    "  zelenoklas-lesson --help | --version\n"
    "\n"
    "LESSON is the lesson folder, the one that holds media/defin1.htm.\n"
    "PAGE is a page name or, when it is all digits and no page has that name, a page number.\n"
    "\n"
    "  pages       one line per page: number, first line, last line, name\n"
    "  lines       one line per document line: index, tag, then each attribute\n"
    "  run         play the lesson headless, driven by a script (a file, or - for standard\n"
    "              input) of state, show, click, press, move, release, hover, drag, wait,\n"
    "              shot, pixel, canvas, dialog and echo lines\n"    "              (--lang cs: the player's messages in Czech; English otherwise)\n"
    "  render      write the window image of a page to a PNG file\n"
    "  movie       play a movie for FRAME frames and write what it shows, at 1:1 over\n"
    "              its background colour, to a PNG file (--quality low: no smoothing)\n"
    "  scramble    scramble a file as the lesson-writing tool does: --text bytes,\n"
    "              --picture blocks (both with the trailer), --lines a definition file\n"
    "  descramble  undo any of these scramblings; other files are copied unchanged\n"
    "  check       list what would fail or do nothing when the lesson is played, one\n"
    "              line each: line index, page, what (missing files, pages and objects,\n"
    "              unknown command words, tags that build nothing, values cut by \"//\",\n"
    "              arguments cut by \"-\")\n"
    "\n"
    "Exit status: 0 done, 1 the lesson or a file could not be read, 2 usage error;\n"
    "check: 0 nothing found, 1 something found or the lesson could not be read.\n";

}  // namespace

namespace zk::tool {

// Takes a fragment such as "no verb given", not a whole sentence, and gives 2.
int usageError(const std::string& what) {
    ToolMessages().usageError(what);
    return kUsage;
}

// The text is printed as a sentence of its own, so callers pass it complete; the result is 1.
int failed(const std::string& what) {
    ToolMessages().error(what);
    return kFailed;
}

}  // namespace zk::tool

int main(int argc, char** argv) {
    zk::ignoreFileSizeSignal();
    using namespace zk::tool;
    if (argc < 2) return usageError("no verb given");
    // Copied before the application object exists: Qt takes argc by reference and may remove
    // options it recognises from the argument list.
    const std::string verb = argv[1];
    // The player's verbs run on the offscreen platform; the others need no window system.
    std::unique_ptr<QCoreApplication> app;
    if (verb == "run" || verb == "render" || verb == "movie") {
        // Both variables must be set before the QApplication is constructed, since Qt reads them
        // while it starts up. With scaling off, image sizes do not depend on the display settings
        // of the machine.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (verb == "--help" || verb == "-h") {
        std::cout << kHelp;
        return kDone;
    }
    if (verb == "--version") {
        std::cout << "zelenoklas-lesson " << ZK_VERSION << "\n";
        return kDone;
    }
    const std::map<std::string, int (*)(const Arguments&)> verbs = {
        {"pages", pagesVerb},
        {"lines", linesVerb},
        {"scramble", scrambleVerb},
        {"descramble", descrambleVerb},
        {"run", runVerb},
        {"render", renderVerb},
        {"check", checkVerb},
        {"movie", movieVerb},
    };
    const auto found = verbs.find(verb);
    if (found == verbs.end()) return usageError("unknown verb '" + verb + "'");
    try {
        // For "render L 3 o.png" the verb receives L, 3 and o.png. With no argument after the verb
        // both pointers are equal and the list is empty, which the verb itself has to handle.
        return found->second(Arguments(argv + 2, argv + argc));
    } catch (const zk::LessonError& error) {
        // A LessonError thrown inside a verb ends here with status 1, so verbs can let it pass
        // through.
        return failed(error.what());
    }
}
