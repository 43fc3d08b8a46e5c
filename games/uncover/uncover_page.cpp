#include "games/uncover/uncover_page.h"
#include "document/message.h"

#include "games/photo/grid_size.h"
#include "games/game_objects.h"
#include "games/photo/photo_branches.h"

#include "exercises/section_description.h"
#include "pages/page_objects.h"
#include "pages/page_registry.h"
#include "pages/player.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QFontMetrics>
#include <QPainter>

namespace zk {

using namespace uncover;

namespace {

constexpr QRgb kNumberColour = 0xFFEEEEEE;
// Tahoma bold at 24 points on the lessons' 96-pixel inch.
constexpr int kNumberCharacterHeight = -32;
constexpr const char* kRevealedHint = "Klikněte pro více informací!";

// The uncover game's line: "<odkryvacka ", or on a page of the older game
// its "<odkryvackastara " line, which builds the same cover.
int uncoverLine(const Player& player) {
    const LessonDocument& document = *player.document;
    const int line = document.findLine("<odkryvacka ", "", document.currentPage);
    return line >= 0 ? line : document.findLine("<odkryvackastara ", "", document.currentPage);
}

PictureControl* coverOf(const Player& player, int line) {
    if (!pictureOfLine(player, line)) return nullptr;  // not built on this visit of the page
    return PageRegistry::at(player.registry->pictures, player.document->record(line)[slot::kCoverIndex]);
}

// The photo of the game's own line, whatever lists later lines read.
std::string chosenPhoto(const Player& player, int line) {
    const std::string* name = drawnPhoto(player, line);
    return name ? *name : std::string();
}

// startodkr has run on this build of the page: it gives the cover its press.
bool gameStarted(const PictureControl* cover) { return cover && cover->onMouseDown; }

QRect cellRect(const ExerciseTable& table, int cell) {
    return QRect(table.at(cell, kX), table.at(cell, kY), table.at(cell, kWidth), table.at(cell, kHeight));
}

// Each cell's number, centred in it on the cover's dark ground. Drawn
// without smoothing: a smoothed edge could take the colour that lets the
// photo through.
void drawNumbers(PictureControl& cover, const ExerciseTable& table, int cells) {
    QFont font = lessonFont("Tahoma", kNumberCharacterHeight);
    font.setBold(true);
    QFont drawn = textFont(font);
    drawn.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(drawn);
    const CellMetrics cellMetricsOfFont = cellMetrics(drawn);
    QPainter painter(&cover.ensureCanvas());
    painter.setFont(drawn);
    painter.setPen(QColor(kNumberColour));
    for (int k = 1; k <= cells; ++k) {
        const QString number = QString::number(k);
        const QRect cell = cellRect(table, k);
        const int width = metrics.horizontalAdvance(number), height = cellMetricsOfFont.height();
        const int left = cell.x() + (cell.width() - width) / 2, top = cell.y() + (cell.height() - height) / 2;
        painter.fillRect(left, top, width, height, QColor(kPhotoGround));
        painter.drawText(left, top + cellMetricsOfFont.ascent, number);
    }
    painter.end();
    cover.canvasChanged();
}

void showCounter(Player& player) {
    if (LabelControl* counter = labelNamed(player, "cas")) {
        counter->setCaption(QString::number(player.games.uncoverCount));
        counter->show();
    }
}

}  // namespace

bool uncoverFits(GridSize grid) { return grid.cells() <= ExerciseTable::kLastRecord; }

void startUncover(Player& player, const std::string& argument) {
    GameState& games = player.games;
    games.uncoverAnswer = 0;
    hideTitlePictures(player);
    const GridSize grid = parseGridSize(argument);
    const int line = uncoverLine(player);
    PictureControl* cover = coverOf(player, line);
    if (!cover) return;  // no uncover game on the page, or its list named no photo
    if (!uncoverFits(grid)) {
        player.services.showMessage(Message::text(
            "The uncover game %1x%2 has too many cells: it may have at most %3.",
            {std::to_string(grid.columns), std::to_string(grid.rows), std::to_string(ExerciseTable::kLastRecord)}));
        return;
    }
    ExerciseTable& table = player.exercises;
    const int cellWidth = cover->width() / grid.columns, cellHeight = cover->height() / grid.rows;
    const int cells = grid.columns * grid.rows;
    const int coverIndex = player.document->record(line)[slot::kCoverIndex];
    table.at(0, 1) = cells;
    for (int k = 1; k <= cells; ++k) {
        table.at(k, kX) = cellWidth * ((k - 1) % grid.columns);
        table.at(k, kY) = cellHeight * ((k - 1) / grid.columns);
        table.at(k, kWidth) = cellWidth;
        table.at(k, kHeight) = cellHeight;
        for (int field = kUncovered; field <= 8; ++field) table.at(k, field) = 0;
        table.at(k, kCover) = coverIndex;
    }
    // Started again, the game starts afresh: the whole cover dark again
    // under new numbers, as the counter starts again from 0.
    cover->ensureCanvas().fill(kPhotoGround);
    cover->setOwnEnabled(true);  // a right guess disabled it and gave it a hint
    cover->setHintShown(false);
    drawNumbers(*cover, table, cells);
    cover->setCursor(Qt::PointingHandCursor);
    cover->setTag(coverIndex);
    cover->onMouseDown = [&player](Control& c, const MouseInfo& m) { coverPressed(player, c, m.x, m.y); };
    cover->show();
    for (const char* name : {"cas2", "cas1"})
        if (PictureControl* picture = pictureNamed(player, name)) picture->show();
    games.uncoverCount = 0;
    showCounter(player);
    if (LabelControl* counter = labelNamed(player, "cas")) counter->bringToFront();
}

int coveredCellAt(const Player& player, int x, int y) {
    const ExerciseTable& table = player.exercises;
    int hit = 0;
    for (int k = 1; k <= table.count(); ++k)
        if (table.at(k, kUncovered) == 0 && cellRect(table, k).contains(x, y)) hit = k;
    return hit;
}

void coverPressed(Player& player, Control& cover, int x, int y) {
    ExerciseTable& table = player.exercises;
    GameState& games = player.games;
    if (const int cell = coveredCellAt(player, x, y)) {
        table.at(cell, kUncovered) = 1;
        if (auto* picture = qobject_cast<PictureControl*>(&cover)) {
            QPainter(&picture->ensureCanvas()).fillRect(cellRect(table, cell), QColor(kCoverClear));
            picture->canvasChanged();
        }
        ++games.uncoverCount;
        showCounter(player);
    }
    if (games.uncoverCount >= table.count()) showSectionDescription(player, chosenPhoto(player, uncoverLine(player)));
}

void judgeGuess(Player& player, int line) {
    LabelControl* choice = labelOfLine(player, line);
    if (!choice) return;
    LessonDocument& document = *player.document;
    const bool right = document.attributeValue(line, "name1") == "volba" + std::to_string(player.games.uncoverAnswer);
    markAnswer(*choice, right);
    if (!right) return;
    const int photoLine = uncoverLine(player);
    PictureControl* photo = pictureOfLine(player, photoLine);
    if (photo) document.setAttribute(photoLine, "onclick", "panelon-" + chosenPhoto(player, photoLine));
    const QString hint = QString::fromUtf8(kRevealedHint);
    if (PictureControl* cover = coverOf(player, photoLine)) {
        cover->setOwnEnabled(false);
        cover->ensureCanvas().fill(kCoverClear);
        cover->canvasChanged();
        cover->setHint(hint);
        cover->setHintShown(true);
    }
    if (photo) {
        photo->setHint(hint);
        photo->setHintShown(true);
        photo->setCursor(Qt::PointingHandCursor);
        if (!photo->onClick) photo->onClick = player.events.runOnClick;
    }
}

void uncoverAllCells(Player& player) {
    const int line = uncoverLine(player);
    PictureControl* cover = coverOf(player, line);
    // Before the game has started on this page the table holds another
    // game's records (the puzzle's cells, an earlier visit's): nothing to
    // uncover, and no answer to give away.
    if (!gameStarted(cover)) return;
    showSectionDescription(player, chosenPhoto(player, line));
    ExerciseTable& table = player.exercises;
    for (int k = 1; k <= table.count(); ++k) table.at(k, kUncovered) = 1;
    // The strip the cells leave at the right and bottom stays dark.
    QPainter painter(&cover->ensureCanvas());
    for (int k = 1; k <= table.count(); ++k) painter.fillRect(cellRect(table, k), QColor(kCoverClear));
    painter.end();
    cover->canvasChanged();
}

}  // namespace zk
