#include "pages/picture_branch.h"

#include "pages/branch_helpers.h"
#include "pages/page_objects.h"
#include "pages/main_window.h"
#include "pages/page_events.h"
#include "pages/player.h"
#include "pages/working_line.h"
#include "platform/canvas.h"

#include "document/colours.h"
#include "document/windows1250.h"

#include <QPainter>

namespace zk {

namespace {

PictureControl& addPicture(Player& player, int line) {
    const int index = player.registry->addPicture();
    PictureControl& control = *player.registry->pictures[static_cast<size_t>(index)];
    recordBuilt(player, line, index, kind::kPicture, control);
    return control;
}

bool isPngSource(const WorkingLine& line) {
    return line.has("png") || win1250::lower(line.value("src")).find(".png") != std::string::npos;
}

// The PNG content: the whole picture, or the part from the posun point.
void showPngContent(Player& player, PictureControl& control, const WorkingLine& line, const NumberList& shift) {
    const QImage& png = player.store->workingPng;
    if (line.has("posun")) {
        QImage part(control.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        part.fill(Qt::transparent);  // what lies outside the picture stays clear
        copyPngRect(png, part, shift[0], shift[1], control.width(), control.height());
        control.showPng(part);
    } else {
        control.showPng(png);
    }
}

void setTransparency(PictureControl& control) {
    // The colour key works on the own bitmap; GIF and PNG pictures have their
    // own transparency and keep it.
    if (control.showsGif() || !control.png().isNull() || control.canvas.isNull()) return;
    control.setTransparentColour(control.canvas.pixel(0, 0));
}

}  // namespace

void buildPicture(Player& player, WorkingLine& line, QWidget& parent) {
    LessonDocument& document = *player.document;
    MediaStore& store = *player.store;
    // A model line gives the geometry; a model that is not on the page gives none.
    int model = -1;
    if (line.value("name2") == "autovelikost")
        model = document.findLine("name1=\"z" + line.value("name1") + "\"", "", document.currentPage);
    const auto modelNumbers = [&](const char* name) {
        return document.parseNumberList(document.attributeValue(model, name));
    };
    store.loadPicture(line.value("src"));
    // The picture centred on its right point.
    if (line.value("upravspravne") == "1") {
        const NumberList point = line.numbers("spravne"), size = line.numbers("velikost");
        line.set("pozice", std::to_string(point[0] - size[0] / 2) + "," + std::to_string(point[1] - size[1] / 2));
    }
    // The control shows the background that was under it; the background
    // there gets the piece at 294, 99.
    if (line.has("stredni")) {
        const NumberList at = line.numbers("pozice"), size = line.numbers("velikost");
        PictureControl& background = *player.window->background;
        QImage& canvas = background.ensureCanvas();
        // An empty size copies nothing (QImage::copy would take the whole picture).
        const bool empty = size[0] <= 0 || size[1] <= 0;
        store.workingBitmap = empty ? QImage() : canvas.copy(at[0], at[1], size[0], size[1]);
        if (!empty) QPainter(&canvas).drawImage(at[0], at[1], canvas.copy(294, 99, size[0], size[1]));
        background.canvasChanged();
    }
    PictureControl& control = addPicture(player, line.index);
    // A model's place is in the tray at the right.
    NumberList at = line.numbers("pozice");
    int left = at[0], top = at[1];
    if (model >= 0) {
        at = modelNumbers("pozice");
        left = at[0] + 810;
        top = at[1] + 43;
    }
    control.move(left, top);
    // The picture's own size, unless the line (or its model) gives one.
    control.resize(store.workingBitmap.size());
    if (line.has("velikost")) {
        NumberList size = line.numbers("velikost");
        int w = size[0], h = size[1];
        if (model >= 0) {
            size = modelNumbers("velikost");
            w = size[0] + 3;
            h = size[1];
        }
        control.resize(std::max(w, 0), std::max(h, 0));
    }
    const auto centreIn = [&](const NumberList& box) {
        control.move(control.x() + (box[0] - control.width()) / 2, control.y() + (box[1] - control.height()) / 2);
    };
    if (line.has("centrovat")) centreIn(line.numbers("centrovat"));
    // The part of the picture shown starts at posun.
    NumberList shift;
    if (line.has("posun")) shift = model >= 0 ? modelNumbers("posun") : line.numbers("posun");
    if (line.has("gif")) control.showGif(store.workingGif, player.scheduler);
    else if (!isPngSource(line)) control.drawOnCanvas(-shift[0], -shift[1], store.workingBitmap);
    else showPngContent(player, control, line, shift);
    control.bringToFront();
    wireEvents(player, line.index, control);
    control.setParentKeepingPosition(&parent);
    // Centred again in its parent's coordinates.
    if (line.has("center")) centreIn(line.numbers("center"));
    if (line.has("ramecek")) drawFrame(control, line.value("ramecek"));
    if (line.has("transparent")) setTransparency(control);
    // A parent that is not a panel of this page leaves the control where it is.
    if (line.has("parent"))
        if (PanelControl* panel = panelNamed(player, line.value("parent"))) control.setParentKeepingPosition(panel);
    if (shownByLine(line)) control.show();
    storeSlotSetting(player, line);
    control.bringToFront();
}

void buildLayerAnchor(Player& player, WorkingLine& line, QWidget& parent) {
    MediaStore& store = *player.store;
    store.loadPicture(line.value("src"));
    PictureControl& control = addPicture(player, line.index);
    const NumberList at = line.numbers("pozice");
    player.document->record(line.index)[slot::kOriginX] = at[0];
    player.document->record(line.index)[slot::kOriginY] = at[1];
    control.setGeometry(at[0], at[1], store.workingBitmap.width(), store.workingBitmap.height());
    control.drawOnCanvas(0, 0, store.workingBitmap);
    control.setParentKeepingPosition(&parent);
    control.hide();  // shown only by commands
}

void buildLayerPicture(Player& player, WorkingLine& line, QWidget& parent) {
    LessonDocument& document = *player.document;
    MediaStore& store = *player.store;
    store.loadPicture(line.value("src"));
    PictureControl& control = addPicture(player, line.index);
    LineObjectRecord& record = player.document->record(line.index);
    record[slot::kStateValue] = requireInteger(line.value("druh"));
    record[slot::kLayer] = requireInteger(line.value("vrstva"));
    // A page without an anchor places from the window's corner.
    const NumberList at = line.numbers("pozice");
    const int anchor = document.findLine("<lesnipatra", "", document.currentPage);
    const int originX = anchor >= 0 ? player.document->record(anchor)[slot::kOriginX] : 0;
    const int originY = anchor >= 0 ? player.document->record(anchor)[slot::kOriginY] : 0;
    control.move(originX + at[0] - 3, originY + at[1]);
    // Wider by the arrow's 18 pixels on its left.
    const NumberList size = line.numbers("velikost");
    if (line.has("velikost")) control.resize(std::max(size[0] + 18, 0), std::max(size[1], 0));
    else control.resize(store.workingBitmap.width() + 18, store.workingBitmap.height());
    NumberList shift;
    if (line.has("posun")) shift = line.numbers("posun");
    if (!isPngSource(line)) {
        control.drawOnCanvas(-shift[0] + 3, -shift[1], store.workingBitmap);
    } else {
        if (line.has("velikost")) control.resize(std::max(size[0], 0), std::max(size[1], 0));
        showPngContent(player, control, line, shift);
    }
    // The arrow over the picture's left part; over a PNG it goes on top of it.
    if (line.has("sipka")) {
        store.loadPicture("buffer:dolnitok/sip" + line.value("sipka") + ".gif");
        if (control.png().isNull()) control.drawOnCanvas(0, 0, store.workingBitmap);
        else QPainter(&control.ensureOverlay()).drawImage(0, 0, store.workingBitmap);
    }
    if (line.has("transparent")) setTransparency(control);
    control.bringToFront();
    control.setCursor(Qt::PointingHandCursor);
    wireEvents(player, line.index, control);
    control.setParentKeepingPosition(&parent);
    if (shownByLine(line)) control.show();
}

void drawFrame(PictureControl& control, std::string_view frameText) {
    const std::vector<std::string> parts = splitText("-", frameText);
    const int colour = parseLessonColour(parts[0]).value_or(0);
    // A frame text without its width part draws two pixels wide.
    const int width = parts.size() > 1 ? parseInteger(parts[1]).value_or(2) : 2;
    const int half = width / 2;
    const int even = width % 2 == 0 ? 1 : 0;
    // Over a PNG or GIF, which have no canvas, the frame lies on top.
    const bool ownBitmap = control.png().isNull() && !control.showsGif();
    QImage& target = ownBitmap ? control.ensureCanvas() : control.ensureOverlay();
    drawRectangleOutline(target, half, half, control.width() + even - half, control.height() + even - half,
                         qRgb(redOf(colour), greenOf(colour), blueOf(colour)), width);
    if (ownBitmap) control.canvasChanged();
    else control.update();
}

}  // namespace zk
