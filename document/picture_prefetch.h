#pragma once

// Pictures decoded before a page asks for them. While the window is idle the
// pages layer names the pictures of the pages one click away; they are read
// and decoded on worker threads of a thread pool of their own, at the lowest
// priority, into a cache bounded in bytes (the picture used longest ago goes
// first). A page build still reads every file itself, with its messages and
// refusals; it takes a picture from here only when the file it read is the
// one decoded (FileIdentity: the same resolved file, inode, size, and
// modification and status change times). Nothing here
// reports anything: a file that cannot be read or decoded is left to the
// page build, which says why.

#include "document/media_store.h"

#include <QThreadPool>

#include <atomic>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zk {

class PicturePrefetch {
public:
    // The decoded pictures kept at most, in bytes of their pixels.
    static constexpr qint64 kCacheBytes = 128LL * 1024 * 1024;

    // pictureLimit: a picture whose header claims more decoded bytes than
    // this is not decoded ahead (a page build would refuse it).
    explicit PicturePrefetch(qint64 cacheBytes = kCacheBytes, qint64 pictureLimit = MediaStore::kPageDecodeBytes);
    // Waits for the decodings that have started; the queued ones never start.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Drops what is queued and not yet started, then queues the pictures of
    // these lesson names (Windows-1250, as lines write them, "buffer:" and
    // all) in the lesson folder root, to be decoded in this order. A name
    // that asks for no decoder or for more than one is left out.
    void decodeAhead(const std::filesystem::path& root, const std::vector<std::string>& lessonNames);
    // Nothing queued starts any more: the page changed.
    void stop();
    // Waits until every queued decoding has run (tests and benchmarks).
    void waitForDone();

    // The picture decoded ahead for the lesson name key (lower case, without
    // "buffer:") from the file as it is now (as a read just found it); used
    // last from then on. One decoded from the file as it was before is
    // forgotten.
    std::optional<DecodedPicture> find(const FileIdentity& file, const std::string& key);

    qint64 cachedBytes() const;
    qint64 peakBytes() const;   // the most the cache held at once
    int decodedCount() const;   // pictures decoded ahead so far

private:
    struct Entry {
        std::string id;  // the file, then the lesson name
        FileIdentity file;
        DecodedPicture picture;
        qint64 bytes = 0;
    };
    static std::string entryId(const std::filesystem::path& file, const std::string& key);

    void decodeOne(const std::filesystem::path& root, const std::string& lessonName, int round);
    void keep(Entry entry);
    void keepLocked(Entry entry, std::vector<Entry>& evicted);
    // Takes the entry out of the cache (the lock held).
    Entry takeLocked(std::list<Entry>::iterator entry);

    const qint64 cacheLimit_;
    const qint64 pictureLimit_;
    std::atomic<int> round_{0};  // a new round drops what earlier ones queued

    mutable std::mutex mutex_;  // guards what follows
    std::list<Entry> entries_;  // used last first
    std::unordered_map<std::string, std::list<Entry>::iterator> byId_;
    qint64 bytes_ = 0;
    qint64 peakBytes_ = 0;
    int decoded_ = 0;

    QThreadPool pool_;  // last: its threads stop before the rest goes
};

}  // namespace zk
