#include "platform/scene/TransformStamps.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::transform_stamps {

namespace {

struct Entry {
    std::uint64_t stamp = 0;
    Slot parent = kNoSlot;
};

// Slots live in fixed blocks that never move, so a slot can be read without a lock while
// another thread takes new ones.
constexpr Slot kBlockBits = 12;
constexpr Slot kBlockSize = Slot{1} << kBlockBits;
constexpr std::size_t kMaxBlocks = 1 << 14; // 67 million slots

struct Table {
    std::array<std::atomic<Entry*>, kMaxBlocks> blocks{};
    std::mutex mutex; // guards `next`, `free` and making blocks
    Slot next = 0;
    std::vector<Slot> free;
    // Scenes may be built on a loading thread while the game thread moves its own objects.
    std::atomic<std::uint64_t> counter{0};
};

// Kept to the very end of the process: objects held by other statics give their slots back
// while it shuts down.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

Entry& At(const Table& t, Slot slot) {
    return t.blocks[slot >> kBlockBits].load(std::memory_order_acquire)[slot & (kBlockSize - 1)];
}

Entry& At(Slot slot) {
    return At(TheTable(), slot);
}

} // namespace

Slot Acquire() {
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    Slot slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = t.next++;
        auto& block = t.blocks.at(slot >> kBlockBits);
        if (!block.load(std::memory_order_relaxed)) {
            block.store(new Entry[kBlockSize], std::memory_order_release);
        }
    }
    At(slot) = Entry{};
    return slot;
}

void Release(Slot slot) {
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    t.free.push_back(slot);
}

void Bump(Slot slot) {
    At(slot).stamp = TheTable().counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SetParent(Slot slot, Slot parent) {
    At(slot).parent = parent;
}

std::uint64_t Latest(Slot slot) {
    const Table& t = TheTable();
    const Entry* e = &At(t, slot);
    std::uint64_t latest = e->stamp;
    while (e->parent != kNoSlot) {
        e = &At(t, e->parent);
        latest = std::max(latest, e->stamp);
    }
    return latest;
}

std::uint64_t LatestInOrder::operator()(Slot slot) {
    const Entry& e = At(slot);
    if (e.parent == kNoSlot) {
        return e.stamp;
    }
    if (e.parent != parent_) {
        parent_ = e.parent;
        parentLatest_ = Latest(e.parent);
    }
    return std::max(e.stamp, parentLatest_);
}

} // namespace engine::transform_stamps
