#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Runtime.h"

#include <functional>

namespace test {

// A runtime with the audio system taking part in its frames and one scene built in code.
// The listener's class-wide switches start from their defaults and are put back after.
struct AudioScene {
    engine::Runtime rt;
    engine::AudioSystem audio{rt};

    explicit AudioScene(std::function<void(engine::Scene&)> build) {
        ResetListener();
        rt.AddService(audio);
        rt.scenes().Register(0, "audio", std::move(build));
        rt.scenes().OpenNow(0);
    }
    ~AudioScene() { ResetListener(); }
    static void ResetListener() {
        engine::AudioListener::pause = false;
        engine::AudioListener::volume = 1;
    }
    // Frames of `seconds` of real time each.
    void Run(int frames, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) {
            rt.Frame(seconds);
        }
    }
};

} // namespace test
