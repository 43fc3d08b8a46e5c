// How long a copy for the pupil holds the window: ulozfile of a file of
// 400 MB (real bytes, written here) on the real scheduler, with a timer
// beating every 5 ms beside it. Prints the copy's time and the longest the
// window's thread went without a beat.

#include "actions/action_interpreter.h"
#include "pages/player.h"
#include "platform/recording_services.h"
#include "platform/scheduler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr qint64 kMB = 400;
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    std::filesystem::create_directories(root / "media");
    std::ofstream(root / "media/defin1.htm", std::ios::binary)
        << "<page pagename=\"a\">\r\n<text pozice=\"10,10\" obsah=\"x\" name=\"k\">\r\n</page>\r\n";
    {
        std::ofstream big(root / "velky.pdf", std::ios::binary);
        std::string block(1 << 20, '\0');
        for (size_t k = 0; k < block.size(); ++k) block[k] = static_cast<char>(k * 7);
        for (qint64 k = 0; k < kMB; ++k) big << block;
    }
    zk::RealScheduler scheduler;
    zk::RecordingServices services(scheduler);
    services.saveAnswers = {(root / "kopie.pdf").string()};
    zk::Player player(services, scheduler, root, zk::installActions);

    QElapsedTimer clock;
    qint64 last = 0, longest = 0, ended = -1;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (ended < 0 && (!services.copied.empty() || !services.messages.empty())) {
            ended = now;
            application.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        beat.start();
        zk::actionInterpreter(player, "ulozfile-velky.pdf", -1);
    });
    application.exec();
    std::printf("copy of %lld MB: %.2f s, %s; the longest the window went without a beat: %lld ms\n", kMB,
                double(ended) / 1000, services.copied.empty() ? "failed" : "whole", longest);
    return services.copied.empty() ? 1 : 0;
}
