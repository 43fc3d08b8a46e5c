#pragma once

// A part of a JPEG decoded without the rest: a camera photo of which a page
// shows a frame's worth costs the pixels of that frame, not of the photo.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

namespace zk {

// The central part of a picture of size whole that fits in most: each side
// most's where the picture is larger, the picture's own where it is not,
// the spare pixels split with the odd one on the right or below (offsets
// truncate). Empty where most or whole is.
QRect centrePart(QSize whole, QSize most);

// The size of a JPEG (descrambled, end mark or not) that libjpeg-turbo can
// decode in part: a sequential file of grey, YCbCr or RGB pixels. Nothing
// for any other (progressive files keep every scan of the whole picture in
// memory before a row comes out; CMYK and YCCK files are left to Qt's
// reader) or where its header cannot be read.
std::optional<QSize> jpegDecodableInPart(const QByteArray& bytes);

// The rectangle part of a JPEG, with the pixels the whole picture's decode
// (decodePicture) has there: the rows above it are read past without being
// turned into pixels, the rows below it are never read, and of each row only
// the columns around it are. Nothing where the file is not decodable in part
// or the library meets a fault or warning: decodePicture then decodes it
// whole and says what is wrong. Throws LessonError for a file cut inside its
// scans or a picture too large, as decodePicture does.
std::optional<QImage> decodeJpegPart(const QByteArray& bytes, QRect part, const std::string& nameForMessages);

}  // namespace zk
