#pragma once

#include <string_view>

class QWidget;

namespace zk {

class Player;
class PictureControl;
class WorkingLine;

// "<img", "<picture", "<patropicture", "<zastupcepresun".
void BuildPicture(Player& player, WorkingLine& line, QWidget& parent);
// "<lesnipatra": the hidden anchor of a layered scene.
void BuildLayerAnchor(Player& player, WorkingLine& line, QWidget& parent);
// "<zastupcepatra": a picture placed from the page's anchor.
void BuildLayerPicture(Player& player, WorkingLine& line, QWidget& parent);

// The outline a "ramecek" text (colour "-" width) asks for, flush with the
// control's edges.
void DrawFrame(PictureControl& control, std::string_view frameText);

}  // namespace zk
