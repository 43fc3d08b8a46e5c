#include "pages/main_window.h"

#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QCloseEvent>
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

TForm1::TForm1(Player& player) : player_(player) {
    Services& services = player.services;
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette palette;
    palette.setColor(QPalette::Window, kSilver);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(lessonFont("MS Sans Serif", -11));
    setFixedSize(kWidth, kHeight);

    Image1 = new PictureControl(this, services);
    Image1->setGeometry(0, 0, kWidth, kHeight);

    Label1 = new LabelControl(this, services);
    Label1->setCaption("VYHODNOTIT");
    Label1->setFont(boldFont("Arial", -20));
    Label1->fontColour = Qt::black;
    Label1->transparent = true;
    Label1->hide();
    Label1->onClick = [](Control&) {};  // Label1Click does nothing

    JstLabel1 = new LabelControl(this, services);
    JstLabel1->setCaption("JstLabel1");
    JstLabel1->hide();

    Label2 = new LabelControl(this, services);
    Label2->setCaption("Label2");
    Label2->hide();

    Panel1 = new PanelControl(this, services);
    Panel1->setGeometry(248, 8, 185, 105);
    Panel1->colour = Qt::white;
    Panel1->bevel = false;
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->setHint(QString::fromUtf8("Kliknutím zavřete"));
    Panel1->setHintShown(true);
    Panel1->hide();

    Image2 = new PictureControl(Panel1, services);
    Image2->setGeometry(0, 0, 185, 105);
    Image2->setHint(QString::fromUtf8("Kliknutím zavřete"));
    Image2->setHintShown(true);

    Button1 = new QPushButton("Stop", this);
    Button1->hide();
    Button2 = new QPushButton("Play", this);
    Button2->hide();
    Edit1 = new QLineEdit("0", this);
    Edit1->hide();

    Timer1 = std::make_unique<Timer>(player.scheduler, 1);
    Timer2 = std::make_unique<Timer>(player.scheduler, 1);
    Timer3 = std::make_unique<Timer>(player.scheduler, 1000);
    Timer4 = std::make_unique<Timer>(player.scheduler, 1000);
    Timer5 = std::make_unique<Timer>(player.scheduler, 1);
}

TForm1::~TForm1() = default;

void TForm1::setHourglass(bool on) {
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void TForm1::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
}

void TForm1::coordinateReadOut(int first, int second) {
    if (!player_.ShowCoordinates) return;
    Label1->show();
    Label1->raise();
    Label1->setCaption(QString("s: %1,%2").arg(first).arg(second));
}

void TForm1::showDescriptionPicture(const std::string& key) {
    // Every description picture of the page hidden, then the one for key shown.
    const Taplikace& document = *player_.document;
    if (const PageRange* page = document.page(document.CurrentPage))
        for (int line = page->first; line <= page->last; ++line)
            if (document.AttributeValue(line, "name1").starts_with('d'))
                if (PictureControl* picture = pictureAtLine(player_, line)) picture->hide();
    const int shown = document.FindLine("name1=\"d" + key + "\"", "", document.CurrentPage);
    if (PictureControl* picture = pictureAtLine(player_, shown)) picture->show();
}

void TForm1::presunMouseDown(Control& sender, const MouseInfo& mouse) {
    // Any button: the grab point, the front, the description and label pictures.
    player_.DragGrabX = mouse.x;
    player_.DragGrabY = mouse.y;
    sender.bringToFront();
    coordinateReadOut(mouse.x, mouse.y);
    int line = sender.tag();
    if (line < 0 || !player_.document) return;  // the move strip
    const Taplikace& document = *player_.document;
    const auto value = [&](const char* name) { return document.AttributeValue(line, name); };
    if (!value("druh").empty() && value("luznak") != "ano") {
        const std::string key = value("name1").substr(std::min<size_t>(1, value("name1").size()));
        showDescriptionPicture(key);
        // The description picture's line decides what follows; a page without
        // it leaves the pressed object's line to decide.
        const int description = document.FindLine("name1=\"d" + key + "\"", "", document.CurrentPage);
        if (description >= 0) line = description;
    }
    const std::string down = value("ondown");
    if (down.starts_with("onstit")) {
        for (int k = 1; k <= 15; ++k)
            if (PictureControl* picture = pictureAtLine(player_, firstLineNamed(player_, "stit" + std::to_string(k))))
                picture->hide();
        const std::string rest = down.substr(std::min<size_t>(7, down.size()));
        if (PictureControl* picture = pictureAtLine(player_, firstLineNamed(player_, rest))) picture->show();
    }
    if (value("name2") == "luzn2") {
        for (int k = 1; k <= 11; ++k)
            if (PictureControl* picture = pictureAtLine(player_, firstLineNamed(player_, "stit" + std::to_string(k))))
                picture->hide();
        if (PictureControl* picture = pictureAtLine(player_, firstLineNamed(player_, "stit" + value("name1"))))
            picture->show();
    }
}

void TForm1::formPresun(Control&, const MouseInfo& mouse) {
    if (!mouse.leftHeld()) return;
    move(x() + mouse.x - player_.DragGrabX, y() + mouse.y - player_.DragGrabY);
}

void AddMoveStrip(Player& player) {
    Tstrana& registry = *player.registry;
    TForm1& window = *player.window;
    LabelControl& strip = *registry.labels[static_cast<size_t>(registry.AddLabel())];
    strip.setTag(-999);
    strip.setParent(&window);
    strip.bringToFront();
    strip.setHint(QString::fromUtf8("Můžete přesouvat toto okno"));
    strip.setHintShown(true);
    strip.setGeometry(0, 0, window.Image1->width() - 50, 15);
    strip.setOwnEnabled(true);
    strip.setCursor(Qt::PointingHandCursor);
    strip.transparent = true;
    strip.onMouseDown = [&window](Control& sender, const MouseInfo& mouse) {
        window.presunMouseDown(sender, mouse);
        // Where the window system does not let a program place its windows
        // (Wayland), the system moves the window itself.
        if (mouse.button == Qt::LeftButton && QGuiApplication::platformName().startsWith("wayland") &&
            window.windowHandle())
            window.windowHandle()->startSystemMove();
    };
    strip.onMouseMove = [&window](Control& sender, const MouseInfo& mouse) { window.formPresun(sender, mouse); };
    strip.show();
}

}  // namespace zk
