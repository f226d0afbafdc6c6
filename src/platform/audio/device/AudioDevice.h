#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SampleRing.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioDeviceSettings {
    int sampleRate = 48000;       // asked for; the device may choose another
    int periodFrames = 512;       // frames the device takes at a time
    double leadSeconds = 0.05;    // silence queued ahead of the sound after the device ran dry
    double capacitySeconds = 0.5; // most sound queued ahead; the rest of a frame is dropped
};

// The sound card, as the AudioSystem's output: every frame the game thread mixes the frame's
// voices (MixVoices) and queues the result in a ring that the device's own thread plays from.
// Stereo floats at the device's rate; no allocation on the device's thread.
//
// It never fails: when no device opens (no sound card, a driver that is not there) it falls
// back to SDL's dummy driver and plays silent, saying so in one log line; if even that fails
// it keeps no device at all and Render does nothing.
//
//   AudioDevice device;            // opens at once
//   audioSystem.setOutput(&device);
class AudioDevice : public AudioOutput {
public:
    explicit AudioDevice(AudioDeviceSettings settings = {});
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A device is open and consuming sound (a real one or the dummy driver).
    bool open() const { return deviceId_ != 0; }
    // Nothing reaches a speaker: the dummy driver, or no device at all.
    bool silent() const { return silent_; }
    // SDL's name of the driver in use ("pulseaudio", "alsa", "dummy", …); empty without one.
    const std::string& driver() const { return driver_; }
    // Frames a second the device plays (0 without a device).
    int sampleRate() const { return counter_.rate(); }

    // Mixes `realSeconds` of the voices and queues it for the device.
    void Render(const std::vector<AudioVoice>& voices, double realSeconds) override;

    // Frames queued and not yet played.
    std::size_t queuedFrames() const { return ring_ ? ring_->queued() : 0; }
    // Times the device found less sound queued than it needed, since it opened.
    std::size_t underruns() const { return underruns_.load(); }

private:
    static void Callback(void* self, unsigned char* stream, int bytes);
    bool TryOpen(const AudioDeviceSettings& settings, std::string& error);
    void Close();

    AudioDeviceSettings settings_;
    std::uint32_t deviceId_ = 0;
    bool ownsSubsystem_ = false;
    bool silent_ = true;
    std::string driver_;
    FrameCounter counter_{0};
    std::unique_ptr<SampleRing> ring_;
    std::vector<float> mix_;
    std::atomic<bool> starved_{true};
    std::atomic<std::size_t> underruns_{0};
};

} // namespace engine
