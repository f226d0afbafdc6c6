#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Runtime.h"

#include <vector>

namespace engine {

// Hears every frame's voices just before they move on: the mixer that feeds the sound device.
// `voices` start where this frame's sound starts and `realSeconds` is how much of it to make.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Render(const std::vector<AudioVoice>& voices, double realSeconds) = 0;
};

// The audio facility's part in the frame: after the components' frame callbacks it hands the
// voices to its output (if any), then moves every source of its runtime on by the frame's real
// time (so sound goes on while the game is paused, unless the listener's pause holds it). Add
// it with Runtime::AddService. The mixer reads voices() to know what to pull samples from.
class AudioSystem : public FrameService {
public:
    explicit AudioSystem(Runtime& runtime) : runtime_(runtime) {}

    // The output that hears each frame before the sources advance; not owned (null: none).
    void setOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }

    void Frame() override;
    // One step of `realSeconds` for every source of this runtime.
    void Advance(double realSeconds);

    // The sources created in this runtime's scene, in creation order.
    std::vector<AudioSource*> sources() const;
    // What would be heard now, source by source.
    std::vector<AudioVoice> voices() const;

private:
    bool Owns(const AudioSource& source) const;

    Runtime& runtime_;
    AudioOutput* output_ = nullptr;
    std::vector<AudioVoice> frameVoices_; // reused every frame
};

} // namespace engine
