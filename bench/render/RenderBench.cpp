// Frames per second of the renderer on a city of more than 2,000 meshes at 1280 × 720, and the
// process's peak memory. Runs in a window, or without a display with SDL_VIDEODRIVER=offscreen.
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace engine;

constexpr int kGrid = 40;         // 40 × 40 = 1,600 buildings
constexpr int kMovingBoxes = 300; // cars
constexpr int kMovingDrums = 150; // and barrels rolling about

// Cars drive along the streets of the grid, wrapping round at the edge.
struct Traffic final : Component {
    std::vector<GameObject*> cars;
    float t = 0;
    void OnFrame() override {
        t += 1.0f / 30;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            glm::vec3 p = cars[i]->localPosition();
            p.z =
                std::fmod(static_cast<float>(i) * 13.0f + t * 10.0f, kGrid * 20.0f) - kGrid * 10.0f;
            cars[i]->setLocalPosition(p);
        }
    }
};

Material Tint(glm::vec3 c) {
    Material m;
    m.color = glm::vec4(c, 1);
    return m;
}

// A city: ground, static buildings, moving cars and drums. `staticCity` false makes the
// buildings movable too, so every mesh goes through the instanced path.
void BuildCity(Scene& s, bool staticCity) {
    GameObject& ground = s.CreateObject("Ground");
    ground.setLocalScale({kGrid * 20.0f + 100, 1, kGrid * 20.0f + 100});
    Material grass = Tint({0.4f, 0.55f, 0.3f});
    grass.texture = Texture::Grain;
    grass.textureScale = {80, 80};
    ground.AddComponent<MeshRenderer>(UnitPlane(), grass, true).castShadows = false;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            GameObject& b = s.CreateObject("Building");
            const float h = 5.0f + static_cast<float>((i * 31 + j * 17) % 7) * 3.0f;
            b.setLocalPosition({(i - kGrid / 2) * 20.0f + 4, h * 0.5f, (j - kGrid / 2) * 20.0f});
            b.setLocalScale({10, h, 12});
            const float k = 0.55f + 0.1f * static_cast<float>((i + j) % 4);
            b.AddComponent<MeshRenderer>(UnitBox(), Tint({k, k * 0.95f, k * 0.9f}), staticCity);
        }
    }
    Traffic& traffic = s.CreateObject("Traffic").AddComponent<Traffic>();
    for (int i = 0; i < kMovingBoxes + kMovingDrums; ++i) {
        const bool drum = i >= kMovingBoxes;
        GameObject& c = s.CreateObject(drum ? "Drum" : "Car");
        const float x = static_cast<float>(i % kGrid - kGrid / 2) * 20.0f - 8;
        c.setLocalPosition({x, drum ? 0.6f : 0.8f, 0});
        c.setLocalScale(drum ? glm::vec3(1, 1.2f, 1) : glm::vec3(1.8f, 1.5f, 4.2f));
        c.AddComponent<MeshRenderer>(
            drum ? UnitCylinder() : UnitBox(),
            Tint({0.2f + 0.6f * static_cast<float>(i % 3) / 2, 0.3f, 0.7f}), false);
        traffic.cars.push_back(&c);
    }
    GameObject& eye = s.CreateObject("Camera");
    eye.setLocalPosition({-8, 12, kGrid * 10.0f - 10});
    eye.LookAt({-8, 0, 0});
    eye.AddComponent<Camera>().farClip = 600;
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void RenderCity(benchmark::State& state, bool staticCity) {
    WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    WindowResult opened = OpenWindow(options);
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    Runtime runtime;
    Renderer renderer(runtime, *opened.window);
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    runtime.AddService(renderer);
    runtime.scenes().Register(0, "City", [staticCity](Scene& s) { BuildCity(s, staticCity); });
    runtime.scenes().OpenNow(0);
    runtime.Frame(1.0 / 30); // first frame: shaders, batches and buffers are made here
    for (auto _ : state) {
        opened.window->PumpEvents();
        runtime.Frame(1.0 / 30);
    }
    const RenderStats& st = renderer.stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshes"] = static_cast<double>(MeshRenderer::All().size());
    state.counters["inView"] = st.objectsDrawn;
    state.counters["draws"] = st.drawCalls;
    state.counters["peakMB"] = PeakMegabytes();
    state.SetLabel(QualityPresets()[static_cast<std::size_t>(renderer.qualityLevel())].name);
}

void BM_StaticCity(benchmark::State& state) {
    RenderCity(state, true);
}
void BM_AllMoving(benchmark::State& state) {
    RenderCity(state, false);
}

BENCHMARK(BM_StaticCity)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllMoving)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
