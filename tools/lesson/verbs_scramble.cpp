// scramble and descramble: the lesson-writing tool's scramblings and their inverse.

#include "tools/lesson/verbs.h"

#include "document/lesson_error.h"
#include "document/scrambling.h"

#include <QFile>
#include <iostream>

namespace zk::tool {
namespace {

// Throws LessonError rather than returning an empty array, so a missing file cannot pass for an
// empty one. main turns the exception into a message and exit status 1.
QByteArray readWhole(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw LessonError("Cannot open file \"" + path + "\": " + file.errorString().toStdString() + ".");
    return file.readAll();
}

void writeWhole(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    // QFile buffers its writes, so an error such as a full disk may show only at the flush. That
    // is why the flush is checked as well as the byte count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush())
        throw LessonError("Cannot write file \"" + path + "\": " + file.errorString().toStdString() + ".");
}

}  // namespace

int scrambleVerb(const Arguments& args) {
    if (args.size() != 3) return usageError("scramble takes --text, --picture or --lines, then IN and OUT");
    const std::string& kind = args[0];
    QByteArray (*scramble)(const QByteArray&) = nullptr;
    if (kind == "--text") scramble = scrambleText;
    else if (kind == "--picture") scramble = scramblePicture;
    else if (kind == "--lines") scramble = scrambleLines;
    else return usageError("unknown scrambling '" + kind + "'");
    // The input is read and scrambled in memory before the output is opened. IN and OUT may
    // therefore be the same path, and a failed read leaves OUT untouched. descramble works in the
    // same order.
    writeWhole(args[2], scramble(readWhole(args[1])));
    return kDone;
}

int descrambleVerb(const Arguments& args) {
    if (args.size() != 2) return usageError("descramble takes IN and OUT");
    writeWhole(args[1], descrambleFile(readWhole(args[0]), args[0]));
    return kDone;
}

}  // namespace zk::tool
