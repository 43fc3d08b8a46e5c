#include "document/picture_prefetch.h"

#include "document/lesson_error.h"
#include "document/lesson_paths.h"
#include "document/scrambling.h"
#include "document/windows1250.h"

#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <iterator>

namespace zk {

PicturePrefetch::PicturePrefetch(qint64 cacheBytes, qint64 pictureLimit)
    : cacheLimit_(cacheBytes), pictureLimit_(pictureLimit) {
    // A few threads, never all the cores: the window's thread comes first.
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
    pool_.setThreadPriority(QThread::LowestPriority);
}

PicturePrefetch::~PicturePrefetch() {
    stop();
    pool_.waitForDone();
}

void PicturePrefetch::decodeAhead(const std::filesystem::path& root, const std::vector<std::string>& lessonNames) {
    stop();
    const int round = round_.load();
    for (const std::string& name : lessonNames) {
        if (!onlyPictureKind(win1250::lower(name))) continue;
        pool_.start([this, root, name, round] { decodeOne(root, name, round); });
    }
}

void PicturePrefetch::stop() {
    ++round_;
    pool_.clear();
}

void PicturePrefetch::waitForDone() { pool_.waitForDone(); }

std::string PicturePrefetch::entryId(const std::filesystem::path& file, const std::string& key) {
    return file.string() + '\0' + key;
}

void PicturePrefetch::decodeOne(const std::filesystem::path& root, const std::string& lessonName, int round) {
    if (round != round_.load()) return;  // the page changed since it was queued
    const std::string lower = win1250::lower(lessonName);
    const std::optional<PictureKind> kind = onlyPictureKind(lower);
    const std::string key = mediaKey(lower).name;
    try {
        // A folder of its own: the player's keeps its listings on the window's thread.
        std::optional<FileIdentity> file;
        QByteArray stream = LessonFolder(root).readFile(key, pictureLimit_, &file);
        if (!file) return;  // changed while it was read
        const std::string id = entryId(file->path, key);
        {
            const std::lock_guard lock(mutex_);
            if (const auto found = byId_.find(id); found != byId_.end() && found->second->file == *file) return;
        }
        descrambleInPlace(stream, key, win1250::toUtf8(lessonName));
        const QSize claimed = claimedSize(*kind, stream);
        if (4LL * std::max(claimed.width(), 0) * std::max(claimed.height(), 0) > pictureLimit_) return;
        if (round != round_.load()) return;
        Entry entry{id, *file, decodeForStore(*kind, stream, win1250::toUtf8(lessonName), claimed), 0};
        entry.bytes = entry.picture.bytes();
        keep(std::move(entry));
    } catch (const std::exception&) {
        // Not decoded ahead: the page build reads the file and says what is wrong.
    }
}

void PicturePrefetch::keep(Entry entry) {
    if (entry.bytes > cacheLimit_) return;
    std::vector<Entry> evicted;  // freed after the lock, on this thread
    {
        const std::lock_guard lock(mutex_);
        keepLocked(std::move(entry), evicted);
    }
    if (evicted.empty()) return;
    evicted.clear();
#ifdef __GLIBC__
    // The pictures just freed were decoded on this pool's threads, in their
    // malloc arenas, which keep freed memory for later use: the cache would
    // hold its limit and the arenas as much again. Given back now.
    malloc_trim(0);
#endif
}

void PicturePrefetch::keepLocked(Entry entry, std::vector<Entry>& evicted) {
    ++decoded_;
    if (const auto found = byId_.find(entry.id); found != byId_.end()) evicted.push_back(takeLocked(found->second));
    while (bytes_ + entry.bytes > cacheLimit_ && !entries_.empty())
        evicted.push_back(takeLocked(std::prev(entries_.end())));
    bytes_ += entry.bytes;
    peakBytes_ = std::max(peakBytes_, bytes_);
    entries_.push_front(std::move(entry));
    byId_.emplace(entries_.front().id, entries_.begin());
}

PicturePrefetch::Entry PicturePrefetch::takeLocked(std::list<Entry>::iterator entry) {
    bytes_ -= entry->bytes;
    byId_.erase(entry->id);
    Entry taken = std::move(*entry);
    entries_.erase(entry);
    return taken;
}

std::optional<DecodedPicture> PicturePrefetch::find(const FileIdentity& file, const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = byId_.find(entryId(file.path, key));
    if (found == byId_.end()) return std::nullopt;
    if (found->second->file != file) {
        // The file changed on disk: it is read and decoded again.
        takeLocked(found->second);
        return std::nullopt;
    }
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->picture;
}

qint64 PicturePrefetch::cachedBytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

qint64 PicturePrefetch::peakBytes() const {
    const std::lock_guard lock(mutex_);
    return peakBytes_;
}

int PicturePrefetch::decodedCount() const {
    const std::lock_guard lock(mutex_);
    return decoded_;
}

}  // namespace zk
