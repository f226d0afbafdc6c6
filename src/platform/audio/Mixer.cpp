/*
 * Turns a frame's voices into interleaved stereo samples and works out how many frames a span of
 * time needs. Voices are summed one after another into a cleared buffer, and limiting waits until
 * all are in. The mixing keeps no state between calls; only the frame counter does, in its carry.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Adds one voice into the output. Positions are in clip frames (fractional).
void AddVoice(const AudioVoice& v, int outputRate, std::span<float> out) {
    const AudioClip& clip = *v.clip;
    const std::size_t length = clip.frameCount();
    if (length == 0 || v.gain <= 0) {
        return;
    }
    const int channels = clip.channels();
    const float* data = clip.samples().data();
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz steps by exactly 1.
    const double step = double(clip.sampleRate()) * std::max(v.pitch, 0.0f) / outputRate;
    double pos = std::max(v.time, 0.0) * clip.sampleRate();
    if (v.loop) {
        pos = std::fmod(pos, double(length));
    }
    const std::size_t frames = out.size() / 2;
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t i = std::size_t(pos);
        if (i >= length) {
            break; // only a voice that does not loop gets here
        }
        const float t = float(pos - double(i));
        std::size_t next = i + 1;
        const bool wrap = next >= length;
        if (wrap && v.loop) {
            next = 0;
        }
        float left, right;
        if (channels == 1) {
            // Past the last frame a loop blends towards frame 0, while any other voice blends
            // towards silence.
            const float a = data[i], b = wrap && !v.loop ? 0.0f : data[next];
            left = right = a + (b - a) * t;
        } else {
            const float* a = data + 2 * i;
            const float* b = data + 2 * next;
            const float bl = wrap && !v.loop ? 0.0f : b[0];
            const float br = wrap && !v.loop ? 0.0f : b[1];
            left = a[0] + (bl - a[0]) * t;
            right = a[1] + (br - a[1]) * t;
        }
        out[2 * f] += left * v.gain;
        out[2 * f + 1] += right * v.gain;
        pos += step;
        if (v.loop && pos >= double(length)) {
            pos -= double(length);
        }
    }
}

} // namespace

void MixVoices(std::span<const AudioVoice> voices, int outputRate, std::span<float> stereoOut) {
    std::fill(stereoOut.begin(), stereoOut.end(), 0.0f);
    if (outputRate <= 0) {
        return;
    }
    // An odd last sample is no whole frame: it stays cleared but gets no sound.
    const std::span<float> whole = stereoOut.first(stereoOut.size() / 2 * 2);
    for (const AudioVoice& v : voices) {
        if (v.clip) {
            AddVoice(v, outputRate, whole);
        }
    }
    for (float& s : whole) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
}

std::size_t FrameCounter::FramesFor(double seconds) {
    // Written as a negation so that NaN also yields no frames; the carry is kept.
    if (!(seconds > 0)) {
        return 0;
    }
    const double exact = seconds * rate_ + carry_;
    // Frame times come as floats: 0.01 s reads 0.0099999998, which is still ten frames.
    const double whole = std::floor(exact + 1e-4);
    // At 48000 Hz, 0.0101 s is 484.8 frames: 484 now and 0.8 carried, so the next such span gives
    // 485. The carry can be slightly negative after the nudge above rounds up.
    carry_ = exact - whole;
    return std::size_t(whole);
}

} // namespace engine
