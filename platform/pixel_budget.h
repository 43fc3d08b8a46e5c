#pragma once

// The bytes of decoded pixels the controls of one page may hold: their own
// bitmaps, the GIF frames and PNG pictures they show. A lesson whose page
// asks for more (a small picture with a huge size, many huge animations)
// gets a clear message there instead of exhausting the computer.

#include <QtGlobal>
#include <string>

namespace zk {

class PixelBudget {
public:
    // One control's bitmap, and all of a page's pictures together.
    static constexpr qint64 kControlBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kPageBytes = 384LL * 1024 * 1024;

    explicit PixelBudget(qint64 pageBytes = kPageBytes) : pageBytes_(pageBytes) {}

    // Takes bytes for one bitmap of the control built by line (for the
    // message); throws LessonError when the bitmap or the page would pass
    // its bound, and takes nothing then.
    void charge(qint64 bytes, int line);
    // Gives back what a bitmap of this page took, when it goes.
    void refund(qint64 bytes, int page) {
        if (page == page_) used_ -= bytes;
    }
    // A new page starts with the whole budget; what the old page's controls
    // give back when they go no longer counts.
    void reset() {
        used_ = 0;
        ++page_;
    }
    int page() const { return page_; }
    qint64 used() const { return used_; }

private:
    qint64 pageBytes_;
    qint64 used_ = 0;
    int page_ = 0;
};

}  // namespace zk
