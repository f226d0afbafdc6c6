#pragma once

namespace engine {

// The ears of the game: class-wide switches every audio source answers to.
//   pause   holds every source that does not ignore it; each resumes where it was when the
//           pause lifts (the sound setting and the pause menu use it)
//   volume  scales every source that does not ignore it, 0..1
class AudioListener {
public:
    static inline bool pause = false;
    static inline float volume = 1;
};

} // namespace engine
