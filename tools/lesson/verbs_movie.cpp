// zelenoklas-lesson movie FILE FRAME OUT.png [--quality low|high]: a movie
// played for FRAME frames and what it then shows, at 1:1 over its background.

#include "tools/lesson/verbs.h"

#include "document/lesson_paths.h"
#include "document/movie_header.h"
#include "movie/movie_renderer.h"

#include <QImage>
#include <QString>

#include <filesystem>

namespace zk::tool {

int movieVerb(const Arguments& args) {
    Arguments plain;
    MovieDrawing how;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quality") {
            if (i + 1 >= args.size()) return usageError("--quality takes low or high");
            const std::string& quality = args[++i];
            if (quality != "low" && quality != "high") return usageError("--quality takes low or high");
            how.smooth = quality == "high";
        } else {
            plain.push_back(args[i]);
        }
    }
    if (plain.size() != 3) return usageError("movie takes a movie file, a frame count and an output file");
    bool isNumber = false;
    const int frames = QString::fromStdString(plain[1]).toInt(&isNumber);
    if (!isNumber || frames < 1) return usageError("the frame count must be a whole number of at least 1");
    const std::filesystem::path file(plain[0]);
    // Read as a lesson reads its movie: a plain file, within the movies' bound.
    const LessonFolder folder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    const std::string name = file.filename().string();
    MoviePlayer player(readMovie(folder.readFile(name, kMovieFileLimit), name));
    for (int frame = 1; frame < frames; ++frame) player.advance();
    if (!movieFrame(player, how).save(QString::fromStdString(plain[2]), "PNG"))
        return failed("Cannot write \"" + plain[2] + "\".");
    return kDone;
}

}  // namespace zk::tool
