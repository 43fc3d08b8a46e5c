#include "games/puzzle/puzzle_page.h"
#include "document/message.h"

#include "games/photo/photo_branches.h"
#include "games/puzzle/puzzle_rules.h"

#include "document/windows1250.h"
#include "exercises/dragging.h"
#include "pages/main_window.h"
#include "pages/page_events.h"
#include "pages/page_objects.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/services.h"

#include <QPainter>

namespace zk {

using namespace puzzle;

namespace {

constexpr QRgb kGreyedPhoto = 0xFFDDDDDD;
constexpr int kClockIntervalMs = 900;
// The pieces are known by name, so that a second start finds the first set.
constexpr const char* kPieceName = "puzzlePiece";

int puzzleLine(const Player& player) {
    const LessonDocument& document = *player.document;
    return document.findLine("<puzzle ", "", document.currentPage);
}

PictureControl* pieceOfCell(Player& player, int cell) {
    return PageRegistry::at(player.registry->pictures, player.exercises.at(cell, kPiece));
}

// Shuffles the cells into the column: piece e of the shuffle goes to slot
// (e - 1) mod rows, in front of the ones there before it.
void cutPieces(Player& player, PictureControl& photo, GridSize grid, QSize piece, QPoint column) {
    ExerciseTable& table = player.exercises;
    RandomSource& random = player.services.random();
    const QImage& canvas = photo.ensureCanvas();
    PageEvents& events = player.events;
    const int cells = grid.columns * grid.rows;
    for (int e = 1; e <= cells; ++e) {
        int cell = 0;
        do cell = random.below(cells) + 1;
        while (table.at(cell, kDrawn) != 0);
        table.at(cell, kDrawn) = 1;
        const int index = player.registry->addPicture();
        PictureControl& control = *player.registry->pictures[static_cast<size_t>(index)];
        table.at(cell, kPiece) = index;
        control.setObjectName(kPieceName);
        control.setTag(cell);
        control.setGeometry(column.x(), column.y() + (piece.height() + 1) * ((e - 1) % grid.rows), piece.width(),
                            piece.height());
        QImage& image = control.ensureCanvas();
        copyRect(canvas,
                 QRect(piece.width() * ((cell - 1) % grid.columns), piece.height() * ((cell - 1) / grid.columns),
                       piece.width(), piece.height()),
                 image, QPoint(0, 0));
        control.canvasChanged();
        control.bringToFront();
        control.setCursor(Qt::PointingHandCursor);
        control.onMouseDown = [&player](Control& c, const MouseInfo& m) { piecePress(player, c, m); };
        control.onMouseMove = events.dragMove;
        control.onMouseUp = [&player](Control& c, const MouseInfo&) { pieceReleased(player, c); };
        control.show();
    }
}

// The photo greyed out under the grid of its cells.
void drawGrid(Player& player, PictureControl& photo, int photoLine, GridSize grid, QSize piece) {
    const LineObjectRecord& record = player.document->record(photoLine);
    QImage& canvas = photo.ensureCanvas();
    QPainter(&canvas).fillRect(record[slot::kOriginX], record[slot::kOriginY], record[slot::kPictureWidth],
                               record[slot::kPictureHeight], QColor(kGreyedPhoto));
    for (int k = 0; k < grid.columns * grid.rows; ++k) {
        const int x = piece.width() * (k % grid.columns), y = piece.height() * (k / grid.columns);
        const int right = x + piece.width(), bottom = y + piece.height();
        drawPolyline(canvas, {{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}}, kPhotoGround, 1);
    }
    photo.canvasChanged();
}

void startClock(Player& player) {
    Timer& clock = *player.window->motionTimer;
    clock.tag = 1;
    clock.setInterval(kClockIntervalMs);
    clock.setOnTick([&player](Timer& timer) {
        if (!runGuarded(player.services, [&] { puzzleClockTick(player); })) timer.setEnabled(false);
    });
    puzzleClockTick(player);
    clock.setEnabled(true);
}

void finishPuzzle(Player& player) {
    player.window->motionTimer->setEnabled(false);
    const int cells = player.exercises.at(0, 1);
    for (int k = 1; k <= cells; ++k)
        if (PictureControl* piece = pieceOfCell(player, k)) {
            piece->setOwnEnabled(false);
            piece->setHint({});
            piece->setHintShown(true);
        }
    const int line = puzzleLine(player);
    PictureControl* photo = pictureOfLine(player, line);
    const std::string* name = drawnPhoto(player, line);
    if (!photo || !name) return;
    // The photo of this puzzle's own line: a later photo line of the page or
    // of an overlay reads a list of its own, which may even be empty.
    player.document->setAttribute(line, "onclick", "panelon-" + *name);
    // A line without onclick had no click wired at its build; the photo
    // opens its panel all the same.
    if (!photo->onClick) photo->onClick = player.events.runOnClick;
    photo->setOwnEnabled(true);
    photo->setCursor(Qt::PointingHandCursor);
    photo->setHintShown(true);
}

// A puzzle started before on this build of the page: its pieces go, and the
// photo they were cut from is drawn again from its file, as the page showed
// it before the start. False when the page's photo cannot be drawn again.
bool clearEarlierGame(Player& player, int photoLine, PictureControl& photo) {
    bool started = false;
    for (const auto& picture : player.registry->pictures)
        if (picture && picture->objectName() == kPieceName) {
            started = true;
            picture->setObjectName({});
            picture->hide();
            picture->deleteLater();
        }
    if (!started) return true;
    player.window->motionTimer->setEnabled(false);
    photo.setOwnEnabled(false);  // a finished game opened it
    return drawPhotoAgain(player, photoLine, photo);
}

}  // namespace

void startPuzzle(Player& player, const std::string& argument) {
    hideTitlePictures(player);
    const GridSize grid = parseGridSize(argument);
    const LessonDocument& document = *player.document;
    const int photoLine = puzzleLine(player);
    PictureControl* photo = pictureOfLine(player, photoLine);
    if (!photo) return;  // no photo game on the page, or its list named no photo
    const int columnLine = document.findLine("<puzzlevstup ", "", document.currentPage);
    if (columnLine < 0) {
        player.services.showMessage(
            Message::text("The puzzle cannot start: its page has no <puzzlevstup line for the input column."));
        return;
    }
    if (!puzzleFits(grid)) {
        player.services.showMessage(Message::text(
            "The puzzle %1x%2 has too many pieces: the cells and the rows together may be at most %3.",
            {std::to_string(grid.columns), std::to_string(grid.rows), std::to_string(ExerciseTable::kLastRecord)}));
        return;
    }
    // Started again, of the same size or another, the puzzle starts anew on
    // the whole photo; the earlier pieces would otherwise be left lying
    // over a photo cut a second time from its own grey grid.
    if (!clearEarlierGame(player, photoLine, *photo)) return;
    const QSize piece(photo->width() / grid.columns, photo->height() / grid.rows);
    const NumberList at = document.attributeNumbers(columnLine, "pozice");
    const NumberList size = document.attributeNumbers(columnLine, "velikost");
    const QPoint column(at[0] + (size[0] - piece.width()) / 2, at[1]);
    layOutPuzzle(player.exercises, grid, photo->pos(), piece, column);
    cutPieces(player, *photo, grid, piece, column);
    drawGrid(player, *photo, photoLine, grid, piece);
    startClock(player);
}

void pieceReleased(Player& player, Control& piece) {
    ExerciseTable& table = player.exercises;
    const int cells = table.at(0, 1);
    // The place is chosen before the piece leaves its own: it never lands
    // back where it lay.
    const int place = nearestFreePlace(table, QPoint(piece.x() + piece.width() / 2, piece.y() + piece.height() / 2));
    if (place > 0) {
        piece.move(table.at(place, kX), table.at(place, kY));
        int tag = piece.tag();
        if (tag >= kPlaceFactor) {
            table.at(tag / kPlaceFactor, kTaken) = 0;
            tag %= kPlaceFactor;
        }
        table.at(place, kTaken) = 1;
        piece.setTag(tag + kPlaceFactor * place);
        if (place > cells) table.at(place, kTaken) = 0;
    }
    int wrong = 0;
    for (int k = 1; k <= cells; ++k) {
        PictureControl* cellPiece = pieceOfCell(player, k);
        if (cellPiece && pieceHome(cellPiece->tag())) cellPiece->setOwnEnabled(false);
        else ++wrong;
    }
    if (wrong == 0) finishPuzzle(player);
}

void puzzleClockTick(Player& player) {
    Timer& clock = *player.window->motionTimer;
    GameState& games = player.games;
    const int now = player.services.msecsSinceMidnight() / 1000;
    if (clock.tag == 1) {
        clock.tag = 0;
        games.clockStart = now;
    }
    if (now < games.clockStart) games.clockStart = now;  // past midnight the clock starts again
    if (PictureControl* background = pictureNamed(player, "cas1")) background->show();
    if (LabelControl* label = labelNamed(player, "cas")) {
        label->setCaption(QString::fromUtf8(clockText(now - games.clockStart)));
        label->show();
        label->bringToFront();
    }
}

}  // namespace zk
