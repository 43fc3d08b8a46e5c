#include "document/lesson_paths.h"

#include "document/lesson_error.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace zk {

std::string lowerFileName(std::string_view utf8Name) {
    QString name = QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()));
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
    if (lessonName.empty()) throw LessonError("An empty file name was given.");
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
    if (escapes) throw LessonError("The file name " + quoted(lessonName) + " leads outside the lesson folder.");
    if (result.empty()) throw LessonError("The file name " + quoted(lessonName) + " names no file.");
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
        names.emplace(lowerFileName(name), name);  // the first in listing order wins
    }
    return listings_.emplace(folder, std::move(names)).first->second;
}

std::filesystem::path LessonFolder::resolve(std::string_view lessonName) const {
    std::filesystem::path path = root_;
    std::error_code error;
    for (const std::string& component : components(lessonName)) {
        std::filesystem::path exact = path / component;
        if (std::filesystem::exists(exact, error)) {
            path = std::move(exact);
            continue;
        }
        const Listing& names = listing(path);
        const auto match = names.find(lowerFileName(component));
        path = match != names.end() ? path / match->second : std::move(exact);
    }
    return path;
}

QByteArray LessonFolder::readFile(std::string_view lessonName, qint64 sizeLimit) const {
    const std::filesystem::path path = resolve(lessonName);
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw LessonError("Cannot open file " + quoted(lessonName) + ": it is a folder.");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw LessonError("Cannot open file " + quoted(lessonName) + ": " + std::strerror(errno) + ".");
    const std::streamoff size = in.tellg();
    if (size > sizeLimit)
        throw LessonError("Cannot read file " + quoted(lessonName) + ": it is larger than " + std::to_string(sizeLimit) +
                          " bytes.");
    QByteArray bytes;
    if (size > 0) {
        bytes.resize(static_cast<qsizetype>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    if (!in) throw LessonError("Cannot read file " + quoted(lessonName) + ".");
    return bytes;
}

}  // namespace zk
