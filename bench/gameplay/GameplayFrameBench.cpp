// One full gameplay frame with the drawing left out: mission logic, the HUD's updates, the bus
// and the world's traffic through physics, as the game runs a mission with the engine on:
// mission 5 (its ring course) and mission 7 (the test stand).
#include "GameplayMission.h"
#include "content/DataFiles.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "mission/General.h"
#include "platform/input/DrivingControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "platform/traffic/TrafficBuilder.h"
#include "state/Keys.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GameplayFrame(benchmark::State& state) {
    bench::GameplayMission mission(int(state.range(0)));
    engine::Runtime& rt = mission.rt;
    brindor::General* general = &mission.StartDriving();
    // Drive slow circles short of the first target.
    engine::DrivingControls::Current().throttle = 0.3f;
    engine::DrivingControls::Current().steer = 1.0f;
    rt.RunFrames(30);
    for (auto _ : state) {
        rt.Frame(1.0 / 30);
    }
    engine::DrivingControls::Current() = {};
    state.counters["objects"] = double(rt.scene().objects().size());
    int awake = 0;
    for (auto* rb : rt.scene().FindObjectsOfType<engine::Rigidbody>()) {
        awake += rb->IsSleeping() ? 0 : 1;
    }
    state.counters["awake"] = awake;
    state.counters["traffic"] = double(rt.scene().FindAllWithTag("TRAFFIC").size());
    state.counters["bodies"] = double(mission.world.bodyCount());
    state.counters["steps"] = double(mission.world.stepCount());
    state.counters["timeScale"] = rt.clock().timeScale();
    state.counters["ended"] = general->once ? 1 : 0;
}
BENCHMARK(BM_GameplayFrame)->Arg(5)->Arg(7)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
