/*
 * Holds events under a lock and splits them at delivery: those due are moved out and run, the rest
 * stay queued in their old order.
 */
#include "platform/ads/AdEventQueue.h"

#include <vector>

namespace engine::ads {

void AdEventQueue::Post(std::function<void()> event, std::int64_t notBeforeFrame) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{notBeforeFrame, std::move(event)});
}

void AdEventQueue::Deliver(std::int64_t frame) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        std::deque<Entry> waiting;
        // With frame 5 and entries due from 5, 6 and 0, the first and third run in that order and
        // the second waits.
        for (auto& e : entries_) {
            if (e.notBefore <= frame) {
                due.push_back(std::move(e.event));
            } else {
                waiting.push_back(std::move(e));
            }
        }
        entries_.swap(waiting);
    }
    // Outside the lock: a handler may raise further events.
    for (auto& event : due) {
        event();
    }
}

void AdEventQueue::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::size_t AdEventQueue::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace engine::ads
