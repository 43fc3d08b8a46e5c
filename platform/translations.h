#pragma once

class QLocale;

namespace zk {

// Installs the player's messages in the locale's language, built into the
// program, and Qt's own dialog texts in it from Debian's Qt translations
// (qt6-translations-l10n); the messages stay English for a language the
// player has no translation for. True when the player's messages were
// installed. Installed once for the application; a second call does nothing.
bool installTranslations(const QLocale& locale);

}  // namespace zk
