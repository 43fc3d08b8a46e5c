#include "exercises/relation_grid_page.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/canvas.h"
#include "platform/services.h"

#include <chrono>

namespace zk {

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr int kBorderPen = 4;

// Gives a negative line when the page has no such name; callers test for that before they touch a
// state value. Prefix "odp" with 7 looks for "odp7".
int numberedLine(const Player& player, const char* prefix, int number) {
    return firstLineNamed(player, prefix + std::to_string(number));
}

RelationList listNamed(const Player& player, const char* name) {
    const int line = firstLineNamed(player, name);
    return RelationList::parse(line >= 0 ? player.document->attributeValue(line, "vztahy") : std::string());
}

RelationLists relationListsOf(const Player& player) {
    return {listNamed(player, "vztahyzelene"), listNamed(player, "vztahyzlute"), listNamed(player, "vztahyhnede")};
}

QRgb colourOf(Relation relation) {
    switch (relation) {
    case Relation::Green: return kGreenRelationColour;
    case Relation::Yellow: return kYellowRelationColour;
    case Relation::Brown: return kBrownRelationColour;
    case Relation::None: break;
    }
    return kWhite;
}

void moveToFront(PictureControl& picture, const NumberList& at, int dx, int dy) {
    picture.move(at[0] + dx, at[1] + dy);
    picture.bringToFront();
}

// The records, the hidden text and the evaluation of one arrangement.
void showArrangement(Player& player, const RelationSearchTable& table, const Arrangement& arrangement) {
    // Slots count from 0 here but from 1 in the document, while pictures count from 1 in both.
    // With arrangement[0] == 7, picture 7's line gets the value 1 and the first slot's line gets
    // relationNumbers[7].
    for (size_t k = 0; k < arrangement.size(); ++k) {
        const size_t picture = arrangement[k];
        if (table.pictureLines[picture] >= 0) player.document->stateValue(table.pictureLines[picture]) = static_cast<int>(k) + 1;
        if (table.slotLines[k] >= 0) player.document->stateValue(table.slotLines[k]) = table.relationNumbers[picture];
    }
    player.window->searchText->setText(QString::fromLatin1(arrangementText(arrangement)));
    evaluateRelationGrid(player);
}

// Bounds a slice by its number of arrangements and, when the microseconds are above zero, by a
// deadline too. The deadline is fixed here and captured by value, so it counts from this call;
// otherwise timeLeft stays empty.
SearchSlice sliceOf(const GameState& games) {
    SearchSlice slice{games.searchSliceArrangements, {}};
    if (games.searchSliceMicroseconds > 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(games.searchSliceMicroseconds);
        slice.timeLeft = [end] { return std::chrono::steady_clock::now() < end; };
    }
    return slice;
}

// One slice of the search, a few milliseconds rather than one arrangement a
// tick, so that it runs fast and the window still answers. Its arrangements
// are logged as if each had had a tick of its own; only the last is drawn.
void searchRelationArrangements(Player& player) {
    GameState& games = player.games;
    const RelationSearchTable& table = games.relationSearch;
    // The program's one random source, never seeded again: a seed from the
    // clock at every tick would draw the same arrangement within a clock step.
    const Arrangement last = searchSlice(
        table, player.services.random(), games.bestRelationScore, sliceOf(games),
        [&](const Arrangement& arrangement, int score) {
            // Appended at the end, so that lines already logged are never at risk.
            try {
                // A search logs within a bound, where it would fill the disk.
                if (games.searchLogLines >= kSearchLogLines)
                    throw LessonError(Message::text(
                        "The arrangement search stops: it has written %1 lines (%2 bytes) to \"%3\", as many as one "
                        "search may.",
                        {std::to_string(kSearchLogLines), std::to_string(kSearchLogLines * kSearchLogLineBytes),
                         kRelationSearchLog}));
                player.folder.appendLine(kRelationSearchLog, searchLogLine(score, arrangement));
                ++games.searchLogLines;
            } catch (const LessonError&) {
                showArrangement(player, table, arrangement);
                throw;
            }
        });
    showArrangement(player, table, last);
}

}  // namespace

void drawRelationBorders(QImage& grid, const BorderRelations& relations) {
    const auto& borders = gridBorders();
    for (size_t k = 0; k < borders.size(); ++k) {
        const int row = borders[k].row, column = borders[k].column;
        const QRgb colour = colourOf(relations[k]);
        if (borders[k].betweenColumns) {
            // Row and column count from 1. For row 2, column 3, x is 240 and the line runs from 80
            // to 157, one pixel short of the cell's corners at both ends. The white line lies one
            // pixel further left, so a white edge remains beside the colour.
            const int x = kGridCellWidth * column, top = kGridCellHeight * (row - 1) + 1, bottom = kGridCellHeight * row - 1;
            drawLine(grid, {x - 1, top}, {x - 1, bottom}, kWhite, kBorderPen);
            drawLine(grid, {x, top}, {x, bottom}, colour, kBorderPen);
        } else {
            // For row 1, column 2 the line runs from (81, 79) to (159, 79). Both lines cover the
            // same pixels here, so the relation's colour replaces the white completely.
            const QPoint from(kGridCellWidth * (column - 1) + 1, kGridCellHeight * row);
            const QPoint to(kGridCellWidth * column - 1, kGridCellHeight * row);
            drawLine(grid, from, to, kWhite, kBorderPen);
            drawLine(grid, from, to, colour, kBorderPen);
        }
    }
}

int evaluateRelationGrid(Player& player) {
    GridValues values{};
    for (int k = 1; k <= kGridSlots; ++k)
        if (const int line = numberedLine(player, "odp", k); line >= 0) values[size_t(k - 1)] = player.document->stateValue(line);
    const BorderRelations relations = classifyBorders(relationListsOf(player), values);
    if (PictureControl* grid = pictureNamed(player, "sraf")) {
        drawRelationBorders(grid->drawingCanvas(), relations);  // seen on a grid picture in PNG too
        grid->canvasChanged();
    }
    const int score = relationScore(relations);
    if (LabelControl* text = labelNamed(player, "skore")) text->setCaption(QString::number(score));
    return score;
}

void showRelationSolution(Player& player) {
    const LessonDocument& document = *player.document;
    const int solutionsLine = firstLineNamed(player, "reseni");
    if (solutionsLine < 0) return;
    const std::vector<std::string> solutions = storedSolutions(document.attributeValue(solutionsLine, "vztahy"));
    if (solutions.empty()) return;
    const std::string& chosen = solutions[size_t(player.services.random().below(static_cast<int>(solutions.size())))];
    const std::vector<std::string> items = splitText("-", chosen);
    // Indexed by picture number, so entry 0 is unused. It tells the second loop which pictures
    // have found a slot.
    std::array<bool, kGridSlots + 1> placed{};
    for (int k = 1; k <= kGridSlots; ++k) {
        const int slotLine = numberedLine(player, "odp", k);
        if (slotLine < 0) continue;  // what the solution puts there stays home
        const int picture = solutionPicture(items, k);
        const int pictureLine = picture > 0 ? numberedLine(player, "zd", picture) : -1;
        if (pictureLine < 0) {
            // Clears what an earlier answer left in this slot; otherwise the evaluation at the end
            // would still count it.
            player.document->stateValue(slotLine) = 0;
            continue;
        }
        // Marked only once both the slot and the picture are known to exist, so a picture meant
        // for a missing slot is sent home below.
        placed[size_t(picture)] = true;
        player.document->stateValue(pictureLine) = k;
        player.document->stateValue(slotLine) = requireInteger(document.attributeValue(pictureLine, "stredni"));
        if (PictureControl* shown = pictureOfLine(player, pictureLine))
            moveToFront(*shown, document.attributeNumbers(slotLine, "pozice"), 4, 3);
    }
    for (int n = 1; n <= kGridSlots; ++n) {
        if (placed[size_t(n)]) continue;
        const int line = numberedLine(player, "zd", n);
        if (line < 0) continue;
        if (PictureControl* shown = pictureOfLine(player, line))
            moveToFront(*shown, document.attributeNumbers(line, "pozice"), 0, 0);
        player.document->stateValue(line) = 0;
    }
    evaluateRelationGrid(player);
}

void startRelationSearch(Player& player) {
    const LessonDocument& document = *player.document;
    Timer& timer = *player.window->searchTimer;
    // A page whose pictures cannot be judged does not start it (nor keeps an earlier one).
    timer.setEnabled(false);
    std::array<int, kGridSlots + 1> numbers{}, pictureLines{};
    for (int n = 1; n <= kGridSlots; ++n) {
        pictureLines[size_t(n)] = numberedLine(player, "zd", n);
        if (pictureLines[size_t(n)] >= 0)
            numbers[size_t(n)] = requireInteger(document.attributeValue(pictureLines[size_t(n)], "stredni"));
    }
    std::array<int, kGridSlots> slotLines{};
    std::array<bool, kGridSlots> slotPresent{};
    for (int k = 1; k <= kGridSlots; ++k) {
        slotLines[size_t(k - 1)] = numberedLine(player, "odp", k);
        slotPresent[size_t(k - 1)] = slotLines[size_t(k - 1)] >= 0;
    }
    // The lists are read once, not at every arrangement: they do not change while the page is shown.
    RelationSearchTable table = prepareRelationSearch(relationListsOf(player), numbers, slotPresent);
    table.pictureLines = pictureLines;
    table.pictureLines[0] = -1;
    table.slotLines = slotLines;
    player.games.relationSearch = table;
    player.games.searchLogLines = 0;
    timer.setEnabled(true);
}

void searchTick(Player& player) {
    Timer& timer = *player.window->searchTimer;
    // Turned off first, so that no further tick starts during the slice or while a failure is
    // being shown.
    timer.setEnabled(false);
    if (!player.games.relationSearch.prepared) return;
    // A failure has been shown, and the search stays stopped.
    if (runGuarded(player.services, [&] { searchRelationArrangements(player); })) timer.setEnabled(true);
}

void installRelationSearch(Player& player) {
    // The handler keeps a reference to player, which must therefore outlive the timer's use of it.
    player.window->searchTimer->setOnTick([&player](Timer&) { searchTick(player); });
}

}  // namespace zk
