#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// A fixed ring of interleaved stereo float frames between the game thread (which writes a
// frame's mix) and the sound device's thread (which reads what it plays). Both ends take a
// short lock; neither allocates after construction.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacityFrames);

    std::size_t capacity() const { return capacity_; }
    // Frames waiting to be read.
    std::size_t queued() const;

    // Appends as many whole frames of `stereo` as fit; returns the frames written. What does
    // not fit is dropped: the game ran ahead of the device.
    std::size_t Write(std::span<const float> stereo);
    // Appends `frames` frames of silence (as many as fit).
    std::size_t WriteSilence(std::size_t frames);
    // Fills `stereo` with the oldest frames and silence after them; returns the frames that
    // were real sound. Fewer than asked for means the game fell behind (an underrun).
    std::size_t Read(std::span<float> stereo);
    void Clear();

private:
    std::size_t Append(const float* stereo, std::size_t frames); // null: silence

    mutable std::mutex mutex_;
    std::vector<float> data_;
    std::size_t capacity_;
    std::size_t head_ = 0; // next frame to read
    std::size_t size_ = 0; // frames queued
};

} // namespace engine
