#pragma once

#include <QString>
#include <filesystem>
#include <functional>

class QSettings;

namespace zk {

// True when folder holds a lesson: its definition file is there.
bool holdsLesson(const std::filesystem::path& folder);

// The lesson folder the teacher picks: ask (the desktop's folder dialog in
// the player) is offered the folder chosen last, or firstOffer when none
// was; a folder chosen is remembered in settings. Empty when the teacher cancels.
std::filesystem::path chooseLessonFolder(QSettings& settings, const QString& firstOffer,
                                         const std::function<QString(const QString& offered)>& ask);

// The demo lesson installed beside the program (in ../share/zelenoklas/demo),
// or the home folder.
QString firstLessonOffer(const std::filesystem::path& programFolder);

// The desktop's folder dialog, titled for the lesson folder.
QString askWithFolderDialog(const QString& offered);

}  // namespace zk
