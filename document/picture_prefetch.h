#pragma once

// Pictures decoded before a page asks for them. While the window is idle the
// pages layer names the pictures of the pages one click away; they are read
// and decoded on worker threads of their own, which the system runs only
// when nothing else wants the processor, into a cache bounded in bytes that
// keeps only the pictures last named (and, among them, drops the one used
// longest ago first). A page build still reads every file itself, with its messages and
// refusals; it takes a picture from here only when the file it read is the
// one decoded (FileIdentity: the same resolved file, inode, size, and
// modification and status change times). Nothing here
// reports anything: a file that cannot be read or decoded is left to the
// page build, which says why.

#include "document/media_store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk {

class PicturePrefetch {
public:
    // The decoded pictures kept at most, in bytes of their pixels: the
    // pictures of a page or two (two 1024 x 768 backgrounds), those named
    // first. More would hold the memory of a lesson whose first page leads
    // to thirty pages many times over for pages the pupil may never open.
    static constexpr qint64 kCacheBytes = 8LL * 1024 * 1024;

    // pictureLimit: a picture whose header claims more decoded bytes than
    // this is not decoded ahead (a page build would refuse it).
    explicit PicturePrefetch(qint64 cacheBytes = kCacheBytes, qint64 pictureLimit = MediaStore::kPageDecodeBytes);
    // The queued decodings never start; the running ones are not waited
    // for: they end on their own and their pictures are dropped.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Drops what is queued and not yet started, and every picture kept that
    // these names do not name and no one else holds, then queues the pictures of these lesson
    // names (Windows-1250, as lines write them, "buffer:" and all) in the
    // lesson folder root, to be decoded in this order. A name that asks for
    // no decoder or for more than one is left out.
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
    // The cache, the queue and the workers, shared with the worker threads,
    // which outlive the prefetch when they are still decoding as it goes.
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace zk
