#pragma once

#include "document/message_sink.h"
#include "platform/random_source.h"

#include <QSize>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zk {

struct SaveDialogRequest {
    std::vector<std::string> filters;  // "PDF files (*.pdf)" ...
    std::string defaultExtension;      // without the dot
    std::string suggestedName;         // the last chosen name, or empty
};

// Everything the program asks of the desktop, behind one interface: a real
// implementation for the player and a recording one for tests and the runner.
class Services : public MessageSink {
public:
    // A modal message box with the program's title; texts are UTF-8.
    void showMessage(const std::string& text) override = 0;
    // The message of an error that abandoned an operation.
    virtual void showError(const std::string& text) = 0;
    // The chosen path (UTF-8), or nothing when the user cancelled.
    virtual std::optional<std::string> askSaveFileName(const SaveDialogRequest& request) = 0;
    // Hands a web address or a file to the desktop's handler; waits for nothing.
    virtual void openExternal(const std::string& target) = 0;
    // How far a long task is (percent, 0 to 100), shown beside the window
    // without stopping it; asked again as the task goes on, until endProgress.
    virtual void showProgress(const std::string& text, int percent) = 0;
    virtual void endProgress() = 0;
    // A copy the pupil asked for is whole at its destination.
    virtual void fileCopied(const std::string& source, const std::string& destination) = 0;
    virtual QSize screenSize() const = 0;
    virtual int msecsSinceMidnight() const = 0;
    virtual RandomSource& random() = 0;
    // Seeds the random source the way the player does at start.
    virtual void seedRandom() = 0;
    // The window message boxes and dialogs belong to.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

protected:
    QWidget* dialogParent_ = nullptr;
};

// Runs an event handler or a timer tick: an error that abandons it is shown
// and the program goes on. True when fn ran to its end.
template <typename Fn>
bool runGuarded(Services& services, Fn&& fn);

}  // namespace zk

#include "platform/services_guard.h"
