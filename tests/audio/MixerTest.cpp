// The mixer: what a frame's voices sound like once mixed to the device's rate, through the
// audio system's output hook where the frame order matters.
#include "platform/audio/Mixer.h"

#include "AudioScene.h"
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 1000; // output frames a second; small numbers keep the cases readable

// A clip holding one value throughout: whatever the resampling, the mix reads that value.
ClipRef Level(float value, double seconds, int rate = kRate) {
    const auto frames = std::size_t(seconds * rate);
    return std::make_shared<AudioClip>("level", std::vector<float>(frames, value), 1, rate);
}

// A clip whose sample i is i / 1000, so the mix shows where in the clip it read.
ClipRef Ramp(std::size_t frames, int rate = kRate) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        s[i] = float(i) / 1000.0f;
    }
    return std::make_shared<AudioClip>("ramp", std::move(s), 1, rate);
}

std::vector<float> Mix(const std::vector<AudioVoice>& voices, std::size_t frames,
                       int rate = kRate) {
    std::vector<float> out(2 * frames, -7.0f); // garbage the mixer must clear
    MixVoices(voices, rate, out);
    return out;
}

// Hears every frame as the sound device would, and keeps the mixed sound.
struct Recorder : AudioOutput {
    FrameCounter counter{kRate};
    std::vector<std::vector<float>> chunks;
    void Render(const std::vector<AudioVoice>& voices, double seconds) override {
        chunks.push_back(Mix(voices, counter.FramesFor(seconds)));
    }
};

} // namespace

TEST(Mixer, PauseSilencesSourcesUnlessTheyIgnoreIt) {
    AudioSource *music = nullptr, *counting = nullptr;
    test::AudioScene a([&](Scene& s) {
        music = &s.CreateObject("Music").AddComponent<AudioSource>(Level(0.25f, 10));
        counting = &s.CreateObject("Counting").AddComponent<AudioSource>(Level(0.125f, 10));
        counting->ignoreListenerPause = true;
    });
    music->Play();
    counting->Play();
    music->PlayOneShot(Level(0.5f, 10));

    const struct {
        bool pause;
        float heard;
    } cases[] = {{false, 0.25f + 0.125f + 0.5f}, {true, 0.125f}, {false, 0.875f}};
    for (const auto& c : cases) {
        AudioListener::pause = c.pause;
        const std::vector<float> out = Mix(a.audio.voices(), 4);
        for (float s : out) {
            EXPECT_FLOAT_EQ(s, c.heard) << (c.pause ? "paused" : "playing");
        }
        a.Run(1);
    }
}

TEST(Mixer, OneShotsOverlapAddAndEndInsideTheChunk) {
    AudioSource* garage = nullptr;
    test::AudioScene a(
        [&](Scene& s) { garage = &s.CreateObject("Garage").AddComponent<AudioSource>(); });
    garage->PlayOneShot(Level(0.25f, 0.004), 1.0f); // four frames
    garage->PlayOneShot(Level(0.25f, 0.010), 0.5f);
    garage->PlayOneShot(Level(0.75f, 0.002), 1.0f); // loud enough to clip while all three play

    const std::vector<float> out = Mix(a.audio.voices(), 12);
    const float expected[12] = {1.0f,   1.0f,   0.375f, 0.375f, 0.125f, 0.125f,
                                0.125f, 0.125f, 0.125f, 0.125f, 0,      0};
    for (std::size_t f = 0; f < 12; ++f) {
        EXPECT_FLOAT_EQ(out[2 * f], expected[f]) << "frame " << f;
        EXPECT_FLOAT_EQ(out[2 * f + 1], expected[f]) << "a mono clip reaches both sides";
    }
}

TEST(Mixer, VolumeAndListenerVolumeScaleTheSound) {
    const struct {
        float volume, listenerVolume;
        bool ignoreListenerVolume;
        float oneShotScale;
    } cases[] = {
        {1.0f, 1.0f, false, 1.0f}, {0.5f, 1.0f, false, 1.0f}, {0.5f, 0.5f, false, 1.0f},
        {0.8f, 0.0f, false, 1.0f}, {0.8f, 0.0f, true, 1.0f},  {0.5f, 0.5f, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.volume << " × " << c.listenerVolume
                     << (c.ignoreListenerVolume ? " ignored" : "") << " × " << c.oneShotScale);
        AudioSource* alarm = nullptr;
        test::AudioScene a([&](Scene& s) {
            alarm = &s.CreateObject("AlarmSound1").AddComponent<AudioSource>(Level(0.5f, 1));
        });
        alarm->setVolume(c.volume);
        alarm->ignoreListenerVolume = c.ignoreListenerVolume;
        AudioListener::volume = c.listenerVolume;
        alarm->Play();
        alarm->PlayOneShot(Level(0.25f, 1), c.oneShotScale);
        const float gain = c.volume * (c.ignoreListenerVolume ? 1.0f : c.listenerVolume);
        const std::vector<float> out = Mix(a.audio.voices(), 3);
        EXPECT_FLOAT_EQ(out[0], gain * 0.5f + gain * c.oneShotScale * 0.25f);
        EXPECT_FLOAT_EQ(out[5], out[0]);
    }
}

TEST(Mixer, LoopedVoicesWrapAndOthersFallSilentAtTheirEnd) {
    const ClipRef ramp = Ramp(10); // 0, 0.001, … 0.009
    const struct {
        bool loop;
        double time; // seconds into the clip
        float expected[6];
    } cases[] = {
        {true, 0.007, {0.007f, 0.008f, 0.009f, 0.000f, 0.001f, 0.002f}},
        {false, 0.007, {0.007f, 0.008f, 0.009f, 0, 0, 0}},
        {true, 0.027, {0.007f, 0.008f, 0.009f, 0.000f, 0.001f, 0.002f}}, // time past one pass
        {false, 0.027, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const AudioVoice v{nullptr, ramp.get(), c.time, 1.0f, 1.0f, c.loop, false};
        const std::vector<float> out = Mix({v}, 6);
        for (int f = 0; f < 6; ++f) {
            EXPECT_NEAR(out[2 * f], c.expected[f], 1e-6)
                << (c.loop ? "looped" : "once") << " from " << c.time << ", frame " << f;
        }
    }
}

TEST(Mixer, ResamplesFromTheClipRateAndFollowsPitch) {
    // A ramp at 1000 Hz read at 2000 Hz lands between samples every other frame; at pitch 2 it
    // reads two samples a frame.
    const ClipRef ramp = Ramp(100);
    const struct {
        int outputRate;
        float pitch;
        float expected[4];
    } cases[] = {
        {2000, 1.0f, {0.0000f, 0.0005f, 0.0010f, 0.0015f}},
        {500, 1.0f, {0.000f, 0.002f, 0.004f, 0.006f}},
        {1000, 2.0f, {0.000f, 0.002f, 0.004f, 0.006f}},
        {2000, 0.5f, {0.00000f, 0.00025f, 0.00050f, 0.00075f}},
    };
    for (const auto& c : cases) {
        const AudioVoice v{nullptr, ramp.get(), 0.0, 1.0f, c.pitch, false, false};
        const std::vector<float> out = Mix({v}, 4, c.outputRate);
        for (int f = 0; f < 4; ++f) {
            EXPECT_NEAR(out[2 * f], c.expected[f], 1e-6)
                << c.outputRate << " Hz at pitch " << c.pitch << ", frame " << f;
        }
    }

    // A real tone: a 441 Hz sine made at 22,050 Hz, heard at 48,000 Hz, stays that sine.
    const ClipRef tone = AudioClip::Tone("tone", 1.0, 441.0f, 0.5f, 22050);
    const AudioVoice v{nullptr, tone.get(), 0.25, 1.0f, 1.0f, false, false};
    const std::vector<float> out = Mix({v}, 960, 48000);
    double worst = 0;
    for (int f = 0; f < 960; ++f) {
        const double t = 0.25 + f / 48000.0;
        worst =
            std::max(worst, std::abs(out[2 * f] - 0.5 * std::sin(2 * std::numbers::pi * 441 * t)));
    }
    EXPECT_LT(worst, 0.005) << "linear interpolation stays close to the sine";
}

TEST(Mixer, StereoClipsKeepTheirSides) {
    const auto clip = std::make_shared<AudioClip>(
        "stereo", std::vector<float>{0.5f, -0.25f, 0.5f, -0.25f, 0.5f, -0.25f}, 2, kRate);
    const AudioVoice v{nullptr, clip.get(), 0.0, 0.5f, 1.0f, true, false};
    const std::vector<float> out = Mix({v}, 5);
    for (int f = 0; f < 5; ++f) {
        EXPECT_FLOAT_EQ(out[2 * f], 0.25f);
        EXPECT_FLOAT_EQ(out[2 * f + 1], -0.125f);
    }
}

// Through the frame loop: the output hears a sound started this frame from its first sample,
// and frame after frame the chunks join up where the last one ended, also at a pitch.
TEST(Mixer, FramesOfSoundJoinUpFromTheFirstSample) {
    AudioSource* engine = nullptr;
    test::AudioScene a([&](Scene& s) {
        engine = &s.CreateObject("Engine").AddComponent<AudioSource>(Ramp(1000));
    });
    Recorder recorder;
    a.audio.setOutput(&recorder);
    engine->setPitch(1.5f);
    engine->Play();
    a.Run(3, 0.01); // three frames of ten output frames each

    ASSERT_EQ(recorder.chunks.size(), 3u);
    std::vector<float> left;
    for (const auto& chunk : recorder.chunks) {
        ASSERT_EQ(chunk.size(), 20u);
        for (std::size_t f = 0; f < 10; ++f) {
            left.push_back(chunk[2 * f]);
        }
    }
    for (std::size_t f = 0; f < left.size(); ++f) {
        EXPECT_NEAR(left[f], 1.5f * float(f) / 1000.0f, 1e-5) << "frame " << f;
    }
    EXPECT_NEAR(engine->time(), 0.045, 1e-6) << "the source moved on by pitch × real time";
}

TEST(Mixer, FrameCounterCarriesTheFractionOfAFrame) {
    const struct {
        int rate;
        double seconds;
        int frames;
        std::size_t total;
    } cases[] = {
        {44100, 1.0 / 30, 30, 44100},
        {48000, 1.0 / 60, 120, 96000},
        {22050, 0.007, 1000, 154350},
    };
    for (const auto& c : cases) {
        FrameCounter counter(c.rate);
        std::size_t total = 0;
        for (int i = 0; i < c.frames; ++i) {
            total += counter.FramesFor(c.seconds);
        }
        EXPECT_NEAR(double(total), double(c.total), 1.0) << c.rate << " Hz";
    }
}
