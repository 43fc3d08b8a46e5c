// One libFuzzer target: ZK_FUZZ_TARGET names its feed in fuzz_entries.h.

#include "fuzz/fuzz_entries.h"

#include <QApplication>
#include <cstring>

namespace {

const zk::fuzz::Feed& thisFeed() {
    for (const zk::fuzz::Feed& feed : zk::fuzz::kFeeds)
        if (std::strcmp(feed.target, ZK_FUZZ_TARGET) == 0) return feed;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The player's Qt as the player has it: a widgets application on the
    // offscreen platform (the question file's feed plays its page), made
    // once, before the first input.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Never destroyed: at exit Qt's thread storage is gone before the
    // static destructors run, and destroying it there crashed.
    static QApplication* app = new QApplication(qtArgc, qtArgv);
    (void)app;
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const zk::fuzz::Feed& feed = thisFeed();
    static const zk::fuzz::ScratchFolder scratch;
    // ZK_FUZZ_VERBOSE=1 prints every refusal, to see what seeds reach.
    static const bool verbose = qEnvironmentVariableIsSet("ZK_FUZZ_VERBOSE");
    try {
        feed.feed(scratch, data, size);
    } catch (const zk::LessonError& error) {
        // A refusal: the player shows its message and goes on.
        if (verbose) std::fprintf(stderr, "refused: %s\n", error.what());
    }
    return 0;
}
