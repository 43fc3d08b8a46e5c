#pragma once

#include "document/lesson_document.h"
#include "document/lesson_paths.h"
#include "document/media_store.h"
#include "document/picture_prefetch.h"
#include "pages/exercise_table.h"
#include "pages/game_state.h"
#include "pages/page_events.h"
#include "pages/page_registry.h"
#include "pages/tag_table.h"
#include "platform/file_copy.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk {

class Scheduler;
class Services;
class MainWindow;
class PrefetchStart;

// The one owner of program-wide state: the window, the three long-lived
// objects, and the switches and counters commands and exercises keep across
// pages. Two players never share anything.
class Player {
public:
    // Makes the main window and runs its start-up: the lesson is read and
    // page 1 shown; a lesson that cannot start says why through services and
    // leaves the window without a page (started() false). lessonFolder plays
    // the role of the executable's folder.
    // installHandlers runs first, to fill in the page objects' handlers and
    // the tag branches of the layers above the pages (and, in tests, to make
    // the store's page budget small).
    Player(Services& services, Scheduler& scheduler, std::filesystem::path lessonFolder,
           const std::function<void(Player&)>& installHandlers = {});
    ~Player();

    Services& services;
    Scheduler& scheduler;
    LessonFolder folder;
    std::unique_ptr<MainWindow> window;

    // What the store may decode for one page, read when the store is made.
    qint64 pageDecodeBytes = MediaStore::kPageDecodeBytes;
    // Whether the pictures of the pages one click away are decoded ahead,
    // read when the store is made: on unless the environment variable
    // ZELENOKLAS_PREFETCH is "0" or "off"; installHandlers may switch it.
    bool prefetchPictures = prefetchByDefault();
    static bool prefetchByDefault();
    qint64 prefetchCacheBytes = PicturePrefetch::kCacheBytes;
    std::unique_ptr<PicturePrefetch> prefetch;  // none when off; outlives the store, which uses it
    std::unique_ptr<PrefetchStart> prefetchStart;  // none when off
    std::unique_ptr<MediaStore> store;
    std::unique_ptr<PageRegistry> registry;
    std::unique_ptr<LessonDocument> document;  // none when the lesson could not start

    // Why the lesson could not start, as it was shown; empty once page 1 was shown.
    std::string startFailure;
    bool started() const { return startFailure.empty(); }

    PageEvents events;
    TagTable tags;
    ExerciseTable exercises;
    GameState games;

    // The page start-up shows, as the teacher named it (UTF-8): a page name,
    // or a number when no page has that name; empty for page 1.
    std::string startPage;
    // Or the page's number, which goes first when it is above 0.
    int startPageNumber = 0;

    // Switches and counters, set at start-up.
    bool showCoordinates = false;
    bool moveAllObjects = false;
    bool stayOnTopApplied = false;
    std::string lastSavedName;  // the save dialog offers the name chosen last
    // The copy ulozfile made last, on a thread of its own; it goes on across
    // pages, and is given up when the player ends.
    std::shared_ptr<BackgroundCopy> copy;
    // Given to each copy (CopyWatch): tests hold a copy there.
    std::function<void(std::stop_token)> afterFirstCopiedBlock;
    int storedPointerX = 0;
    int storedPointerY = 0;
    int dragGrabX = 0;
    int dragGrabY = 0;
    // The deferred run: the event (or, without a line, the command string) and its line.
    std::string pendingEvent;
    int pendingLine = -1;
    // Set by a command of the deferred run that asks to run once more.
    bool deferredAgain = false;
    // Above 0 while lines of a page are being built.
    int pageBuilds = 0;
    // Pages shown one after another by the lines of the page before, since
    // the pupil's last input; at kMostPagesShownByPages the next is refused.
    static constexpr int kMostPagesShownByPages = 20;
    int pagesShownByPages = 0;
    // Documents and addresses handed to the desktop in the current second
    // (on the services' clock), at most kMostOpensPerSecond; and when one was
    // last refused (-1: none), so that a run of refusals is said once.
    static constexpr int kMostOpensPerSecond = 3;
    int opensSecondStartMs = 0;
    int opensThisSecond = 0;
    int openLastRefusedMs = -1;
    // Where the last "ondown" pressed its object, in the object's pixels.
    int downX = 0;
    int downY = 0;

private:
    void startUp();
    int firstPage();
    void failToStart(std::string why);
};

// Why the lesson read into document cannot start: its definition file is
// empty, is not text, or has no page, in words that follow "the definition
// file"; nothing when it has a page to show.
std::optional<std::string> definitionFileFault(const LessonDocument& document);

}  // namespace zk
