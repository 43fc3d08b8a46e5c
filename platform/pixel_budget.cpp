/*
 * Checks a bitmap's bytes against the control's bound, then the page's, before counting them.
 */
#include "platform/pixel_budget.h"

#include "document/lesson_error.h"
#include "document/text_helpers.h"

namespace zk {

void PixelBudget::charge(qint64 bytes, int line) {
    const std::string what = "The picture of line " + std::to_string(line) + " needs " + megabytes(bytes);
    // Both bounds are inclusive: a bitmap of exactly 64 MB passes if the page has room.
    if (bytes > kControlBytes)
        throw LessonError(what + ", more than one picture may hold (" + megabytes(kControlBytes) + ").");
    if (used_ + bytes > pageBytes_)
        throw LessonError(what + " beside the page's other pictures, more than a page may hold (" +
                          megabytes(pageBytes_) + ").");
    used_ += bytes;
}

}  // namespace zk
