#pragma once

#include "platform/audio/bank/Synth.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::synth {

// A loop of music a few bars long, written in beats: notes, chords and drum lines are drawn
// into a looping buffer exactly as long as the bars, so the music repeats without a seam.
class Score {
public:
    Score(double bpm, int bars, int sampleRate, int beatsPerBar = 4);

    double beats() const { return beats_; }
    double Seconds(double beat) const { return beat * 60.0 / bpm_; }

    void Play(Instrument instrument, double beat, double lengthBeats, int midi, float amp);
    void Chord(Instrument instrument, double beat, double lengthBeats,
               std::initializer_list<int> midis, float amp);
    // A drum line repeated over the whole loop: one character a step, 'x' a hit, 'o' a soft
    // hit, anything else a rest; `stepsPerBeat` steps a beat. `swing` delays every second
    // step by that fraction of a step (1/3 of an eighth gives a triplet feel).
    void Drums(Drum drum, std::string_view pattern, float amp, int stepsPerBeat = 4,
               double swing = 0);

    Buffer& buffer() { return buffer_; }

private:
    // A note is drawn once at full level and then added wherever it recurs.
    using NoteKey = std::tuple<Instrument, long long, int>; // instrument, gate in frames, note
    const std::vector<float>& Rendered(Instrument instrument, double gateSeconds, int midi);

    std::map<NoteKey, std::vector<float>> notes_;
    double bpm_;
    double beats_;
    Buffer buffer_;
    Noise noise_;
};

} // namespace engine::synth
