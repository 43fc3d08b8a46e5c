#include "games/photo/photo_branches.h"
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

// Reads the line's list and draws the photo; nothing, after a message that
// names the list, when it has no photo to draw: the rest of the page is
// built and the game's commands find no photo.
std::optional<std::string> drawPhotoName(Player& player, const WorkingLine& line, bool skipNe) {
    MediaStore& store = *player.store;
    const std::string list = line.value("src");
    store.loadMedia(list, MediaStore::kTextFileBytes);
    GameState& games = player.games;
    games.pictureList = readPictureList(std::string_view(store.mediaStream.constData(),
                                                         static_cast<size_t>(store.mediaStream.size())));
    const std::optional<int> chosen = drawPicture(games.pictureList, player.services.random(), skipNe);
    if (!chosen) {
        // The list with nothing to draw would have the photo drawn forever.
        player.services.showMessage(
            skipNe && !games.pictureList.empty()
                ? Message::text("The picture list \"%1\" names no photo other than \"ne\": the game on this page has no "
                                "photo.",
                                {list})
                : Message::text("The picture list \"%1\" names no photo: the game on this page has no photo.", {list}));
        return std::nullopt;
    }
    games.chosenPicture = *chosen;
    return games.pictureList[static_cast<size_t>(*chosen)];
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
PictureControl* buildCroppedPhoto(Player& player, const WorkingLine& line) {
    const std::optional<std::string> name = drawPhotoName(player, line, false);
    if (!name) return nullptr;
    MediaStore& store = *player.store;
    store.loadPicture("hry/foto/" + *name);
    PictureControl& frame = addPhotoFrame(player, line);
    const QImage& photo = store.workingBitmap;
    const int cropWidth = std::clamp(frame.width() - 6, 0, photo.width());
    const int cropHeight = std::clamp(frame.height() - 6, 0, photo.height());
    const QImage cropped = cropWidth > 0 && cropHeight > 0
                               ? photo.copy((photo.width() - cropWidth) / 2, (photo.height() - cropHeight) / 2,
                                            cropWidth, cropHeight)
                               : QImage();
    store.workingBitmap = cropped;
    const int originX = (frame.width() - cropWidth) / 2, originY = (frame.height() - cropHeight) / 2;
    recordPhotoPlace(player, line.index, originX, originY, QSize(cropWidth, cropHeight));
    drawPhotoInFrame(frame, cropped, originX, originY);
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
    showSectionDescription(player, player.games.pictureList[static_cast<size_t>(player.games.chosenPicture)]);
}

void buildUncoverPhoto(Player& player, WorkingLine& line, QWidget& parent) {
    PictureControl* photo = buildCroppedPhoto(player, line);
    if (!photo) return;
    photo->bringToFront();
    photo->setParentKeepingPosition(&parent);
    addCover(player, line, *photo);
}

// The older uncover game: photos from "odkr/", drawn whole and centred in
// the frame (a larger one is cut by the frame's edges), and the choices
// volba1 to volba12 hidden until the lesson shows them.
void buildOldUncoverPhoto(Player& player, WorkingLine& line, QWidget& parent) {
    const std::optional<std::string> name = drawPhotoName(player, line, true);
    if (!name) return;
    MediaStore& store = *player.store;
    store.loadPicture("odkr/" + *name);
    PictureControl& photo = addPhotoFrame(player, line);
    const QImage& picture = store.workingBitmap;
    const int originX = (photo.width() - picture.width()) / 2, originY = (photo.height() - picture.height()) / 2;
    recordPhotoPlace(player, line.index, originX, originY, picture.size());
    drawPhotoInFrame(photo, picture, originX, originY);
    photo.bringToFront();
    photo.setParentKeepingPosition(&parent);
    addCover(player, line, photo);
    const LessonDocument& document = *player.document;
    for (int choice = 1; choice <= 12; ++choice) {
        const int choiceLine = document.findLine("name1=\"volba" + std::to_string(choice) + "\"", "", document.currentPage);
        if (LabelControl* label = labelOfLine(player, choiceLine)) label->hide();
    }
}

}  // namespace

void hideTitlePictures(Player& player) {
    for (const char* name : {"obt0", "obt1", "obt2", "obt3"})
        if (PictureControl* picture = pictureNamed(player, name)) picture->hide();
}

void installPhotoBranches(TagTable& tags) {
    tags.setBranch("<puzzle", buildPuzzlePhoto);
    tags.setBranch("<odkryvacka", buildUncoverPhoto);
    tags.setBranch("<odkryvackastara", buildOldUncoverPhoto);
}

}  // namespace zk
