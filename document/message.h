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
// A message that says how many of something there are says it with %n, so
// that the translation can choose the word's form for the number ("2 stromy",
// "5 stromů"); the second argument says what is counted:
//
//     Message::counted("The tree file %1 names %n trees.", "trees", count, {name});
//
// scripts/update-translations.sh finds every Message::text, Message::qtext
// and Message::counted and adds the new ones to translations/zelenoklas_cs.ts.
class Message {
    Q_DECLARE_TR_FUNCTIONS(Message)
public:
    static std::string text(const char* english, std::initializer_list<std::string_view> parts = {});
    static QString qtext(const char* english, std::initializer_list<std::string_view> parts = {});
    static std::string counted(const char* english, const char* counting, int n,
                               std::initializer_list<std::string_view> parts = {});
    // The system's words for an error number (errno), in the program's
    // language: the errors a lesson's files meet are the player's messages,
    // so a Czech classroom reads them in Czech whatever the machine's locale;
    // any other is the C library's own text.
    static std::string systemError(int code);
};

}  // namespace zk
