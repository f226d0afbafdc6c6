#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Small building blocks for making sounds in code: a buffer that loops without a seam,
// oscillators, envelopes, instruments and drums.
namespace engine::synth {

// sin(2π · cycles) from a table: accurate to about 1e-6 and much cheaper than std::sin.
float Sin(double cycles);

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(int midi);

// A mono buffer a sound is drawn into. A looping buffer wraps writes past its end to its
// start, so a note ringing over the loop point sounds at the beginning and the loop has no
// seam; a one-off buffer drops them.
class Buffer {
public:
    Buffer(double seconds, int sampleRate, bool loop);

    int rate() const { return rate_; }
    bool loop() const { return loop_; }
    std::size_t size() const { return data_.size(); }
    double seconds() const { return double(size()) / rate_; }
    std::size_t FrameAt(double seconds) const;
    void Add(std::size_t frame, float value) {
        if (frame >= data_.size()) {
            if (!loop_) {
                return;
            }
            frame %= data_.size();
        }
        data_[frame] += value;
    }
    std::vector<float>& data() { return data_; }
    const std::vector<float>& data() const { return data_; }

    // Scales so that the loudest sample reaches `peak`.
    void Normalise(float peak);
    // Fades the last `seconds` down to silence.
    void FadeOut(double seconds);
    // A one-pole low-pass over the whole buffer (round the loop for a looping one).
    void LowPass(float cutoffHz);
    // A feedback echo: each repeat `delaySeconds` later and `feedback` as loud.
    void Echo(double delaySeconds, float feedback, float wet);
    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    std::vector<float> data_;
    int rate_;
    bool loop_;
};

// A repeatable noise source (the same sounds on every start-up).
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1) {}
    float Next(); // -1..1
private:
    std::uint32_t state_;
};

// Oscillators over a phase in cycles (0..1); `dt` is the phase step a sample, used to keep
// the edges of saw and square waves from aliasing.
float Saw(double phase, double dt);
float Square(double phase, double dt);
float Triangle(double phase);

// Attack, decay, sustain level and release in seconds.
struct Envelope {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    constexpr double Length(double gate) const { return gate + release; }
};

// An envelope followed sample by sample for a note held `gate` seconds: straight-line
// attack to 1, decay to the sustain level, and release from wherever the level is at the gate.
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& e, double gate, int sampleRate);
    float Next();

private:
    double attackStep_, decayStep_, sustain_, releaseStep_ = 0;
    long long gateLeft_;
    long long releaseFrames_;
    double level_ = 0;
    int stage_ = 0; // 0 attack, 1 decay, 2 sustain, 3 release, 4 done
};

enum class Instrument {
    Pluck,     // plucked string
    Bell,      // bright bell, long ring
    EPiano,    // electric piano
    Pad,       // soft detuned strings, slow attack
    Bass,      // round triangle bass
    SynthBass, // saw bass with a closing filter
    Lead,      // square lead with vibrato
    Brass,     // filtered saw that opens with the note
    Organ,     // drawbar organ
};

// How long a note held for `gate` seconds sounds, its ring or release included.
double NoteSeconds(Instrument instrument, double gate);

// Draws one note starting at `start` seconds and held for `gate` seconds.
void Note(Buffer& b, Instrument instrument, double start, double gate, float hz, float amp);

enum class Drum { Kick, Snare, Clap, Hat, OpenHat, Brush, Rim };
void Hit(Buffer& b, Drum drum, double start, float amp, Noise& noise);

} // namespace engine::synth
