#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioSource;

// One sound being heard this frame, as a mixer reads it: which clip, from where, how loud.
// The pointers stay valid until the next frame.
struct AudioVoice {
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    double time = 0; // seconds into the clip of the next sample to be heard
    float gain = 1;  // the source's effective gain, times the one-shot's volume scale
    float pitch = 1; // playback speed: 2 is twice as fast and an octave up
    bool loop = false;
    bool oneShot = false;
};

} // namespace engine
