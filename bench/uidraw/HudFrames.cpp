/*
 * Runs one measured benchmark: opens a window, wires runtime, renderer and overlay together, opens
 * the scene, warms up, then times whole frames and turns the sums into per-frame counters. Set-up
 * and warm-up stay outside the timed loop.
 */
#include "HudFrames.h"

#include "BenchWindow.h"
#include "InstructionCount.h"
#include "ProcessUsage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace bench {

using namespace engine;

void OverlayCounters(benchmark::State& state, const UiOverlay& overlay) {
    const UiOverlayStats& st = overlay.stats();
    state.counters["widgets"] = st.widgets;
    state.counters["labels"] = st.labels;
    state.counters["quads"] = st.quads;
    state.counters["glyphs"] = st.glyphQuads;
    state.counters["uiDraws"] = st.drawCalls;
}

void RunHudFrames(benchmark::State& state, bool ui, bool timed,
                  const std::function<void(Scene&)>& build, const std::function<void()>& more) {
    const std::unique_ptr<Window> window = OpenBenchWindow(state);
    if (!window) {
        return;
    }
    Runtime runtime;
    Renderer renderer(runtime, *window);
    renderer.SetQualityLevel(3);
    runtime.AddService(renderer);
    UiOverlaySettings settings;
    settings.timePass = timed;
    UiOverlay overlay(runtime, renderer, settings);
    if (!ui) {
        // The overlay object stays alive for the stats reads in the loop, but the renderer no
        // longer has it to draw.
        renderer.SetOverlay(nullptr);
    }
    runtime.scenes().Register(0, "Bench", build);
    runtime.scenes().OpenNow(0);
    WarmUp(runtime, 10);
    double passMs = 0, gatherMs = 0;
    StartCounting();
    // Read after the warm-up, so that scene building and the first ten frames stay out of cpuMs.
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        window->PumpEvents();
        runtime.Frame(1.0 / 30);
        // The stats are added up frame by frame; the sums become means once divided by the frame
        // count below.
        passMs += overlay.stats().passMilliseconds;
        gatherMs += overlay.stats().gatherMilliseconds;
    }
    StopCounting();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["cpuMs"] = (ProcessCpuMs() - cpuBefore) / frames;
    if (timed) {
        state.counters["uiMs"] = passMs / frames;
        state.counters["gatherMs"] = gatherMs / frames;
    } else {
        // A rate counter is divided by the elapsed time: 300 frames in 5 s report 60.
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    }
    if (ui) {
        OverlayCounters(state, overlay);
    }
    if (more) {
        more();
    }
    // The renderer is a local destroyed before the runtime, so it is unregistered while both still
    // exist.
    runtime.RemoveService(renderer);
}

} // namespace bench
