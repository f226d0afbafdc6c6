#pragma once

#include "platform/time/FrameClock.h"
#include "platform/time/Sequence.h"

#include <coroutine>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {

using SequenceId = std::uint64_t;

// Runs timed sequences. Each frame the runtime calls ResumeDue() once, after the frame
// callbacks; every sequence whose wait is over runs until its next wait or its end.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const FrameClock& clock) : clock_(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait. `owner` is the object whose
    // destruction ends it (may be null: then only Stop or Clear end it).
    SequenceId Start(Sequence sequence, const void* owner);
    void Stop(SequenceId id);
    void StopOwnedBy(const void* owner);
    void StopOwnedByAny(const std::unordered_set<const void*>& owners);
    void Clear();

    void ResumeDue();

    bool IsRunning(SequenceId id) const;
    std::size_t liveCount() const;

    // Used by the wait objects: the sequence now running suspends at `at` until the wait ends.
    enum class Wait { Frame, GameTime, RealTime };
    void SuspendRunning(std::coroutine_handle<> at, Wait kind, double seconds);

    static SequenceScheduler& Current();
    static void SetCurrent(SequenceScheduler* scheduler);

private:
    struct Entry {
        SequenceId id;
        Sequence::Handle root;
        std::coroutine_handle<> resumeAt;
        const void* owner;
        Wait kind;
        double until;
        bool finished;
    };

    bool Due(const Entry& e) const;
    void RunEntry(std::size_t index);
    void Finish(Entry& e);
    void Compact();

    const FrameClock& clock_;
    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
    std::size_t running_ = SIZE_MAX;    // index of the entry being resumed
    std::vector<std::size_t> runStack_; // entries mid-run (a sequence may start another)
    std::size_t finishedCount_ = 0;
};

} // namespace engine
