#include "app/classroom.h"

#include "app/stage.h"
#include "pages/main_window.h"
#include "pages/player.h"
#include "platform/services.h"

#include <QApplication>
#include <QKeyEvent>

namespace zk {

Classroom::Classroom(Services& services, Scheduler& scheduler, Options options)
    : services_(services), scheduler_(scheduler), options_(std::move(options)) {
    startPlayer(0);
    qApp->installEventFilter(this);
}

Classroom::~Classroom() {
    qApp->removeEventFilter(this);
    if (stage_) stage_->release();
    player_.reset();
}

void Classroom::startPlayer(int pageNumber) {
    const std::function<void(Player&)> install = options_.installHandlers;
    player_ = std::make_unique<Player>(services_, scheduler_, options_.lesson, [&](Player& player) {
        player.startPage = options_.startPage;
        player.startPageNumber = pageNumber;
        if (install) install(player);
    });
}

void Classroom::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    MainWindow& window = *player_->window;
    if (on) {
        if (!stage_) stage_ = std::make_unique<Stage>();
        stage_->setWindowFlag(Qt::WindowStaysOnTopHint, window.stayOnTop());
        stage_->embed(window, services_.screenSize());
        // Message boxes over the stage, at their own size.
        services_.setDialogParent(stage_.get());
        if (options_.screenWindows) stage_->showFullScreen();
        else stage_->show();
        stage_->activateWindow();
        stage_->setFocus();
    } else {
        stage_->release();
        // Nothing of the stage stays behind the window; the next full screen makes a new one.
        stage_.reset();
        services_.setDialogParent(&window);
        window.activateWindow();
    }
}

void Classroom::reload() {
    const int page = player_->document ? player_->document->currentPage : 0;
    const bool wasFullScreen = fullScreen_;
    setFullScreen(false);
    player_.reset();
    options_.startPage.clear();
    startPlayer(page);
    player_->window->show();
    setFullScreen(wasFullScreen);
    reloadPending_ = false;
    if (quitAfterReload_) quit();
}

void Classroom::quit() {
    if (!player_) {
        quitAfterReload_ = true;
        return;
    }
    if (fullScreen_) setFullScreen(false);
    player_->window->close();
}

bool Classroom::teacherKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Q && held == Qt::ControlModifier) {
        // The window goes once the key's event is done.
        QMetaObject::invokeMethod(this, &Classroom::quit, Qt::QueuedConnection);
        return true;
    }
    if (held != Qt::NoModifier) return false;
    switch (key) {
    case Qt::Key_F11:
        setFullScreen(!fullScreen_);
        return true;
    case Qt::Key_Escape:
        if (!fullScreen_) return false;
        setFullScreen(false);
        return true;
    case Qt::Key_F5:
        // An F5 while a reload is pending is ignored: two in a row replaced
        // the player under the first one's message and crashed.
        if (reloadPending_) return true;
        reloadPending_ = true;
        // The page's controls are freed once the key's event is done.
        QMetaObject::invokeMethod(this, &Classroom::reload, Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

bool Classroom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && fullScreen_ && player_ && watched == player_->window.get()) {
        // The lesson closed its window on the stage: the program ends, as
        // it does when the window itself closes.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !player_) return false;
    // Only keys that reach the lesson's window or the stage: a message box
    // keeps its own Escape.
    QWidget* top = widget->window();
    if (top != player_->window.get() && top != stage_.get()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return teacherKey(key->key(), key->modifiers());
}

}  // namespace zk
