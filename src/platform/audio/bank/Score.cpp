/*
 * Draws notes and drum hits, placed in beats, into one looping buffer. Notes pass through a cache
 * of rendered samples and are scaled as they are added; chords are just several notes, and drum
 * hits are drawn straight into the buffer.
 */
#include "platform/audio/bank/Score.h"

#include <cmath>

namespace engine::synth {

// Four bars of 4 beats at 120 bpm make 16 beats, or 8 seconds. The buffer's length relies on
// beats_ being declared, and so initialised, before it.
Score::Score(double bpm, int bars, int sampleRate, int beatsPerBar)
    : bpm_(bpm), beats_(double(bars * beatsPerBar)),
      buffer_(beats_ * 60.0 / bpm, sampleRate, true) {}

const std::vector<float>& Score::Rendered(Instrument instrument, double gateSeconds, int midi) {
    const int rate = buffer_.rate();
    // The gate is rounded to frames, so lengths that differ by a rounding error share one entry.
    const NoteKey key{instrument, std::llround(gateSeconds * rate), midi};
    auto it = notes_.find(key);
    if (it == notes_.end()) {
        Buffer one(NoteSeconds(instrument, gateSeconds) + 1.0 / rate, rate, false);
        Note(one, instrument, 0, gateSeconds, NoteHz(midi), 1.0f);
        it = notes_.emplace(key, std::move(one.data())).first;
    }
    // Map entries stay put when others are inserted, so the reference outlives later notes.
    return it->second;
}

void Score::Play(Instrument instrument, double beat, double lengthBeats, int midi, float amp) {
    const std::vector<float>& note = Rendered(instrument, Seconds(lengthBeats), midi);
    const std::size_t first = buffer_.FrameAt(Seconds(beat));
    for (std::size_t i = 0; i < note.size(); ++i) {
        buffer_.Add(first + i, amp * note[i]);
    }
}

void Score::Chord(Instrument instrument, double beat, double lengthBeats,
                  std::initializer_list<int> midis, float amp) {
    for (int m : midis) {
        Play(instrument, beat, lengthBeats, m, amp);
    }
}

void Score::Drums(Drum drum, std::string_view pattern, float amp, int stepsPerBeat, double swing) {
    if (pattern.empty() || stepsPerBeat <= 0) {
        return;
    }
    const auto steps = std::size_t(beats_ * stepsPerBeat);
    for (std::size_t i = 0; i < steps; ++i) {
        const char c = pattern[i % pattern.size()];
        if (c != 'x' && c != 'o') {
            continue;
        }
        // At 2 steps a beat and a swing of 1/3, step 1 lands on beat 0.667 instead of 0.5.
        const double step = double(i) + (i % 2 == 1 ? swing : 0.0);
        Hit(buffer_, drum, Seconds(step / stepsPerBeat), c == 'x' ? amp : amp * 0.5f, noise_);
    }
}

} // namespace engine::synth
