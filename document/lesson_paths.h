#pragma once

#include <QByteArray>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// The file a read read, as it was while it was read: what a cache of
// something made from its bytes is keyed by.
struct FileIdentity {
    std::filesystem::path path;  // resolved
    qint64 device = 0, inode = 0, size = 0;
    qint64 modifiedNs = 0, changedNs = 0;  // modification and status change times
    bool operator==(const FileIdentity&) const = default;
};

// A plain file opened for reading, before it is read: its size, and any of
// its bytes on request, so that a reader can refuse it from its size or its
// first bytes without reading it all.
class FileProbe {
public:
    FileProbe(int fd, qint64 size) : fd_(fd), size_(size) {}
    qint64 size() const { return size_; }
    // Up to length bytes from offset on; fewer where the file ends.
    QByteArray read(qint64 offset, qint64 length) const;

private:
    int fd_;
    qint64 size_;
};

// The lesson folder (the role of AppDir) and the way lesson file names are
// found in it. Lesson names are Windows-1250, use "\" or "/" between folders,
// and were written on a file system that ignores letter case.
class LessonFolder {
public:
    explicit LessonFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file a lesson name stands for. Blanks and dots that end a folder
    // or file name are dropped. A name that matches no file exactly
    // is matched component by component ignoring letter case; a name that
    // still matches nothing gives the path it would have, so that opening it
    // fails as usual. Throws LessonError for an empty name and for one that
    // leads outside the folder (an absolute path, a drive, or ".." too far),
    // also through a link: the name's path with every link followed must
    // lie inside the lesson folder's own (the folder itself may be a link).
    // Where several names differ only in letter case, the one written
    // exactly wins, then the first in byte order. Names stored in
    // Windows-1250 bytes on disk are found too.
    std::filesystem::path resolve(std::string_view lessonName) const;

    // The path of a regular file for a lesson name: resolved as above, and
    // refused (LessonError) when it is missing or is a folder, a pipe, a
    // device or anything else that is not a plain file.
    std::filesystem::path regularFile(std::string_view lessonName) const;

    // The whole file, read at once. Throws LessonError naming the lesson
    // name, also for a file longer than sizeLimit bytes, which is not read.
    // With identity, sets it to the file read, or to nothing when the file
    // changed while it was read. beforeRead looks at the open file first and
    // may refuse it by throwing; only then is it read.
    QByteArray readFile(std::string_view lessonName, qint64 sizeLimit = std::numeric_limits<qint64>::max(),
                        std::optional<FileIdentity>* identity = nullptr,
                        const std::function<void(const FileProbe&)>& beforeRead = {}) const;

    // Adds line and CR LF at the end of an existing plain file, in one
    // write, after a CR LF of its own when the file's last line has no line
    // end. What the file holds already is never read whole or rewritten; a
    // write that fails part way (a full disk, the process's file size
    // limit) takes back what it wrote, so the line is there whole or not at
    // all. Throws LessonError naming the lesson name when the file is
    // missing, is not a plain file, has more than one name (a hard link),
    // or cannot be opened or written.
    void appendLine(std::string_view lessonName, std::string_view line) const;

private:
    // Lower-cased name on disk (UTF-8) -> the name as it is, per folder read.
    using Listing = std::map<std::string, std::string>;
    const Listing& listing(const std::filesystem::path& folder) const;

    // The lesson folder with its links followed, found once.
    const std::filesystem::path& realRoot() const;

    std::filesystem::path root_;
    mutable std::filesystem::path realRoot_;
    mutable std::map<std::filesystem::path, Listing> listings_;
};

// Lower-cases a UTF-8 file name the way the code page lower-cases lesson text.
std::string lowerFileName(std::string_view utf8Name);

}  // namespace zk
