// Frames per second of the renderer on a city of more than 2,000 meshes at 1280 × 720, and the
// process's peak memory. Runs in a window, or without a display with SDL_VIDEODRIVER=offscreen.
#include "BenchCity.h"
#include "BenchWindow.h"
#include "InstructionCount.h"
#include "ProcessUsage.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Shared body of both benchmarks: the argument picks the quality level, `staticCity` whether the
// buildings are static.
void RenderCity(benchmark::State& state, bool staticCity) {
    const std::unique_ptr<Window> window = bench::OpenBenchWindow(state);
    if (!window) {
        // The reason is already recorded in `state`, so leaving before the loop is enough.
        return;
    }
    // Declared after the window and before the renderer, which refers to both: destruction runs in
    // reverse, so the renderer goes first.
    Runtime runtime;
    Renderer renderer(runtime, *window);
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    runtime.AddService(renderer);
    runtime.scenes().Register(0, "City",
                              [staticCity](Scene& s) { bench::BuildBenchCity(s, staticCity); });
    runtime.scenes().OpenNow(0);
    bench::WarmUp(runtime, 10);
    bench::StartCounting();
    for (auto _ : state) {
        window->PumpEvents();
        runtime.Frame(1.0 / 30);
    }
    bench::StopCounting();
    const RenderStats& st = renderer.stats();
    // A rate is divided by the measured time, which is wall time under UseRealTime: 90 iterations
    // in 3 s show as 30.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshes"] = static_cast<double>(MeshRenderer::All().size());
    state.counters["inView"] = st.objectsDrawn;
    state.counters["draws"] = st.drawCalls;
    // A high-water mark of the whole process, so a later run also shows any higher peak left by an
    // earlier one.
    state.counters["peakMB"] = bench::PeakMegabytes();
    // Named from the level the renderer reports, not from the argument.
    state.SetLabel(QualityPresets()[static_cast<std::size_t>(renderer.qualityLevel())].name);
}

void BM_StaticCity(benchmark::State& state) {
    RenderCity(state, true);
}
void BM_AllMoving(benchmark::State& state) {
    RenderCity(state, false);
}

BENCHMARK(BM_StaticCity)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::ThreeSecondsOrCounted);
// Only three of the six levels that the static city runs at.
BENCHMARK(BM_AllMoving)
    ->Arg(0)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::ThreeSecondsOrCounted);

} // namespace

BENCHMARK_MAIN();
