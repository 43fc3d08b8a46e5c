#pragma once

// The label-finding exercises: name labels stit1, stit2 ... dragged onto a
// map are judged by the colour of the colour map resenigif under them, or by
// the rectangle their centre falls in. A right label is hidden and its name
// painted into the background from the names picture nazvy, or it is locked,
// marked green and given its companion picture otaz<n>. Each check run with
// "0" for the label shows the solution.
//
// What a page lacks is passed over: a label that is not there is not
// judged; without resenigif no colour matches; without nazvy no name is
// painted; without otaz<n> the found label keeps its press. Numbers that
// `spravne` or `spravne2` lack count as 0, as in every number list.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <string>

namespace zk {

class PictureControl;
class Player;

inline constexpr QRgb kLabelFoundColour = qRgb(17, 190, 52);
inline constexpr QRgb kLabelWrongColour = qRgb(255, 0, 0);
inline constexpr int kLabelMarkWidth = 18;

// The point a label's colour is read at: just beyond its right edge, at
// half its height.
inline QPoint colourReferencePoint(const QRect& label) {
    return {label.x() + label.width(), label.y() + label.height() / 2};
}
// Whether the label's centre lies in the rectangle, edges included.
bool centreInArea(const QRect& label, int x, int y, int width, int height);
// Where a found label's companion picture goes: over the label's left end.
inline QPoint companionPlace(const QRect& label, int companionWidth) {
    return {label.x() - companionWidth + 16, label.y() + 2};
}

// The strip of the right-most 18 pixels of what the label shows, in colour,
// drawn into a copy that keeps the label's alpha, which the label then shows.
void markLabel(PictureControl& label, QRgb colour);

// "vyhodnotpangea": colour check; a right label is hidden and its name painted.
void evaluateColourLabel(Player& player, const std::string& label);
// "vyhodnotpangea2": area check; a right label is hidden, its name painted,
// and dotek<n> and dotek3 shown.
void evaluateAreaLabel(Player& player, const std::string& label);
// "vyhodnotkras": colour check; a right label is locked, marked green and
// gets its companion picture, a wrong one a red mark.
void evaluateMarkedLabel(Player& player, const std::string& label);
// "zkras": infop shows the part of the label's information picture
// ("bitm/" + its spravne2 + ".png") that lies behind it.
void showLabelInformation(Player& player, const std::string& label);

}  // namespace zk
