/*
 * Builds what a movie shows, frame by frame, and runs the actions its frames carry. apply() turns
 * a frame's tags into changes of a display list kept by depth, and place() gives a placed sprite a
 * player of its own, so timelines nest. Entering a frame only collects its actions in a pending
 * list; MoviePlayer then hands that list to runActions(), which may enter more frames and so
 * lengthen it. The players refer to the movie's frames without owning them, and MoviePlayer's
 * shared pointer keeps the movie alive.
 */
#include "movie/movie_timeline.h"

#include "movie/movie_limits.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include <cmath>

namespace zk {

TimelinePlayer::TimelinePlayer(const Movie& movie, const Timeline& timeline, int nesting)
    : movie_(movie), timeline_(timeline), nesting_(nesting) {}

void TimelinePlayer::start(std::vector<PendingActions>& pending) {
    list_.clear();
    current_ = 0;
    apply(timeline_.frames.front(), list_, pending);
}

void TimelinePlayer::step(std::vector<PendingActions>& pending) {
    // Sprites step before this timeline enters its next frame, so a sprite placed by that frame
    // stays on its own first frame until the following step.
    for (auto& [depth, object] : list_)
        if (object.sprite) object.sprite->step(pending);
    if (!playing_ || frameCount() <= 1) return;
    if (current_ + 1 >= frameCount()) {
        gotoFrame(0, pending);
        return;
    }
    ++current_;
    apply(timeline_.frames[size_t(current_)], list_, pending);
}

void TimelinePlayer::gotoFrame(int frame, std::vector<PendingActions>& pending) {
    frame = std::clamp(frame, 0, frameCount() - 1);
    // The frame already shown is not entered again, so its actions do not run a second time.
    if (frame == current_) return;
    if (frame > current_) {
        // The frames between are passed through: their changes to the list
        // are made, their actions are not run.
        std::vector<PendingActions> passed;
        for (int f = current_ + 1; f < frame; ++f) apply(timeline_.frames[size_t(f)], list_, passed);
        current_ = frame;
        apply(timeline_.frames[size_t(frame)], list_, pending);
        return;
    }
    // Going back builds the list again from the first frame; an object that
    // is at the same depth with the same character in both stays as it is,
    // a sprite going on with its own timeline.
    std::map<int, DisplayObject> rebuilt;
    std::vector<PendingActions> passed;
    for (int f = 0; f < frame; ++f) apply(timeline_.frames[size_t(f)], rebuilt, passed);
    // The actions of the frame gone to wait in a list of their own, since some may belong to
    // sprites just built here that the loop below replaces with the old ones.
    std::vector<PendingActions> last;
    apply(timeline_.frames[size_t(frame)], rebuilt, last);
    for (auto& [depth, object] : rebuilt) {
        const auto old = list_.find(depth);
        if (old != list_.end() && old->second.characterId == object.characterId && old->second.sprite)
            object.sprite = std::move(old->second.sprite);
    }
    list_ = std::move(rebuilt);
    current_ = frame;
    // Taking over an old player destroyed the new one, so an entry pointing to that one must not
    // reach pending; passing on just this timeline's own entries rules it out.
    for (const PendingActions& p : last)
        if (p.timeline == this) pending.push_back(p);
}

TimelinePlayer* TimelinePlayer::child(const std::string& name) {
    // The map runs by rising depth, so of two sprites with the same name the lower one is found.
    for (auto& [depth, object] : list_)
        if (object.sprite && QString::fromStdString(object.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return object.sprite.get();
    return nullptr;
}

void TimelinePlayer::apply(const Frame& frame, std::map<int, DisplayObject>& list, std::vector<PendingActions>& pending) {
    for (const FrameTag& tag : frame.tags) {
        if (const auto* p = std::get_if<PlaceObject>(&tag))
            place(*p, list, pending);
        else if (const auto* r = std::get_if<RemoveObject>(&tag))
            list.erase(r->depth);
        else if (const auto* a = std::get_if<DoActions>(&tag))
            pending.push_back({this, a});
    }
}

void TimelinePlayer::place(const PlaceObject& p, std::map<int, DisplayObject>& list, std::vector<PendingActions>& pending) {
    auto at = list.find(p.depth);
    // A character is put in when the tag names one and the depth is empty, the tag is no move, or
    // the character differs. A move that names the character already there only updates
    // properties, so its sprite plays on.
    const bool replaces = p.characterId && (at == list.end() || !p.move || at->second.characterId != *p.characterId);
    if (!p.characterId && at == list.end()) return;  // a move of nothing
    if (replaces && at == list.end() && int(list.size()) >= kMovieDisplayListLimit) return;
    DisplayObject& object = list[p.depth];
    if (replaces) {
        // Without move the object starts from the defaults; a move that swaps the character keeps
        // the old matrix, colour and name unless the tag sets them.
        if (!p.move) object = DisplayObject{};
        object.characterId = *p.characterId;
        object.sprite.reset();
        // The root has nesting 0 and each sprite one more than its holder, so a sprite that
        // contains itself ends at the limit: the object is then listed without a player.
        if (const Sprite* sprite = movie_.character<Sprite>(object.characterId); sprite && nesting_ < kMovieSpriteNesting) {
            // The player lives on the heap, so the pointers start() puts in pending stay good when
            // the list is moved.
            object.sprite = std::make_unique<TimelinePlayer>(movie_, sprite->timeline, nesting_ + 1);
            object.sprite->start(pending);
        }
    }
    if (p.matrix) object.matrix = *p.matrix;
    if (p.colour) object.colour = *p.colour;
    if (p.ratio) object.ratio = *p.ratio;
    if (p.name) object.name = *p.name;
    if (p.clipDepth) object.clipDepth = *p.clipDepth;
    if (p.blendMode) object.blendMode = *p.blendMode;
    if (p.filters) object.filters = *p.filters;
    if (p.cacheAsBitmap) object.cacheAsBitmap = *p.cacheAsBitmap;
    if (p.visible) object.visible = *p.visible;
}

// root_ refers into *movie_, so movie_ must be set first; its earlier declaration in the class
// ensures that.
MoviePlayer::MoviePlayer(std::shared_ptr<const Movie> movie)
    : movie_(std::move(movie)), root_(*movie_, movie_->timeline, 0) {
    std::vector<PendingActions> pending;
    root_.start(pending);
    runActions(pending);
}

bool TimelinePlayer::moves() const {
    if (playing_ && frameCount() > 1) return true;
    for (const auto& [depth, object] : list_)
        if (object.sprite && object.sprite->moves()) return true;
    return false;
}

bool MoviePlayer::spritesMove() const {
    for (const auto& [depth, object] : root_.displayList())
        if (object.sprite && object.sprite->moves()) return true;
    return false;
}

void MoviePlayer::advance() {
    std::vector<PendingActions> pending;
    root_.step(pending);
    runActions(pending);
}

void MoviePlayer::gotoFrame(int frame) {
    std::vector<PendingActions> pending;
    root_.gotoFrame(frame, pending);
    runActions(pending);
}

// A target as the movies write them: "/a/b", "_root.a.b", "a", "a:b".
TimelinePlayer* MoviePlayer::target(TimelinePlayer* from, const std::string& path) {
    QString rest = QString::fromStdString(path);
    TimelinePlayer* at = from;
    if (rest.startsWith('/')) at = &root_;
    // An unknown name makes the target null, and it stays null through the names after it unless
    // _root or _level0 follows.
    for (const QString& part : rest.split(QRegularExpression("[/.:]"), Qt::SkipEmptyParts)) {
        if (part == "_root" || part == "_level0")
            at = &root_;
        else if (part == "_parent")
            return nullptr;  // parents are not kept: such a target is not steered
        else
            at = at ? at->child(part.toStdString()) : nullptr;
    }
    return at;
}

void MoviePlayer::runActions(std::vector<PendingActions>& pending) {
    // Actions may enter frames whose actions run in turn; all of them
    // together are bounded, so go-tos that lead back to themselves end.
    int budget = kMovieActionsPerFrame;
    // Goes by index, as gotoFrame() appends to pending during the loop and may move its storage;
    // the actions themselves sit in the movie's tags and stay put.
    for (size_t next = 0; next < pending.size() && budget > 0; ++next) {
        TimelinePlayer* self = pending[next].timeline;
        TimelinePlayer* on = self;
        std::vector<std::variant<double, std::string>> stack;
        for (const Action& action : pending[next].actions->actions) {
            // Every action costs one, pushes too: with a budget of 3, two run and the third ends
            // the block.
            if (--budget <= 0) break;
            if (action.kind == Action::SetTarget) {
                on = action.text.empty() ? self : target(self, action.text);
                continue;
            }
            if (action.kind == Action::Push) {
                stack.insert(stack.end(), action.values.begin(), action.values.end());
                continue;
            }
            if (!on) continue;
            switch (action.kind) {
            case Action::Stop: on->setPlaying(false); break;
            case Action::Play: on->setPlaying(true); break;
            case Action::NextFrame:
                on->gotoFrame(on->currentFrame() + 1, pending);
                on->setPlaying(false);
                break;
            case Action::PreviousFrame:
                on->gotoFrame(on->currentFrame() - 1, pending);
                on->setPlaying(false);
                break;
            case Action::GotoFrame: on->gotoFrame(action.frame, pending); break;
            case Action::GotoLabel:
                if (const int frame = on->frameOfLabel(action.text); frame >= 0) on->gotoFrame(frame, pending);
                break;
            case Action::GotoExpression: {
                if (stack.empty()) break;
                const auto value = stack.back();
                stack.pop_back();
                int frame = -1;
                if (const double* number = std::get_if<double>(&value)) {
                    // Frame numbers on the stack count from 1: 5 with action.frame 0 gives index
                    // 4. The clamp comes before the cast because casting a double outside int's
                    // range is undefined. NaN or infinity leaves -1, so no frame is entered.
                    if (std::isfinite(*number)) frame = int(std::clamp(*number, -1.0, 65536.0)) - 1 + action.frame;
                } else {
                    const std::string& label = std::get<std::string>(value);
                    bool isNumber = false;
                    const int n = QString::fromStdString(label).toInt(&isNumber);
                    frame = isNumber ? n - 1 + action.frame : on->frameOfLabel(label);
                }
                if (frame >= 0) on->gotoFrame(frame, pending);
                on->setPlaying(action.andPlay);
                break;
            }
            default: break;
            }
        }
    }
}

}  // namespace zk
