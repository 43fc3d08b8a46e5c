#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QProgressDialog>

namespace zk {

// The player's services: real message boxes, dialogs, desktop and clock.
// The save dialog adds the default extension to a name typed without one and
// asks before it replaces an existing file. An address or a file that the
// desktop has no program to open with is said in an error box.
class DesktopServices : public Services {
public:
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) override;
    void openExternal(const std::string& target) override;
    void showProgress(const std::string& text, int percent) override;
    void endProgress() override;
    void fileCopied(const std::string&, const std::string&) override {}
    QSize screenSize() const override;
    int msecsSinceMidnight() const override;
    RandomSource& random() override { return random_; }
    void seedRandom() override;

private:
    RandomSource random_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace zk
