#include "platform/movie_control.h"

#include "document/lesson_error.h"
#include "movie/movie_renderer.h"
#include "platform/scheduler.h"
#include "platform/timer.h"

#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace zk {

MovieControl::MovieControl(QWidget* parent, Services& services, Scheduler& scheduler)
    : Control(parent, services), scheduler_(scheduler), timer_(std::make_unique<Timer>(scheduler, 1)) {
    timer_->setOnTick([this](Timer&) { tick(); });
}

MovieControl::~MovieControl() = default;

void MovieControl::setMovie(const QByteArray& file, const std::string& nameForMessages) {
    MovieInfo movie = readMovieHeader(file, nameForMessages);
    // The header was read, so the movie is one; tags the player cannot read
    // leave it with its still.
    std::unique_ptr<MoviePlayer> player;
    try {
        player = std::make_unique<MoviePlayer>(readMovie(file, nameForMessages));
    } catch (const LessonError&) {
    }
    playing_ = false;
    started_ = false;
    timer_->setEnabled(false);
    movie_ = std::move(movie);
    player_ = std::move(player);
    cache_.reset();
    frame_ = 0;
    played_ = 0;
    update();
}

void MovieControl::showFrame(int frame) {
    if (!player_) return;
    // A counter past the frames the movie has leaves it at its last.
    const int shown = std::min(frame, player_->root().frameCount() - 1);
    if (shown == (player_->currentFrame() + 1) % std::max(1, player_->root().frameCount()) && player_->playing()) {
        player_->advance();  // sprites go on with it, and the end loops
    } else {
        player_->gotoFrame(shown);
    }
    // The movie's own actions may have sent it elsewhere: the counter
    // follows the movie.
    if (player_->currentFrame() != shown) frame_ = std::clamp(player_->currentFrame(), 0, lastFrame());
}

void MovieControl::setFrameNum(int frame) {
    frame_ = std::clamp(frame, 0, lastFrame());
    showFrame(frame_);
    update();
    if (playing_) restartClock();
}

void MovieControl::play() {
    if (playing_) return;
    playing_ = true;
    started_ = true;
    if (player_) player_->play();
    restartClock();
}

void MovieControl::stop() {
    playing_ = false;
    if (player_) player_->stop();
    keepSpritesGoing();
}

void MovieControl::restartClock() {
    startFrame_ = frame_;
    played_ = frame_;
    startMs_ = scheduler_.nowMs();
    waitForNextFrame();
}

qint64 MovieControl::framesPlayedAt(qint64 ms) const {
    // Counted from the start of playing, not tick by tick, so that late
    // ticks never add up to a drift.
    const double passed = std::floor(double(ms - startMs_) * movie_.frameRate / 1000.0);
    return startFrame_ + qint64(std::min(passed, 1e15));
}

void MovieControl::waitForNextFrame() {
    // A movie of one frame whose sprites stand has nothing to show anew.
    const bool still = lastFrame() == 0 && !(player_ && player_->spritesMove());
    if (!playing_ || movie_.frameRate <= 0 || still) {
        timer_->setEnabled(false);
        return;
    }
    const qint64 next = played_ + 1;
    const double untilNext = std::ceil(double(next - startFrame_) * 1000.0 / movie_.frameRate);
    const double latest = double(std::numeric_limits<qint64>::max() / 2);
    qint64 due = startMs_ + qint64(std::min(untilNext, latest));
    // The quotient's rounding may put it a millisecond off either way.
    while (framesPlayedAt(due) < next) ++due;
    const qint64 now = scheduler_.nowMs();
    while (due > now + 1 && framesPlayedAt(due - 1) >= next) --due;
    const qint64 wait = std::clamp<qint64>(due - now, 1, std::numeric_limits<int>::max());
    timer_->setInterval(int(wait));
    timer_->setEnabled(true);
}

void MovieControl::keepSpritesGoing() {
    // The main timeline stands; the sprites of a movie that has played go on
    // at its rate, as the format's players do. Nothing moving, nothing runs.
    if (playing_) return;
    if (!started_ || !player_ || !player_->spritesMove() || movie_.frameRate <= 0 || !isVisible()) {
        timer_->setEnabled(false);
        return;
    }
    timer_->setInterval(int(std::clamp(std::lround(1000.0 / movie_.frameRate), 1L, long(std::numeric_limits<int>::max()))));
    timer_->setEnabled(true);
}

void MovieControl::showEvent(QShowEvent* event) {
    Control::showEvent(event);
    keepSpritesGoing();
}

void MovieControl::hideEvent(QHideEvent* event) {
    Control::hideEvent(event);
    keepSpritesGoing();
}

void MovieControl::tick() {
    if (!playing_) {
        if (player_) player_->advance();  // the sprites only: the main timeline stands
        update();
        keepSpritesGoing();
        return;
    }
    const qint64 due = framesPlayedAt(scheduler_.nowMs());
    if (due != played_) {
        // A late tick drops the frames it missed: only the frame due is
        // drawn. The counter loops at the movie's end.
        played_ = due;
        const int frame = int(due % (lastFrame() + 1));
        frame_ = frame;
        showFrame(frame_);
        update();
        if (player_ && !player_->playing()) {
            stop();  // a stop action of the movie's
            return;
        }
        if (frame_ != frame) {
            restartClock();  // a go-to of the movie's
            return;
        }
    }
    waitForNextFrame();
}

void MovieControl::draw(QPainter& painter, QRect) {
    if (player_) {
        // The whole stage, its proportions kept, centred; its background is
        // not drawn, so the page shows through.
        // The pictures of the movie's shapes are kept for as many pixels as
        // the movie takes on the device: the window's, or the stage's.
        const QSize shown = painter.transform().mapRect(QRectF(rect())).size().toSize();
        if (!cache_ || cache_->budget() != MovieCache::budgetFor(shown))
            cache_ = std::make_unique<MovieCache>(MovieCache::budgetFor(shown));
        painter.save();
        painter.setTransform(stageInView(QSize(movie_.width, movie_.height), size()), true);
        drawMovie(painter, *player_, MovieDrawing{true, cache_.get()});
        painter.restore();
        return;
    }
    // Nothing but the still: where it does not reach, the page shows through.
    if (movie_.still.isNull()) return;
    painter.drawImage(0, 0, movie_.still);
}

}  // namespace zk
