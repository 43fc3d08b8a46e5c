#include "platform/file_copy.h"

#include <QFile>
#include <QSaveFile>

namespace zk {

bool copyFileWhole(const std::string& source, const std::string& destination) {
    QFile in(QString::fromStdString(source));
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(QString::fromStdString(destination));
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[1 << 16];
    for (qint64 read = in.read(buffer, sizeof buffer); read > 0; read = in.read(buffer, sizeof buffer))
        if (out.write(buffer, read) != read) {
            out.cancelWriting();
            return false;
        }
    if (in.error() != QFile::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace zk
