/*
 * Gathers the pictures of the pages that the shown pages' commands lead to, and hands them to the
 * player's prefetch at a quiet moment. A finished page build arms the wait, a paint or update
 * request of the window marks the page as drawn, and the next idle signal that finds both starts
 * the decoding. The list is worked out only then, from the document and overlays as they stand at
 * that moment.
 */
#include "pages/page_prefetch.h"

#include "document/picture_prefetch.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"
#include "pages/main_window.h"
#include "pages/player.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <algorithm>

namespace zk {

namespace {

constexpr const char* kEventAttributes[] = {"onclick", "ondown", "onmove", "onup", "onover", "onout"};

template <typename T>
void addOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

std::vector<std::string> picturesOneClickAway(const Player& player) {
    std::vector<std::string> pictures;
    const LessonDocument* document = player.document.get();
    if (!document) return pictures;
    // The lookup can give null for a page, here or for an overlay; the loop below skips such
    // entries.
    std::vector<const PageRange*> shown = {document->page(document->currentPage)};
    for (const std::string& overlay : player.registry->overlayPages)
        shown.push_back(document->page(document->pageNumberOf(overlay)));
    std::vector<int> targets;
    for (const PageRange* range : shown) {
        if (!range) continue;
        for (int line = range->first; line <= range->last; ++line)
            for (const char* attribute : kEventAttributes) {
                // A command string holds one command; ns reads its first argument as a page name.
                const std::vector<std::string> items = splitText("-", document->attributeValue(line, attribute));
                // "ns-garden" splits into "ns" and "garden" and passes; a bare "ns" has no page
                // name and is dropped.
                if (items.size() < 2 || items[0] != "ns") continue;
                if (const int page = document->pageNumberOf(items[1]); document->page(page)) addOnce(targets, page);
            }
    }
    for (const int page : targets) {
        const PageRange* range = document->page(page);
        // The kind is tested in lower case but the source is kept as written, so "A.gif" and
        // "a.gif" stay two entries.
        for (int line = range->first; line <= range->last; ++line)
            if (std::string source = document->attributeValue(line, "src"); onlyPictureKind(win1250::lower(source)))
                addOnce(pictures, source);
    }
    return pictures;
}

void prefetchWhenIdle(Player& player) {
    if (player.prefetchStart) player.prefetchStart->afterBuild();
}

PrefetchStart::PrefetchStart(Player& player) : player_(player) {
    player.window->installEventFilter(this);
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &PrefetchStart::windowIdle);
}

void PrefetchStart::afterBuild() {
    waiting_ = true;
    // Drawing from before this build must not count as showing the new page.
    drawn_ = false;
}

void PrefetchStart::windowIdle() {
    // A page being built (a dialog of its build waits) starts its own.
    if (!waiting_ || !drawn_ || player_.pageBuilds > 0 || !player_.document || !player_.prefetch) return;
    // Disarmed first, so later idle signals do nothing until another build ends.
    waiting_ = false;
    player_.prefetch->decodeAhead(player_.folder.root(), picturesOneClickAway(player_));
}

bool PrefetchStart::eventFilter(QObject*, QEvent* event) {
    // The window's contents are drawn while it handles an update request
    // (or, where it shows through its pages, its own paint).
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) drawn_ = true;
    // The filter only watches; returning true would keep the window from handling its own paint.
    return false;
}

}  // namespace zk
