// Cost of the frame loop itself: many objects and behaviours, and many live sequences.
#include "platform/scene/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// A behaviour with typical light per-frame work.
struct Spinner : engine::Component {
    float angle = 0;
    void OnFrame() override { angle += engine::Clock().deltaTime() * 30.0f; }
};

struct Stepper : engine::Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

// Never finishes, so it stays live for the whole run. `counter` is held by reference and must
// still exist whenever the sequence resumes.
engine::Sequence Blink(int& counter) {
    for (;;) {
        // Half a second is about 15 of the benchmark's 1/30 s frames, so most frames leave this
        // sequence waiting.
        co_await engine::GameSeconds{0.5f};
        ++counter;
    }
}

engine::Sequence EveryFrame(int& counter) {
    for (;;) {
        co_await engine::NextFrame{};
        ++counter;
    }
}

// 5,000 objects in a hierarchy, 2,000 of them with a behaviour (1,500 per-frame, 500 per
// physics step).
void BM_FrameLoop(benchmark::State& state) {
    engine::Runtime rt;
    rt.scenes().Register(0, "bench", [](engine::Scene& s) {
        engine::GameObject* parent = nullptr;
        for (int i = 0; i < 5000; ++i) {
            // Each tenth object is a root and the nine after it are its children, which makes 500
            // small trees.
            auto& o = s.CreateObject(std::to_string(i), i % 10 ? parent : nullptr);
            if (i % 10 == 0) {
                parent = &o;
            }
            // In each ten objects, numbers 0, 2 and 5 get a Spinner and number 1 a Stepper. Over
            // 500 tens that makes 1,500 and 500.
            if (i % 5 == 0) {
                o.AddComponent<Spinner>();
            } else if (i % 5 == 1 && i % 10 == 1) {
                o.AddComponent<Stepper>();
            } else if (i % 5 == 2 && (i / 5) % 2 == 0) {
                o.AddComponent<Spinner>();
            }
        }
    });
    rt.scenes().OpenNow(0);
    rt.RunFrames(2);
    for (auto _ : state) {
        rt.Frame(1.0 / 30);
    }
    state.counters["behaviours"] = double(rt.scene().FindObjectsOfType<engine::Component>().size());
    state.counters["objects"] = double(rt.scene().objects().size());
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

// 10,000 live sequences: half waiting on game time, half resuming every frame.
void BM_Sequences(benchmark::State& state) {
    engine::Runtime rt;
    // Has no behaviour of its own; it is there to start the sequences on.
    struct Host : engine::Component {};
    Host* host = nullptr;
    // Captures `host` by reference, as the pointer is filled in when the scene is built. OpenNow
    // must therefore come before the StartSequence calls.
    rt.scenes().Register(
        0, "bench", [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    rt.scenes().OpenNow(0);
    int counter = 0;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Odd indices wait on game time and even ones resume each frame, 5,000 of each for an
        // argument of 10000.
        host->StartSequence(i % 2 ? Blink(counter) : EveryFrame(counter));
    }
    for (auto _ : state) {
        rt.Frame(1.0 / 30);
    }
    // Neither kind of sequence returns, so this should equal the number started.
    state.counters["live"] = double(rt.sequences().liveCount());
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_Sequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
