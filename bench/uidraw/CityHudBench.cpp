// Frames per second of the render benchmark's city (more than 2,000 meshes) with the full HUD
// over it, at 1280 × 720 and quality level 3, and the process's peak memory: the city alone
// (UI off), with the HUD, and with the HUD's pass timed alone (the GPU drained before and
// after it; uiMs). cpuMs is the CPU time of all the process's threads per frame, steadier
// than frame times when other work shares the machine. Runs in a window, or without a
// display with SDL_VIDEODRIVER=offscreen.
#include "BenchCity.h"
#include "FullHud.h"
#include "ProcessUsage.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace engine;

// range(0): 0 the city alone, 1 with the HUD, 2 with the HUD timed alone.
void BM_CityHud(benchmark::State& state) {
    const bool ui = state.range(0) != 0, timed = state.range(0) == 2;
    WindowOptions options;
    options.vsync = false;
    WindowResult opened = OpenWindow(options);
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    {
        Runtime runtime;
        Renderer renderer(runtime, *opened.window);
        renderer.SetQualityLevel(3);
        runtime.AddService(renderer);
        UiOverlaySettings settings;
        settings.timePass = timed;
        UiOverlay overlay(runtime, renderer, settings);
        if (!ui) {
            renderer.SetOverlay(nullptr);
        }
        runtime.scenes().Register(0, "City", [ui](Scene& s) {
            bench::BuildBenchCity(s);
            if (ui) {
                bench::AddFullHud(s);
            }
        });
        runtime.scenes().OpenNow(0);
        runtime.Frame(1.0 / 30); // shaders, batches, buffers and glyphs are made here
        double passMs = 0;
        const double cpuBefore = bench::ProcessCpuMs();
        for (auto _ : state) {
            opened.window->PumpEvents();
            runtime.Frame(1.0 / 30);
            passMs += overlay.stats().passMilliseconds;
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["cpuMs"] = (bench::ProcessCpuMs() - cpuBefore) / frames;
        if (timed) {
            state.counters["uiMs"] = passMs / frames;
        } else {
            state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        }
        state.counters["meshes"] = static_cast<double>(MeshRenderer::All().size());
        if (ui) {
            state.counters["widgets"] = overlay.stats().widgets;
            state.counters["uiDraws"] = overlay.stats().drawCalls;
        }
        state.counters["peakMB"] = bench::PeakMegabytes();
        state.SetLabel(std::string(QualityPresets()[3].name) + (timed ? ", HUD timed alone"
                                                                : ui  ? ", HUD"
                                                                      : ", city alone"));
        runtime.RemoveService(renderer);
    }
}

BENCHMARK(BM_CityHud)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
