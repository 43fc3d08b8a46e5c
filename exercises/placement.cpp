#include "exercises/placement.h"

#include "exercises/motion.h"
#include "exercises/placement_marks.h"
#include "pages/main_window.h"
#include "pages/page_objects.h"
#include "pages/player.h"
#include "platform/services.h"
#include "platform/services_guard.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace zk {

namespace {

// The 24-bit colour of the map's pixel at x, y of its own bitmap (or of its
// PNG when it has none); nothing off the map.
using Sample = std::optional<QRgb>;
Sample sample(const PictureControl& map, int x, int y) {
    const QImage& image = map.canvas.isNull() ? map.png() : map.canvas;
    if (!image.valid(x, y)) return std::nullopt;
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Calls visit(line, tag) for each line of the current page, in order.
template <typename Visit>
void walkPage(Player& player, Visit visit) {
    const LessonDocument& document = *player.document;
    const PageRange* page = document.page(document.currentPage);
    if (!page) return;
    for (int line = page->first; line <= page->last; ++line) visit(line, document.tagOf(line));
}

// The first point of the line's "spravne"; nothing when it names none.
std::optional<QPoint> rightPoint(const Player& player, int line) {
    const NumberList spravne = player.document->attributeNumbers(line, "spravne");
    if (spravne.count < 2) return std::nullopt;
    return QPoint(spravne[0], spravne[1]);
}

int& layerOf(Player& player, int line) { return player.document->record(line)[slot::kLayer]; }

// The picture a substitute stands for (its name1 without the first
// character), which the pupil no longer sees once the substitute is placed.
void hideReplaced(Player& player, int line) {
    const std::string name1 = player.document->attributeValue(line, "name1");
    if (name1.empty()) return;
    if (PictureControl* replaced = pictureWithName1(player, name1.substr(1))) replaced->hide();
}

// A picture on its way to its place takes no mouse input of its own.
void holdStill(Control& picture) {
    picture.onMouseMove = nullptr;
    picture.onMouseDown = nullptr;
    picture.onClick = nullptr;
}

void moveToPlace(Player& player, PictureControl& picture, QPoint target) {
    appendMotion(player, picture, target.x(), target.y());
    picture.raise();
    holdStill(picture);
}

// --- The layered scene -------------------------------------------------

struct LayerScene {
    QPoint origin;                        // of the scene picture passed last
    const PictureControl* map = nullptr;  // the <lesnipatra picture passed last
};

// Whether the picture's bottom-left corner lies in the storey of its right
// point; nothing when the scene has no map. A line that names no right point
// is never right, and the solution leaves it where it is.
std::optional<bool> judgeLayer(const Player& player, const LayerScene& scene, int line, const PictureControl& picture) {
    if (!scene.map) return std::nullopt;
    const std::optional<QPoint> point = rightPoint(player, line);
    if (!point) return false;
    const Sample placed =
        sample(*scene.map, picture.x() - scene.origin.x(), picture.y() + picture.height() - scene.origin.y());
    return placed == sample(*scene.map, point->x(), point->y());
}

// Walks the layered scene, calling judge(line, picture, scene) at each substitute.
template <typename Judge>
void walkLayerScene(Player& player, Judge judge) {
    LayerScene scene;
    walkPage(player, [&](int line, const std::string& tag) {
        if (tag == "<patropicture") {
            if (const PictureControl* picture = pictureOfLine(player, line)) scene.origin = picture->pos();
        } else if (tag == "<lesnipatra") {
            scene.map = pictureOfLine(player, line);
        } else if (tag == "<zastupcepatra") {
            if (PictureControl* picture = pictureOfLine(player, line)) judge(line, *picture, scene);
        }
    });
}

// --- The two views -----------------------------------------------------

struct TwoViewMaps {
    const PictureControl* view1;
    const PictureControl* view2;
    explicit TwoViewMaps(const Player& player)
        : view1(pictureWithName1(player, "spravnevrstva1")), view2(pictureWithName1(player, "spravnevrstva2")) {}
};

// Right when the point 12 pixels below the picture's top-left corner lies in
// the storey of its right point on the map of the view it was dropped in,
// and that view is the one it belongs to. A view other than 1 or 2 has no
// map and is wrong, as is a line without a right point; nothing is judged
// without the view's map.
std::optional<bool> judgeTwoViews(Player& player, const TwoViewMaps& maps, QPoint origin, int line,
                                  const PictureControl& picture) {
    const int stored = layerOf(player, line);
    const int view = stored == 0 ? 1 : stored;
    const std::optional<QPoint> point = rightPoint(player, line);
    if (view != 1 && view != 2) return false;
    const PictureControl* map = view == 1 ? maps.view1 : maps.view2;
    if (!map) return std::nullopt;
    if (!point) return false;
    const Sample placed = sample(*map, picture.x() - origin.x(), picture.y() - origin.y() + 12);
    return placed == sample(*map, point->x(), point->y()) && stored == player.document->stateValue(line);
}

// The icon of a placed picture, read once per command; a lesson without it
// is told so once and gets its marks all the same.
class ViewIcon {
public:
    explicit ViewIcon(Player& player) : player_(player) {}
    void drawOn(PictureControl& picture) {
        if (!tried_) {
            tried_ = true;
            runGuarded(player_.services, [&] {
                player_.store->loadPicture(kTwoViewIcon);
                icon_ = player_.store->workingGif;
            });
        }
        drawViewIcon(picture, icon_);
    }

private:
    Player& player_;
    bool tried_ = false;
    GifImage icon_;
};

template <typename Judge>
void walkTwoViewScene(Player& player, Judge judge) {
    QPoint origin;
    walkPage(player, [&](int line, const std::string& tag) {
        if (tag == "<patropicture") {
            if (const PictureControl* picture = pictureOfLine(player, line)) origin = picture->pos();
        } else if (tag == "<zastupcepatra") {
            if (PictureControl* picture = pictureOfLine(player, line)) {
                hideReplaced(player, line);
                judge(line, *picture, origin);
            }
        }
    });
}

// --- The regions -------------------------------------------------------

// Right when one of the four points 5 pixels above, below, left and right of
// the picture's centre, taken on the page, has the colour of one of the
// points its "spravne" lists in pairs. Nothing without the map.
std::optional<bool> judgeRegion(const Player& player, const PictureControl* map, int line,
                                const PictureControl& picture) {
    if (!map) return std::nullopt;
    const int cx = picture.x() + picture.width() / 2, cy = picture.y() + picture.height() / 2;
    const Sample around[] = {sample(*map, cx, cy - 5), sample(*map, cx, cy + 5), sample(*map, cx - 5, cy),
                             sample(*map, cx + 5, cy)};
    const NumberList spravne = player.document->attributeNumbers(line, "spravne");
    for (int k = 0; k + 1 < spravne.count; k += 2) {
        const Sample accepted = sample(*map, spravne[k], spravne[k + 1]);
        for (const Sample& placed : around)
            if (placed == accepted) return true;
    }
    return false;
}

// Walks the regions' substitutes, each with the picture it replaces hidden,
// calling visit(line, picture, judgement).
template <typename Visit>
void walkRegionScene(Player& player, Visit visit) {
    const PictureControl* map = pictureWithName1(player, "spravnevrstva1");
    walkPage(player, [&](int line, const std::string& tag) {
        if (tag != "<zastupcepatra") return;
        PictureControl* picture = pictureOfLine(player, line);
        if (!picture) return;
        hideReplaced(player, line);
        visit(line, *picture, judgeRegion(player, map, line, *picture));
    });
}

// --- The answer slots --------------------------------------------------

bool inAcceptedSlot(Player& player, int line) {
    const NumberList spravne = player.document->attributeNumbers(line, "spravne");
    for (int k = 0; k < spravne.count; ++k)
        if (spravne[k] == player.document->stateValue(line)) return true;
    return false;
}

template <typename Visit>
void walkSlotPictures(Player& player, Visit visit) {
    walkPage(player, [&](int line, const std::string& tag) {
        if (tag == "<zastupcepresun")
            if (PictureControl* picture = pictureOfLine(player, line)) visit(line, *picture);
    });
}

// Which pictures an evaluation marks: every one, or those a solution's
// motion has brought to their places.
using Marked = std::function<bool(const PictureControl&)>;
bool everyPicture(const PictureControl&) { return true; }

// Once a solution's pictures arrive, they carry the marks the evaluation
// would now give them.
template <typename Evaluate>
MotionArrival markedOnArrival(Evaluate evaluate) {
    return [evaluate](Player& player, const std::vector<const PictureControl*>& arrived) mutable {
        evaluate(player, [&](const PictureControl& picture) { return std::ranges::find(arrived, &picture) != arrived.end(); });
    };
}

// The picture drawn again from its file, which wipes out earlier marks: on
// a fresh white bitmap, since the picture is wider than its file and the old
// player left the marks on that part. Its transparency stays as it was built
// (the old player cut out every picture by its corner's colour here, also
// one built without "transparent").
void redrawFromFile(Player& player, int line, PictureControl& picture) {
    MediaStore& store = *player.store;
    store.loadPicture(player.document->attributeValue(line, "src"));
    if (!picture.png().isNull()) {
        picture.showPng(store.workingPng);
        return;
    }
    picture.ensureCanvas().fill(Qt::white);
    picture.drawOnCanvas(0, 0, store.workingBitmap);
    if (picture.transparentCanvas()) picture.setTransparentColour(picture.canvas.pixel(0, 0));
    else picture.canvasChanged();
}

void evaluateLayers(Player& player, const Marked& marked) {
    walkLayerScene(player, [&](int line, PictureControl& picture, const LayerScene& scene) {
        if (!marked(picture)) return;
        const std::optional<bool> right = judgeLayer(player, scene, line, picture);
        redrawFromFile(player, line, picture);
        if (!right) return;
        markLayerPlacement(picture, *right);
        if (*right) settlePressable(player, picture);
    });
}

void evaluateTwoViews(Player& player, ViewIcon& icon, const Marked& marked) {
    const TwoViewMaps maps(player);
    walkTwoViewScene(player, [&](int line, PictureControl& picture, QPoint origin) {
        if (!marked(picture)) return;
        const std::optional<bool> right = judgeTwoViews(player, maps, origin, line, picture);
        picture.show();
        if (!right) return;
        markTwoViewPlacement(picture, *right);
        if (!*right) return;
        icon.drawOn(picture);
        settleEnlarged(player, picture);
    });
}

void evaluateRegions(Player& player, const Marked& marked) {
    walkRegionScene(player, [&](int, PictureControl& picture, std::optional<bool> right) {
        if (!marked(picture)) return;
        picture.show();
        if (!right) return;
        markUnderline(picture, *right, 6);
        if (*right) settlePressable(player, picture);
    });
}

void evaluateSlots(Player& player, const Marked& marked) {
    walkSlotPictures(player, [&](int line, PictureControl& picture) {
        if (!marked(picture)) return;
        const bool right = inAcceptedSlot(player, line);
        picture.show();
        markUnderline(picture, right, 3);
        if (right) settlePressable(player, picture);
    });
}

}  // namespace

void evaluateLayerPlacement(Player& player) { evaluateLayers(player, everyPicture); }

void solveLayerPlacement(Player& player) {
    clearMotions(player);
    walkLayerScene(player, [&](int line, PictureControl& picture, const LayerScene& scene) {
        const std::optional<bool> right = judgeLayer(player, scene, line, picture);
        picture.setOwnEnabled(true);
        const std::optional<QPoint> point = rightPoint(player, line);
        if (right.value_or(true) || !point) return;
        redrawFromFile(player, line, picture);
        // The bottom-left corner onto the right point.
        moveToPlace(player, picture, scene.origin + *point - QPoint(0, picture.height()));
    });
    startMotion(player, MotionEnd::Pressable, markedOnArrival(evaluateLayers));
}

void evaluateTwoViewPlacement(Player& player) {
    ViewIcon icon(player);
    evaluateTwoViews(player, icon, everyPicture);
}

void solveTwoViewPlacement(Player& player) {
    ViewIcon icon(player);
    evaluateTwoViews(player, icon, everyPicture);
    clearMotions(player);
    const TwoViewMaps maps(player);
    // The views and their lenses in front, the second view's lens on top.
    if (PictureControl* view = pictureWithName1(player, "vrstva1")) view->raise();
    if (LabelControl* lens = labelWithName1(player, "lupa1")) lens->raise();
    if (PictureControl* view = pictureWithName1(player, "vrstva2")) view->raise();
    if (LabelControl* lens = labelWithName1(player, "lupa2")) lens->raise();
    walkTwoViewScene(player, [&](int line, PictureControl& picture, QPoint origin) {
        const std::optional<bool> right = judgeTwoViews(player, maps, origin, line, picture);
        picture.setOwnEnabled(true);
        const std::optional<QPoint> point = rightPoint(player, line);
        if (!right.value_or(true) && point)
            appendMotion(player, picture, origin.x() + point->x(), origin.y() + point->y() - 12);
        // Every picture now stands in the view it belongs to.
        layerOf(player, line) = player.document->stateValue(line);
        picture.show();
        if (layerOf(player, line) == shownView(player)) picture.raise();
        settleEnlarged(player, picture);
        icon.drawOn(picture);
    });
    // The icon read for the solution serves its arrival: a lesson without
    // one is not told again when the pictures arrive.
    startMotion(player, MotionEnd::EnlargedOnPress, markedOnArrival([icon](Player& p, const Marked& marked) mutable {
                    evaluateTwoViews(p, icon, marked);
                }));
}

void evaluateRegionPlacement(Player& player) { evaluateRegions(player, everyPicture); }

void solveRegionPlacement(Player& player) {
    clearMotions(player);
    walkRegionScene(player, [&](int line, PictureControl& picture, std::optional<bool> right) {
        picture.setOwnEnabled(true);
        picture.show();
        picture.raise();
        const std::optional<QPoint> point = rightPoint(player, line);
        if (right.value_or(true) || !point) return;
        // The centre onto the first accepted point, on the page, where the
        // evaluation looks (the old player added the scene picture's offset
        // here, so with the scene picture elsewhere than the window's corner
        // it slid pictures to places its own evaluation marked wrong).
        moveToPlace(player, picture, *point - QPoint(picture.width() / 2, picture.height() / 2));
    });
    startMotion(player, MotionEnd::Pressable, markedOnArrival(evaluateRegions));
}

void evaluateSlotPlacement(Player& player) { evaluateSlots(player, everyPicture); }

void solveSlotPlacement(Player& player) {
    // Every picture's number is read before anything changes: one that is
    // no number leaves the page as it was (the old player stopped half way,
    // slots taken and pictures held still).
    std::map<int, int> numbers;
    walkSlotPictures(player, [&](int line, PictureControl&) {
        numbers[line] = requireInteger(player.document->attributeValue(line, "name1"));
    });
    clearMotions(player);
    walkSlotPictures(player, [&](int line, PictureControl& picture) {
        const bool right = inAcceptedSlot(player, line);
        picture.show();
        picture.setOwnEnabled(true);
        picture.raise();
        if (right) return;
        // Home, unless one of its accepted slots is free: the first of them in
        // the order its "spravne" lists them. At home it sits in no slot (the
        // old player kept the slot it had left, which a click on the picture
        // then freed under the picture that took it).
        const NumberList home = player.document->attributeNumbers(line, "pozice");
        QPoint target(home[0], home[1]);
        player.document->stateValue(line) = 0;
        const NumberList spravne = player.document->attributeNumbers(line, "spravne");
        for (int k = 0; k < spravne.count; ++k) {
            const int slotLine = firstLineNamed(player, "odp" + std::to_string(spravne[k]));
            if (slotLine < 0 || player.document->stateValue(slotLine) != 0) continue;
            player.document->stateValue(slotLine) = numbers.at(line);
            player.document->stateValue(line) = spravne[k];
            const NumberList at = player.document->attributeNumbers(slotLine, "pozice");
            target = QPoint(at[0], at[1]);
            break;
        }
        moveToPlace(player, picture, target);
    });
    startMotion(player, MotionEnd::Pressable, markedOnArrival(evaluateSlots));
}

}  // namespace zk
