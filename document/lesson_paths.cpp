#include "document/lesson_paths.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zk {

std::string lowerFileName(std::string_view utf8Name) {
    // A name on disk that is no UTF-8 was stored in Windows-1250 bytes, as
    // old archive tools leave the lessons' names.
    const QByteArray bytes(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()));
    QString name = QString::fromUtf8(bytes);
    if (name.contains(QChar::ReplacementCharacter)) name = win1250::toQString(utf8Name);
    for (QChar& c : name) c = QChar(win1250::lowerUnicode(c.unicode()));
    return name.toStdString();
}

LessonFolder::LessonFolder(std::filesystem::path root) : root_(std::move(root)) {}

namespace {

std::string quoted(std::string_view lessonName) { return "\"" + win1250::toUtf8(lessonName) + "\""; }

// Lessons were written where file and folder names cannot end with blanks or
// dots, and such ends in a name are dropped: "a.bmp " and "obr./a.bmp" name
// "a.bmp" and "obr/a.bmp".
std::string withoutTrailingBlanksAndDots(std::string part) {
    const size_t last = part.find_last_not_of(" .");
    part.erase(last == std::string::npos ? 0 : last + 1);
    return part;
}

// The folder names of a lesson name, with "." and empty names dropped and
// ".." applied. Throws when the name leaves the lesson folder.
std::vector<std::string> components(std::string_view lessonName) {
    if (lessonName.empty()) throw LessonError(Message::text("An empty file name was given."));
    const bool absolute = lessonName.front() == '\\' || lessonName.front() == '/' ||
                          (lessonName.size() >= 2 && lessonName[1] == ':');
    std::vector<std::string> result;
    bool escapes = absolute;
    std::string normalised(lessonName);
    for (char& c : normalised)
        if (c == '\\') c = '/';
    for (std::string& part : splitText("/", normalised)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (result.empty()) escapes = true;
            else result.pop_back();
            continue;
        }
        // Only ".." itself goes up: ".. " or "..." loses its ends and names
        // no folder, so it is passed over like ".".
        part = withoutTrailingBlanksAndDots(std::move(part));
        if (part.empty()) continue;
        result.push_back(win1250::toUtf8(part));
    }
    // Lesson files are content from anywhere: they may only read their own folder.
    if (escapes) throw LessonError(Message::text("The file name %1 leads outside the lesson folder.", {quoted(lessonName)}));
    if (result.empty()) throw LessonError(Message::text("The file name %1 names no file.", {quoted(lessonName)}));
    return result;
}

}  // namespace

const LessonFolder::Listing& LessonFolder::listing(const std::filesystem::path& folder) const {
    auto found = listings_.find(folder);
    if (found != listings_.end()) return found->second;
    Listing names;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::end(it);
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The same choice on every file system: the first in byte order.
        const auto [entry, added] = names.emplace(lowerFileName(name), name);
        if (!added && name < entry->second) entry->second = name;
    }
    return listings_.emplace(folder, std::move(names)).first->second;
}

std::filesystem::path LessonFolder::resolve(std::string_view lessonName) const {
    std::filesystem::path path = root_;
    std::error_code error;
    bool throughLink = false;  // a link inside the folder is on the way
    const auto isLink = [&](const std::filesystem::path& on) {
        return std::filesystem::is_symlink(std::filesystem::symlink_status(on, error));
    };
    for (const std::string& component : components(lessonName)) {
        std::filesystem::path exact = path / component;
        const std::filesystem::file_status status = std::filesystem::symlink_status(exact, error);
        const bool link = std::filesystem::is_symlink(status);
        throughLink = throughLink || link;
        if (link ? std::filesystem::exists(exact, error) : std::filesystem::exists(status)) {
            path = std::move(exact);
            continue;
        }
        const Listing& names = listing(path);
        const auto match = names.find(lowerFileName(component));
        path = match != names.end() ? path / match->second : std::move(exact);
        throughLink = throughLink || (match != names.end() && isLink(path));
    }
    // The name as text stays inside; only a link on the way may lead out.
    if (!throughLink) return path;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    const std::filesystem::path& inside = realRoot();
    const auto [rootEnd, realEnd] = std::mismatch(inside.begin(), inside.end(), real.begin(), real.end());
    if (error || rootEnd != inside.end())
        throw LessonError(Message::text("The file name %1 leads outside the lesson folder.", {quoted(lessonName)}));
    return path;
}

const std::filesystem::path& LessonFolder::realRoot() const {
    if (realRoot_.empty()) {
        std::error_code error;
        realRoot_ = std::filesystem::weakly_canonical(std::filesystem::absolute(root_, error), error);
        if (error) realRoot_ = root_;
    }
    return realRoot_;
}

namespace {

// The file opened for reading, never waiting on it (a pipe or a device
// would block the player for ever), and refused unless it is a plain file.
int openRegularFile(const std::filesystem::path& path, std::string_view lessonName, struct stat& status) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw LessonError(Message::text("Cannot open file %1: %2.", {quoted(lessonName), Message::systemError(errno)}));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        throw LessonError(folder ? Message::text("Cannot open file %1: it is a folder.", {quoted(lessonName)})
                                 : Message::text("Cannot open file %1: it is not a plain file.", {quoted(lessonName)}));
    }
    return fd;
}

}  // namespace

std::filesystem::path LessonFolder::regularFile(std::string_view lessonName) const {
    std::filesystem::path path = resolve(lessonName);
    struct stat status {};
    ::close(openRegularFile(path, lessonName, status));
    return path;
}

namespace {

FileIdentity identityOf(const std::filesystem::path& path, const struct stat& status) {
    const auto ns = [](const struct timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return FileIdentity{path, qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                        ns(status.st_mtim), ns(status.st_ctim)};
}

}  // namespace

QByteArray FileProbe::read(qint64 offset, qint64 length) const {
    const qint64 wanted = std::clamp<qint64>(std::min(length, size_ - offset), 0, size_);
    QByteArray bytes(static_cast<qsizetype>(wanted), Qt::Uninitialized);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, static_cast<size_t>(wanted - done), offset + done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    bytes.truncate(static_cast<qsizetype>(done));
    return bytes;
}

QByteArray LessonFolder::readFile(std::string_view lessonName, qint64 sizeLimit,
                                  std::optional<FileIdentity>* identity,
                                  const std::function<void(const FileProbe&)>& beforeRead) const {
    if (identity) identity->reset();
    const std::filesystem::path path = resolve(lessonName);
    struct stat status {};
    const int fd = openRegularFile(path, lessonName, status);
    const qint64 size = status.st_size;
    if (size > sizeLimit) {
        ::close(fd);
        throw LessonError(Message::text("Cannot read file %1: it is larger than %2 bytes.",
                                        {quoted(lessonName), std::to_string(sizeLimit)}));
    }
    if (beforeRead) {
        try {
            beforeRead(FileProbe(fd, size));
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(size - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    struct stat after {};
    const bool unchanged = identity && ::fstat(fd, &after) == 0;
    ::close(fd);
    // A file that shrank while it was read is not taken for whole.
    if (done != size) throw LessonError(Message::text("Cannot read file %1.", {quoted(lessonName)}));
    if (unchanged && identityOf(path, after) == identityOf(path, status)) *identity = identityOf(path, status);
    return bytes;
}

void LessonFolder::appendLine(std::string_view lessonName, std::string_view line) const {
    const std::filesystem::path path = resolve(lessonName);
    // Never made here: the lesson decides whether there is a log at all.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw LessonError(Message::text("Cannot open file %1: %2.", {quoted(lessonName), Message::systemError(errno)}));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw LessonError(Message::text("Cannot open file %1: it is not a plain file.", {quoted(lessonName)}));
    }
    // A file of several names may be one outside the lesson under another of
    // them: the lesson would write there.
    if (status.st_nlink > 1) {
        ::close(fd);
        throw LessonError(Message::text("Cannot write file %1: it has %2 names (hard links), and the other ones may "
                                        "lie outside the lesson folder.",
                                        {quoted(lessonName), std::to_string(status.st_nlink)}));
    }
    std::string bytes;
    char last = '\n';
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) != 1) last = '\n';
    if (last != '\n' && last != '\r') bytes = "\r\n";  // the old last line keeps its own line
    bytes.append(line);
    bytes.append("\r\n");
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
            continue;
        }
        const int error = put < 0 ? errno : 0;
        if (error == EINTR) continue;
        // A full disk or the process's file size limit took only part of the
        // line: the file goes back to what it held, with no torn last line.
        if (done > 0 && ::ftruncate(fd, status.st_size) != 0) {
            // The error below is said either way.
        }
        ::close(fd);
        throw LessonError(Message::text("Cannot write file %1: %2.",
                                        {quoted(lessonName), error != 0 ? Message::systemError(error)
                                                                        : Message::text("nothing was written")}));
    }
    if (::close(fd) != 0)
        throw LessonError(Message::text("Cannot write file %1: %2.", {quoted(lessonName), Message::systemError(errno)}));
}

}  // namespace zk
