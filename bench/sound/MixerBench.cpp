// The mixer: one 10 ms chunk at 48 kHz from 16 voices of the kinds a mission plays at once.
#include "platform/audio/Mixer.h"
#include "platform/audio/bank/SoundBank.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_Mix10msOf16Voices(benchmark::State& state) {
    const engine::SoundBank bank = engine::SoundBank::Make();
    const auto stereo = engine::AudioClip::Tone("stereo", 2.0, 330.0f, 0.3f, 44100, 2);
    const std::vector<std::string_view> names = bank.names();
    std::vector<engine::AudioVoice> voices;
    for (int i = 0; i < 16; ++i) {
        // The last voice plays the stereo tone; the others take the bank's sounds in turn,
        // starting over if there are fewer than 15 names. Voices get raw pointers, so `stereo`
        // must outlive the mixing.
        const engine::AudioClip* clip =
            i == 15 ? stereo.get() : bank.Get(names[std::size_t(i) % names.size()]).get();
        voices.push_back({nullptr, clip, 0.013 * i, 0.3f, i % 3 == 0 ? 1.4f : 1.0f, true, i > 10});
    }
    constexpr int kRate = 48000;
    // Two channels of 480 frames: 960 floats for 10 ms.
    std::vector<float> out(2 * kRate / 100);
    for (auto _ : state) {
        engine::MixVoices(voices, kRate, out);
        benchmark::DoNotOptimize(out.data());
        // Moves each voice on by the chunk just mixed, so successive iterations read successive
        // parts of the clips.
        for (auto& v : voices) {
            v.time += 0.01;
        }
    }
}
BENCHMARK(BM_Mix10msOf16Voices)->Unit(benchmark::kMicrosecond);

} // namespace
