// Clips made in code, as speech and synthesised effects make them.
#include "platform/audio/AudioClip.h"

#include "AudioScene.h"
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

TEST(AudioClip, MadeInCodeHaveTheirLength) {
    const auto tone = AudioClip::Tone("beep", 0.5, 441.0f, 0.25f, 22050);
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->frameCount(), 11025u);
    EXPECT_DOUBLE_EQ(tone->duration(), 0.5);
    float peak = 0;
    for (float s : tone->samples()) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_NEAR(peak, 0.25f, 1e-3);
    // 441 Hz at 22050 Hz: 50 samples a cycle.
    EXPECT_NEAR(tone->SampleAt(12, 0), 0.25f * std::sin(2 * 3.14159265 * 12 / 50), 1e-5);
    EXPECT_EQ(tone->SampleAt(tone->frameCount(), 0), 0.0f) << "past the end reads silence";

    const auto stereo = AudioClip::Tone("stereo", 1.0, 440.0f, 0.5f, 44100, 2);
    EXPECT_EQ(stereo->frameCount(), 44100u);
    EXPECT_EQ(stereo->samples().size(), 88200u);
    EXPECT_EQ(stereo->SampleAt(100, 0), stereo->SampleAt(100, 1));
    EXPECT_DOUBLE_EQ(stereo->duration(), 1.0);

    const auto silent = AudioClip::Silent("gap", 0.25, 16000, 2);
    EXPECT_DOUBLE_EQ(silent->duration(), 0.25);
    EXPECT_TRUE(std::all_of(silent->samples().begin(), silent->samples().end(),
                            [](float s) { return s == 0; }));

    // A stereo buffer with a stray last sample keeps whole frames only.
    const AudioClip odd("odd", std::vector<float>(7, 0.1f), 2, 8000);
    EXPECT_EQ(odd.frameCount(), 3u);
    EXPECT_EQ(odd.samples().size(), 6u);
}

// Speech hands over a clip made at run time; the source keeps it alive while it plays.
TEST(AudioClip, ClipMadeAtRunTimePlaysThroughASource) {
    AudioSource* voice = nullptr;
    test::AudioScene a([&](Scene& s) {
        voice = &s.CreateObject("audioSourceTemplate").AddComponent<AudioSource>();
    });
    {
        std::vector<float> speech(11025, 0.1f); // 0.5 s at 22050 Hz
        voice->clip = std::make_shared<AudioClip>("speech", std::move(speech), 1, 22050);
        voice->Play();
    }
    a.Run(4);
    ASSERT_TRUE(voice->isPlaying());
    const auto voices = a.audio.voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name(), "speech");
    EXPECT_EQ(voices[0].clip->SampleAt(0, 0), 0.1f);
    a.Run(2);
    EXPECT_FALSE(voice->isPlaying());
}
