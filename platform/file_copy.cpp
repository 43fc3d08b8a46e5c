#include "platform/file_copy.h"

#include "platform/scheduler.h"
#include "platform/timer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

// What tells a file that changed: its size and its last change.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? FileStamp{info.size(), info.lastModified()} : FileStamp{};
}

}  // namespace

bool copyFileWhole(const std::string& source, const std::string& destination, qint64 sizeLimit,
                   const CopyWatch& watch) {
    const QString sourcePath = QString::fromStdString(source);
    const FileStamp before = stampOf(sourcePath);
    if (before.size > sizeLimit) return false;
    // Only a plain file is copied, opened so that it can never block: a pipe
    // would hold the player for ever, a device fill the disk.
    const int fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QSaveFile out(QString::fromStdString(destination));
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[1 << 16];
    qint64 copied = 0;
    for (qint64 read = in.read(buffer, sizeof buffer); read > 0; read = in.read(buffer, sizeof buffer)) {
        // A source that grows while it is read is never whole: it is not read on.
        if (watch.stop.stop_requested() || copied + read > before.size || out.write(buffer, read) != read) {
            out.cancelWriting();
            return false;
        }
        const bool first = copied == 0;
        copied += read;
        if (watch.copied) watch.copied->store(copied);
        if (first && watch.afterFirstBlock) watch.afterFirstBlock(watch.stop);
    }
    // A source that was cut short or grew while it was copied is no whole copy.
    if (watch.stop.stop_requested() || in.error() != QFile::NoError || copied != before.size ||
        !(stampOf(sourcePath) == before)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

std::shared_ptr<BackgroundCopy> BackgroundCopy::start(Scheduler& scheduler, const std::string& source,
                                                      const std::string& destination, Report report,
                                                      std::function<void(std::stop_token)> afterFirstBlock) {
    std::shared_ptr<BackgroundCopy> copy(new BackgroundCopy(scheduler, source, destination, std::move(report)));
    BackgroundCopy& self = *copy;
    self.looks_->setOnTick([weak = std::weak_ptr<BackgroundCopy>(copy)](Timer&) {
        // Kept while it looks: what it tells may start the next copy, which replaces this one.
        if (const auto kept = weak.lock()) kept->look();
    });
    self.looks_->setEnabled(true);
    self.thread_ = std::jthread([&self, hold = std::move(afterFirstBlock)](std::stop_token stop) {
        const CopyWatch watch{stop, &self.copied_, hold};
        self.promise_.set_value(copyFileWhole(self.source_, self.destination_, kCopyFileLimit, watch));
    });
    return copy;
}

BackgroundCopy::BackgroundCopy(Scheduler& scheduler, std::string source, std::string destination, Report report)
    : scheduler_(scheduler), source_(std::move(source)), destination_(std::move(destination)),
      report_(std::move(report)), total_(QFileInfo(QString::fromStdString(source_)).size()),
      startedMs_(scheduler.nowMs()), result_(promise_.get_future().share()),
      looks_(std::make_unique<Timer>(scheduler, kLookEveryMs)) {}

BackgroundCopy::~BackgroundCopy() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void BackgroundCopy::look() {
    if (told_) return;
    if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (scheduler_.nowMs() - startedMs_ >= kProgressAfterMs && report_.progress)
            report_.progress(total_ > 0 ? static_cast<int>(copied_.load() * 100 / total_) : 0);
        return;
    }
    told_ = true;
    looks_->setEnabled(false);
    if (report_.finished) report_.finished(result_.get());
}

void BackgroundCopy::finishNow() {
    result_.wait();
    look();
}

}  // namespace zk
