// What the UI pass costs a frame: a full driving HUD (the demo HUD and a list panel, about 80
// widgets and 30 labels, with the countdown, speed and bars changing every frame) at
// 1280 × 720, over the sky alone and over the renderer's demo place: whole frames with the
// pass on and off; the pass timed alone (the GPU drained before and after it); and the
// gathering alone (the CPU side, no GL). Runs in a window, or without a display with
// SDL_VIDEODRIVER=offscreen.
#include "FullHud.h"
#include "HudFrames.h"
#include "InstructionCount.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

namespace {

using namespace engine;

void BuildFullHud(Scene& s, bool place) {
    if (place) {
        BuildRenderDemo(s);
    } else {
        GameObject& eye = s.CreateObject("Eye");
        eye.LookAt({0, 0, -1});
        eye.AddComponent<Camera>();
    }
    bench::AddFullHud(s);
}

// The window areas the quads cover, over the window's own: how many screens of pixels are
// shaded, by shapes and by glyphs.
struct Shaded {
    double shapes = 0, glyphs = 0;
};
Shaded Overdraw(const UiDrawList& list, glm::vec2 window) {
    Shaded s;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        const UiVertex* v = &list.vertices[i];
        double twice = 0; // the shoelace formula: quads need not be rectangles
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 a = v[k].position, b = v[(k + 1) % 4].position;
            twice += static_cast<double>(a.x * b.y - b.x * a.y);
        }
        (v->kind.x == kGlyphQuad ? s.glyphs : s.shapes) += std::abs(twice) * 0.5;
    }
    const double screen = static_cast<double>(window.x * window.y);
    s.shapes /= screen;
    s.glyphs /= screen;
    return s;
}

// range(0): 0 the sky alone, 1 the demo place; range(1): 0 the pass off, 1 on, 2 on and
// timed alone (uiMs: the pass with its GPU work, gatherMs: its CPU part).
void BM_HudFrame(benchmark::State& state) {
    const bool place = state.range(0) != 0, ui = state.range(1) != 0, timed = state.range(1) == 2;
    bench::RunHudFrames(state, ui, timed, [place](Scene& s) { BuildFullHud(s, place); });
    state.SetLabel(std::string(place ? "demo place" : "sky") + (timed ? ", UI timed alone"
                                                                : ui  ? ", UI on"
                                                                      : ", UI off"));
}

// The gathering alone: widgets to quads, batched, on the CPU.
void BM_HudGather(benchmark::State& state) {
    auto window = OpenNullWindow();
    Runtime runtime;
    Renderer renderer(runtime, *window);
    UiOverlay overlay(runtime, renderer);
    runtime.scenes().Register(0, "Hud", [](Scene& s) { BuildFullHud(s, false); });
    runtime.scenes().OpenNow(0);
    overlay.Gather({1280, 720});
    for (auto _ : state) {
        runtime.Frame(1.0 / 30); // the readouts change
        benchmark::DoNotOptimize(overlay.Gather({1280, 720}).vertices.data());
    }
    bench::OverlayCounters(state, overlay);
    const Shaded shaded = Overdraw(overlay.Gather({1280, 720}), {1280, 720});
    state.counters["overdraw"] = shaded.shapes + shaded.glyphs;
    state.counters["shapeScreens"] = shaded.shapes;
    state.counters["glyphScreens"] = shaded.glyphs;
}

BENCHMARK(BM_HudFrame)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::ThreeSecondsOrCounted);
BENCHMARK(BM_HudGather)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
