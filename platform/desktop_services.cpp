#include "platform/desktop_services.h"

#include "document/message.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace zk {

namespace {
const char* const kTitle = "Zelenoklas - Borovan";

void box(QWidget* parent, QMessageBox::Icon icon, const std::string& text) {
    QMessageBox message(icon, kTitle, QString::fromStdString(text), QMessageBox::Ok, parent);
    message.exec();
}
}  // namespace

void DesktopServices::showMessage(const std::string& text) { box(dialogParent_, QMessageBox::NoIcon, text); }

void DesktopServices::showError(const std::string& text) { box(dialogParent_, QMessageBox::Critical, text); }

std::optional<std::string> DesktopServices::askSaveFileName(const SaveDialogRequest& request) {
    QStringList filters;
    for (const std::string& filter : request.filters) filters << QString::fromStdString(filter);
    QFileDialog dialog(dialogParent_, kTitle, QString::fromStdString(request.suggestedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Replacing an existing file is asked first: a mis-click would otherwise
    // lose a pupil's worksheet without a word.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void DesktopServices::openExternal(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // A path is a local file; anything else is an address. No command line is built.
    const bool file = text.startsWith('/');
    const QUrl url = file ? QUrl::fromLocalFile(text) : QUrl(text);
    // A desktop with nothing to open it with (no xdg-open) did nothing visible
    // at all; the teacher is told.
    if (!QDesktopServices::openUrl(url))
        showError(file ? Message::text("The file \"%1\" could not be opened: the desktop has no program to open it "
                                       "(is xdg-utils installed?).",
                                       {target})
                       : Message::text("The address \"%1\" could not be opened: the desktop has no program to open "
                                       "it (is xdg-utils installed?).",
                                       {target}));
}

void DesktopServices::showProgress(const std::string& text, int percent) {
    if (!progress_) {
        // Beside the window, which goes on answering: no button, nothing modal.
        progress_ = new QProgressDialog(dialogParent_);
        progress_->setAttribute(Qt::WA_DeleteOnClose);
        progress_->setWindowTitle(kTitle);
        progress_->setWindowModality(Qt::NonModal);
        progress_->setCancelButton(nullptr);
        progress_->setRange(0, 100);
        progress_->setMinimumDuration(0);
    }
    progress_->setLabelText(QString::fromStdString(text));
    progress_->setValue(percent);
    progress_->show();
}

void DesktopServices::endProgress() {
    if (progress_) progress_->close();
}

QSize DesktopServices::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

int DesktopServices::msecsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay(); }

void DesktopServices::seedRandom() {
    random_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

}  // namespace zk
