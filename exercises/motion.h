#pragma once

// The solutions' motion: every wrongly placed picture slides to its right
// place, all together, in 250 ticks of the motion timer (about six seconds).
// The pictures to move are MotionEntries of the exercise table, records 1 to
// count: fields 1 to 5 are dx, dy, start left, start top and the picture's
// index in the page registry. The progress is the timer's tag, 0 to 1000.

#include <functional>
#include <vector>

namespace zk {

class Control;
class PictureControl;
class Player;

inline constexpr int kMotionStep = 4;      // progress per tick
inline constexpr int kMotionEnd = 1000;    // progress at the last tick
inline constexpr int kMotionFirstMs = 20;  // before the first tick
inline constexpr int kMotionTickMs = 25;   // after it

// How far along distance a picture stands at progress: progress/1000 of it
// (1000 at most), to the nearest integer, a half to the even neighbour.
// Exact in integers, so the last tick lands on the target.
int motionOffset(int distance, int progress);

// How the pictures behave once they arrive.
enum class MotionEnd {
    Pressable,       // the press runs the line's ondown
    EnlargedOnPress, // two views: shown, in front in their own view; the press shows the enlarged photo
};

// The handlers of a picture judged right or moved to its place: it can no
// longer be dragged, and its press runs the line's ondown (the release stays).
void settlePressable(Player& player, Control& picture);
// The same in the two-view scene, where the press shows the enlarged photo
// and the release does nothing.
void settleEnlarged(Player& player, Control& picture);

// Empties the table's motions.
void clearMotions(Player& player);
// Appends the motion of picture from where it stands to target.
void appendMotion(Player& player, const PictureControl& picture, int targetLeft, int targetTop);
// What a solution does to the pictures of its motion once they have arrived
// and have their handlers: it marks them as an evaluation now would.
using MotionArrival = std::function<void(Player&, const std::vector<const PictureControl*>& arrived)>;
// Starts the motion timer over the motions of the table, from progress 0,
// when there is one; otherwise the timer stays as it was.
void startMotion(Player& player, MotionEnd end, MotionArrival arrival = {});

// One tick of the motion timer; arrival, when given, follows the last one.
void motionTick(Player& player, const MotionArrival& arrival = {});
void motionTickTwoViews(Player& player, const MotionArrival& arrival = {});

// The view of the two-view scene shown: 1 while the picture with name1
// vrstva1 is visible, otherwise 2.
int shownView(const Player& player);

// The motion timer's tick handler as the window starts.
void installMotion(Player& player);

}  // namespace zk
