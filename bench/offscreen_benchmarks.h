#pragma once

// The main of a benchmark of widgets: the offscreen platform, an
// application, then the benchmarks the command line names; prepare runs
// before them (to make and describe a generated lesson, say).

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <functional>

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace zk::bench {

inline int runOffscreenBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (prepare) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs what the events so far caused: paints, and the deletes put off.
inline void settleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A mouse event at a point of the window, delivered as the window system
// delivers it (to the control under the point, or to the one that holds the
// press). Timestamps a second apart keep presses from becoming double clicks.
inline void sendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button,
                      int& stamp) {
    qt_handleMouseEvent(window.windowHandle(), QPointF(at), QPointF(window.mapToGlobal(at)), held, button, type,
                        Qt::NoModifier, ++stamp * 1000);
}

}  // namespace zk::bench
