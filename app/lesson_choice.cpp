/*
 * Settles which lesson folder to play when none is given: the folder remembered in the settings,
 * or else a first offer, only seeds the question, and the answer is stored for next time.
 */
#include "app/lesson_choice.h"

#include "document/lesson_document.h"
#include "document/lesson_error.h"
#include "document/lesson_paths.h"
#include "document/message.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace zk {

namespace {
constexpr const char* kLastFolder = "lastLessonFolder";
}

bool holdsLesson(const std::filesystem::path& folder) {
    std::error_code error;
    try {
        // With the error code, a missing file gives false instead of a filesystem exception.
        return std::filesystem::is_regular_file(LessonFolder(folder).resolve(LessonDocument::kDefinitionFile), error);
    } catch (const LessonError&) {
        return false;
    }
}

std::filesystem::path chooseLessonFolder(QSettings& settings, const QString& firstOffer,
                                         const std::function<QString(const QString& offered)>& ask) {
    const QString offered = settings.value(kLastFolder, firstOffer).toString();
    const QString chosen = ask(offered);
    // Returning before the write keeps the earlier remembered folder when the teacher cancels.
    if (chosen.isEmpty()) return {};
    settings.setValue(kLastFolder, chosen);
    settings.sync();
    return std::filesystem::path(chosen.toStdString());
}

QString firstLessonOffer(const std::filesystem::path& programFolder) {
    // From /usr/bin this gives /usr/share/zelenoklas/demo; a trailing slash on programFolder would
    // make parent_path() strip only the slash.
    const std::filesystem::path demo = programFolder.parent_path() / "share" / "zelenoklas" / "demo";
    return holdsLesson(demo) ? QString::fromStdString(demo.lexically_normal().string()) : QDir::homePath();
}

QString askWithFolderDialog(const QString& offered) {
    // Cancelling yields a null string, which chooseLessonFolder sees as empty.
    return QFileDialog::getExistingDirectory(nullptr, Message::qtext("Choose the lesson folder"), offered);
}

}  // namespace zk
