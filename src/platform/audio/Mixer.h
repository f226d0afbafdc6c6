#pragma once

#include "platform/audio/AudioVoice.h"

#include <cstddef>
#include <span>

namespace engine {

// The sound of a frame, made from its voices: every voice is read from its time on, resampled
// linearly from its clip's rate (times its pitch) to `outputRate`, scaled by its gain and added
// into interleaved stereo (L R L R …; a mono clip goes to both sides). `stereoOut` is cleared
// first and holds stereoOut.size() / 2 frames; the sum is clamped to -1..1. A looped voice
// wraps at its clip's end; any other voice falls silent there. Allocates nothing.
void MixVoices(std::span<const AudioVoice> voices, int outputRate, std::span<float> stereoOut);

// Whole output frames for spans of real time: the fraction left over from one span is carried
// into the next, so a run of game frames yields exactly the sound their time covers.
class FrameCounter {
public:
    explicit FrameCounter(int rate) : rate_(rate) {}
    int rate() const { return rate_; }
    std::size_t FramesFor(double seconds);

private:
    int rate_;
    double carry_ = 0;
};

} // namespace engine
