/*
 * Builds the lesson window with its fixed controls and timers, and handles the presses that show
 * description pictures or move the window. dragPress() leaves the grab point in the player, where
 * windowDragMove() later reads it. What a press shows is decided by the attributes of a document
 * line, found first through the pressed control's tag. addMoveStrip() lays a strip along the top
 * of the frameless window to drag it by.
 */
#include "pages/main_window.h"

#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QWindow>

namespace zk {

namespace {
const QColor kSilver(192, 192, 192);

QFont boldFont(const char* family, int height) {
    QFont font = lessonFont(family, height);
    font.setBold(true);
    return font;
}
}  // namespace

MainWindow::MainWindow(Player& player) : player_(player) {
    Services& services = player.services;
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(kTitle);
    // Closing hides the window but does not delete it, so pointers to it stay good after
    // closeEvent().
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Hints show whether or not the window is the active one: it is not, for
    // a while, after the stay-on-top switch makes it anew, nor on a board
    // where another program holds the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QPalette palette;
    palette.setColor(QPalette::Window, kSilver);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(lessonFont("MS Sans Serif", -11));
    setFixedSize(kWidth, kHeight);

    // Made first, so that the controls made after it lie above it.
    background = new PictureControl(this, services);
    background->setGeometry(0, 0, kWidth, kHeight);

    readOut = new LabelControl(this, services);
    readOut->setCaption("VYHODNOTIT");
    readOut->setFont(boldFont("Arial", -20));
    readOut->fontColour = Qt::black;
    readOut->transparent = true;
    readOut->hide();
    readOut->onClick = [](Control&) {};  // Label1Click does nothing

    spareJustifiedLabel = new LabelControl(this, services);
    spareJustifiedLabel->setCaption("spareJustifiedLabel");
    spareJustifiedLabel->hide();

    spareLabel = new LabelControl(this, services);
    spareLabel->setCaption("spareLabel");
    spareLabel->hide();

    infoPanel = new PanelControl(this, services);
    infoPanel->setGeometry(248, 8, 185, 105);
    infoPanel->colour = Qt::white;
    infoPanel->bevel = false;
    infoPanel->setCursor(Qt::PointingHandCursor);
    infoPanel->setHint(QString::fromUtf8("Kliknutím zavřete"));
    infoPanel->setHintShown(true);
    infoPanel->hide();

    infoPicture = new PictureControl(infoPanel, services);
    infoPicture->setGeometry(0, 0, 185, 105);
    infoPicture->setHint(QString::fromUtf8("Kliknutím zavřete"));
    infoPicture->setHintShown(true);

    stopButton = new QPushButton("Stop", this);
    stopButton->hide();
    playButton = new QPushButton("Play", this);
    playButton->hide();
    searchText = new QLineEdit("0", this);
    searchText->hide();

    deferredTimer = std::make_unique<Timer>(player.scheduler, 1);
    motionTimer = std::make_unique<Timer>(player.scheduler, 1);
    movieTimer = std::make_unique<Timer>(player.scheduler, 1000);
    repeatTimer = std::make_unique<Timer>(player.scheduler, 1000);
    searchTimer = std::make_unique<Timer>(player.scheduler, 1);
}

MainWindow::~MainWindow() = default;

void MainWindow::setHourglass(bool on) {
    // Qt stacks override cursors, so each one set needs its own restore. Skipping repeats keeps
    // the stack at one: on, on, off leaves no hourglass behind.
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void MainWindow::setStayOnTop(bool onTop) {
    if (stayOnTop() == onTop) return;
    // On the full-screen stage the stage stays on top; the window keeps the
    // setting for when it is given back.
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) {
        // overrideWindowFlags() stores the flag without acting on the window system, so the
        // embedded window is not hidden as setWindowFlag() would hide it.
        overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
        if (proxy->scene() && !proxy->scene()->views().isEmpty()) {
            QWidget* stage = proxy->scene()->views().front();
            // Read before the flag changes, because that change hides the stage; a stage that was
            // hidden stays so.
            const bool stageShown = stage->isVisible();
            stage->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
            if (stageShown) stage->show();
        }
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) show();  // a change of window flags hides the window
}

void MainWindow::showInfoPicture(const QImage& picture) {
    // A new picture in the old one's place; the old goes later, never inside its own click.
    infoPicture->release();
    infoPicture = new PictureControl(infoPanel, player_.services);
    PanelControl* panel = infoPanel;
    const auto closeInfoWindow = [panel](Control&) { panel->hide(); };
    infoPicture->onClick = closeInfoWindow;
    infoPanel->onClick = closeInfoWindow;
    infoPanel->setGeometry(0, 0, width(), height());
    // Centred: in a width of 800, a picture 200 wide starts at 300. One wider than the window
    // starts at a negative x and is cut equally on both sides.
    infoPicture->setGeometry((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture.width(),
                             picture.height());
    infoPicture->drawOnCanvas(0, 0, picture);
    infoPicture->setCursor(Qt::PointingHandCursor);
    infoPicture->show();
    infoPanel->raise();
    infoPanel->show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

void MainWindow::coordinateReadOut(int first, int second) {
    if (!player_.showCoordinates) return;
    readOut->show();
    readOut->raise();
    readOut->setCaption(QString("s: %1,%2").arg(first).arg(second));
}

void MainWindow::showDescriptionPicture(const std::string& key) {
    // Every description picture of the page hidden, then the one for key shown.
    const LessonDocument& document = *player_.document;
    if (const PageRange* page = document.page(document.currentPage))
        for (int line = page->first; line <= page->last; ++line)
            if (document.attributeValue(line, "name1").starts_with('d'))
                if (PictureControl* picture = pictureOfLine(player_, line)) picture->hide();
    // Key 5 looks for name1="d5" on the current page. The picture is shown after the loop, which
    // hides it along with the others.
    const int shown = document.findLine("name1=\"d" + key + "\"", "", document.currentPage);
    if (PictureControl* picture = pictureOfLine(player_, shown)) picture->show();
}

void MainWindow::dragPress(Control& sender, const MouseInfo& mouse) {
    // Any button: the grab point, the front, the description and label pictures.
    player_.dragGrabX = mouse.x;
    player_.dragGrabY = mouse.y;
    sender.bringToFront();
    coordinateReadOut(mouse.x, mouse.y);
    int line = sender.tag();
    if (line < 0 || !player_.document) return;  // the move strip
    const LessonDocument& document = *player_.document;
    // Reads line by reference: once line changes to the description's line below, later value()
    // calls read that line's attributes.
    const auto value = [&](const char* name) { return document.attributeValue(line, name); };
    if (!value("druh").empty() && value("luznak") != "ano") {
        // The key is name1 without its first character: o12 gives 12, whose description is d12.
        // substr() throws for a start past the end, so min() lets an empty name1 give an empty
        // key.
        const std::string key = value("name1").substr(std::min<size_t>(1, value("name1").size()));
        showDescriptionPicture(key);
        // The description picture's line decides what follows; a page without
        // it leaves the pressed object's line to decide.
        const int description = document.findLine("name1=\"d" + key + "\"", "", document.currentPage);
        if (description >= 0) line = description;
    }
    const std::string down = value("ondown");
    if (down.starts_with("onstit")) {
        for (int k = 1; k <= 15; ++k)
            if (PictureControl* picture = pictureNamed(player_, "stit" + std::to_string(k)))
                picture->hide();
        // The prefix has six characters and one more is skipped as a separator, so "onstit stit3"
        // leaves "stit3".
        const std::string rest = down.substr(std::min<size_t>(7, down.size()));
        if (PictureControl* picture = pictureNamed(player_, rest)) picture->show();
    }
    // Comes after the ondown step, so when both apply this one has the last word on stit1 to
    // stit11. A name1 of 4 shows stit4.
    if (value("name2") == "luzn2") {
        for (int k = 1; k <= 11; ++k)
            if (PictureControl* picture = pictureNamed(player_, "stit" + std::to_string(k)))
                picture->hide();
        if (PictureControl* picture = pictureNamed(player_, "stit" + value("name1")))
            picture->show();
    }
}

void MainWindow::windowDragMove(Control&, const MouseInfo& mouse) {
    if (!mouse.leftHeld()) return;
    // Positions are measured in the strip, which moves with the window, so each event adds just
    // the distance from the grab point: a window at x 100, grabbed at 30 with the mouse now at 42,
    // goes to 112.
    move(x() + mouse.x - player_.dragGrabX, y() + mouse.y - player_.dragGrabY);
}

void addMoveStrip(Player& player) {
    PageRegistry& registry = *player.registry;
    MainWindow& window = *player.window;
    LabelControl& strip = *registry.labels[static_cast<size_t>(registry.addLabel())];
    // A negative tag stands for no document line, so dragPress() goes no further than the grab
    // point, the raising and the read-out.
    strip.setTag(-999);
    strip.setParent(&window);
    strip.bringToFront();
    strip.setHint(QString::fromUtf8("Můžete přesouvat toto okno"));
    strip.setHintShown(true);
    // The last 50 pixels of the top edge stay free of the strip.
    strip.setGeometry(0, 0, window.background->width() - 50, 15);
    strip.setOwnEnabled(true);
    strip.setCursor(Qt::PointingHandCursor);
    strip.transparent = true;
    strip.onMouseDown = [&window](Control& sender, const MouseInfo& mouse) {
        // The grab point must be stored before the first move event, or the window would jump by
        // the distance to an older one.
        window.dragPress(sender, mouse);
        // Where the window system does not let a program place its windows
        // (Wayland), the system moves the window itself.
        if (mouse.button == Qt::LeftButton && QGuiApplication::platformName().startsWith("wayland") &&
            window.windowHandle())
            window.windowHandle()->startSystemMove();
    };
    strip.onMouseMove = [&window](Control& sender, const MouseInfo& mouse) { window.windowDragMove(sender, mouse); };
    // Qt hides a widget when its parent changes, so the strip has to be shown after setParent().
    strip.show();
}

}  // namespace zk
