#pragma once

#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>

namespace zk {

class Player;

// The main window: borderless, 1024 x 768, silver, with the components the
// lessons' commands reach by name.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr const char* kTitle = "Zelenoklas - Borovan";

    explicit MainWindow(Player& player);
    ~MainWindow() override;

    PictureControl* background;  // the page background
    LabelControl* readOut;    // evaluation caption and coordinate read-out
    LabelControl* spareJustifiedLabel;
    LabelControl* spareLabel;
    PanelControl* infoPanel;  // the info window
    PictureControl* infoPicture;
    QPushButton* stopButton;
    QPushButton* playButton;
    QLineEdit* searchText;
    std::unique_ptr<Timer> deferredTimer, motionTimer, movieTimer, repeatTimer, searchTimer;

    // The input switch of the whole window; a page is built with it off.
    bool inputEnabled() const { return isEnabled(); }
    void setInputEnabled(bool enabled) { setEnabled(enabled); }

    // The hourglass over the whole program while a command is deferred.
    bool hourglass() const { return hourglass_; }
    void setHourglass(bool on);

    bool closed() const { return closed_; }

    bool stayOnTop() const { return windowFlags() & Qt::WindowStaysOnTopHint; }
    void setStayOnTop(bool onTop);

    // The info window over the whole window, with picture centred in it;
    // a click on either hides it.
    void showInfoPicture(const QImage& picture);

    // The press of every draggable object and of the move strip: records the
    // grab point, brings the object to the front and shows its description
    // and label pictures.
    void dragPress(Control& sender, const MouseInfo& mouse);
    // The move strip's move: the window follows the pointer.
    void windowDragMove(Control& sender, const MouseInfo& mouse);

    // With the coordinate display on, readOut shows "s: first,second".
    void coordinateReadOut(int first, int second);
    // Hides the page's description pictures and shows the one of key.
    void showDescriptionPicture(const std::string& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Player& player_;
    bool hourglass_ = false;
    bool closed_ = false;
};

// Adds the strip along the top edge by which the borderless window is dragged.
void addMoveStrip(Player& player);

}  // namespace zk
