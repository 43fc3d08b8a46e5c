/*
 * Slides a set of pictures to their targets in step with one timer. A caller empties the table
 * with clearMotions, adds a record for each picture with appendMotion, then calls startMotion;
 * each tick passes through tick to moveAll. The timer's tag holds the progress and the exercise
 * table holds the motions, so a second motion would overwrite the first. The last tick gives the
 * pictures their new handlers and then calls the arrival.
 */
#include "exercises/motion.h"

#include "exercises/dragging.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/services.h"
#include "platform/services_guard.h"

namespace zk {

namespace {

// The fields of a MotionEntry.
enum MotionField { kDx = 1, kDy, kStartLeft, kStartTop, kPictureIndex };

// Each position is worked out from the stored start, not from the last position, so rounding
// errors don't add up over the ticks. An entry whose index yields no picture is skipped and is
// missing from arrived.
void moveAll(Player& player, MotionEnd end, const MotionArrival& arrival) {
    Timer& timer = *player.window->motionTimer;
    timer.tag += kMotionStep;
    timer.setInterval(kMotionTickMs);
    const int progress = timer.tag;
    const ExerciseTable& table = player.exercises;
    std::vector<const PictureControl*> arrived;
    for (int entry = 1; entry <= table.count(); ++entry) {
        PictureControl* picture = PageRegistry::at(player.registry->pictures, table.at(entry, kPictureIndex));
        if (!picture) continue;
        picture->move(table.at(entry, kStartLeft) + motionOffset(table.at(entry, kDx), progress),
                      table.at(entry, kStartTop) + motionOffset(table.at(entry, kDy), progress));
        if (end == MotionEnd::EnlargedOnPress) {
            picture->show();
            // The tag serves as the picture's line in the document, so its range is checked before
            // the record is read.
            const int line = picture->tag();
            if (line >= 0 && line < player.document->lineCount() &&
                player.document->record(line)[slot::kLayer] == shownView(player))
                picture->raise();
        }
        if (progress >= kMotionEnd) {
            if (end == MotionEnd::Pressable) settlePressable(player, *picture);
            else settleEnlarged(player, *picture);
            arrived.push_back(picture);
        }
    }
    // The timer stops before the arrival runs, so a motion started from there would keep its timer
    // on.
    timer.setEnabled(progress < kMotionEnd);
    // The old player left the marks of the evaluation before the solution:
    // a picture moved to its right place kept its red mark.
    if (progress >= kMotionEnd && arrival) arrival(player, arrived);
}

// A table that another exercise left unfit to move by is told once: the
// motion stops rather than failing forty times a second.
void tick(Player& player, MotionEnd end, const MotionArrival& arrival) {
    if (!runGuarded(player.services, [&] { moveAll(player, end, arrival); }))
        player.window->motionTimer->setEnabled(false);
}

}  // namespace

int motionOffset(int distance, int progress) {
    // Widened before multiplying, so that a large distance times 1000 doesn't overflow an int.
    const long long scaled = static_cast<long long>(distance) * std::min(progress, kMotionEnd);
    long long whole = scaled / kMotionEnd;  // toward zero
    const long long rest = scaled % kMotionEnd;
    const long long twice = 2 * (rest < 0 ? -rest : rest);
    // The sign comes from scaled because whole may be 0: distance -1 at 752 gives whole 0 and rest
    // -752, and must become -1.
    const int away = scaled < 0 ? -1 : 1;
    // Distance 3 at 500 gives 1500: whole 1, an exact half, odd, so 2. Distance 5 gives 2500:
    // whole 2, even, so it stays 2.
    if (twice > kMotionEnd || (twice == kMotionEnd && whole % 2 != 0)) whole += away;
    return static_cast<int>(whole);
}

void settlePressable(Player& player, Control& picture) {
    picture.onMouseMove = nullptr;
    picture.onMouseDown = player.events.runOnDown;
    picture.onClick = nullptr;
}

void settleEnlarged(Player& player, Control& picture) {
    picture.onMouseMove = nullptr;
    picture.onMouseDown = [&player](Control& c, const MouseInfo& m) { enlargedSubstitutePress(player, c, m); };
    picture.onMouseUp = nullptr;
    picture.onClick = nullptr;
}

void clearMotions(Player& player) { player.exercises.at(0, 1) = 0; }

// The picture must still stand at its starting place, and its tag must be a line of the document.
// The count is written last, once the record is complete.
void appendMotion(Player& player, const PictureControl& picture, int targetLeft, int targetTop) {
    ExerciseTable& table = player.exercises;
    const int entry = table.count() + 1;
    const int line = picture.tag();
    table.at(entry, kDx) = targetLeft - picture.x();
    table.at(entry, kDy) = targetTop - picture.y();
    table.at(entry, kStartLeft) = picture.x();
    table.at(entry, kStartTop) = picture.y();
    table.at(entry, kPictureIndex) = player.document->record(line)[slot::kObjectIndex];
    table.at(0, 1) = entry;
}

void startMotion(Player& player, MotionEnd end, MotionArrival arrival) {
    // With an empty table the arrival is never called.
    if (player.exercises.count() <= 0) return;
    Timer& timer = *player.window->motionTimer;
    timer.setInterval(kMotionFirstMs);
    // The handler keeps its own copy of arrival, which has to outlast this call.
    if (end == MotionEnd::Pressable) timer.setOnTick([&player, arrival](Timer&) { motionTick(player, arrival); });
    else timer.setOnTick([&player, arrival](Timer&) { motionTickTwoViews(player, arrival); });
    timer.tag = 0;
    timer.setEnabled(true);
}

void motionTick(Player& player, const MotionArrival& arrival) { tick(player, MotionEnd::Pressable, arrival); }
void motionTickTwoViews(Player& player, const MotionArrival& arrival) {
    tick(player, MotionEnd::EnlargedOnPress, arrival);
}

int shownView(const Player& player) {
    const PictureControl* view = pictureWithName1(player, "vrstva1");
    return view && !view->isHidden() ? 1 : 2;
}

void installMotion(Player& player) {
    // Sets a handler without an arrival and leaves the timer's enabled state alone; startMotion
    // replaces it.
    player.window->motionTimer->setOnTick([&player](Timer&) { motionTick(player); });
}

}  // namespace zk
