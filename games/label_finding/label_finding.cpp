#include "games/label_finding/label_finding.h"

#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/controls.h"

#include <QPainter>
#include <optional>

namespace zk {

namespace {

constexpr int kColourLabels = 8;     // "vyhodnotpangea"'s solution
constexpr int kAreaLabels = 4;       // "vyhodnotpangea2"'s
constexpr int kMarkedLabels = 16;    // "vyhodnotkras"'s
const std::string kSolution = "0";

int labelLine(const Player& player, const std::string& label) { return firstLineNamed(player, "stit" + label); }

void run(Player& player, const std::string& command) {
    if (player.events.actionInterpreter) player.events.actionInterpreter(command, -1);
}

// The colour of the picture's own pixels at point; none outside them.
std::optional<QRgb> colourAt(const PictureControl& picture, QPoint point) {
    const QImage shown = picture.canvas.isNull() ? picture.shownGraphic() : QImage();
    const QImage& pixels = picture.canvas.isNull() ? shown : picture.canvas;
    if (!pixels.valid(point)) return std::nullopt;
    return pixels.pixel(point);
}

// The colour map's colour under the label is the colour at its spravne
// point. A point off the map has no colour and matches nothing.
bool colourRight(const Player& player, const PictureControl& label, int line) {
    const PictureControl* map = pictureNamed(player, "resenigif");
    if (!map) return false;
    const NumberList right = player.document->attributeNumbers(line, "spravne");
    const std::optional<QRgb> under = colourAt(*map, colourReferencePoint(label.geometry()));
    const std::optional<QRgb> wanted = colourAt(*map, {right[0], right[1]});
    return under && wanted && *under == *wanted;
}

// The label's name, the rectangle spravne2 of the names picture, copied into
// the background at the same place as the names picture shows it over the
// background: where it is clear the background stays (a plain copy of its
// alpha left black boxes in the background).
void paintName(Player& player, int line) {
    const PictureControl* names = pictureNamed(player, "nazvy");
    if (!names || line < 0) return;
    const NumberList area = player.document->attributeNumbers(line, "spravne2");
    const QImage shown = names->shownGraphic();
    const QRect part = QRect(area[0], area[1], area[2], area[3]).intersected(shown.rect());
    if (part.isEmpty()) return;
    PictureControl& background = *player.window->background;
    QPainter(&background.ensureCanvas()).drawImage(part.topLeft(), shown, part);
    background.canvasChanged();
}

// The label is right: it can no longer be dragged, presses as its
// companion picture does, and is marked green with the companion over its
// left end.
void foundSteps(Player& player, PictureControl& label, int line, const std::string& number) {
    label.onMouseMove = nullptr;
    label.onMouseUp = nullptr;
    run(player, "onobr-naleznete");
    const int companionLine = firstLineNamed(player, "otaz" + number);
    if (PictureControl* companion = pictureOfLine(player, companionLine)) {
        label.onMouseDown = companion->onMouseDown;
        player.document->setAttribute(line, "ondown", player.document->attributeValue(companionLine, "ondown"));
        companion->move(companionPlace(label.geometry(), companion->width()));
        companion->bringToFront();
    }
    run(player, "onobr-otaz" + number);
    markLabel(label, kLabelFoundColour);
}

}  // namespace

bool centreInArea(const QRect& label, int x, int y, int width, int height) {
    const int cx = label.x() + label.width() / 2, cy = label.y() + label.height() / 2;
    return cx >= x && cx <= x + width && cy >= y && cy <= y + height;
}

void markLabel(PictureControl& label, QRgb colour) {
    QImage copy = label.shownGraphic();
    if (copy.isNull()) {
        copy = QImage(label.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        copy.fill(Qt::transparent);
    }
    const int w = label.width(), h = label.height();
    QPainter(&copy).fillRect(QRect(w - kLabelMarkWidth, 0, kLabelMarkWidth, h), QColor::fromRgb(colour));
    label.showPng(copy);
}

void evaluateColourLabel(Player& player, const std::string& label) {
    if (label == kSolution) {
        for (int k = 1; k <= kColourLabels; ++k) {
            run(player, "offobr-stit" + std::to_string(k));
            paintName(player, labelLine(player, std::to_string(k)));
        }
        return;
    }
    const int line = labelLine(player, label);
    PictureControl* picture = pictureOfLine(player, line);
    if (!picture || !colourRight(player, *picture, line)) return;  // it stays where it was dropped
    picture->hide();
    paintName(player, line);
}

void evaluateAreaLabel(Player& player, const std::string& label) {
    const auto rightSteps = [&](const std::string& number, int line) {
        paintName(player, line);
        run(player, "onobr-dotek" + number);
        run(player, "onobr-dotek3");
    };
    if (label == kSolution) {
        for (int k = 1; k <= kAreaLabels; ++k) {
            const std::string number = std::to_string(k);
            run(player, "offobr-stit" + number);
            rightSteps(number, labelLine(player, number));
        }
        return;
    }
    const int line = labelLine(player, label);
    PictureControl* picture = pictureOfLine(player, line);
    if (!picture) return;
    const NumberList area = player.document->attributeNumbers(line, "spravne");
    if (!centreInArea(picture->geometry(), area[0], area[1], area[2], area[3])) return;
    picture->hide();
    rightSteps(label, line);
}

void evaluateMarkedLabel(Player& player, const std::string& label) {
    if (label == kSolution) {
        for (int k = 1; k <= kMarkedLabels; ++k) {
            const std::string number = std::to_string(k);
            // A shown companion picture means the label was found already.
            if (const PictureControl* companion = pictureNamed(player, "otaz" + number); companion && !companion->isHidden())
                continue;
            const int line = labelLine(player, number);
            PictureControl* picture = pictureOfLine(player, line);
            if (!picture) continue;
            const NumberList right = player.document->attributeNumbers(line, "spravne");
            picture->move(right[0] - picture->width(), right[1] - picture->height() / 2);
            if (colourRight(player, *picture, line)) foundSteps(player, *picture, line, number);
        }
        return;
    }
    const int line = labelLine(player, label);
    PictureControl* picture = pictureOfLine(player, line);
    if (!picture) return;
    if (colourRight(player, *picture, line)) foundSteps(player, *picture, line, label);
    else markLabel(*picture, kLabelWrongColour);  // it stays draggable
}

void showLabelInformation(Player& player, const std::string& label) {
    const int line = labelLine(player, label);
    if (line < 0) return;
    MediaStore& store = *player.store;
    store.loadPicture("bitm/" + player.document->attributeValue(line, "spravne2") + ".png");
    PictureControl* info = pictureNamed(player, "infop");
    if (!info) return;
    QImage part(info->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    part.fill(Qt::transparent);
    copyPngRect(store.workingPng, part, info->x(), info->y(), info->width(), info->height());
    info->showPng(part);
    run(player, "onobrtop-infop");
}

}  // namespace zk
