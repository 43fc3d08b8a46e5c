// pages and lines: the lesson document as the player reads it.

#include "tools/lesson/output.h"
#include "tools/lesson/verbs.h"

#include "document/lesson_document.h"
#include "document/media_store.h"
#include "document/windows1250.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>

namespace zk::tool {
namespace {

// The order of the members matters: they are built from top to bottom, and the store needs the
// folder and messages, the document the store and messages. Destruction runs the other way, so the
// document goes first.
struct Lesson {
    explicit Lesson(const std::string& folderName)
        : folder(folderName), store(folder, messages), document(store, messages) {}
    ToolMessages messages;  // what the document shows while it is read
    LessonFolder folder;
    MediaStore store;
    LessonDocument document;
};

}  // namespace

int pagesVerb(const Arguments& args) {
    if (args.size() != 1) return usageError("pages takes one lesson folder");
    const Lesson lesson(args[0]);
    const LessonDocument& doc = lesson.document;
    // Pages count from 1, and pageNames is indexed by that same number.
    for (int k = 1; k <= doc.pageCount(); ++k) {
        const PageRange* range = doc.page(k);
        std::cout << k << '\t' << range->first << '\t' << range->last << '\t'
                  << field(doc.pageNames[static_cast<size_t>(k)]) << '\n';
    }
    return kDone;
}

int linesVerb(const Arguments& args) {
    if (args.empty() || args.size() > 2) return usageError("lines takes a lesson folder and an optional page");
    const Lesson lesson(args[0]);
    const LessonDocument& doc = lesson.document;
    // Without a page the whole document is listed. A document with no lines makes last -1, and the
    // loop prints nothing.
    int first = 0;
    int last = doc.lineCount() - 1;
    if (args.size() == 2) {
        // An argument that is neither a page name nor a number arrives here as -1, which has no
        // range and ends in the message below.
        const PageRange* range = doc.page(pageArgument(&doc, args[1]));
        if (range == nullptr) return failed("The lesson has no page \"" + args[1] + "\".");
        first = range->first;
        last = range->last;
    }
    for (int i = first; i <= last; ++i) {
        const LineAttributes& list = doc.attributesOf(i);
        std::cout << i;
        for (const std::string& entry : list) std::cout << '\t' << field(entry);
        std::cout << '\n';
    }
    return kDone;
}

}  // namespace zk::tool
