#pragma once

// The table the exercises and games keep their places, cells, points and
// motions in: records 0 to 600 of twenty 32-bit integers, fields numbered
// 1 to 20. Record 0 is the header; its field 1 counts the records in use.
// It belongs to the exercise started last and survives page changes.

#include <array>
#include <cstdint>

namespace zk {

class ExerciseTable {
public:
    static constexpr int kLastRecord = 600;
    static constexpr int kFields = 20;

    // Field of record; a record or field outside the table is a LessonError,
    // never a read or write past it.
    std::int32_t& at(int record, int field);
    std::int32_t at(int record, int field) const;

    // Records in use, header field 1.
    int count() const { return at(0, 1); }

    // Every field of every record 0.
    void clear() { records_ = {}; }

private:
    static void require(int record, int field);

    std::array<std::array<std::int32_t, kFields>, kLastRecord + 1> records_{};
};

}  // namespace zk
