// One gameplay frame without drawing at a stop: mission 1 in the world with the bus held in a
// pick-up built round it, and its five passengers walking to the door (/5) or none (/0).
#include "GameplayMission.h"
#include "content/DataFiles.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "content/StopBuilder.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"
#include "stops/PassengerScript.h"
#include "stops/PickUpPointScript.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BRINDOR_COUNTING 1
#endif

namespace {

// Frames measured per run: 12 s of walking, inside the 20 s a figure may walk to the bus.
constexpr int kFrames = 360;

// scripts/count runs BRINDOR_COUNT_FRAMES frames once, under callgrind, counting only them.
int CountedFrames() {
    const char* text = std::getenv("BRINDOR_COUNT_FRAMES");
    return text ? std::atoi(text) : 0;
}

void FramesOrCounted(benchmark::internal::Benchmark* b) {
    if (CountedFrames() > 0) {
        b->Iterations(CountedFrames());
    } else {
        b->Iterations(kFrames)->Repetitions(5);
    }
}

void BM_GameplayFrameAtStop(benchmark::State& state) {
    const int figures = int(state.range(0));
    bench::GameplayMission mission(1);
    engine::Runtime& rt = mission.rt;
    brindor::General* general = &mission.StartDriving();
    rt.RunFrames(30); // the bus settles on its wheels

    // A stop round the standing bus; its passengers wait 25 m off the kerb, far enough to
    // walk for the whole run.
    engine::GameObject& bus = *general->activePlayerBus;
    auto* setUp = brindor::GamePlayScript::Instance();
    engine::GameObject& layout = *setUp->Layout(1);
    brindor::content::StopPlacement at;
    at.pickUp = bus.position();
    at.pickUpHeading = bus.eulerAngles().y;
    at.destination = bus.TransformPoint({0, 0, -400});
    at.destinationHeading = at.pickUpHeading;
    at.kerb = 25;
    const brindor::content::BuiltStop stop = brindor::content::BuildSingleStop(layout, at);
    for (engine::GameObject* figure : stop.figures) {
        if (figures == 0) {
            rt.scene().Destroy(*figure);
        }
    }
    rt.RunFrames(5);
    int walking = 0;
#ifdef BRINDOR_COUNTING
    CALLGRIND_START_INSTRUMENTATION;
#endif
    for (auto _ : state) {
        rt.Frame(1.0 / 30);
    }
#ifdef BRINDOR_COUNTING
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    for (engine::GameObject* figure : stop.figures) {
        const auto* p = figure->GetComponent<brindor::PassengerScript>();
        walking += !figure->destroyed() && p && !p->onBoard ? 1 : 0;
    }
    state.counters["held"] = brindor::PickUpPointScript::ArrivedAtPickup ? 1 : 0;
    state.counters["walking"] = walking;
    state.counters["objects"] = double(rt.scene().objects().size());
}
BENCHMARK(BM_GameplayFrameAtStop)
    ->Arg(0)
    ->Arg(5)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FramesOrCounted);

} // namespace
