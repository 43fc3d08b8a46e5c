// Objects follow the pointer while the left button is held, and snap into
// answer slots when they are let go.

#include "exercises/dragging.h"

#include "exercises/motion.h"
#include "exercises/target_areas.h"

#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/services.h"
#include "platform/services_guard.h"

namespace zk {

namespace {

// Adds to the object's position how far the pointer is from the grab point, which keeps the
// grabbed spot under the pointer. An object at 100 grabbed at 10 moves to 105 when the mouse
// reports 15. The grab point must have been set by the press before the first move.
void dragMove(Player& player, Control& object, const MouseInfo& mouse) {
    if (!mouse.leftHeld()) return;
    // No bounds: an object may go partly or wholly off the page.
    object.move(object.x() + mouse.x - player.dragGrabX, object.y() + mouse.y - player.dragGrabY);
    player.window->coordinateReadOut(object.x(), object.y());
}

// The object's tag is its line in the document. The range check comes before any attribute is
// read, because this handler is also installed on the background and can run without a document.
void dragRelease(Player& player, Control& object, const MouseInfo&) {
    const int line = object.tag();
    LessonDocument* document = player.document.get();
    if (!document || line < 0 || line >= document->lineCount()) return;
    const auto value = [&](const char* name) { return document->attributeValue(line, name); };
    if (!value("druh").empty()) {
        // Remembers the view in which the object was dropped. The two-view motion compares this
        // field with the view shown to decide whether to raise the picture.
        player.document->record(line)[slot::kLayer] = shownView(player);
    }
    const std::string up = value("onup");
    // Every step runs: a column judgement that fails is told and the rest go on.
    if (up == "vyhodnothorni") runGuarded(player.services, [&] { evaluateColumnDrop(player, line); });
    if (up == "vyhodnotstredni") snapToAnswerSlot(player, line);
    if (value("name2") == "luzn2") snapToCheckedSlot(player, line);
    // The tests above compare the whole string, whereas this count looks for names inside it, so
    // an onup holding both label checks is run twice here.
    for (int run = onUpRunsAtRelease(up); run > 0; --run) player.events.actionInterpreter("onup", line);
}

void stripPress(Player& player, Control&, const MouseInfo& mouse) {
    player.dragGrabX = mouse.x;
    player.dragGrabY = mouse.y;
    player.window->coordinateReadOut(mouse.x, mouse.y);
}

// The strip follows the pointer within its bounds.
void stripMove(Player& player, Control& object, const MouseInfo& mouse) {
    if (!mouse.leftHeld()) return;
    // The picture named "pruh" supplies the width and the old position when it exists; otherwise
    // the dragged object does.
    PictureControl* strip = pictureNamed(player, "pruh");
    const int width = strip ? strip->width() : object.width();
    const int oldLeft = strip ? strip->x() : object.x();
    int left = object.x() + mouse.x - player.dragGrabX;
    // A strip 2000 wide can go left as far as 996 - 2000 = -1004, where its right edge meets the
    // bound. One 900 wide would be pushed to 96 here, and the next line brings it back to 28.
    if (left + width < kStripRightEdge) left = kStripRightEdge - width;
    if (left > kStripLeftEdge) left = kStripLeftEdge;  // wins for a strip narrower than the bounds
    placeStrip(player, object, left, width, oldLeft);
    player.window->coordinateReadOut(left, object.y());
}

}  // namespace

namespace {

// The slot the object sat in is free again, and the object is in none.
void leaveSlot(Player& player, int line) {
    int& occupied = player.document->stateValue(line);
    if (occupied == 0) return;
    const int old = firstLineNamed(player, "odp" + std::to_string(occupied));
    if (old >= 0) player.document->stateValue(old) = 0;
    occupied = 0;
}

// The first free answer slot of the page whose rectangle, edges included,
// holds the picture's centre; -1 when there is none.
int freeSlotAtCentre(Player& player, const PictureControl& picture) {
    const LessonDocument& document = *player.document;
    const PageRange* page = document.page(document.currentPage);
    if (!page) return -1;
    // The centre is taken in whole pixels, so an odd width or height is halved downwards.
    const int cx = picture.x() + picture.width() / 2, cy = picture.y() + picture.height() / 2;
    for (int line = page->first; line <= page->last; ++line) {
        if (!document.attributeValue(line, "name").starts_with("odp") || player.document->stateValue(line) != 0)
            continue;
        const NumberList at = document.attributeNumbers(line, "pozice");
        const NumberList size = document.attributeNumbers(line, "velikost");
        // With a position of 100 and a width of 50, centres from 100 to 150 count as inside. Where
        // two slots overlap or touch, the earlier line wins.
        if (cx >= at[0] && cx <= at[0] + size[0] && cy >= at[1] && cy <= at[1] + size[1]) return line;
    }
    return -1;
}

// "odp12" gives 12. The name must have at least three characters, which holds for lines from
// freeSlotAtCentre as it accepts only names beginning with "odp". A rest that is not a number
// throws a LessonError.
int slotNumber(const LessonDocument& document, int slotLine) {
    return requireInteger(document.attributeValue(slotLine, "name").substr(3));
}

}  // namespace

void snapToAnswerSlot(Player& player, int line) {
    const LessonDocument& document = *player.document;
    // The old slot is freed before the search, so an object let go over its own slot can find it
    // again. It also means that an object dropped outside the slots ends up in none.
    leaveSlot(player, line);
    PictureControl* picture = pictureOfLine(player, line);
    const int slotLine = picture ? freeSlotAtCentre(player, *picture) : -1;
    if (slotLine < 0) return;  // it stays where it was dropped
    const NumberList at = document.attributeNumbers(slotLine, "pozice");
    picture->move(at[0] + 4, at[1] + 3);
    // The slot records the object's "stredni" number and the object records the slot's number, the
    // pair that leaveSlot undoes at the next release.
    player.document->stateValue(slotLine) = requireInteger(document.attributeValue(line, "stredni"));
    player.document->stateValue(line) = slotNumber(document, slotLine);
}

void snapToCheckedSlot(Player& player, int line) {
    const LessonDocument& document = *player.document;
    leaveSlot(player, line);
    PictureControl* picture = pictureOfLine(player, line);
    const int slotLine = picture ? freeSlotAtCentre(player, *picture) : -1;
    if (slotLine < 0) return;
    const NumberList at = document.attributeNumbers(slotLine, "pozice");
    picture->move(at[0], at[1]);
    const int number = slotNumber(document, slotLine);
    // A slot the object does not belong in stays free for another.
    const NumberList accepted = document.attributeNumbers(line, "spravne");
    // With "spravne" of "2,5", a drop in odp5 marks that slot with the object's name1. A drop in
    // odp3 matches nothing and leaves the slot's state at 0.
    for (int k = 0; k < accepted.count; ++k)
        if (accepted[k] == number) {
            player.document->stateValue(slotLine) = requireInteger(document.attributeValue(line, "name1"));
            break;
        }
    // The object remembers its slot even when it does not belong there, so a wrong placement can
    // still be read from its line.
    player.document->stateValue(line) = number;
}

void piecePress(Player& player, Control& piece, const MouseInfo& mouse) {
    player.dragGrabX = mouse.x;
    player.dragGrabY = mouse.y;
    piece.bringToFront();
    player.window->coordinateReadOut(mouse.x, mouse.y);
}

void showLargePhoto(Player& player, const std::string& fileName) {
    MediaStore& store = *player.store;
    // The loaded photo is read back from the store's workingBitmap below, so the load has to come
    // first, and it happens even when there is no frame to show it in.
    store.loadPicture(fileName);
    PictureControl* frame = pictureNamed(player, "ramecek2");
    if (!frame) return;
    const QImage& photo = store.workingBitmap;
    frame->resize(photo.size());
    frame->canvas = QImage();
    frame->drawOnCanvas(0, 0, photo);
    // A photo of 400 x 300 lands at 217, 211. One 800 wide gives (732 - 800) / 2 + 51 = 17, so it
    // sticks out evenly on both sides of the box.
    frame->move((732 - photo.width()) / 2 + 51, (477 - photo.height()) / 2 + 123);
}

void enlargedSubstitutePress(Player& player, Control& picture, const MouseInfo&) {
    const LessonDocument& document = *player.document;
    const int line = picture.tag();
    const std::string name1 = document.attributeValue(line, "name1");
    // The key is name1 without its first character, and it selects both the photo and the
    // description picture. The min keeps an empty name1 from throwing in substr and gives an empty
    // key.
    const std::string key = name1.substr(std::min<size_t>(1, name1.size()));
    PictureControl* frame1 = pictureNamed(player, "ramecek1");
    const int frame2Line = firstLineNamed(player, "ramecek2");
    PictureControl* frame2 = pictureOfLine(player, frame2Line);
    showLargePhoto(player, "buffer:velkeobr/" + document.attributeValue(frame2Line, "name2") + key + ".jpg");
    // The dimmer is raised before the frames, so that they end up above it. In the other order it
    // would cover the photo.
    if (PictureControl* dimmer = pictureNamed(player, "mlici")) {
        dimmer->raise();
        dimmer->show();
    }
    // Frame2, which holds the photo, is raised last and so lies above frame1. Either frame may be
    // missing.
    for (PictureControl* frame : {frame1, frame2})
        if (frame) frame->raise();
    for (PictureControl* frame : {frame1, frame2})
        if (frame) frame->show();
    player.window->showDescriptionPicture(key);
}

int onUpRunsAtRelease(std::string_view onup) {
    return (onup.find("vyhodnotpangea") != std::string_view::npos ? 1 : 0) +
           (onup.find("vyhodnotkras") != std::string_view::npos ? 1 : 0);
}

// Texts move by the difference left - oldLeft and the strip to an absolute place, so oldLeft must
// be the position from before this move. Lines that have a picture are skipped, and without a
// current page just the strip and arrows are updated.
void placeStrip(Player& player, Control& strip, int left, int width, int oldLeft) {
    const LessonDocument& document = *player.document;
    if (const PageRange* page = document.page(document.currentPage))
        for (int line = page->first; line <= page->last; ++line)
            if (document.attributeValue(line, "name1") == "pruh")
                if (Control* text = objectOfLine(player, line); text && !pictureOfLine(player, line))
                    text->move(text->x() + left - oldLeft, text->y());
    strip.move(left, strip.y());
    // For a strip 2000 wide, left 28 hides "leva" and shows "prava"; at -1004 the right edge is
    // exactly 996 and it is the other way round.
    if (PictureControl* arrow = pictureWithName1(player, "leva")) arrow->setVisible(left < kStripLeftEdge);
    if (PictureControl* arrow = pictureWithName1(player, "prava")) arrow->setVisible(left + width > kStripRightEdge);
}

// The handlers hold references to the player and its window, so both must outlive them.
void installDragging(Player& player) {
    PageEvents& events = player.events;
    MainWindow& window = *player.window;
    events.dragPress = [&window](Control& c, const MouseInfo& m) { window.dragPress(c, m); };
    events.dragMove = [&player](Control& c, const MouseInfo& m) { dragMove(player, c, m); };
    events.dragRelease = [&player](Control& c, const MouseInfo& m) { dragRelease(player, c, m); };
    events.stripPress = [&player](Control& c, const MouseInfo& m) { stripPress(player, c, m); };
    events.stripMove = [&player](Control& c, const MouseInfo& m) { stripMove(player, c, m); };
    // Letting go of the strip does nothing, so the slot and onup steps of the plain release are
    // not run for it.
    events.stripRelease = [](Control&, const MouseInfo&) {};
    // Must follow the assignment of dragRelease above, whose value it takes.
    window.background->onMouseUp = events.dragRelease;
}

}  // namespace zk
