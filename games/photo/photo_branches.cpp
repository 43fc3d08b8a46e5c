#include "games/photo/photo_branches.h"
#include "document/jpeg_part.h"
#include "document/message.h"

#include "games/photo/picture_list.h"

#include "exercises/section_description.h"
#include "pages/branch_helpers.h"
#include "pages/page_events.h"
#include "pages/page_objects.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "pages/tag_table.h"
#include "pages/working_line.h"
#include "platform/services.h"

#include <QPainter>

namespace zk {

namespace {

// Reads the line's list and draws the photo, which the line keeps as its
// own; nothing, after a message that names the list, when it has no photo to
// draw: the rest of the page is built and the game's commands find no photo.
std::optional<std::string> drawPhotoName(Player& player, const WorkingLine& line, bool skipNe) {
    MediaStore& store = *player.store;
    const std::string list = line.value("src");
    store.loadMedia(list, MediaStore::kTextFileBytes);
    const std::vector<std::string> names = readPictureList(
        std::string_view(store.mediaStream.constData(), static_cast<size_t>(store.mediaStream.size())));
    player.games.drawnPhotos.erase(line.index);
    const std::optional<int> chosen = drawPicture(names, player.services.random(), skipNe);
    if (!chosen) {
        // The list with nothing to draw would have the photo drawn forever.
        player.services.showMessage(
            skipNe && !names.empty()
                ? Message::text("The picture list \"%1\" names no photo other than \"ne\": the game on this page has no "
                                "photo.",
                                {list})
                : Message::text("The picture list \"%1\" names no photo: the game on this page has no photo.", {list}));
        return std::nullopt;
    }
    return player.games.drawnPhotos[line.index] = names[static_cast<size_t>(*chosen)];
}

PictureControl& addPhotoFrame(Player& player, const WorkingLine& line) {
    const int index = player.registry->addPicture();
    PictureControl& frame = *player.registry->pictures[static_cast<size_t>(index)];
    recordBuilt(player, line.index, index, kind::kPicture, frame);
    const NumberList at = line.numbers("pozice"), size = line.numbers("velikost");
    frame.setGeometry(at[0], at[1], std::max(size[0], 0), std::max(size[1], 0));
    return frame;
}

// The frame filled with the dark ground and the photo drawn at its origin.
void drawPhotoInFrame(PictureControl& frame, const QImage& photo, int originX, int originY) {
    QImage& canvas = frame.ensureCanvas();
    canvas.fill(kPhotoGround);
    QPainter(&canvas).drawImage(originX, originY, photo);
    frame.canvasChanged();
}

void recordPhotoPlace(Player& player, int lineIndex, int originX, int originY, QSize photo) {
    LineObjectRecord& record = player.document->record(lineIndex);
    record[slot::kOriginX] = originX;
    record[slot::kOriginY] = originY;
    record[slot::kPictureWidth] = photo.width();
    record[slot::kPictureHeight] = photo.height();
}

// The photo of the "hry/foto/" games, cut to its centre where it is larger
// than the frame less its 3-pixel border; a smaller one is centred whole.
void drawCroppedPhoto(Player& player, int lineIndex, PictureControl& frame, const std::string& name) {
    const QSize most = shownOfPhoto(frame.size(), false);
    const QSize whole = player.store->loadPictureCentre("hry/foto/" + name, most);
    const int cropWidth = std::min(most.width(), whole.width()), cropHeight = std::min(most.height(), whole.height());
    const int originX = (frame.width() - cropWidth) / 2, originY = (frame.height() - cropHeight) / 2;
    recordPhotoPlace(player, lineIndex, originX, originY, QSize(cropWidth, cropHeight));
    drawPhotoInFrame(frame, player.store->workingBitmap, originX, originY);
}

PictureControl* buildCroppedPhoto(Player& player, const WorkingLine& line) {
    const std::optional<std::string> name = drawPhotoName(player, line, false);
    if (!name) return nullptr;
    PictureControl& frame = addPhotoFrame(player, line);
    drawCroppedPhoto(player, line.index, frame, *name);
    return &frame;
}

// The cover of an uncover game: the photo's place, wholly dark, in front;
// the cells the pupil uncovers are painted in the colour that lets the
// photo through.
void addCover(Player& player, const WorkingLine& line, PictureControl& photo) {
    const int index = player.registry->addPicture();
    PictureControl& cover = *player.registry->pictures[static_cast<size_t>(index)];
    cover.setGeometry(photo.geometry());
    cover.ensureCanvas().fill(kPhotoGround);
    cover.bringToFront();
    player.document->record(line.index)[slot::kCoverIndex] = index;
    cover.setTransparentColour(kCoverClear);
    wireEvents(player, line.index, photo);
    photo.show();
    cover.show();
}

void buildPuzzlePhoto(Player& player, WorkingLine& line, QWidget& parent) {
    PictureControl* photo = buildCroppedPhoto(player, line);
    if (!photo) return;
    wireEvents(player, line.index, *photo);
    photo->bringToFront();
    photo->setParentKeepingPosition(&parent);
    photo->setOwnEnabled(false);  // the pieces are dragged over it
    photo->show();
    showSectionDescription(player, *drawnPhoto(player, line.index));
}

void buildUncoverPhoto(Player& player, WorkingLine& line, QWidget& parent) {
    PictureControl* photo = buildCroppedPhoto(player, line);
    if (!photo) return;
    photo->bringToFront();
    photo->setParentKeepingPosition(&parent);
    addCover(player, line, *photo);
}

// The older uncover game: photos from "odkr/", drawn whole and centred in
// the frame (a larger one is cut by the frame's edges, and only what the
// frame shows is decoded), and the choices hidden until the lesson shows them.
void buildOldUncoverPhoto(Player& player, WorkingLine& line, QWidget& parent) {
    const std::optional<std::string> name = drawPhotoName(player, line, true);
    if (!name) return;
    PictureControl& photo = addPhotoFrame(player, line);
    const QSize whole = player.store->loadPictureCentre("odkr/" + *name, shownOfPhoto(photo.size(), true));
    const int originX = (photo.width() - whole.width()) / 2, originY = (photo.height() - whole.height()) / 2;
    recordPhotoPlace(player, line.index, originX, originY, whole);
    const QPoint shownFrom = centrePart(whole, shownOfPhoto(photo.size(), true)).topLeft();
    drawPhotoInFrame(photo, player.store->workingBitmap, originX + shownFrom.x(), originY + shownFrom.y());
    photo.bringToFront();
    photo.setParentKeepingPosition(&parent);
    addCover(player, line, photo);
    const LessonDocument& document = *player.document;
    // The right choice, volba0, is hidden with the others: left alone it
    // would give the answer away.
    for (int choice = 0; choice <= 12; ++choice) {
        const int choiceLine = document.findLine("name1=\"volba" + std::to_string(choice) + "\"", "", document.currentPage);
        if (LabelControl* label = labelOfLine(player, choiceLine)) label->hide();
    }
}

}  // namespace

void hideTitlePictures(Player& player) {
    for (const char* name : {"obt0", "obt1", "obt2", "obt3"})
        if (PictureControl* picture = pictureNamed(player, name)) picture->hide();
}

QSize shownOfPhoto(QSize frame, bool olderGame) {
    const int border = olderGame ? 0 : 6;
    return QSize(std::max(frame.width() - border, 0), std::max(frame.height() - border, 0));
}

const std::string* drawnPhoto(const Player& player, int lineIndex) {
    const auto found = player.games.drawnPhotos.find(lineIndex);
    return found == player.games.drawnPhotos.end() ? nullptr : &found->second;
}

bool drawPhotoAgain(Player& player, int lineIndex, PictureControl& frame) {
    const std::string* name = drawnPhoto(player, lineIndex);
    if (!name) return false;
    drawCroppedPhoto(player, lineIndex, frame, *name);
    return true;
}

void installPhotoBranches(TagTable& tags) {
    tags.setBranch("<puzzle", buildPuzzlePhoto);
    tags.setBranch("<odkryvacka", buildUncoverPhoto);
    tags.setBranch("<odkryvackastara", buildOldUncoverPhoto);
}

}  // namespace zk
