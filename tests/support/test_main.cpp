// One QApplication for the whole test binary, on the offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// The leak checker's tracking of dynamic TLS can read a stale slot of a
// module loaded at run time (Qt's image plugins) and crash at exit ("Tracer
// caught signal 11"); the test binaries run without it, whatever the
// environment says (the scripts' runs get it through ZK_TEST_ENV).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
