#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A list of live objects of one kind that joins and leaves in constant time: each member
// keeps its own slot number, and one that leaves is replaced by the last member, so the order
// is no particular one. For process-wide lists that are walked every frame (renderers,
// occluders).
template <class T> class SwapRemoveList {
public:
    // Adds `member` and notes its slot in `slot`.
    void Join(T* member, std::size_t& slot) {
        slot = items_.size();
        items_.push_back(member);
    }
    // Takes out the member at `slot`; `slotOf` is the member's slot field, so the member that
    // moves into the slot learns its new place.
    void Leave(std::size_t slot, std::size_t T::*slotOf) {
        T* last = items_.back();
        items_[slot] = last;
        last->*slotOf = slot;
        items_.pop_back();
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

} // namespace engine
