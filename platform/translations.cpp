#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zk {

bool installTranslations(const QLocale& locale) {
    // Once for each application: the console's texts are translated before
    // the application that shows the lesson is made.
    static QPointer<QCoreApplication> installedFor;
    if (installedFor && installedFor == QCoreApplication::instance()) return true;
    auto* messages = new QTranslator(QCoreApplication::instance());
    if (!messages->load(locale, "zelenoklas", "_", ":/i18n")) {
        delete messages;
        return false;
    }
    QCoreApplication::installTranslator(messages);
    // Qt's own texts: the buttons of the message boxes, the folder and save dialogs.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    installedFor = QCoreApplication::instance();
    return true;
}

}  // namespace zk
