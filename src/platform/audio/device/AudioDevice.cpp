/*
 * Mixes each frame's voices on the game thread and passes the samples to SDL's audio thread
 * through a ring. Opening tries the usual driver first and then SDL's dummy one, and all sizes
 * follow the rate the device really chose. Render fills the ring and Callback drains it. The
 * callback reports running dry through the atomic starved_, and the next Render that has frames to
 * mix answers with a lead of silence.
 */
#include "platform/audio/device/AudioDevice.h"

#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <SDL.h>
#include <algorithm>
#include <span>

namespace engine {

namespace {

// Truncates to whole frames and counts a negative time as none: 0.05 s at 48000 Hz gives 2400.
std::size_t FramesOf(double seconds, int rate) {
    return std::size_t(std::max(seconds, 0.0) * rate);
}

} // namespace

AudioDevice::AudioDevice(AudioDeviceSettings settings) : settings_(settings) {
    std::string firstError;
    if (TryOpen(settings_, firstError)) {
        silent_ = driver_ == "dummy" || driver_ == "disk";
        Log::Info("sound: " + std::to_string(sampleRate()) + " Hz stereo through " + driver_ +
                  (silent_ ? " (silent)" : ""));
        return;
    }
    // No sound card or no such driver: play on through the dummy driver, unheard.
    const bool othersUseAudio = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    std::string dummyError;
    bool opened = false;
    // SDL runs one audio driver per process, so the hint takes effect only when nobody else holds
    // the audio subsystem. The failed TryOpen has already given back its own hold.
    if (!othersUseAudio) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpen(settings_, dummyError);
        // Without the reset, a later audio start in this process would get the dummy driver too.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        dummyError = "the audio driver is already in use";
    }
    silent_ = true;
    if (opened) {
        Log::Warning("sound: no sound device (" + firstError +
                     "); playing silent through SDL's dummy driver");
    } else {
        Log::Warning("sound: no sound device (" + firstError + ") and no dummy driver (" +
                     dummyError + "); playing silent");
    }
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::TryOpen(const AudioDeviceSettings& s, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    ownsSubsystem_ = true;
    const int rate = std::clamp(s.sampleRate, 8000, 192000);
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = Uint16(std::clamp(s.periodFrames, 64, 8192));
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    // Only the rate may differ from the request; SDL converts format and channels, so Callback
    // gets stereo floats whatever the hardware takes.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (deviceId_ == 0) {
        // Read before Close, whose SDL calls may replace the message.
        error = SDL_GetError();
        Close();
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    // A device opens paused: the ring is in place before its first callback.
    counter_ = FrameCounter(have.freq);
    ring_ = std::make_unique<SampleRing>(
        std::max<std::size_t>(FramesOf(s.capacitySeconds, have.freq), 1));
    mix_.assign(2 * (FramesOf(FrameClock::kMaximumDelta, have.freq) + 1), 0.0f);
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
}

void AudioDevice::Close() {
    // The device goes before the ring because Callback dereferences ring_.
    if (deviceId_ != 0) {
        SDL_CloseAudioDevice(deviceId_); // waits for the callback to finish
        deviceId_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    ring_.reset();
    driver_.clear();
    counter_ = FrameCounter(0);
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    const std::span<float> out(reinterpret_cast<float*>(stream),
                               std::size_t(bytes) / sizeof(float));
    // Read counts frames while out counts floats: 4096 bytes are 1024 floats, or 512 frames.
    if (device.ring_->Read(out) < out.size() / 2) {
        device.starved_ = true;
        ++device.underruns_;
    }
}

void AudioDevice::Render(const std::vector<AudioVoice>& voices, double realSeconds) {
    if (!open()) {
        return;
    }
    const std::size_t frames = std::min(counter_.FramesFor(realSeconds), ring_->capacity());
    if (frames == 0) {
        return;
    }
    // The exchange reads and clears in one step, so an underrun flagged just afterwards is kept
    // for the next call.
    if (starved_.exchange(false)) {
        // The device ran dry (at the start, or the game stalled): queue a little silence
        // ahead so that the next frames' sound arrives before the device needs it.
        const std::size_t lead = FramesOf(settings_.leadSeconds, sampleRate());
        const std::size_t queued = ring_->queued();
        // With a lead of 2400 frames and 500 queued, 1900 silent frames go in ahead of this
        // frame's sound.
        if (queued < lead) {
            ring_->WriteSilence(lead - queued);
        }
    }
    if (mix_.size() < 2 * frames) {
        mix_.resize(2 * frames);
    }
    const std::span<float> chunk(mix_.data(), 2 * frames);
    MixVoices(voices, sampleRate(), chunk);
    ring_->Write(chunk);
}

} // namespace engine
