#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zk {

// The player's own messages in the language the program runs in: English,
// or the translation installed at start (installTranslations). A message is
// written where it is made, with its English text and %1 ... %9 for the
// parts that are put in (UTF-8), all at once:
//
//     throw LessonError(Message::text("Cannot open file %1: %2.", {name, reason}));
//
// scripts/update-translations.sh finds every Message::text and
// Message::qtext and adds the new ones to translations/zelenoklas_cs.ts.
class Message {
    Q_DECLARE_TR_FUNCTIONS(Message)
public:
    static std::string text(const char* english, std::initializer_list<std::string_view> parts = {});
    static QString qtext(const char* english, std::initializer_list<std::string_view> parts = {});
};

}  // namespace zk
