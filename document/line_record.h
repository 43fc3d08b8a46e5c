#pragma once

#include <array>
#include <cstddef>

namespace zk {

// The 20 integer slots a line keeps about the object it built and the state
// the commands and exercises leave on it. Slots are numbered from 1.
struct LineObjectRecord {
    static constexpr int kSlots = 20;
    std::array<int, kSlots> slots{};

    static constexpr bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }
    int& operator[](int slot) { return slots[static_cast<size_t>(slot - 1)]; }
    int operator[](int slot) const { return slots[static_cast<size_t>(slot - 1)]; }
};

}  // namespace zk
