/*
 * Builds clips and reads single samples from them. The constructor brings the channel count and
 * rate into range and trims the data to whole frames, which the other methods rely on. Silent and
 * Tone work out a frame count, fill a buffer and pass it through that constructor.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::size_t FramesFor(double seconds, int sampleRate) {
    // Rounds to the nearest frame: 0.1 seconds at 22050 gives 2205. Zero, negative and nan lengths
    // give 0.
    return seconds > 0 ? static_cast<std::size_t>(std::llround(seconds * sampleRate)) : 0;
}
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(sampleRate, 1)) {
    assert(channels == channels_ && "a clip is mono or stereo");
    assert(sampleRate == sampleRate_ && "a clip needs a positive sample rate");
    // frameCount rounds down, so 5 stereo samples make 2 frames and are cut to 4.
    samples_.resize(frameCount() * std::size_t(channels_));
}

float AudioClip::SampleAt(std::size_t frame, int channel) const {
    if (frame >= frameCount() || channel < 0 || channel >= channels_) {
        return 0;
    }
    // Samples are interleaved: in stereo, frame 3 of channel 1 is at 3 * 2 + 1 = 7.
    return samples_[frame * std::size_t(channels_) + std::size_t(channel)];
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double seconds, int sampleRate,
                                             int channels) {
    const std::size_t frames = FramesFor(seconds, sampleRate);
    return std::make_shared<AudioClip>(std::move(name),
                                       std::vector<float>(frames * std::size_t(channels), 0.0f),
                                       channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, double seconds, float frequency,
                                           float amplitude, int sampleRate, int channels) {
    const std::size_t frames = FramesFor(seconds, sampleRate);
    std::vector<float> samples;
    samples.reserve(frames * std::size_t(channels));
    // Radians per frame: 441 Hz at a rate of 22050 repeats every 50 frames.
    const double step = 2 * std::numbers::pi * frequency / sampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index, so rounding errors do not add up over a long tone.
        const float s = amplitude * float(std::sin(step * double(i)));
        for (int c = 0; c < channels; ++c) {
            samples.push_back(s);
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

} // namespace engine
