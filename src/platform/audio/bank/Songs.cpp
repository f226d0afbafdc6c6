/*
 * Composes the game's music loops from note tables and drum patterns. Each song makes a four-bar
 * score of 16 beats, lays its bass and chords bar by bar, then adds a melody and drums whose beats
 * and patterns span the same loop. Echo comes after all the parts, and levelling and conversion to
 * a clip come last. The amplitudes within a song therefore set only the balance between its parts.
 */
#include "platform/audio/bank/Songs.h"

#include "platform/audio/bank/Score.h"

#include <array>

namespace engine::songs {

using synth::Drum;
using synth::Instrument;
using synth::Score;

namespace {

// Start and length are in beats, counted from the start of the loop rather than of the bar.
struct Note {
    double beat, length;
    int midi;
};

void Melody(Score& s, Instrument instrument, std::initializer_list<Note> notes, float amp) {
    for (const Note& n : notes) {
        s.Play(instrument, n.beat, n.length, n.midi, amp);
    }
}

// Normalises before converting, so the clip holds the final level. The echo must already be in the
// buffer, or its repeats would be left out of the peak.
std::shared_ptr<AudioClip> Finish(Score& s, const char* name, float peak = 0.7f) {
    s.buffer().Normalise(peak);
    return s.buffer().ToClip(name);
}

} // namespace

std::shared_ptr<AudioClip> LevelMusic(int rate) {
    // G – D – Em – C.
    Score s(112, 4, rate);
    // One root per bar, as MIDI notes, in step with the rows of the chord table below.
    const std::array<int, 4> bass = {43, 38, 40, 36};
    const std::array<std::array<int, 4>, 4> arp = {
        {{67, 71, 74, 79}, {62, 66, 69, 74}, {64, 67, 71, 76}, {60, 64, 67, 72}}};
    // Indexes the chord's four notes, one per eighth: up to the top, down to the second and up
    // again. Bar 0 plays 67, 71, 74, 79, 74, 71, 74, 79.
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    // Semitones above the root for each eighth: octave leaps on the third and seventh, a fifth on
    // the last. Bar 0 plays 43, 43, 55, 43, 43, 43, 55, 50.
    const int walk[8] = {0, 0, 12, 0, 0, 0, 12, 7};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4.0;
        for (int e = 0; e < 8; ++e) {
            s.Play(Instrument::SynthBass, at + e * 0.5, 0.4, bass[bar] + walk[e], 0.35f);
            s.Play(Instrument::Pluck, at + e * 0.5, 0.45, arp[bar][order[e]], 0.22f);
        }
        const auto& c = arp[bar];
        // The pad takes the lowest three chord notes an octave down, below the arpeggio, and is
        // held for nearly the whole bar.
        s.Chord(Instrument::Pad, at, 3.8, {c[0] - 12, c[1] - 12, c[2] - 12}, 0.06f);
    }
    // The last note starts on beat 15 and lasts 1, so its gate closes exactly where the loop does.
    Melody(s, Instrument::Lead,
           {{0, 1, 71},
            {1, 0.5, 74},
            {1.5, 0.5, 71},
            {2, 1, 69},
            {3, 1, 67},
            {4, 1.5, 69},
            {5.5, 0.5, 66},
            {6, 0.5, 69},
            {6.5, 0.5, 71},
            {7, 1, 69},
            {8, 1, 67},
            {9, 1, 71},
            {10, 1.5, 76},
            {11.5, 0.5, 74},
            {12, 1, 76},
            {13, 0.5, 74},
            {13.5, 0.5, 72},
            {14, 1, 71},
            {15, 1, 69}},
           0.12f);
    // Sixteen characters at the default four steps a beat make one bar, repeated four times. The
    // kick falls on beats 0, 2 and 2.5, the snare on 1 and 3.
    s.Drums(Drum::Kick, "x.......x.x.....", 0.8f);
    s.Drums(Drum::Snare, "....x.......x...", 0.45f);
    s.Drums(Drum::Hat, "x.o.x.o.x.o.x.o.", 0.18f);
    // Three quarters of a beat is about 0.4 s at 112 bpm; deriving the delay from the tempo keeps
    // the repeats on the sixteenth grid.
    s.buffer().Echo(s.Seconds(0.75), 0.25f, 0.25f);
    return Finish(s, "LevelMusic");
}

std::shared_ptr<AudioClip> MenuMusic(int rate) {
    // Cmaj7 – Am7 – Fmaj7 – G(add9).
    Score s(84, 4, rate);
    const std::array<std::array<int, 4>, 4> chords = {
        {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 69}}};
    const std::array<int, 4> bass = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4.0;
        const auto& c = chords[bar];
        s.Chord(Instrument::EPiano, at, 1.5, {c[0], c[1], c[2], c[3]}, 0.12f);
        // The second, softer stab falls halfway between beats 2 and 3; the melody below starts its
        // second note of each bar at the same point.
        s.Chord(Instrument::EPiano, at + 2.5, 1.5, {c[0], c[1], c[2], c[3]}, 0.09f);
        // Entries 0 and 2 are the root and fifth of each chord, so the pad leaves the third to the
        // piano.
        s.Chord(Instrument::Pad, at, 3.9, {c[0] - 12, c[2] - 12}, 0.05f);
        s.Play(Instrument::Bass, at, 1.8, bass[bar] - 12, 0.3f);
        // The fifth above the root: bar 0 plays 36, then 43.
        s.Play(Instrument::Bass, at + 2, 1.8, bass[bar] - 12 + 7, 0.22f);
    }
    Melody(s, Instrument::Bell,
           {{0, 2, 76},
            {2.5, 1.5, 79},
            {4, 2, 72},
            {6.5, 1.5, 76},
            {8, 2, 81},
            {10.5, 1.5, 79},
            {12, 2, 74},
            {14.5, 1.5, 71}},
           0.1f);
    s.Drums(Drum::Kick, "x.......x.......", 0.45f);
    s.Drums(Drum::Rim, "....x.......x...", 0.12f);
    s.Drums(Drum::Hat, "..x...x...x...x.", 0.1f);
    s.buffer().Echo(s.Seconds(0.75), 0.3f, 0.35f);
    return Finish(s, "MenuMusic", 0.6f);
}

std::shared_ptr<AudioClip> RadioPop(int rate) {
    // Am – F – C – G, four on the floor.
    Score s(124, 4, rate);
    const std::array<int, 4> bass = {45, 41, 48, 43};
    // The chords are inverted so that no voice moves more than two semitones from bar to bar, even
    // across the loop point.
    const std::array<std::array<int, 3>, 4> pads = {
        {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}}};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4.0;
        for (int beat = 0; beat < 4; ++beat) {
            // The half-beat offset puts each bass note midway between two kicks, which fall on the
            // beats.
            s.Play(Instrument::SynthBass, at + beat + 0.5, 0.4, bass[bar], 0.4f);
        }
        const auto& p = pads[bar];
        s.Chord(Instrument::Pad, at, 3.9, {p[0], p[1], p[2]}, 0.08f);
    }
    Melody(s, Instrument::Lead,
           {{0, 0.5, 69},   {0.5, 0.5, 72},  {1, 0.75, 76},   {2, 0.5, 74},   {2.5, 0.5, 72},
            {3, 1, 76},     {4, 0.5, 72},    {4.5, 0.5, 69},  {5, 0.75, 72},  {6, 0.5, 77},
            {6.5, 0.5, 76}, {7, 1, 72},      {8, 0.5, 67},    {8.5, 0.5, 72}, {9, 0.75, 76},
            {10, 0.5, 79},  {10.5, 0.5, 76}, {11, 1, 72},     {12, 0.5, 71},  {12.5, 0.5, 74},
            {13, 0.75, 79}, {14, 0.5, 77},   {14.5, 0.5, 76}, {15, 1, 74}},
           0.13f);
    s.Drums(Drum::Kick, "x...x...x...x...", 0.85f);
    s.Drums(Drum::Clap, "....x.......x...", 0.4f);
    s.Drums(Drum::OpenHat, "..x...x...x...x.", 0.12f);
    // The full hits are on the odd sixteenths, between the beats and half beats; the open hat
    // already marks the half beats.
    s.Drums(Drum::Hat, "oxoxoxoxoxoxoxox", 0.1f);
    s.buffer().Echo(s.Seconds(0.5), 0.2f, 0.2f);
    return Finish(s, "RadioPop");
}

std::shared_ptr<AudioClip> RadioLounge(int rate) {
    // Dm9 – G13 – Cmaj9 – A7(b9), swung, with a walking bass.
    Score s(92, 4, rate);
    // These voicings leave out the root, which the bass plays on the first beat of each bar.
    const std::array<std::array<int, 4>, 4> chords = {
        {{65, 69, 72, 76}, {65, 69, 71, 76}, {64, 67, 71, 74}, {61, 67, 70, 73}}};
    // One note per beat. The last of each bar lies one or two semitones from the next bar's root,
    // as 47 leads to 48, and 51 leads back to 50 when the loop repeats.
    const std::array<std::array<int, 4>, 4> walk = {
        {{50, 48, 45, 41}, {43, 47, 50, 47}, {48, 47, 45, 43}, {45, 49, 52, 51}}};
    const double swung = 1 + 2.0 / 3; // the "and" of beat two, on the triplet
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4.0;
        const auto& c = chords[bar];
        s.Chord(Instrument::EPiano, at, 0.8, {c[0], c[1], c[2], c[3]}, 0.1f);
        s.Chord(Instrument::EPiano, at + swung, 0.5, {c[0], c[1], c[2], c[3]}, 0.08f);
        s.Chord(Instrument::EPiano, at + 3, 0.6, {c[0], c[1], c[2], c[3]}, 0.07f);
        for (int beat = 0; beat < 4; ++beat) {
            s.Play(Instrument::Bass, at + beat, 0.85, walk[bar][beat] - 12, 0.4f);
        }
    }
    Melody(s, Instrument::Bell,
           {{0, 1.5, 69},
            {1 + 2.0 / 3, 0.5, 72},
            {2, 1.5, 76},
            {4 + 2.0 / 3, 1, 74},
            {6, 1.5, 71},
            {8, 2, 76},
            {10 + 2.0 / 3, 1, 67},
            {12, 1, 70},
            {13, 0.5, 69},
            {13 + 2.0 / 3, 0.5, 67},
            {14, 1.5, 73}},
           0.09f);
    // Two steps a beat, so eight characters fill a bar. Step 3 is delayed to (3 + 1/3) / 2 = 1.667
    // beats, the same point as the chord at `swung`.
    s.Drums(Drum::Hat, "x.xxx.xx", 0.12f, 2, 1.0 / 3); // the ride
    // The brush and kick hit only even steps, which swing would not move, so none is passed.
    s.Drums(Drum::Brush, "..x...x.", 0.3f, 2);
    s.Drums(Drum::Kick, "o.......", 0.35f, 2);
    s.buffer().Echo(s.Seconds(1.0), 0.2f, 0.2f);
    return Finish(s, "RadioLounge", 0.6f);
}

std::shared_ptr<AudioClip> RadioDrive(int rate) {
    // Em – C – G – D, driving eighths.
    Score s(100, 4, rate);
    const std::array<int, 4> bass = {40, 36, 43, 38};
    const std::array<std::array<int, 3>, 4> chords = {
        {{64, 67, 71}, {60, 64, 67}, {59, 62, 67}, {62, 66, 69}}};
    // Up and back through the triad in sixteenths, once a beat. With the octave added below, bar 0
    // repeats 76, 79, 83, 79.
    const int order[4] = {0, 1, 2, 1};
    for (int bar = 0; bar < 4; ++bar) {
        const double at = bar * 4.0;
        for (int e = 0; e < 8; ++e) {
            s.Play(Instrument::SynthBass, at + e * 0.5, 0.45, bass[bar], 0.4f);
        }
        const auto& c = chords[bar];
        s.Chord(Instrument::Pad, at, 3.9, {c[0], c[1], c[2]}, 0.09f);
        for (int q = 0; q < 16; ++q) {
            s.Play(Instrument::Pluck, at + q * 0.25, 0.2, c[order[q % 4]] + 12, 0.1f);
        }
    }
    Melody(s, Instrument::Brass,
           {{0, 2, 71},
            {2, 2, 76},
            {4, 2, 76},
            {6, 1, 79},
            {7, 1, 76},
            {8, 3, 74},
            {11, 1, 71},
            {12, 2, 69},
            {14, 2, 78}},
           0.14f);
    // Hits on beats 0, 1.5 and 2; the snare answers on 1 and 3.
    s.Drums(Drum::Kick, "x.....x.x.......", 0.85f);
    s.Drums(Drum::Snare, "....x.......x...", 0.55f);
    s.Drums(Drum::Hat, "x.x.x.x.x.x.x.x.", 0.14f);
    s.buffer().Echo(s.Seconds(0.75), 0.35f, 0.3f);
    return Finish(s, "RadioDrive");
}

} // namespace engine::songs
