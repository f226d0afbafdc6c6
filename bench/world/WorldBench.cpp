// The world's costs: building it from world.json, and drawing it at 1280 x 720 while a bus
// drives through the city among the traffic (frames per second and peak memory). Runs in a
// window, or without a display with SDL_VIDEODRIVER=offscreen.
#include "BenchWindow.h"
#include "InstructionCount.h"
#include "ProcessUsage.h"
#include "content/world/BusVisuals.h"
#include "content/world/FreeDrive.h"
#include "content/world/GarageBuses.h"
#include "content/world/World.h"
#include "platform/cameras/BusCameras.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"
#include "platform/vehicle/BusBuilder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brindor::world;

void BM_BuildWorld(benchmark::State& state) {
    const WorldData& data = GameWorldData();
    std::size_t objects = 0;
    for (auto _ : state) {
        engine::Runtime rt;
        rt.scenes().Register(0, "world", [&](engine::Scene& s) { BuildWorld(s, data); });
        rt.scenes().OpenNow(0);
        objects = rt.scene().objects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["peakMB"] = bench::PeakMegabytes();
}

// The bus drives east along the avenue through the middle of town, in its kerbside lane.
void BM_DriveThroughTown(benchmark::State& state) {
    const std::unique_ptr<engine::Window> window = bench::OpenBenchWindow(state);
    if (!window) {
        return;
    }
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    runtime.AddService(physics);
    engine::Renderer renderer(runtime, *window);
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    runtime.AddService(renderer);
    engine::GameObject* bus = nullptr;
    runtime.scenes().Register(0, "town", [&](engine::Scene& s) {
        const WorldData& data = GameWorldData();
        renderer.SetSky(data.sky);
        const BuiltWorld world = BuildWorld(s, data);
        const RoadNetwork& roads = *world.roads;
        std::vector<int> nodes;
        for (const char* id : {"C0_3", "C1_3", "C2_3", "C3_3", "C4_3", "StationS", "C5_3", "C6_3",
                               "C7_3", "C8_3", "B3"}) {
            nodes.push_back(roads.NodeIndex(id));
        }
        std::vector<glm::vec3> route;
        for (glm::vec2 p : roads.RouteLine(nodes, false, 0)) {
            route.emplace_back(p.x, 0, p.y);
        }
        engine::LanePath& lane = engine::BuildLane(s, "Bench route", route, false);
        const glm::vec3 start = lane.PointAt(150);
        bus = &engine::BuildBus(s, brindor::world::BusProfileFor(1), start, -90, "Bus");
        AddBusVisual(*bus, 1);
        auto& driver = bus->AddComponent<LaneDriver>();
        driver.lane = &lane;
        driver.speed = 10;
        const engine::BusCameraRig rig = engine::BuildBusCameras(s, bus);
        // The view distance the game uses in town.
        rig.main->GetComponent<engine::Camera>()->farClip = 250;
    });
    runtime.scenes().OpenNow(0);
    // Three seconds: the parked cars come to rest and fall asleep after two, as they do at the
    // start of a mission.
    bench::WarmUp(runtime, 90);
    bench::StartCounting();
    const double cpuBefore = bench::ProcessCpuMs();
    for (auto _ : state) {
        window->PumpEvents();
        runtime.Frame(1.0 / 30);
    }
    bench::StopCounting();
    const double cpuMs =
        (bench::ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    const engine::RenderStats& st = renderer.stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpuMs"] = cpuMs;
    state.counters["inView"] = st.objectsDrawn;
    state.counters["draws"] = st.drawCalls;
    state.counters["triangles"] = st.triangles;
    state.counters["busX"] = bus->position().x;
    state.counters["peakMB"] = bench::PeakMegabytes();
    state.SetLabel(
        engine::QualityPresets()[static_cast<std::size_t>(renderer.qualityLevel())].name);
    runtime.RemoveService(renderer);
    runtime.RemoveService(physics);
}

BENCHMARK(BM_BuildWorld)->Unit(benchmark::kMillisecond)->Iterations(5);
// One run per quality level (each opens its own window): 450 frames, 15 s of driving.
BENCHMARK(BM_DriveThroughTown)
    ->Arg(3)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::FramesToRun(450));

} // namespace

BENCHMARK_MAIN();
