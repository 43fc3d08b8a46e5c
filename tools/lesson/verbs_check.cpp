// check: what in a lesson would fail or do nothing when it is played.

#include "tools/lesson/lesson_check.h"
#include "tools/lesson/output.h"
#include "tools/lesson/verbs.h"

#include "document/lesson_document.h"
#include "document/media_store.h"

#include <iostream>

namespace zk::tool {
namespace {

// The second reading of the definition file would repeat the document's
// messages (a large-file warning); they are said once.
class NoMessages : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

}  // namespace

int checkVerb(const Arguments& args) {
    if (args.size() != 1) return usageError("check takes one lesson folder");
    ToolMessages messages;  // what the document shows while it is read
    NoMessages quiet;
    const LessonFolder folder(args[0]);
    MediaStore store(folder, messages);
    const LessonDocument document(store, messages);
    MediaStore rawStore(folder, quiet);
    const std::vector<std::string> fileLines = definitionFileLines(rawStore);
    const std::vector<Finding> findings = checkLesson(document, store, fileLines);
    for (const Finding& finding : findings)
        std::cout << finding.line << '\t' << field(finding.page) << '\t' << utf8Field(finding.what) << '\n';
    return findings.empty() ? kDone : kFailed;
}

}  // namespace zk::tool
