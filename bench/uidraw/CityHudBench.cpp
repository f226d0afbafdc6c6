// Frames per second of the render benchmark's city (more than 2,000 meshes) with the full HUD
// over it, at 1280 × 720 and quality level 3, and the process's peak memory: the city alone
// (UI off), with the HUD, and with the HUD's pass timed alone (the GPU drained before and
// after it; uiMs). cpuMs is the CPU time of all the process's threads per frame, steadier
// than frame times when other work shares the machine. Runs in a window, or without a
// display with SDL_VIDEODRIVER=offscreen.
#include "BenchCity.h"
#include "FullHud.h"
#include "HudFrames.h"
#include "InstructionCount.h"
#include "ProcessUsage.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace engine;

// range(0): 0 the city alone, 1 with the HUD, 2 with the HUD timed alone.
void BM_CityHud(benchmark::State& state) {
    const bool ui = state.range(0) != 0, timed = state.range(0) == 2;
    bench::RunHudFrames(
        state, ui, timed,
        [ui](Scene& s) {
            bench::BuildBenchCity(s);
            if (ui) {
                bench::AddFullHud(s);
            }
        },
        [&state] {
            state.counters["meshes"] = static_cast<double>(MeshRenderer::All().size());
            state.counters["peakMB"] = bench::PeakMegabytes();
        });
    state.SetLabel(std::string(QualityPresets()[3].name) + (timed ? ", HUD timed alone"
                                                            : ui  ? ", HUD"
                                                                  : ", city alone"));
}

BENCHMARK(BM_CityHud)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::ThreeSecondsOrCounted);

} // namespace
