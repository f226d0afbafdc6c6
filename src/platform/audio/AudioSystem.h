#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioVoice.h"
#include "platform/scene/Runtime.h"

#include <vector>

namespace engine {

// The audio facility's part in the frame: after the components' frame callbacks it moves
// every source of its runtime on by the frame's real time (so sound goes on while the game
// is paused, unless the listener's pause holds it). Add it with Runtime::AddService. The
// mixer reads voices() to know what to pull samples from.
class AudioSystem : public FrameService {
public:
    explicit AudioSystem(Runtime& runtime) : runtime_(runtime) {}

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
};

} // namespace engine
