// Speech: what a sentence costs the game thread (posting it, then picking up its clip), and how
// long the voice takes to come back from the speech thread.
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/speech/SpeechService.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLongest = "Without Refilling Your Fuel You have to Cover Maximum Distance "
                                 "From Start Point To Destination Point.";
constexpr const char* kShort = "Turn Left";

struct SpeechBench {
    engine::Runtime rt;
    engine::SpeechService speech;
    engine::AudioSource* source = nullptr;

    SpeechBench() {
        engine::Log::SetVerbose(false);
        rt.scenes().Register(0, "bench", [this](engine::Scene& s) {
            source = &s.CreateObject("SoundManager").AddComponent<engine::AudioSource>();
        });
        rt.scenes().OpenNow(0);
        speech.WaitStarted();
    }
};

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Game-thread time only: Speak() plus the frame that picks the clip up and plays it. The
// synthesis in between happens on the speech thread and is not counted.
void BM_SpeakGameThread(benchmark::State& state, const char* text) {
    SpeechBench b;
    double synthesis = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.speech.Speak(text, *b.source);
        const auto t1 = Clock::now();
        b.speech.WaitUntilIdle();
        const auto t2 = Clock::now();
        b.speech.Frame();
        const auto t3 = Clock::now();
        if (!b.source->isPlaying()) {
            state.SkipWithError("no clip came back");
            break;
        }
        synthesis += b.speech.lastSpoken(*b.source)->synthesisSeconds;
        state.SetIterationTime(Seconds(t0, t1) + Seconds(t2, t3));
    }
    state.counters["synthesis_ms"] =
        benchmark::Counter(synthesis * 1e3 / double(state.iterations()));
}
// The counted time is tiny next to the synthesis each iteration waits for, so the iterations
// are fixed rather than grown until the counted time adds up.
BENCHMARK_CAPTURE(BM_SpeakGameThread, longest_sentence, kLongest)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpeakGameThread, turn_left, kShort)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// From Speak() to the frame in which the voice starts: what the player waits for.
void BM_SpeechLatency(benchmark::State& state, const char* text) {
    SpeechBench b;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.speech.Speak(text, *b.source);
        while (!b.source->isPlaying()) {
            b.speech.Frame();
        }
        state.SetIterationTime(Seconds(t0, Clock::now()));
    }
}
BENCHMARK_CAPTURE(BM_SpeechLatency, longest_sentence, kLongest)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeechLatency, turn_left, kShort)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
