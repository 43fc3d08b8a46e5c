#pragma once

#include <array>
#include <cstddef>

namespace zk {

// The 20 integer slots a line keeps about the object it built and the state
// the commands and exercises leave on it. Slots are numbered from 1.
// The slots with a role of their own.
namespace slot {
inline constexpr int kObjectIndex = 1;   // the control this line built on the shown page, or -1
inline constexpr int kOriginX = 2;
inline constexpr int kOriginY = 3;
inline constexpr int kPictureWidth = 4;
inline constexpr int kPictureHeight = 5;
inline constexpr int kObjectKind = 10;   // which array ObjectIndex points into
inline constexpr int kCoverIndex = 11;
inline constexpr int kStateValue = 14;
inline constexpr int kLayer = 15;
}  // namespace slot

// Values of ObjectKind.
namespace kind {
inline constexpr int kPicture = 1;
inline constexpr int kLabel = 2;
inline constexpr int kJustifiedLabel = 22;
inline constexpr int kPanel = 3;
}  // namespace kind

struct LineObjectRecord {
    static constexpr int kSlots = 20;
    std::array<int, kSlots> slots{};

    static constexpr bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }
    int& operator[](int slot) { return slots[static_cast<size_t>(slot - 1)]; }
    int operator[](int slot) const { return slots[static_cast<size_t>(slot - 1)]; }
};

}  // namespace zk
