/*
 * Queues stereo frames in a circular buffer and hands them out oldest first. The read position and
 * the queued count are the whole state, and the write position follows from them, so each method
 * that uses them holds the lock. Positions count frames; they are doubled to index samples.
 */
#include "platform/audio/SampleRing.h"

#include <algorithm>

namespace engine {

// At least one frame, since positions are taken modulo the capacity.
SampleRing::SampleRing(std::size_t capacityFrames)
    : data_(std::max<std::size_t>(capacityFrames, 1) * 2, 0.0f),
      capacity_(std::max<std::size_t>(capacityFrames, 1)) {}

std::size_t SampleRing::queued() const {
    std::lock_guard lock(mutex_);
    return size_;
}

std::size_t SampleRing::Append(const float* stereo, std::size_t frames) {
    std::lock_guard lock(mutex_);
    const std::size_t n = std::min(frames, capacity_ - size_);
    std::size_t tail = (head_ + size_) % capacity_;
    for (std::size_t done = 0; done < n;) {
        // Copies up to the physical end, then from the start: with capacity 8 and tail 6, five
        // frames go in as 2 and then 3.
        const std::size_t run = std::min(n - done, capacity_ - tail);
        float* to = data_.data() + 2 * tail;
        if (stereo) {
            std::copy_n(stereo + 2 * done, 2 * run, to);
        } else {
            std::fill_n(to, 2 * run, 0.0f);
        }
        done += run;
        tail = (tail + run) % capacity_;
    }
    size_ += n;
    return n;
}

std::size_t SampleRing::Write(std::span<const float> stereo) {
    return Append(stereo.data(), stereo.size() / 2);
}

std::size_t SampleRing::WriteSilence(std::size_t frames) {
    return Append(nullptr, frames);
}

std::size_t SampleRing::Read(std::span<float> stereo) {
    const std::size_t wanted = stereo.size() / 2;
    std::size_t n = 0;
    {
        std::lock_guard lock(mutex_);
        n = std::min(wanted, size_);
        for (std::size_t done = 0; done < n;) {
            const std::size_t run = std::min(n - done, capacity_ - head_);
            std::copy_n(data_.data() + 2 * head_, 2 * run, stereo.data() + 2 * done);
            done += run;
            head_ = (head_ + run) % capacity_;
        }
        size_ -= n;
    }
    // Needs no lock, as it touches only the caller's buffer.
    std::fill(stereo.begin() + std::ptrdiff_t(2 * n), stereo.end(), 0.0f);
    return n;
}

void SampleRing::Clear() {
    std::lock_guard lock(mutex_);
    head_ = 0;
    size_ = 0;
}

} // namespace engine
