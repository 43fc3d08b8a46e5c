/*
 * Checks a bitmap against the fixed bound for one control, then against the page's total, and
 * counts it only when both hold.
 */
#include "platform/pixel_budget.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/text_helpers.h"

namespace zk {

void PixelBudget::charge(qint64 bytes, int line) {
    if (bytes > kControlBytes)
        throw LessonError(Message::text("The picture of line %1 needs %2, more than one picture may hold (%3).",
                                        {std::to_string(line), megabytes(bytes), megabytes(kControlBytes)}));
    // With 320 MiB of the default 384 taken, a 64 MiB bitmap still fits; with 321 it throws.
    if (used_ + bytes > pageBytes_)
        throw LessonError(Message::text("The picture of line %1 needs %2 beside the page's other pictures, more than "
                                        "a page may hold (%3).",
                                        {std::to_string(line), megabytes(bytes), megabytes(pageBytes_)}));
    used_ += bytes;
}

}  // namespace zk
