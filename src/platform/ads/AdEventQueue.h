#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine::ads {

// Provider events on their way to the game loop. Any thread may post; the game thread delivers.
// An event carries the first frame in which it may run, so an event raised during a frame (by
// a show or a close, say) is never handled inside the call that raised it.
class AdEventQueue {
public:
    void Post(std::function<void()> event, std::int64_t notBeforeFrame);
    // Runs, in posting order, every event due by `frame`; events they post wait for their turn.
    void Deliver(std::int64_t frame);
    void Clear();
    std::size_t size() const;

private:
    struct Entry {
        std::int64_t notBefore;
        std::function<void()> event;
    };
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
};

} // namespace engine::ads
