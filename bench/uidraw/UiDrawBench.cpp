// What the UI pass costs a frame: a full driving HUD (the demo HUD and a list panel, about 80
// widgets and 30 labels, with the countdown, speed and bars changing every frame) at
// 1280 × 720, over the sky alone and over the renderer's demo place: whole frames with the
// pass on and off; the pass timed alone (the GPU drained before and after it); and the
// gathering alone (the CPU side, no GL). Runs in a window, or without a display with
// SDL_VIDEODRIVER=offscreen.
#include "platform/render/Camera.h"
#include "platform/render/DemoScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/HudDemo.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Moves the readouts on every frame, as a mission does.
struct Readouts final : Component {
    std::vector<Label*> changing;
    std::vector<Sprite*> bars;
    int frame = 0;
    void OnFrame() override {
        ++frame;
        const int seconds = 150 - (frame / 30) % 150;
        char text[32];
        std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
        for (std::size_t i = 0; i < changing.size(); ++i) {
            changing[i]->text = i == 0 ? text : std::to_string((frame * 7 + i * 13) % 120);
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i]->setFillAmount(0.5f + 0.5f * static_cast<float>((frame + i * 17) % 60) / 60);
        }
    }
};

// A list of ten missions beside the HUD: a row panel, a name, a reward and a star each.
void ListPanel(Scene& s, GameObject& hud) {
    GameObject& panel = s.CreateObject("List", &hud);
    panel.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{24, 60},
                                   glm::vec2{300, 330});
    panel.AddComponent<Sprite>("glass_panel");
    for (int i = 0; i < 10; ++i) {
        GameObject& row = s.CreateObject("Row", &panel);
        row.AddComponent<RectLayout>(glm::vec2{0, 0}, glm::vec2{0, 0},
                                     glm::vec2{10, 10 + 31.0f * static_cast<float>(i)},
                                     glm::vec2{280, 28});
        row.AddComponent<Sprite>("rounded").colour = {1, 1, 1, 0.08f};
        GameObject& name = s.CreateObject("Name", &row);
        name.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{34, 0},
                                      glm::vec2{160, 24});
        Label& n = name.AddComponent<Label>("Mission " + std::to_string(i + 1));
        n.fontSize = 16;
        n.alignment = TextAlign::Left;
        GameObject& reward = s.CreateObject("Reward", &row);
        reward.AddComponent<RectLayout>(glm::vec2{1, 0.5f}, glm::vec2{1, 0.5f}, glm::vec2{-8, 0},
                                        glm::vec2{90, 24});
        Label& r = reward.AddComponent<Label>(std::to_string(500 + 250 * i));
        r.fontSize = 16;
        r.alignment = TextAlign::Right;
        r.colour = {1, 0.84f, 0.3f, 1};
        GameObject& star = s.CreateObject("Star", &row);
        star.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{4, 0},
                                      glm::vec2{24, 24});
        star.AddComponent<Sprite>("icon_star").colour = {1, 0.84f, 0.3f, 1};
    }
}

void BuildFullHud(Scene& s, bool place) {
    if (place) {
        BuildRenderDemo(s);
    } else {
        GameObject& eye = s.CreateObject("Eye");
        eye.LookAt({0, 0, -1});
        eye.AddComponent<Camera>();
    }
    BuildDemoHud(s);
    GameObject& hud = *s.Find("HUD");
    ListPanel(s, hud);
    Readouts& r = hud.AddComponent<Readouts>();
    r.changing.push_back(s.Find("Time")->GetComponent<Label>());
    r.changing.push_back(s.Find("Speed")->GetComponent<Label>());
    for (const char* name : {"Fuel", "Health"}) {
        r.bars.push_back(s.Find(name)->FindDescendant("Fill")->GetComponent<Sprite>());
    }
}

// Window areas the quads cover, over the window's own: how many screens of pixels are shaded.
double Overdraw(const UiDrawList& list, glm::vec2 window) {
    double area = 0;
    for (std::size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        glm::vec2 lo = list.vertices[i].position, hi = lo;
        for (std::size_t k = i + 1; k < i + 4; ++k) {
            lo = glm::min(lo, list.vertices[k].position);
            hi = glm::max(hi, list.vertices[k].position);
        }
        area += static_cast<double>((hi.x - lo.x) * (hi.y - lo.y));
    }
    return area / static_cast<double>(window.x * window.y);
}

void Counters(benchmark::State& state, const UiOverlay& ui) {
    const UiOverlayStats& st = ui.stats();
    state.counters["widgets"] = st.widgets;
    state.counters["labels"] = st.labels;
    state.counters["quads"] = st.quads;
    state.counters["glyphs"] = st.glyphQuads;
    state.counters["uiDraws"] = st.drawCalls;
}

// range(0): 0 the sky alone, 1 the demo place; range(1): 0 the pass off, 1 on, 2 on and
// timed alone (uiMs: the pass with its GPU work, gatherMs: its CPU part).
void BM_HudFrame(benchmark::State& state) {
    const bool place = state.range(0) != 0, ui = state.range(1) != 0, timed = state.range(1) == 2;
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
        runtime.scenes().Register(0, "Hud", [place](Scene& s) { BuildFullHud(s, place); });
        runtime.scenes().OpenNow(0);
        runtime.Frame(1.0 / 30); // shaders, glyphs, batches are made here
        double passMs = 0, gatherMs = 0;
        for (auto _ : state) {
            opened.window->PumpEvents();
            runtime.Frame(1.0 / 30);
            passMs += overlay.stats().passMilliseconds;
            gatherMs += overlay.stats().gatherMilliseconds;
        }
        const auto frames = static_cast<double>(state.iterations());
        if (timed) {
            state.counters["uiMs"] = passMs / frames;
            state.counters["gatherMs"] = gatherMs / frames;
        } else {
            state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        }
        if (ui) {
            Counters(state, overlay);
        }
        state.SetLabel(std::string(place ? "demo place" : "sky") + (timed ? ", UI timed alone"
                                                                    : ui  ? ", UI on"
                                                                          : ", UI off"));
        runtime.RemoveService(renderer);
    }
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
    Counters(state, overlay);
    state.counters["overdraw"] = Overdraw(overlay.Gather({1280, 720}), {1280, 720});
}

BENCHMARK(BM_HudFrame)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HudGather)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
