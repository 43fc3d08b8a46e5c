/*
 * Stamps pictures with the frame that last used them, so that endFrame can drop the others once
 * more than three quarters of the budget is filled.
 */
#include "movie/movie_cache.h"

namespace zk {

const MovieCache::Picture* MovieCache::find(const Key& key) {
    const auto it = kept_.find(key);
    if (it == kept_.end()) return nullptr;
    it->second.usedIn = frame_;
    return &it->second.picture;
}

const MovieCache::Picture& MovieCache::keep(const Key& key, Picture picture) {
    Kept& kept = kept_[key];
    // A new entry's null image counts 0 bytes; for a replaced one the old size comes off.
    bytes_ += picture.image.sizeInBytes() - kept.picture.image.sizeInBytes();
    kept = Kept{std::move(picture), frame_};
    return kept.picture;
}

void MovieCache::endFrame() {
    if (bytes_ * 4 > budget_ * 3) {
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (it->second.usedIn == frame_) {
                ++it;
                continue;
            }
            bytes_ -= it->second.picture.image.sizeInBytes();
            it = kept_.erase(it);
        }
    }
    ++frame_;
}

}  // namespace zk
