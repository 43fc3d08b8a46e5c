#include "document/picture_prefetch.h"

#include "document/lesson_error.h"
#include "document/lesson_paths.h"
#include "document/scrambling.h"
#include "document/windows1250.h"

#include <QThread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace zk {

namespace {

struct Entry {
    std::string id;  // the file, then the lesson name
    FileIdentity file;
    DecodedPicture picture;
    qint64 bytes = 0;
    int round = 0;  // the decodeAhead that last named it
    int rank = 0;   // where in its names: the first named is wanted most
};

struct Job {
    std::filesystem::path root;
    std::string lessonName;
    int round = 0;
    int rank = 0;
};

std::string entryId(const std::filesystem::path& file, const std::string& key) {
    return file.string() + '\0' + key;
}

// The lesson name's key, as entries name it after their file.
std::string keyOf(const std::string& lessonName) { return mediaKey(win1250::lower(lessonName)).name; }

// Whether someone besides the cache holds the picture's pixels (the page
// shown took it from here): keeping it costs no memory.
bool heldElsewhere(const DecodedPicture& picture) {
    const auto shared = [](const QImage& image) { return !image.isNull() && !image.isDetached(); };
    return shared(picture.bitmap) || shared(picture.png) ||
           std::any_of(picture.gif.frames.begin(), picture.gif.frames.end(), shared);
}

void runOnlyWhenIdle() {
#ifdef __linux__
    // Below every ordinary thread: a decode ahead never takes the processor
    // from the window or from anything else the pupil does.
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
}

}  // namespace

struct PicturePrefetch::Shared : std::enable_shared_from_this<PicturePrefetch::Shared> {
    Shared(qint64 cacheLimit, qint64 pictureLimit) : cacheLimit(cacheLimit), pictureLimit(pictureLimit) {}

    const qint64 cacheLimit;
    const qint64 pictureLimit;
    // Two threads at most, never all the cores: the window's thread comes
    // first, and each thread's malloc arena keeps the memory its decodes
    // freed for the next ones (given back to the system, it made every
    // page build take its memory from the system anew).
    const int mostWorkers = std::clamp(QThread::idealThreadCount() / 2, 1, 2);

    mutable std::mutex mutex;  // guards what follows
    std::condition_variable workArrived, workDone;
    std::deque<Job> queue;
    int round = 0;     // a new round drops what earlier ones queued
    int workers = 0;   // threads started, waiting or decoding
    int waiting = 0;   // of them, those waiting for a job
    int running = 0;   // jobs being decoded
    bool closed = false;  // the prefetch is gone: every worker ends
    std::list<Entry> entries;  // used last first
    std::unordered_map<std::string, std::list<Entry>::iterator> byId;
    qint64 bytes = 0;
    qint64 peakBytes = 0;
    int decoded = 0;

    // The caller holds the lock.
    void start(Job job) {
        queue.push_back(std::move(job));
        // A worker more while the jobs outnumber the workers waiting for one.
        if (static_cast<int>(queue.size()) > waiting && workers < mostWorkers) {
            ++workers;
            // Not joined: a worker holds what it uses and ends by itself.
            std::thread([self = shared_from_this()] { self->work(); }).detach();
        }
        workArrived.notify_one();
    }

    void work() {
        runOnlyWhenIdle();
        std::unique_lock lock(mutex);
        for (;;) {
            ++waiting;
            workArrived.wait(lock, [this] { return closed || !queue.empty(); });
            --waiting;
            if (closed) break;
            Job job = std::move(queue.front());
            queue.pop_front();
            ++running;
            lock.unlock();
            decodeOne(job);
            lock.lock();
            --running;
            if (running == 0 && queue.empty()) workDone.notify_all();
        }
        --workers;
    }

    bool current(int jobRound) const {
        const std::lock_guard lock(mutex);
        return jobRound == round && !closed;
    }

    void decodeOne(const Job& job) {
        if (!current(job.round)) return;  // the page changed since it was queued
        const std::string lower = win1250::lower(job.lessonName);
        const std::optional<PictureKind> kind = onlyPictureKind(lower);
        const std::string key = mediaKey(lower).name;
        try {
            // A folder of its own: the player's keeps its listings on the window's thread.
            std::optional<FileIdentity> file;
            QByteArray stream = LessonFolder(job.root).readFile(key, pictureLimit, &file);
            if (!file) return;  // changed while it was read
            const std::string id = entryId(file->path, key);
            {
                const std::lock_guard lock(mutex);
                if (const auto found = byId.find(id); found != byId.end() && found->second->file == *file) return;
            }
            descrambleInPlace(stream, key, win1250::toUtf8(job.lessonName));
            const QSize claimed = claimedSize(*kind, stream);
            if (4LL * std::max(claimed.width(), 0) * std::max(claimed.height(), 0) > pictureLimit) return;
            if (!current(job.round)) return;
            Entry entry{id, *file, decodeForStore(*kind, stream, win1250::toUtf8(job.lessonName), claimed), 0,
                        job.round, job.rank};
            entry.bytes = entry.picture.bytes();
            keep(std::move(entry));
        } catch (const std::exception&) {
            // Not decoded ahead: the page build reads the file and says what is wrong.
        }
    }

    void keep(Entry entry) {
        std::vector<Entry> evicted;  // freed after the lock, on this thread
        {
            const std::lock_guard lock(mutex);
            // Not kept (named no more, or no room) goes as what is evicted does.
            if (entry.round != round || closed || !keepLocked(entry, evicted)) evicted.push_back(std::move(entry));
        }
    }

    // Takes the entry into the cache (true), or leaves it where it is.
    bool keepLocked(Entry& entry, std::vector<Entry>& evicted) {
        if (entry.bytes > cacheLimit) return false;
        if (const auto found = byId.find(entry.id); found != byId.end()) evicted.push_back(takeLocked(found->second));
        // Room is made by the pictures named before (used longest ago
        // first), then by those named after this one: the decodes finish in
        // any order, and what was named first is what is most likely wanted.
        while (bytes + entry.bytes > cacheLimit) {
            const auto room = roomMaker(entry);
            if (room == entries.end()) return false;  // all named before it
            evicted.push_back(takeLocked(room));
        }
        ++decoded;
        bytes += entry.bytes;
        peakBytes = std::max(peakBytes, bytes);
        entries.push_front(std::move(entry));
        byId.emplace(entries.front().id, entries.begin());
        return true;
    }

    std::list<Entry>::iterator roomMaker(const Entry& entry) {
        for (auto other = entries.end(); other != entries.begin();)
            if ((--other)->round != round) return other;
        auto namedLast = entries.end();
        for (auto other = entries.begin(); other != entries.end(); ++other)
            if (other->rank > entry.rank && (namedLast == entries.end() || other->rank > namedLast->rank))
                namedLast = other;
        return namedLast;
    }

    Entry takeLocked(std::list<Entry>::iterator entry) {
        bytes -= entry->bytes;
        byId.erase(entry->id);
        Entry taken = std::move(*entry);
        entries.erase(entry);
        return taken;
    }

};

PicturePrefetch::PicturePrefetch(qint64 cacheBytes, qint64 pictureLimit)
    : shared_(std::make_shared<Shared>(cacheBytes, pictureLimit)) {}

PicturePrefetch::~PicturePrefetch() {
    const std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    shared_->queue.clear();
    shared_->workArrived.notify_all();
}

void PicturePrefetch::decodeAhead(const std::filesystem::path& root, const std::vector<std::string>& lessonNames) {
    std::vector<Entry> dropped;  // freed after the lock
    {
        const std::lock_guard lock(shared_->mutex);
        const int round = ++shared_->round;
        shared_->queue.clear();
        std::unordered_map<std::string, int> rankOf;
        for (const std::string& name : lessonNames) {
            if (!onlyPictureKind(win1250::lower(name))) continue;
            const int rank = static_cast<int>(rankOf.size());
            if (rankOf.try_emplace(keyOf(name), rank).second) shared_->start({root, name, round, rank});
        }
        // Only what the pages one click away need is kept, and what the
        // page shown still holds (it goes first when room is wanted, and
        // with the next decodeAhead once the page no longer holds it: a
        // switch does not free the pictures of the page it leaves).
        for (auto entry = shared_->entries.begin(); entry != shared_->entries.end();) {
            const auto next = std::next(entry);
            const auto named = rankOf.find(entry->id.substr(entry->id.find('\0') + 1));
            if (named != rankOf.end()) {
                entry->round = round;
                entry->rank = named->second;
            } else if (!heldElsewhere(entry->picture)) {
                dropped.push_back(shared_->takeLocked(entry));
            }
            entry = next;
        }
    }
}

void PicturePrefetch::stop() {
    const std::lock_guard lock(shared_->mutex);
    ++shared_->round;
    shared_->queue.clear();
    shared_->workDone.notify_all();
}

void PicturePrefetch::waitForDone() {
    std::unique_lock lock(shared_->mutex);
    shared_->workDone.wait(lock, [this] { return shared_->running == 0 && shared_->queue.empty(); });
}

std::optional<DecodedPicture> PicturePrefetch::find(const FileIdentity& file, const std::string& key) {
    const std::lock_guard lock(shared_->mutex);
    const auto found = shared_->byId.find(entryId(file.path, key));
    if (found == shared_->byId.end()) return std::nullopt;
    if (found->second->file != file) {
        // The file changed on disk: it is read and decoded again.
        shared_->takeLocked(found->second);
        return std::nullopt;
    }
    shared_->entries.splice(shared_->entries.begin(), shared_->entries, found->second);
    return found->second->picture;
}

qint64 PicturePrefetch::cachedBytes() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->bytes;
}

qint64 PicturePrefetch::peakBytes() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->peakBytes;
}

int PicturePrefetch::decodedCount() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->decoded;
}

}  // namespace zk
