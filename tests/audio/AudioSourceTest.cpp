// Audio sources through the frame loop: play and stop, clip ends and loops, one-shots, the
// global pause and volume, disabled sources.
#include "platform/audio/AudioSource.h"

#include "AudioScene.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {
// Timing and state are all these tests look at, so the samples can be silence. Lengths are in
// seconds to compare directly with Run, whose frames default to 0.1 s.
ClipRef Clip(double seconds) {
    return AudioClip::Silent("clip", seconds);
}
} // namespace

TEST(AudioSource, PlayAdvancesOnRealTimeAndStopRewinds) {
    AudioSource* horn = nullptr;
    test::AudioScene a(
        [&](Scene& s) { horn = &s.CreateObject("Horn").AddComponent<AudioSource>(Clip(5)); });
    EXPECT_FALSE(horn->isPlaying());
    // Frames pass before Play is called, so the zero below shows that merely having a clip does
    // not start it.
    a.Run(3);
    EXPECT_EQ(horn->time(), 0.0);

    a.rt.clock().setTimeScale(0); // sound goes on while the game is paused
    horn->Play();
    // Four frames of 0.1 s real time give 0.4 s even at time scale 0, so the source does not
    // follow the scaled clock.
    a.Run(4);
    EXPECT_TRUE(horn->isPlaying());
    EXPECT_TRUE(horn->audible());
    EXPECT_NEAR(horn->time(), 0.4, 1e-6);
    ASSERT_EQ(a.audio.voices().size(), 1u);
    EXPECT_NEAR(a.audio.voices()[0].time, 0.4, 1e-6);

    horn->Play();
    // Read with no frame run in between: Play itself drops the position from 0.4 to 0.
    EXPECT_EQ(horn->time(), 0.0) << "playing again starts over";
    a.Run(2);
    horn->Stop();
    EXPECT_FALSE(horn->isPlaying());
    EXPECT_EQ(horn->time(), 0.0);
    EXPECT_TRUE(a.audio.voices().empty());
}

// Frame counts of 9 and 11 sit on either side of the 1 s end; at exactly 10, rounding in the
// summed 0.1 s steps could decide the result. A clip that has run out reports time 0, not its
// duration. Looped, 25 frames make 2.5 s, and taking off two whole passes leaves 0.5.
TEST(AudioSource, ClipEndsAfterItsDurationUnlessLooped) {
    const struct {
        const char* name;
        bool loop;
        int frames; // of 0.1 s, on a clip of 1 s
        bool playing;
        double time;
    } cases[] = {
        {"just before the end", false, 9, true, 0.9},
        {"just after the end", false, 11, false, 0.0},
        {"looped, into its third pass", true, 25, true, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = nullptr;
        test::AudioScene a([&](Scene& s) {
            source = &s.CreateObject("Music").AddComponent<AudioSource>(Clip(1));
            source->loop = c.loop;
        });
        source->Play();
        a.Run(c.frames);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_NEAR(source->time(), c.time, 1e-5);
        EXPECT_EQ(a.audio.voices().size(), c.playing ? 1u : 0u);
    }
}

TEST(AudioSource, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource* source = nullptr;
    test::AudioScene a([&](Scene& s) {
        source = &s.CreateObject("Garage").AddComponent<AudioSource>(Clip(10));
        source->setVolume(0.8f);
        // Looping applies to the source's own clip only; the one-shots below still end after a
        // single pass.
        source->loop = true;
    });
    const ClipRef select = Clip(0.5), buy = Clip(1.0);
    source->Play();
    source->PlayOneShot(select, 0.5f);
    a.Run(2);
    source->PlayOneShot(buy, 1.0f);
    source->PlayOneShot(select, 0.25f);
    ASSERT_EQ(source->oneShots().size(), 3u);

    // The source's own clip comes first, then its one-shots in the order they were started; the
    // indices below rely on this. Each one-shot's gain is the source volume times its own scale,
    // here 0.8 × 0.5 = 0.4 and 0.8 × 0.25 = 0.2.
    std::vector<AudioVoice> voices = a.audio.voices();
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.8f);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.8f * 0.5f);
    EXPECT_NEAR(voices[1].time, 0.2, 1e-6);
    EXPECT_FLOAT_EQ(voices[2].gain, 0.8f);
    EXPECT_EQ(voices[2].clip, buy.get());
    EXPECT_FLOAT_EQ(voices[3].gain, 0.8f * 0.25f);

    a.Run(4); // 0.6 s: the first select is over, the second has 0.1 s left
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[0].clip, buy);
    EXPECT_NEAR(source->oneShots()[0].time, 0.4, 1e-6);
    EXPECT_NEAR(source->oneShots()[1].time, 0.4, 1e-6);
    // The second select reaches 0.6 s, past its 0.5 s end, while buy is at 0.6 of 1.0 s. The scale
    // of 1.0 identifies the survivor as buy.
    a.Run(2);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 1.0f);
    // Takes buy to 1.1 s, past its end; the main clip is only 1.3 s into its 10.
    a.Run(5);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(source->isPlaying()) << "one-shots ending leave the clip alone";

    source->PlayOneShot(buy);
    source->Stop();
    EXPECT_TRUE(source->oneShots().empty()) << "Stop silences one-shots too";
}

// The pause holds normal sources where they are; those that ignore it play on. A pause in
// the middle of a one-shot holds that too.
TEST(AudioSource, GlobalPauseHoldsSourcesThatDoNotIgnoreIt) {
    AudioSource *music = nullptr, *counting = nullptr;
    test::AudioScene a([&](Scene& s) {
        music = &s.CreateObject("Music").AddComponent<AudioSource>(Clip(10));
        counting = &s.CreateObject("Counting").AddComponent<AudioSource>(Clip(10));
        counting->ignoreListenerPause = true;
    });
    // Short on purpose: 0.5 s before the pause plus 1 s during it would carry it past its end, so
    // finding it still there at 0.5 proves it was held.
    const ClipRef alarm = Clip(1);
    music->Play();
    counting->Play();
    music->PlayOneShot(alarm);
    a.Run(5);

    AudioListener::pause = true;
    a.Run(10);
    EXPECT_TRUE(music->isPlaying()) << "held, not stopped";
    EXPECT_TRUE(music->heldByPause());
    EXPECT_FALSE(music->audible());
    EXPECT_NEAR(music->time(), 0.5, 1e-6);
    ASSERT_EQ(music->oneShots().size(), 1u);
    EXPECT_NEAR(music->oneShots()[0].time, 0.5, 1e-6);
    EXPECT_TRUE(counting->audible());
    EXPECT_NEAR(counting->time(), 1.5, 1e-6);
    // Held sources give no voices, so music's clip and its one-shot both drop out although
    // isPlaying stays true.
    std::vector<AudioVoice> voices = a.audio.voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].source, counting);

    AudioListener::pause = false;
    a.Run(3);
    EXPECT_TRUE(music->audible());
    EXPECT_NEAR(music->time(), 0.8, 1e-6) << "resumes where it was";
    EXPECT_NEAR(music->oneShots()[0].time, 0.8, 1e-6);
    EXPECT_NEAR(counting->time(), 1.8, 1e-6);
}

// The two volumes are limited to 0..1 separately, before they are multiplied: 0.5 with a listener
// volume of 2.0 gives 0.5, where limiting only the product would give 1.0. Ignoring the listener
// volume replaces it with 1.
TEST(AudioSource, GainIsVolumeTimesListenerVolumeUnlessIgnored) {
    const struct {
        float volume, listenerVolume;
        bool ignoreListenerVolume;
        float gain;
    } cases[] = {
        {1.0f, 1.0f, false, 1.0f}, {0.5f, 0.5f, false, 0.25f}, {0.5f, 0.0f, false, 0.0f},
        {0.5f, 0.0f, true, 0.5f},  {1.5f, 1.0f, false, 1.0f},  {-1.0f, 1.0f, false, 0.0f},
        {0.5f, 2.0f, false, 0.5f},
    };
    AudioSource* source = nullptr;
    test::AudioScene a(
        [&](Scene& s) { source = &s.CreateObject("Alarm").AddComponent<AudioSource>(Clip(1)); });
    // One source serves all the cases, so each pass sets all three inputs and inherits nothing
    // from the one before. The gain is read without playing or running a frame.
    for (const auto& c : cases) {
        source->setVolume(c.volume);
        AudioListener::volume = c.listenerVolume;
        source->ignoreListenerVolume = c.ignoreListenerVolume;
        EXPECT_FLOAT_EQ(source->effectiveGain(), c.gain)
            << c.volume << " × " << c.listenerVolume << (c.ignoreListenerVolume ? " ignored" : "");
    }
}

// A disabled source (or one on an inactive object) is silent: it stops, and Play does nothing
// until it is enabled again. One that plays on enable starts when it comes back.
TEST(AudioSource, DisabledSourcesAreNotHeard) {
    AudioSource *alarm = nullptr, *music = nullptr;
    test::AudioScene a([&](Scene& s) {
        alarm = &s.CreateObject("AlarmSound1").AddComponent<AudioSource>(Clip(10));
        music = &s.CreateObject("Music").AddComponent<AudioSource>(Clip(10));
        music->playOnEnable = true;
        music->loop = true;
    });
    EXPECT_TRUE(music->isPlaying()) << "plays on enable when the scene opens";
    alarm->Play();
    alarm->PlayOneShot(Clip(1));
    a.Run(2);
    // Music's clip, alarm's clip and alarm's one-shot.
    ASSERT_EQ(a.audio.voices().size(), 3u);

    alarm->setEnabled(false);
    EXPECT_FALSE(alarm->isPlaying());
    EXPECT_TRUE(alarm->oneShots().empty());
    // These calls are dropped, not queued: alarm stays stopped after it is enabled again below.
    alarm->Play();
    alarm->PlayOneShot(Clip(1));
    a.Run(2);
    EXPECT_FALSE(alarm->isPlaying());
    EXPECT_FALSE(alarm->audible());
    EXPECT_EQ(a.audio.voices().size(), 1u);
    alarm->setEnabled(true);
    EXPECT_FALSE(alarm->isPlaying()) << "re-enabling does not resume it";

    music->gameObject().SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(a.audio.voices().empty());
    // Unlike alarm, music has playOnEnable set, so coming back starts it. It had played 0.4 s
    // before, so time 0 means a fresh start, not a resume.
    music->gameObject().SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0);
}
