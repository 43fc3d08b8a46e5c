#pragma once

#include <string_view>

class QWidget;

namespace zk {

class Player;
class PictureControl;
class WorkingLine;

// "<img", "<picture", "<patropicture", "<zastupcepresun".
void buildPicture(Player& player, WorkingLine& line, QWidget& parent);
// "<lesnipatra": the hidden anchor of a layered scene.
void buildLayerAnchor(Player& player, WorkingLine& line, QWidget& parent);
// "<zastupcepatra": a picture placed from the page's anchor.
void buildLayerPicture(Player& player, WorkingLine& line, QWidget& parent);

// The outline a "ramecek" text (colour "-" width) asks for, flush with the
// control's edges.
void drawFrame(PictureControl& control, std::string_view frameText);

}  // namespace zk
