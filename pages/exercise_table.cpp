/*
 * Gives checked access to the table: both forms of at() go through require(), which throws before
 * an index is formed.
 */
#include "pages/exercise_table.h"

#include "document/lesson_error.h"
#include "document/message.h"

#include <string>

namespace zk {

void ExerciseTable::require(int record, int field) {
    if (record < 0 || record > kLastRecord || field < 1 || field > kFields)
        throw LessonError(Message::text("The exercise table has no field %1 in record %2.",
                                        {std::to_string(field), std::to_string(record)}));
}

std::int32_t& ExerciseTable::at(int record, int field) {
    require(record, field);
    // Records count from 0 but fields from 1, so at(0, 1) is records_[0][0] and field 20 is entry
    // 19.
    return records_[static_cast<size_t>(record)][static_cast<size_t>(field - 1)];
}

std::int32_t ExerciseTable::at(int record, int field) const {
    require(record, field);
    return records_[static_cast<size_t>(record)][static_cast<size_t>(field - 1)];
}

}  // namespace zk
