/*
 * Synthesises notes and drum hits sample by sample and mixes them into a mono Buffer. Note and Hit
 * set up the decays, filters and phases of a voice and hand a lambda to Draw, which calls it once
 * a frame and adds the result; the plucked string runs its own loop. Normalise, FadeOut, LowPass
 * and Echo rework in place whatever the buffer holds so far, and ToClip turns it into a clip.
 */
#include "platform/audio/bank/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One cycle of a sine, and one more entry so that interpolation never wraps.
constexpr int kSinSize = 4096;
// Filled during static initialisation, so a static initialiser in another file can't count on Sin
// yet; afterwards it is only read, and threads can share it.
const std::vector<float> kSinTable = [] {
    std::vector<float> t(kSinSize + 1);
    for (int i = 0; i <= kSinSize; ++i) {
        t[std::size_t(i)] = float(std::sin(kTwoPi * i / kSinSize));
    }
    return t;
}();

// The fractional part of x, also for negative x (without a call to floor).
inline double Fraction(double x) {
    // The cast cuts towards zero, so a negative x may need one less: -0.25 gives whole 0, then -1,
    // and the result 0.75.
    auto whole = static_cast<long long>(x);
    whole -= x < double(whole) ? 1 : 0;
    return x - double(whole);
}

inline float FastSin(double cycles) {
    const double x = Fraction(cycles) * kSinSize;
    const auto i = std::size_t(x);
    const float f = float(x - double(i));
    return kSinTable[i] + (kSinTable[i + 1] - kSinTable[i]) * f;
}

// A decaying level: exp(-rate · t), one multiplication a sample.
class Decay {
public:
    // Dividing by the sample rate makes the fade last equally long at any rate: with perSecond 10
    // the level is 1/e after 0.1 s. Next must be called once a frame; the first call gives 1.
    Decay(double perSecond, int sampleRate) : k_(std::exp(-perSecond / sampleRate)) {}
    double Next() {
        const double v = level_;
        level_ *= k_;
        return v;
    }

private:
    double k_;
    double level_ = 1;
};

// Correction for a jump at the phase wrap, spread over one step dt on either side and 0 elsewhere.
// With dt 0.01 and phase 0.005, t becomes 0.5 and the result is -0.25, so Saw gives -0.74 in place
// of -0.99.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return float(t * t + t + t + 1);
    }
    return 0;
}

// Coefficient of a one-pole low-pass at `hz`.
float PoleFor(float hz, int rate) {
    // Used as z += a * (input - z). The floor of 1 Hz keeps the coefficient above 0, so the filter
    // still follows its input. 1600 Hz at a rate of 48000 gives about 0.19.
    return 1.0f - float(std::exp(-kTwoPi * std::max(hz, 1.0f) / rate));
}

// Draws `seconds` of a sound computed sample by sample from its time since `start`.
template <class Fn> void Draw(Buffer& b, double start, double seconds, Fn&& sample) {
    const std::size_t first = b.FrameAt(start);
    const std::size_t count = std::size_t(std::max(seconds, 0.0) * b.rate());
    const double dt = 1.0 / b.rate();
    // sample is called in order, once a frame, even for frames that Add drops past the end of a
    // one-off buffer, so decays and phases kept in the lambda stay in step with t.
    for (std::size_t i = 0; i < count; ++i) {
        b.Add(first + i, sample(double(i) * dt));
    }
}

// A short fade-out over the last `fade` seconds of a sound `length` long, so nothing clicks.
float Tail(double t, double length, double fade = 0.01) {
    // With length 0.25 and fade 0.01 the gain is 1 up to 0.24, 0.5 at 0.245 and 0 at the end.
    return t > length - fade ? float(std::max(0.0, (length - t) / fade)) : 1.0f;
}

} // namespace

float Sin(double cycles) {
    return FastSin(cycles);
}

float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

// Negative lengths become 0 and the rate is at least 1. data_ is initialised before rate_, being
// declared first, so it repeats the clamp instead of reading rate_.
Buffer::Buffer(double seconds, int sampleRate, bool loop)
    : data_(std::size_t(std::llround(std::max(seconds, 0.0) * std::max(sampleRate, 1))), 0.0f),
      rate_(std::max(sampleRate, 1)), loop_(loop) {}

std::size_t Buffer::FrameAt(double seconds) const {
    return std::size_t(std::llround(std::max(seconds, 0.0) * rate_));
}

void Buffer::Normalise(float peak) {
    float loudest = 0;
    for (float s : data_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer is left alone, as the division would be by zero; a quiet one is scaled up,
    // as from 0.5 to 0.8 with k 1.6.
    if (loudest > 0) {
        const float k = peak / loudest;
        for (float& s : data_) {
            s *= k;
        }
    }
}

void Buffer::FadeOut(double seconds) {
    const std::size_t n = std::min(data_.size(), FrameAt(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        data_[data_.size() - 1 - i] *= float(i) / float(n);
    }
}

void Buffer::LowPass(float cutoffHz) {
    const float a = PoleFor(cutoffHz, rate_);
    float z = 0;
    // This pass leaves the samples alone and carries only z over, so the first sample is filtered
    // as if the loop's end came just before it.
    if (loop_) {
        for (float s : data_) { // once round the loop to settle the filter
            z += a * (s - z);
        }
    }
    for (float& s : data_) {
        z += a * (s - z);
        s = z;
    }
}

void Buffer::Echo(double delaySeconds, float feedback, float wet) {
    const std::size_t n = data_.size();
    const std::size_t d = FrameAt(delaySeconds);
    if (n == 0 || d == 0 || (!loop_ && d >= n)) {
        return;
    }
    const std::vector<float> dry = data_;
    std::vector<float> y = dry;
    // Round the loop a few times so that repeats of the end land on the start.
    const int passes = loop_ ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= d) {
                y[i] = dry[i] + feedback * y[i - d];
            } else if (loop_) {
                // The source lies before the start, so it is taken from the end: with n 10, d 3
                // and i 1 that is frame 8. The first pass finds the end still dry; later passes
                // pick up its echoes too.
                y[i] = dry[i] + feedback * y[n - d + i];
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // y - dry is the repeats alone, so wet sets their level and the direct sound keeps its
        // own.
        data_[i] = dry[i] + wet * (y[i] - dry[i]);
    }
}

std::shared_ptr<AudioClip> Buffer::ToClip(std::string name) const {
    return std::make_shared<AudioClip>(std::move(name), data_, 1, rate_);
}

float Noise::Next() {
    // These shifts never turn a non-zero state into 0, where it would stay stuck; hence the
    // constructor replaces seed 0. Dividing by 2^31 maps the state to 0..2: 3221225472 gives 1.5,
    // and so 0.5.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

float Saw(double phase, double dt) {
    return float(2 * phase - 1) - PolyBlep(phase, dt);
}

float Square(double phase, double dt) {
    const float naive = phase < 0.5 ? 1.0f : -1.0f;
    // The wave jumps up at 0 and down at 0.5, so the second correction is shifted by half a cycle
    // and has the opposite sign.
    return naive + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
}

float Triangle(double phase) {
    return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
}

// Turns seconds into steps per frame, with at least one frame for each stage so that a time of 0
// divides by 1. A 0.004 s attack at 48000 takes 192 frames.
EnvelopeRun::EnvelopeRun(const Envelope& e, double gate, int rate)
    : attackStep_(1.0 / std::max(1.0, double(e.attack) * rate)),
      decayStep_((1.0 - e.sustain) / std::max(1.0, double(e.decay) * rate)), sustain_(e.sustain),
      gateLeft_(std::llround(std::max(gate, 0.0) * rate)),
      releaseFrames_(std::max(1ll, std::llround(double(e.release) * rate))) {}

float EnvelopeRun::Next() {
    // The gate can end in any held stage. The release step is set from the level reached, so a
    // note let go at 0.4 still takes releaseFrames_ frames to fade; a gate of 0 stays silent.
    if (stage_ < 3 && gateLeft_-- <= 0) {
        stage_ = 3;
        releaseStep_ = level_ / double(releaseFrames_);
    }
    const double v = level_;
    switch (stage_) {
    case 0:
        level_ += attackStep_;
        if (level_ >= 1) {
            level_ = 1;
            stage_ = 1;
        }
        break;
    case 1:
        level_ -= decayStep_;
        if (level_ <= sustain_) {
            level_ = sustain_;
            stage_ = 2;
        }
        break;
    case 3:
        level_ -= releaseStep_;
        if (level_ <= 0) {
            level_ = 0;
            stage_ = 4;
        }
        break;
    default:
        break;
    }
    return float(v);
}

namespace {

void Pluck(Buffer& b, double start, double gate, float hz, float amp) {
    // A plucked string: a burst of soft noise circulating in a delay line that dulls it.
    const int rate = b.rate();
    // The line holds one cycle, so its length sets the pitch, rounded to whole frames: 440 Hz at
    // 44100 gives 100 frames, really 441 Hz.
    const std::size_t period = std::max<std::size_t>(2, std::size_t(std::lround(rate / hz)));
    std::vector<float> line(period);
    Noise noise(std::uint32_t(hz * 977) + 1);
    float z = 0;
    for (float& s : line) {
        z += 0.5f * (noise.Next() - z);
        s = z;
    }
    const double length = NoteSeconds(Instrument::Pluck, gate);
    const std::size_t first = b.FrameAt(start);
    const std::size_t count = std::size_t(length * rate);
    std::size_t at = 0;
    float previous = line[period - 1];
    Decay fade(10, rate);
    for (std::size_t i = 0; i < count; ++i) {
        const float s = line[at];
        // Averaging neighbours takes off the highs on each trip round the line, and 0.996 makes
        // low tones die away as well.
        const float next = 0.996f * 0.5f * (s + previous);
        previous = s;
        line[at] = next;
        at = (at + 1) % period;
        const double t = double(i) / rate;
        // fade first advances after the gate, so it starts from 1 there; half a second later it is
        // near 0.007 and Tail brings it to 0.
        const float release = t > gate ? float(fade.Next()) : 1.0f;
        b.Add(first + i, amp * s * release * Tail(t, length));
    }
}

} // namespace

namespace {
constexpr Envelope kPad{0.3f, 0.2f, 0.85f, 0.6f};
constexpr Envelope kBass{0.004f, 0.15f, 0.7f, 0.06f};
constexpr Envelope kSynthBass{0.003f, 0.2f, 0.6f, 0.05f};
constexpr Envelope kLead{0.01f, 0.1f, 0.8f, 0.08f};
constexpr Envelope kBrass{0.05f, 0.2f, 0.8f, 0.15f};
constexpr Envelope kOrgan{0.01f, 0.05f, 0.9f, 0.06f};
} // namespace

double NoteSeconds(Instrument instrument, double gate) {
    gate = std::max(gate, 0.0);
    switch (instrument) {
    case Instrument::Pluck:
        return gate + 0.5;
    case Instrument::Bell:
        return std::min(gate + 1.6, 2.6);
    case Instrument::EPiano:
        // Must match the 0.25 s fade of the electric piano in Note, or the note is cut off or runs
        // on silent.
        return gate + 0.25;
    case Instrument::Pad:
        return kPad.Length(gate);
    case Instrument::Bass:
        return kBass.Length(gate);
    case Instrument::SynthBass:
        return kSynthBass.Length(gate);
    case Instrument::Lead:
        return kLead.Length(gate);
    case Instrument::Brass:
        return kBrass.Length(gate);
    case Instrument::Organ:
        return kOrgan.Length(gate);
    }
    return gate;
}

void Note(Buffer& b, Instrument instrument, double start, double gate, float hz, float amp) {
    const double length = NoteSeconds(instrument, gate);
    const double dt = 1.0 / b.rate();
    const int rate = b.rate();
    switch (instrument) {
    case Instrument::Pluck:
        Pluck(b, start, gate, hz, amp);
        break;
    case Instrument::Bell: {
        // Frequency modulation at an inharmonic ratio; the brightness fades faster than the ring.
        Decay ring(2.5, rate), brightness(4, rate);
        Draw(b, start, length, [&](double t) {
            // FastSin takes cycles, so the modulation depth of 2 radians is divided by 2π.
            const double mod = (2.0 / kTwoPi) * brightness.Next() * FastSin(3.5 * hz * t);
            const double env = std::min(t * 500, 1.0) * ring.Next();
            return amp * float(env) * FastSin(hz * t + mod) * Tail(t, length, 0.05);
        });
        break;
    }
    case Instrument::EPiano: {
        Decay ring(1.6, rate), bark(5, rate), tine(25, rate);
        Draw(b, start, length, [&](double t) {
            const double index = 1.1 * bark.Next() + 0.15;
            const double body = FastSin(hz * t + (index / kTwoPi) * FastSin(hz * t));
            const double bell = 0.06 * tine.Next() * FastSin(7 * hz * t);
            double env = std::min(t * 333, 1.0) * ring.Next();
            if (t > gate) {
                env *= std::max(0.0, 1 - (t - gate) / 0.25);
            }
            return amp * float(env * (body + bell));
        });
        break;
    }
    case Instrument::Pad: {
        EnvelopeRun run(kPad, gate, rate);
        const float a = PoleFor(1600, rate);
        float z = 0;
        double p[3] = {0, 0.33, 0.67};
        const double detune[3] = {0.996, 1.0, 1.004};
        Draw(b, start, length, [&](double) {
            float s = 0;
            for (int k = 0; k < 3; ++k) {
                const double step = hz * detune[k] * dt;
                s += Saw(p[k], step);
                p[k] += step;
                // One subtraction is enough as long as a step stays below one cycle.
                p[k] -= p[k] >= 1 ? 1 : 0;
            }
            z += a * (s / 3 - z);
            return amp * run.Next() * z;
        });
        break;
    }
    case Instrument::Bass: {
        EnvelopeRun run(kBass, gate, rate);
        Draw(b, start, length, [&](double t) {
            const double cycles = hz * t;
            const float s = 0.7f * Triangle(Fraction(cycles)) + 0.5f * FastSin(cycles);
            return amp * run.Next() * s;
        });
        break;
    }
    case Instrument::SynthBass: {
        // The filter closes from bright to dull over the first tenth of a second.
        EnvelopeRun run(kSynthBass, gate, rate);
        Decay sweep(14, rate);
        float z = 0;
        double phase = 0;
        const double step = hz * dt;
        Draw(b, start, length, [&](double) {
            // Falls from 1780 Hz to about 575 Hz after 0.1 s.
            const float cutoff = 180.0f + 1600.0f * float(sweep.Next());
            // One-pole coefficient, near enough 2π·fc/rate for these cut-offs.
            const float a = std::min(1.0f, float(kTwoPi) * cutoff / float(rate));
            z += a * (Saw(phase, step) - z);
            phase += step;
            phase -= phase >= 1 ? 1 : 0;
            return amp * run.Next() * z;
        });
        break;
    }
    case Instrument::Lead: {
        EnvelopeRun run(kLead, gate, rate);
        const float a = PoleFor(2800, rate);
        float z = 0;
        double phase = 0;
        Draw(b, start, length, [&](double t) {
            const double vibrato = t > 0.15 ? 0.004 * FastSin(5.5 * t) : 0.0;
            // The pitch varies, so the phase is summed step by step; computed as frequency times t
            // it would jump when the vibrato sets in.
            const double step = hz * (1 + vibrato) * dt;
            z += a * (Square(phase, step) - z);
            phase += step;
            phase -= phase >= 1 ? 1 : 0;
            return amp * run.Next() * z;
        });
        break;
    }
    case Instrument::Brass: {
        // A saw whose filter opens with the attack and slowly closes again.
        EnvelopeRun run(kBrass, gate, rate);
        Decay close(1.5, rate);
        float z = 0;
        double phase = 0;
        Draw(b, start, length, [&](double t) {
            const double vibrato = t > 0.2 ? 0.006 * FastSin(5 * t) : 0.0;
            const double step = hz * (1 + vibrato) * dt;
            const float open = float(std::min(t / 0.08, 1.0));
            // 350 Hz at the start, about 2300 Hz at 0.08 s when open reaches 1, then falling with
            // close.
            const float cutoff = 350.0f + 2200.0f * open * float(close.Next());
            // The clamp matters at low rates: 2300 Hz at 8000 gives 1.8, and above 1 the filter
            // would overshoot its input.
            const float a = std::min(1.0f, float(kTwoPi) * cutoff / float(rate));
            z += a * (Saw(phase, step) - z);
            phase += step;
            phase -= phase >= 1 ? 1 : 0;
            return amp * run.Next() * z;
        });
        break;
    }
    case Instrument::Organ: {
        EnvelopeRun run(kOrgan, gate, rate);
        Draw(b, start, length, [&](double t) {
            const double c = hz * t;
            const double s = FastSin(c) + 0.5 * FastSin(2 * c) + 0.3 * FastSin(3 * c) +
                             0.2 * FastSin(4 * c) + 0.1 * FastSin(6 * c);
            const double tremolo = 1 - 0.12 * (0.5 + 0.5 * FastSin(6 * t));
            // The five weights add up to 2.1, so the division keeps the sum within ±1.
            return amp * run.Next() * float(s * tremolo * (1 / 2.1));
        });
        break;
    }
    }
}

// Every drum but Rim advances the caller's noise, so the order of hits sharing one generator
// decides what noise each gets.
void Hit(Buffer& b, Drum drum, double start, float amp, Noise& noise) {
    const int rate = b.rate();
    switch (drum) {
    case Drum::Kick: {
        // A sine that drops from a thump to a low boom, with a click on the front.
        double phase = 0;
        Decay drop(28, rate), body(8, rate), click(400, rate);
        Draw(b, start, 0.4, [&](double t) {
            // Starts at 158 Hz and is near 75 Hz after 0.05 s; summing the steps keeps the wave
            // smooth through the drop.
            phase += (48 + 110 * drop.Next()) / rate;
            const double s = FastSin(phase) * body.Next() + noise.Next() * click.Next() * 0.25;
            return amp * float(s) * Tail(t, 0.4);
        });
        break;
    }
    case Drum::Snare: {
        const float a = PoleFor(1500, rate);
        float z = 0;
        Decay tone(28, rate), rattle(16, rate);
        Draw(b, start, 0.25, [&](double t) {
            const float n = noise.Next();
            z += a * (n - z);
            // n - z is what the low-pass takes out, so mostly the hiss above 1500 Hz is left for
            // the rattle.
            const double s = 0.5 * FastSin(185 * t) * tone.Next() + (n - z) * rattle.Next();
            return amp * float(s) * Tail(t, 0.25);
        });
        break;
    }
    case Drum::Clap: {
        // Three quick bursts of noise, then a short tail.
        const float a = PoleFor(900, rate);
        float z = 0;
        Decay tail(18, rate);
        Draw(b, start, 0.25, [&](double t) {
            const float n = noise.Next();
            z += a * (n - z);
            double env;
            if (t < 0.033) {
                // Bursts of 4 ms start at 0, 11 and 22 ms: t 0.013 falls in the second, 0.02 in
                // the gap after it. The tail is first advanced at 33 ms and so starts from full
                // level.
                env = std::fmod(t, 0.011) < 0.004 ? 1.0 : 0.0;
            } else {
                env = tail.Next();
            }
            return amp * float((n - z) * env) * Tail(t, 0.25);
        });
        break;
    }
    case Drum::Hat:
    case Drum::OpenHat: {
        const double length = drum == Drum::Hat ? 0.06 : 0.35;
        Decay decay(drum == Drum::Hat ? 70 : 10, rate);
        const float a = PoleFor(6000, rate);
        float z = 0;
        Draw(b, start, length, [&](double t) {
            const float n = noise.Next();
            z += a * (n - z);
            return amp * float((n - z) * decay.Next()) * Tail(t, length);
        });
        break;
    }
    case Drum::Brush: {
        const float a = PoleFor(3000, rate);
        float z = 0;
        Decay decay(12, rate);
        Draw(b, start, 0.3, [&](double t) {
            z += a * (noise.Next() - z);
            // The 15 ms rise softens the front, so the brush swells in rather than strikes.
            const double env = std::min(t / 0.015, 1.0) * decay.Next();
            return amp * float(z * env) * Tail(t, 0.3);
        });
        break;
    }
    case Drum::Rim: {
        Decay decay(70, rate);
        Draw(b, start, 0.05, [&](double t) {
            const double s = FastSin(1700 * t) + 0.6 * FastSin(520 * t);
            return amp * float(s * decay.Next()) * Tail(t, 0.05);
        });
        break;
    }
    }
}

} // namespace engine::synth
