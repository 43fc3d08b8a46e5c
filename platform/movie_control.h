#pragma once

// A Flash movie on a page: the movie's frames drawn at the control's place
// and size, its whole stage shown with its proportions kept and centred,
// the page showing through where the movie draws nothing. The frame counter
// runs at the movie's frame rate and loops at its end, so that commands that
// start, stop and position the movie see the frames they expect; the movie's
// own actions may stop it or move it to another frame. Once a movie has
// played, its sprites go on while its main timeline stands. A movie the
// player cannot play shows the first picture it holds.

#include "document/movie_header.h"
#include "movie/movie_cache.h"
#include "movie/movie_timeline.h"
#include "platform/controls.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zk {

class MovieControl : public Control {
    Q_OBJECT
public:
    MovieControl(QWidget* parent, Services& services, Scheduler& scheduler);
    ~MovieControl() override;

    // Reads the movie; a file that cannot be read or is not a movie throws a
    // LessonError and leaves the control as it was. A movie whose first
    // picture cannot be read shows no still. The new movie stands at its
    // first frame, stopped.
    void setMovie(const QByteArray& file, const std::string& nameForMessages);
    const MovieInfo& movie() const { return movie_; }

    int frameCount() const { return movie_.frameCount; }
    // Frames are counted from 0.
    int currentFrame() const { return frame_; }
    // Clamped to the movie's frames; playing goes on from there.
    void setFrameNum(int frame);

    // Frames advance at the movie's frame rate, the last followed by the
    // first. A frame rate of 0 plays without advancing.
    void play();
    void stop();
    bool playing() const { return playing_; }

    void draw(QPainter& painter, QRect area) override;

    // Whether the movie's frames are drawn (false: the still stands in).
    bool plays() const { return player_ != nullptr; }

private:
    // The movie's main timeline brought to the frame counter.
    void showFrame(int frame);
    int lastFrame() const { return std::max(0, movie_.frameCount - 1); }
    // Starts the clock anew from the current frame.
    void restartClock();
    // The frames played by a time on the scheduler's clock, counted on past
    // the end: the frame shown is this modulo the frame count.
    qint64 framesPlayedAt(qint64 ms) const;
    void tick();
    void waitForNextFrame();
    // Ticks at the movie's rate for the sprites of a stopped movie, or not.
    void keepSpritesGoing();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    Scheduler& scheduler_;
    std::unique_ptr<Timer> timer_;
    MovieInfo movie_;
    std::unique_ptr<MoviePlayer> player_;
    std::unique_ptr<MovieCache> cache_;
    int frame_ = 0;
    qint64 played_ = 0;  // frames played, past the end and round again
    bool playing_ = false;
    bool started_ = false;  // played since the movie was set
    int startFrame_ = 0;
    qint64 startMs_ = 0;
};

}  // namespace zk
