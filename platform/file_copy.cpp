#include "platform/file_copy.h"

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

bool copyFileWhole(const std::string& source, const std::string& destination,
                   const std::function<void()>& afterFirstBlock) {
    const QString sourcePath = QString::fromStdString(source);
    const FileStamp before = stampOf(sourcePath);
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
        if (out.write(buffer, read) != read) {
            out.cancelWriting();
            return false;
        }
        if (copied == 0 && afterFirstBlock) afterFirstBlock();
        copied += read;
    }
    // A source that was cut short or grew while it was copied is no whole copy.
    if (in.error() != QFile::NoError || copied != before.size || !(stampOf(sourcePath) == before)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace zk
