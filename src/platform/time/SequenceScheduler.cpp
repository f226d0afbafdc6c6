/*
 * Runs coroutines in slices between waits. Start runs a new sequence at once up to its first wait;
 * the wait object calls SuspendRunning, which stores in the running entry where and when to
 * resume; ResumeDue later resumes the entries that are due. Entries are addressed by index while
 * sequences run, so Compact erases finished ones only when none is running. SetCurrent must have
 * been called before a sequence waits.
 */
#include "platform/time/SequenceScheduler.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace engine {

namespace {
SequenceScheduler* g_current = nullptr;
constexpr double kTolerance = 1e-6; // keeps 30 × (1/30 s) from missing a 1 s wait
} // namespace

// Returning from here leads to the final suspension, so a sequence awaiting this one resumes as if
// it had ended normally.
void Sequence::promise_type::unhandled_exception() noexcept {
    // No exception may cross the frame loop: report it and end the sequence.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[sequence] ended by an error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "[sequence] ended by an unknown error\n");
    }
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    SequenceScheduler::Current().SuspendRunning(h, SequenceScheduler::Wait::Frame, 0);
}
void GameSeconds::await_suspend(std::coroutine_handle<> h) const {
    SequenceScheduler::Current().SuspendRunning(h, SequenceScheduler::Wait::GameTime, seconds);
}
void RealSeconds::await_suspend(std::coroutine_handle<> h) const {
    SequenceScheduler::Current().SuspendRunning(h, SequenceScheduler::Wait::RealTime, seconds);
}

SequenceScheduler& SequenceScheduler::Current() {
    assert(g_current && "no sequence scheduler is running");
    return *g_current;
}
void SequenceScheduler::SetCurrent(SequenceScheduler* scheduler) {
    g_current = scheduler;
}

SequenceScheduler::~SequenceScheduler() {
    Clear();
}

SequenceId SequenceScheduler::Start(Sequence sequence, const void* owner) {
    if (!sequence.valid()) {
        return 0;
    }
    const SequenceId id = nextId_++;
    auto root = sequence.release();
    // The root handle is kept for destroying the sequence; resumeAt starts equal to it and later
    // points at the innermost awaited sequence that is waiting.
    entries_.push_back(Entry{id, root, root, owner, Wait::Frame, 0, false});
    RunEntry(entries_.size() - 1);
    return id;
}

void SequenceScheduler::RunEntry(std::size_t index) {
    // Start may be called from inside a sequence, so the caller's index is saved and restored;
    // otherwise its next wait would be stored in the wrong entry.
    const std::size_t outer = running_;
    running_ = index;
    runStack_.push_back(index);
    // Copy the handle: a sequence that starts another may grow entries_ while it runs.
    auto at = entries_[index].resumeAt;
    at.resume();
    runStack_.pop_back();
    running_ = outer;
    // Looked up again, since entries_ may have been reallocated during resume().
    Entry& e = entries_[index];
    if (!e.finished && e.root.done()) {
        Finish(e);
    } else if (e.finished && e.root) {
        // Stopped from inside itself: the frame can only be destroyed now that it is suspended.
        e.root.destroy();
        e.root = {};
    }
}

void SequenceScheduler::SuspendRunning(std::coroutine_handle<> at, Wait kind, double seconds) {
    assert(running_ != SIZE_MAX && "a wait was awaited outside a sequence");
    Entry& e = entries_[running_];
    e.resumeAt = at;
    e.kind = kind;
    switch (kind) {
    case Wait::Frame:
        e.until = double(clock_.frameCount() + 1);
        break;
    case Wait::GameTime:
        // A wait of zero seconds still suspends and is due at the next pass.
        e.until = clock_.time() + seconds;
        break;
    case Wait::RealTime:
        e.until = clock_.realTime() + seconds;
        break;
    }
}

bool SequenceScheduler::Due(const Entry& e) const {
    switch (e.kind) {
    case Wait::Frame:
        return double(clock_.frameCount()) >= e.until;
    case Wait::GameTime:
        return clock_.time() + kTolerance >= e.until;
    case Wait::RealTime:
        return clock_.realTime() + kTolerance >= e.until;
    }
    return false;
}

void SequenceScheduler::ResumeDue() {
    // Sequences started during this pass already ran up to their first wait.
    const std::size_t count = entries_.size();
    // Goes by index because RunEntry can grow entries_, which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].finished && Due(entries_[i])) {
            RunEntry(i);
        }
    }
    Compact();
}

void SequenceScheduler::Finish(Entry& e) {
    if (e.finished) {
        return;
    }
    // Set before the frame is destroyed, so a destructor in it that stops the same sequence
    // returns early.
    e.finished = true;
    ++finishedCount_;
    // A frame that is executing cannot be destroyed; RunEntry does it once it suspends.
    const std::size_t index = std::size_t(&e - entries_.data());
    const bool midRun = std::find(runStack_.begin(), runStack_.end(), index) != runStack_.end();
    if (!midRun && e.root) {
        // Destroying the root also destroys a sequence it is awaiting, because the awaited
        // Sequence object lives in the root's frame.
        e.root.destroy();
        e.root = {};
    }
}

void SequenceScheduler::Stop(SequenceId id) {
    for (auto& e : entries_) {
        if (e.id == id) {
            Finish(e);
            break;
        }
    }
}

void SequenceScheduler::StopOwnedBy(const void* owner) {
    if (!owner) {
        return;
    }
    for (auto& e : entries_) {
        if (e.owner == owner) {
            Finish(e);
        }
    }
}

void SequenceScheduler::StopOwnedByAny(const std::unordered_set<const void*>& owners) {
    if (owners.empty()) {
        return;
    }
    for (auto& e : entries_) {
        // A sequence started without an owner is not matched, even if the set holds null.
        if (!e.finished && e.owner && owners.count(e.owner)) {
            Finish(e);
        }
    }
}

// If a sequence calls this while it runs, its entry is just marked here and stays until a later
// Compact.
void SequenceScheduler::Clear() {
    for (auto& e : entries_) {
        Finish(e);
    }
    Compact();
}

void SequenceScheduler::Compact() {
    if (!runStack_.empty() || finishedCount_ == 0) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.root; });
    finishedCount_ = 0;
    // Recounted rather than assumed to be zero, because liveCount subtracts this number from the
    // entries kept.
    for (const auto& e : entries_) {
        finishedCount_ += e.finished ? 1 : 0;
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.finished; });
}

std::size_t SequenceScheduler::liveCount() const {
    return entries_.size() - finishedCount_;
}

} // namespace engine
