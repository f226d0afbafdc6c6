#include "platform/audio/bank/Effects.h"

#include "platform/audio/bank/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine::effects {

using synth::Buffer;
using synth::Instrument;
using synth::NoteHz;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Fills a buffer sample by sample from the time of each sample.
template <class Fn> void Fill(Buffer& b, Fn&& sample) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        b.data()[i] = float(sample(double(i) / b.rate()));
    }
}

// Σ weight(k) · sin(k·x + phase(k)) for k = 1..count, turning a unit phasor k times rather
// than calling sin for every harmonic.
template <class Weight, class Phase>
double Harmonics(double x, int count, Weight&& weight, Phase&& phase) {
    const std::complex<double> turn = std::polar(1.0, x);
    std::complex<double> z = turn;
    double s = 0;
    for (int k = 1; k <= count; ++k) {
        const double p = phase(k);
        s += weight(k) * (z.imag() * std::cos(p) + z.real() * std::sin(p));
        z *= turn;
    }
    return s;
}

// A band-limited saw of a whole number of hertz as a sum of harmonics, so that a loop of
// whole seconds ends exactly where it starts.
double AdditiveSaw(double t, int hz, int rate) {
    const int harmonics = std::max(1, rate / 2 / hz - 1);
    return Harmonics(
        kTwoPi * hz * t, harmonics, [](int k) { return 1.0 / k; }, [](int) { return 0.0; });
}

double Fade(double t, double start, double length, double fade = 0.005) {
    if (t < start || t > start + length) {
        return 0;
    }
    return std::min({1.0, (t - start) / fade, (start + length - t) / fade});
}

std::shared_ptr<AudioClip> Done(Buffer& b, const char* name, float peak) {
    if (!b.loop()) {
        // Whatever still rings at the end goes quiet rather than off.
        b.FadeOut(std::min(0.25, 0.3 * b.seconds()));
    }
    b.Normalise(peak);
    return b.ToClip(name);
}

} // namespace

std::shared_ptr<AudioClip> EngineHum(int rate) {
    // Firing pulses at 40 Hz (a buzzy stack of harmonics with fixed phases), a 20 Hz rumble
    // and exhaust noise that throbs with the firing, all dulled.
    Buffer b(1.0, rate, true);
    synth::Noise noise(7);
    double phases[16], weights[16];
    for (int k = 0; k < 16; ++k) {
        phases[k] = (noise.Next() + 1) * std::numbers::pi;
        weights[k] = 1 / std::pow(k + 1, 0.8);
    }
    Fill(b, [&](double t) {
        double s = 0.6 * std::sin(kTwoPi * 20 * t);
        s += Harmonics(
            kTwoPi * 40 * t, 16, [&](int k) { return weights[k - 1]; },
            [&](int k) { return phases[k - 1]; });
        const double throb = 0.5 + 0.5 * std::sin(kTwoPi * 40 * t);
        return s + 1.2 * noise.Next() * throb;
    });
    b.LowPass(700);
    return Done(b, "EngineHum", 0.6f);
}

std::shared_ptr<AudioClip> Horn(int rate) {
    // F4 and A4, a major third, driven into a little distortion like an air horn.
    Buffer b(1.0, rate, true);
    Fill(b, [&](double t) {
        const double s = AdditiveSaw(t, 349, rate) + AdditiveSaw(t, 440, rate);
        return std::tanh(1.5 * s);
    });
    b.LowPass(3500);
    return Done(b, "Horn", 0.55f);
}

std::shared_ptr<AudioClip> FuelAlarm(int rate) {
    // Two short high beeps, then a pause: a gauge warning.
    Buffer b(1.0, rate, true);
    Fill(b, [&](double t) {
        const double gate = Fade(t, 0.0, 0.12) + Fade(t, 0.22, 0.12);
        const double w = kTwoPi * 1000 * t;
        return gate * (std::sin(w) + 0.3 * std::sin(3 * w) + 0.1 * std::sin(5 * w));
    });
    return Done(b, "FuelAlarm", 0.5f);
}

std::shared_ptr<AudioClip> DamageAlarm(int rate) {
    // A siren sweeping 500..1100 Hz twice a second; the sweep averages a whole 800 cycles a
    // second, so the loop closes.
    Buffer b(1.0, rate, true);
    Fill(b, [&](double t) {
        const double phase = 800 * t - 300 * std::cos(kTwoPi * 2 * t) / (kTwoPi * 2);
        const double p = phase - std::floor(phase);
        return synth::Triangle(p) + 0.25 * std::sin(kTwoPi * 2 * phase);
    });
    return Done(b, "DamageAlarm", 0.5f);
}

std::shared_ptr<AudioClip> CompleteJingle(int rate) {
    // A quick rising C major arpeggio into a held chord with a bell on top.
    Buffer b(2.6, rate, false);
    const int run[3] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        synth::Note(b, Instrument::Pluck, 0.1 * i, 0.25, NoteHz(run[i]), 0.5f);
        synth::Note(b, Instrument::Bell, 0.1 * i, 0.2, NoteHz(run[i] + 12), 0.15f);
    }
    for (int m : {60, 64, 67, 72}) {
        synth::Note(b, Instrument::Brass, 0.34, 0.9, NoteHz(m), 0.25f);
    }
    synth::Note(b, Instrument::Bell, 0.34, 0.9, NoteHz(84), 0.3f);
    return Done(b, "CompleteJingle", 0.8f);
}

std::shared_ptr<AudioClip> FailJingle(int rate) {
    // Four falling brass notes, the last one drooping: "wah, wah, wah, waaah".
    Buffer b(2.8, rate, false);
    const int fall[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double gate = i < 3 ? 0.32 : 1.0;
        synth::Note(b, Instrument::Brass, 0.4 * i, gate, NoteHz(fall[i]), 0.5f);
        synth::Note(b, Instrument::Brass, 0.4 * i, gate, NoteHz(fall[i] - 12), 0.3f);
    }
    synth::Note(b, Instrument::Bass, 1.2, 1.0, NoteHz(40), 0.4f);
    return Done(b, "FailJingle", 0.8f);
}

std::shared_ptr<AudioClip> CashTick(int rate) {
    // One bright tick that has died away well before the loop comes round.
    Buffer b(0.08, rate, true);
    synth::Noise noise(11);
    Fill(b, [&](double t) {
        const double tone = std::sin(kTwoPi * 2600 * t) * std::exp(-t * 450);
        const double click = noise.Next() * std::exp(-t * 900);
        return tone + 0.4 * click;
    });
    return Done(b, "CashTick", 0.45f);
}

std::shared_ptr<AudioClip> BuyClick(int rate) {
    // "Ka-ching": a click, then two bell notes a fourth apart.
    Buffer b(1.2, rate, false);
    synth::Noise noise(13);
    Fill(b, [&](double t) { return 0.5 * noise.Next() * std::exp(-t * 300); });
    synth::Note(b, Instrument::Bell, 0.02, 0.1, NoteHz(83), 0.5f);
    synth::Note(b, Instrument::Bell, 0.1, 0.3, NoteHz(88), 0.6f);
    return Done(b, "BuyClick", 0.7f);
}

std::shared_ptr<AudioClip> SelectClick(int rate) {
    // A short soft blip that rises a little.
    Buffer b(0.1, rate, false);
    Fill(b, [&](double t) {
        const double phase = 1200 * t + 3000 * t * t;
        return std::sin(kTwoPi * phase) * std::min(t / 0.002, 1.0) * std::exp(-t * 60);
    });
    return Done(b, "SelectClick", 0.5f);
}

} // namespace engine::effects
