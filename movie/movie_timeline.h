#pragma once

// Playing a movie: the display list of each timeline, frame by frame, with
// sprites advancing on their own timelines and the actions that stop, start
// and move them. Nothing here draws (movie_renderer.h does) or keeps time:
// whoever holds a MoviePlayer calls advance() once a frame.

#include "movie/movie.h"

#include <map>
#include <memory>
#include <vector>

namespace zk {

class TimelinePlayer;

struct DisplayObject {
    int characterId = 0;
    QTransform matrix;
    ColourTransform colour;
    int ratio = 0;
    int clipDepth = 0;
    int blendMode = 0;
    std::vector<Filter> filters;
    bool cacheAsBitmap = false;
    bool visible = true;
    std::string name;
    std::unique_ptr<TimelinePlayer> sprite;  // when the character is a sprite
    // A morph shape as last drawn, kept while its character and ratio stay.
    struct MorphAtRatio {
        int characterId = 0;
        int ratio = -1;
        std::shared_ptr<const Shape> shape;
    };
    mutable MorphAtRatio morph;
};

// The actions of the frames entered during one step, run once the step's
// display lists are all built.
struct PendingActions {
    TimelinePlayer* timeline;
    const DoActions* actions;
};

class TimelinePlayer {
public:
    TimelinePlayer(const Movie& movie, const Timeline& timeline, int nesting);

    int currentFrame() const { return current_; }  // 0-based
    int frameCount() const { return timeline_.frameCount(); }
    bool playing() const { return playing_; }
    void setPlaying(bool playing) { playing_ = playing; }
    const std::map<int, DisplayObject>& displayList() const { return list_; }

    // Shows the first frame.
    void start(std::vector<PendingActions>& pending);
    // One frame on: the sprites on the list first, then this timeline if it
    // plays, looping at its end.
    void step(std::vector<PendingActions>& pending);
    void gotoFrame(int frame, std::vector<PendingActions>& pending);
    int frameOfLabel(const std::string& label) const { return timeline_.frameOfLabel(label); }
    // The sprite placed under this name on this timeline's list.
    TimelinePlayer* child(const std::string& name);
    // Whether this timeline or a sprite on it would change at the next step.
    bool moves() const;

private:
    void apply(const Frame& frame, std::map<int, DisplayObject>& list, std::vector<PendingActions>& pending);
    void place(const PlaceObject& place, std::map<int, DisplayObject>& list, std::vector<PendingActions>& pending);

    const Movie& movie_;
    const Timeline& timeline_;
    int nesting_;
    int current_ = -1;
    bool playing_ = true;
    std::map<int, DisplayObject> list_;
};

class MoviePlayer {
public:
    explicit MoviePlayer(std::shared_ptr<const Movie> movie);

    const Movie& movie() const { return *movie_; }
    const TimelinePlayer& root() const { return root_; }
    int currentFrame() const { return root_.currentFrame(); }
    bool playing() const { return root_.playing(); }
    void play() { root_.setPlaying(true); }
    void stop() { root_.setPlaying(false); }

    // One frame of the movie's rate.
    void advance();
    // Shows a frame of the main timeline (0-based), its actions run.
    void gotoFrame(int frame);
    // Whether a sprite plays through frames of its own.
    bool spritesMove() const;

private:
    void runActions(std::vector<PendingActions>& pending);
    TimelinePlayer* target(TimelinePlayer* from, const std::string& path);

    std::shared_ptr<const Movie> movie_;
    TimelinePlayer root_;
};

}  // namespace zk
