// The autopilot's own share of a gameplay frame: mission 1 in the world, driven by the
// autopilot through the input facility, with its target moved a long drive away so that it
// plans, follows its lane, slows for junctions and watches the traffic for the whole run.
// Only the driver's NextFrame is timed; the frames themselves run as the game runs them.
#include "GameplayMission.h"
#include "autopilot/Autopilot.h"
#include "autopilot/Driver.h"
#include "content/DataFiles.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "content/world/WorldRoads.h"
#include "mission/General.h"
#include "mission/RouteTarget.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void BM_AutopilotShareOfAFrame(benchmark::State& state) {
    bench::GameplayMission mission(1, true);
    engine::Runtime& rt = mission.rt;
    engine::InputSystem& input = *mission.input;
    brindor::autopilot::Autopilot driver(rt);
    driver.showBadge = false;
    auto frame = [&] {
        input.ReplayFrame(driver.NextFrame());
        rt.Frame(1.0 / 30);
    };
    // Briefing and ignition, then the course's first target moved 1.5 km down the roads.
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    auto* general = brindor::General::Instance();
    general->gamePlayTimer = 1e7f;
    auto* target = brindor::RouteTarget::Current(rt.scene());
    const auto roads = brindor::world::WorldRoads::Of(rt.scene());
    if (target && roads) {
        const glm::vec3 at = target->gameObject().position();
        // The farthest kerbside lane point within 1.5 km that the road network reaches.
        // The target faces the way that lane drives, as a course's targets do, so that the
        // driver can arrive at it.
        glm::vec2 best{at.x, at.z}, bestWay{0, -1};
        float bestD = 0;
        for (const auto& e : roads->edges()) {
            const glm::vec2 p = e.Offset(0.5f * e.length, e.LaneOffset(0));
            const float d = glm::length(p - glm::vec2(at.x, at.z));
            if (d > bestD && d < 1500) {
                bestD = d;
                best = p;
                bestWay = e.Offset(0.5f * e.length + 1, e.LaneOffset(0)) - p;
            }
        }
        const glm::vec3 moved{best.x, at.y, best.y};
        target->gameObject().setPosition(moved);
        target->gameObject().LookAt(moved + glm::vec3(bestWay.x, 0, bestWay.y));
    }
    const glm::vec3 from =
        general->activePlayerBus ? general->activePlayerBus->position() : glm::vec3(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const engine::InputFrame next = driver.NextFrame();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        input.ReplayFrame(next);
        rt.Frame(1.0 / 30);
    }
    state.counters["driving"] = driver.state() == "driving" ? 1 : 0;
    state.counters["gaveUp"] = driver.gaveUpReason().empty() ? 0 : 1;
    // How far the bus got from where the timing began (straight line, metres).
    state.counters["metres"] =
        general->activePlayerBus ? glm::length(general->activePlayerBus->position() - from) : 0;
}
BENCHMARK(BM_AutopilotShareOfAFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
