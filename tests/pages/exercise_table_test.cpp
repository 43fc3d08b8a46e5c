// The exercise table: every field of records 0 to 600 reached, nothing past them.

#include "pages/exercise_table.h"

#include "document/lesson_error.h"

#include <gtest/gtest.h>
#include <memory>

namespace zk {
namespace {

// Writes to the corner cells of the table, reads them and their neighbours back, then tries
// indexes just outside and finally clears it. Records count from 0, fields from 1.
TEST(ExerciseTable, EveryFieldOfEveryRecordAndNothingPastThem) {
    auto table = std::make_unique<ExerciseTable>();
    table->at(0, 1) = 3;
    table->at(600, 20) = -7;
    table->at(1, 1) = 11;
    // 3 is both the value written to record 0, field 1 and the number of writes so far.
    EXPECT_EQ(table->count(), 3);
    EXPECT_EQ(table->at(600, 20), -7);
    EXPECT_EQ(table->at(1, 1), 11);
    EXPECT_EQ(table->at(1, 2), 0) << "fields are apart";
    EXPECT_EQ(table->at(599, 20), 0);
    // Each pair breaks one bound only, the other index being valid.
    const struct {
        int record, field;
    } outside[] = {{-1, 1}, {601, 1}, {0, 0}, {0, 21}, {1, -5}};
    const ExerciseTable& constant = *table;
    for (const auto& at : outside) {
        EXPECT_THROW(table->at(at.record, at.field), LessonError) << at.record << "/" << at.field;
        EXPECT_THROW(constant.at(at.record, at.field), LessonError) << at.record << "/" << at.field;
    }
    table->clear();
    // This cell held -7, so clearing must reach the last field of the last record.
    EXPECT_EQ(table->at(600, 20), 0);
    EXPECT_EQ(table->count(), 0);
}

}  // namespace
}  // namespace zk
