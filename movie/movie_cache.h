#pragma once

// Pictures of the characters a movie has drawn, kept from frame to frame: a
// shape, morph or text drawn again at the same scale, turn, colour and
// place within a pixel is copied, not filled anew. Moving a character by
// whole pixels keeps its picture.

#include "movie/movie.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <algorithm>
#include <array>
#include <map>

namespace zk {

class MovieCache {
public:
    explicit MovieCache(qint64 budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    static constexpr qint64 kDefaultBudget = 8 << 20;
    // The budget for a movie shown on so many device pixels: four times
    // what they hold, and never less than the default.
    static qint64 budgetFor(QSize shown) { return std::max<qint64>(kDefaultBudget, 4LL * 4 * shown.width() * shown.height()); }

    struct Key {
        int characterId = 0;
        int ratio = 0;
        std::array<double, 6> matrix{};  // the linear part and the translation within its pixel
        std::array<double, 8> colour{};
        bool smooth = true;
        auto operator<=>(const Key&) const = default;
    };
    struct Picture {
        QImage image;
        QPoint offset;  // its top left from the pixel the character stands at
    };

    // The picture kept under `key`, or null.
    const Picture* find(const Key& key);
    // Whether a picture of so many bytes would be kept.
    bool hasRoomFor(qint64 bytes) const { return bytes_ + bytes <= budget_; }
    // Keeps a picture (one there is room for) under a key not kept yet.
    const Picture& keep(const Key& key, Picture picture);
    // After a frame: pictures not used in it go when the budget is spent.
    void endFrame();

    qint64 bytes() const { return bytes_; }
    qint64 budget() const { return budget_; }

private:
    struct Kept {
        Picture picture;
        quint64 usedIn = 0;
    };
    qint64 budget_;
    qint64 bytes_ = 0;
    quint64 frame_ = 1;
    std::map<Key, Kept> kept_;
};

}  // namespace zk
