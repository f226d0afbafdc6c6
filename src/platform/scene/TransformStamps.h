#pragma once

#include <cstdint>

namespace engine::transform_stamps {

// Every object's transform stamp, and the slot of its parent's, in one dense table apart from
// the objects. Asking whether an object or any of its parents moved then reads this table
// only: the physics world asks it of thousands of still objects every step, and reading each
// object itself would miss the cache on every one.
using Slot = std::uint32_t;
inline constexpr Slot kNoSlot = UINT32_MAX;

// A slot with stamp 0 and no parent; any thread may take and give back slots.
Slot Acquire();
void Release(Slot slot);

// Gives the slot a stamp later than every stamp given so far.
void Bump(Slot slot);
void SetParent(Slot slot, Slot parent);
// The latest of the slot's stamp and its parents' stamps.
std::uint64_t Latest(Slot slot);

// Latest() of many slots asked one after another while no stamp changes: slots that share a
// parent and come in a row walk the parent's chain once.
class LatestInOrder {
public:
    std::uint64_t operator()(Slot slot);

private:
    Slot parent_ = kNoSlot;
    std::uint64_t parentLatest_ = 0;
};

} // namespace engine::transform_stamps
