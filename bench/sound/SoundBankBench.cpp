// Start-up of the sound bank: how long Make() holds the caller, how long until the menu
// music is there, and until every sound is made.
#include "platform/audio/bank/SoundBank.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_SoundBankStartUp(benchmark::State& state) {
    double returned = 0, menu = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::SoundBank bank = engine::SoundBank::Make();
        const auto t1 = Clock::now();
        bank.Get(engine::sounds::kMenuMusic);
        const auto t2 = Clock::now();
        bank.WaitUntilMade();
        const auto t3 = Clock::now();
        returned += std::chrono::duration<double>(t1 - t0).count();
        menu += std::chrono::duration<double>(t2 - t0).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        bytes = bank.bytes();
    }
    const double n = double(state.iterations());
    state.counters["make_returns_ms"] = benchmark::Counter(returned * 1e3 / n);
    state.counters["menu_music_ms"] = benchmark::Counter(menu * 1e3 / n);
    state.counters["MB"] = benchmark::Counter(double(bytes) / 1e6);
}
BENCHMARK(BM_SoundBankStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
