#include "document/pictures.h"

#include "document/lesson_error.h"

#include <QBuffer>
#include <QImageReader>

namespace zk {
namespace {

struct Reader {
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;

    Reader(const QByteArray& data, const char* format) : bytes(data), buffer(&bytes) {
        buffer.open(QIODevice::ReadOnly);
        QImageReader::setAllocationLimit(kPictureAllocationLimitMB);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        // Decoded by the extension, as the lesson names it, never by guessing.
        reader.setAutoDetectImageFormat(false);
    }
};

[[noreturn]] void refuse(const std::string& name, const QString& why) {
    throw LessonError("Cannot read the picture \"" + name + "\": " +
                      (why.isEmpty() ? std::string("the data are damaged") : why.toStdString()) + ".");
}

// Refuse a size the allocation limit would refuse anyway, before any reader
// has a chance to allocate for it.
void checkSize(QImageReader& reader, const std::string& name) {
    const QSize size = reader.size();
    if (!size.isValid()) return;  // not known up front; the reader checks itself
    if (size.isEmpty()) refuse(name, "the picture has no pixels");
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > qint64(kPictureAllocationLimitMB) * 1024 * 1024)
        refuse(name, QString("%1 x %2 pixels is too large").arg(size.width()).arg(size.height()));
}

}  // namespace

QImage decodePicture(const QByteArray& bytes, const char* format, const std::string& nameForMessages) {
    Reader r(bytes, format);
    if (!r.reader.canRead()) refuse(nameForMessages, "it is not a readable " + QString(format).toUpper() + " file");
    checkSize(r.reader, nameForMessages);
    QImage image = r.reader.read();
    if (image.isNull()) refuse(nameForMessages, r.reader.errorString());
    return image;
}

GifImage decodeGif(const QByteArray& bytes, const std::string& nameForMessages) {
    Reader r(bytes, "gif");
    if (!r.reader.canRead()) refuse(nameForMessages, "it is not a readable GIF file");
    checkSize(r.reader, nameForMessages);
    GifImage gif;
    gif.bytes = bytes;
    gif.loopCount = r.reader.loopCount();
    qint64 used = 0;
    while (true) {
        QImage frame = r.reader.read();
        if (frame.isNull()) break;  // the end, or damage after the last good frame
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        used += frame.sizeInBytes();
        if (used > kAnimationMemoryLimit) refuse(nameForMessages, "the animation needs too much memory");
        gif.delaysMs.push_back(r.reader.nextImageDelay());
        gif.frames.push_back(std::move(frame));
        if (!r.reader.canRead()) break;
    }
    if (gif.frames.empty()) refuse(nameForMessages, r.reader.errorString());
    gif.size = gif.frames.front().size();
    return gif;
}

}  // namespace zk
