#pragma once

#include <array>
#include <cstddef>

namespace zk {

// The 20 integer slots a line keeps about the object it built and the state
// the commands and exercises leave on it. Slots are numbered from 1.
// The slots with a role of their own.
namespace slot {
inline constexpr int ObjectIndex = 1;   // the control this line built on the shown page, or -1
inline constexpr int OriginX = 2;
inline constexpr int OriginY = 3;
inline constexpr int PictureWidth = 4;
inline constexpr int PictureHeight = 5;
inline constexpr int ObjectKind = 10;   // which array ObjectIndex points into
inline constexpr int CoverIndex = 11;
inline constexpr int StateValue = 14;
inline constexpr int Layer = 15;
}  // namespace slot

// Values of ObjectKind.
namespace kind {
inline constexpr int Picture = 1;
inline constexpr int Label = 2;
inline constexpr int JustifiedLabel = 22;
inline constexpr int Panel = 3;
}  // namespace kind

struct LineObjectRecord {
    static constexpr int kSlots = 20;
    std::array<int, kSlots> slots{};

    static constexpr bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }
    int& operator[](int slot) { return slots[static_cast<size_t>(slot - 1)]; }
    int operator[](int slot) const { return slots[static_cast<size_t>(slot - 1)]; }
};

}  // namespace zk
