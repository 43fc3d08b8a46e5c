// One QApplication for the whole test binary, on the offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// The sanitizers' settings of the test binaries, whatever the environment
// says (CTest's list of variables reaches discovered tests only in part).
// The leak checker's tracking of dynamic TLS can read a stale slot of a
// module loaded at run time (Qt's image plugins) and crash at exit ("Tracer
// caught signal 11"), so it is off.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZK_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
