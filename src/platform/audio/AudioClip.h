#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: float samples in -1..1, interleaved when stereo. Clips are made in
// code (synthesised effects, speech) and shared between the sources that play them, so one
// made at run time stays alive while any source still plays it.
class AudioClip {
public:
    // `channels` is 1 or 2; samples beyond the last whole frame are dropped.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // Sample frames (one sample per channel each).
    std::size_t frameCount() const { return samples_.size() / std::size_t(channels_); }
    // Seconds.
    double duration() const { return double(frameCount()) / sampleRate_; }
    // The sample of one channel at a frame; 0 outside the clip.
    float SampleAt(std::size_t frame, int channel) const;

    static constexpr int kDefaultRate = 22050;

    static std::shared_ptr<AudioClip> Silent(std::string name, double seconds,
                                             int sampleRate = kDefaultRate, int channels = 1);
    // A sine tone, the same on every channel.
    static std::shared_ptr<AudioClip> Tone(std::string name, double seconds, float frequency,
                                           float amplitude = 0.5f, int sampleRate = kDefaultRate,
                                           int channels = 1);

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
