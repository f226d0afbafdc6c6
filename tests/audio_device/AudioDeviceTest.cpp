// The SDL sound device: it opens on the dummy driver (as in CI), falls back to it from a
// driver that is not there, and what the mixer queues is what the device plays (the disk
// driver writes it to a file).
#include "platform/audio/device/AudioDevice.h"

#include "platform/log/Log.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Sets an environment variable for the life of a test and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

int SoundLines(const LogCapture& log) {
    int n = 0;
    for (const std::string& line : log.lines()) {
        n += line.find("sound:") != std::string::npos ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(AudioDevice, OpensOnTheDummyDriverAndPlaysWhatIsQueued) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    AudioDevice device;
    ASSERT_TRUE(device.open());
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(device.silent());
    EXPECT_GT(device.sampleRate(), 0);
    EXPECT_EQ(SoundLines(log), 1) << "one line says where the sound goes";

    const ClipRef tone = AudioClip::Tone("tone", 1.0, 440.0f);
    const AudioVoice voice{nullptr, tone.get(), 0.0, 1.0f, 1.0f, true, false};
    device.Render({voice}, 0.1);
    const std::size_t queued = device.queuedFrames();
    EXPECT_GE(queued, std::size_t(device.sampleRate() / 10)) << "a tenth of a second and a lead";
    // The dummy driver takes sound at the device's pace.
    for (int i = 0; i < 100 && device.queuedFrames() == queued; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(device.queuedFrames(), queued);
}

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheDriverIsNotThere) {
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    {
        AudioDevice device;
        EXPECT_TRUE(device.open());
        EXPECT_EQ(device.driver(), "dummy");
        EXPECT_TRUE(device.silent());
        const ClipRef tone = AudioClip::Tone("tone", 1.0, 440.0f);
        for (int frame = 0; frame < 10; ++frame) {
            device.Render({{nullptr, tone.get(), frame / 30.0, 1.0f, 1.0f, false, false}},
                          1 / 30.0);
        }
    }
    ASSERT_EQ(SoundLines(log), 1) << "said once";
    const std::string& line = log.lines().front();
    EXPECT_NE(line.find("no-such-driver"), std::string::npos) << line;
    EXPECT_NE(line.find("dummy"), std::string::npos) << line;

    // The fallback leaves the process as it found it: the next device asks for the driver
    // named again (and falls back again).
    log.Clear();
    AudioDevice again;
    EXPECT_EQ(again.driver(), "dummy");
    EXPECT_EQ(SoundLines(log), 1);
}

// The disk driver writes what the device plays: a 441 Hz tone at gain 0.5, fed in game
// frames, comes out as that tone on both sides.
TEST(AudioDevice, WhatIsMixedIsWhatThePlayerHears) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("brindor-sound-" + std::to_string(::getpid()) + ".raw");
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar out("SDL_DISKAUDIOFILE", file.string());
    int rate = 0;
    {
        AudioDevice device;
        ASSERT_TRUE(device.open());
        ASSERT_EQ(device.driver(), "disk");
        rate = device.sampleRate();
        const ClipRef tone = AudioClip::Tone("tone", 2.0, 441.0f, 1.0f, 22050);
        double t = 0;
        for (int frame = 0; frame < 12; ++frame) {
            device.Render({{nullptr, tone.get(), t, 0.5f, 1.0f, false, false}}, 1 / 30.0);
            t += 1 / 30.0;
            std::this_thread::sleep_for(33ms);
        }
        std::this_thread::sleep_for(150ms); // let the device play out the queue
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
        samples.push_back(s);
    }
    std::filesystem::remove(file);

    // The longest run of sound (the device may have started before the first frame came).
    std::size_t best = 0, bestLength = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        std::size_t j = i;
        while (j + 1 < samples.size() && std::abs(samples[j]) + std::abs(samples[j + 1]) > 0) {
            j += 2;
        }
        if (j - i > bestLength) {
            best = i;
            bestLength = j - i;
        }
        i = j;
    }
    const std::size_t frames = bestLength / 2;
    ASSERT_GT(frames, std::size_t(rate / 10)) << "at least a tenth of a second of the tone";
    float peak = 0;
    int crossings = 0;
    bool sidesEqual = true;
    for (std::size_t f = 0; f < frames; ++f) {
        const float l = samples[best + 2 * f], r = samples[best + 2 * f + 1];
        peak = std::max(peak, std::abs(l));
        sidesEqual = sidesEqual && l == r;
        if (f > 0 && (samples[best + 2 * (f - 1)] < 0) != (l < 0)) {
            ++crossings;
        }
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_TRUE(sidesEqual);
    const double hz = crossings / 2.0 / (double(frames) / rate);
    EXPECT_NEAR(hz, 441.0, 441.0 * 0.03);
}
