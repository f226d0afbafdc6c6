#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/speech/SpeechService.h"

#include <gtest/gtest.h>
#include <string_view>

namespace test {

// A runtime with speech and audio services and two sources to speak through: the sound
// manager's template source and the settings panel's voice-test source.
struct SpeechScene {
    engine::Runtime rt;
    engine::SpeechService speech;
    engine::AudioSystem audio{rt};
    engine::AudioSource* announcer = nullptr;
    engine::AudioSource* voiceTest = nullptr;

    explicit SpeechScene(engine::SpeechSettings settings = {}) : speech(std::move(settings)) {
        engine::AudioListener::pause = false;
        engine::Captions::show = true;
        rt.AddService(speech);
        rt.AddService(audio);
        rt.scenes().Register(0, "gameplay", [this](engine::Scene& s) {
            announcer = &s.CreateObject("SoundManager").AddComponent<engine::AudioSource>();
            voiceTest = &s.CreateObject("RTPro").AddComponent<engine::AudioSource>();
        });
        rt.scenes().OpenNow(0);
    }
    ~SpeechScene() { engine::Captions::show = true; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(1.0 / 30);
        }
    }
    // Lets the speech thread finish, then runs the frame that picks its clips up.
    void Settle() {
        ASSERT_TRUE(speech.WaitUntilIdle());
        Frames(1);
    }
};

} // namespace test
