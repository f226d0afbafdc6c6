// Cost of physics steps: the bus among 40 traffic cars and a city of static colliders (with or
// without rows of parked cars asleep at the kerbs), and the bus alone over 10,000 steps.
#include "content/world/GarageBuses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"
#include "platform/traffic/TrafficFocus.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr float kCell = 22; // a building every 22 m, streets between them

void Ground(engine::Scene& s) {
    auto& g = s.CreateObject("Ground");
    g.setPosition({0, -0.5f, 0});
    g.AddComponent<engine::BoxCollider>().size = {2400, 1, 2400};
}

engine::GameObject& Bus(engine::Scene& s, engine::DrivingControls& controls, glm::vec3 at) {
    auto& bus = engine::BuildBus(s, brindor::world::BusProfileFor(0), at, 0);
    bus.GetComponent<engine::BusVehicle>()->controls = &controls;
    return bus;
}

// `statics` buildings on a grid (a plaza in the middle left open for the bus), four loops
// of ten traffic cars in the streets round blocks of buildings, the bus circling in the
// plaza.
struct City {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::DrivingControls controls;

    City(int statics, int cars, bool bus, int parked = 0, bool focus = false) {
        rt.scenes().Register(0, "city", [=, this](engine::Scene& s) {
            Ground(s);
            const int side = int(std::sqrt(float(statics) + 25)) + 2;
            int made = 0;
            for (int i = 0; i < side * side && made < statics; ++i) {
                const int gx = i % side - side / 2, gz = i / side - side / 2;
                if (std::abs(gx) < 3 && std::abs(gz) < 3) {
                    continue; // the plaza
                }
                auto& b = s.CreateObject("Building");
                b.setPosition({gx * kCell, 6, gz * kCell});
                b.AddComponent<engine::BoxCollider>().size = {12, 4.0f + (i * 7) % 17, 12};
                b.setTag("CITY");
                ++made;
            }
            for (int loop = 0; loop < 4 && cars > 0; ++loop) {
                // Round four blocks, in the streets half a cell from the buildings.
                const float x0 = (loop % 2 == 0 ? -12 : 6) * kCell + kCell / 2;
                const float z0 = (loop / 2 == 0 ? -12 : 6) * kCell + kCell / 2;
                const float w = 4 * kCell;
                auto& lane = engine::BuildLane(
                    s, "Loop", {{x0, 0, z0}, {x0 + w, 0, z0}, {x0 + w, 0, z0 + w}, {x0, 0, z0 + w}},
                    true);
                const int here = cars / 4 + (loop < cars % 4);
                for (int k = 0; k < here; ++k) {
                    engine::BuildTrafficCar(s, lane, k * lane.length() / here, 10.0f + k % 4);
                }
            }
            // Parked cars along the kerbs of the streets between the buildings, clear of the
            // plaza and of the traffic's lanes down the streets' middles.
            for (int row = 0, made = 0; made < parked; ++row) {
                const int gz = row / 2 - side / 2;
                const float z = gz * kCell + kCell / 2 + (row % 2 ? 3.5f : -3.5f);
                for (float x = -side / 2 * kCell; x < side / 2 * kCell && made < parked; x += 7) {
                    if (std::abs(x) < 4 * kCell && std::abs(z) < 4 * kCell) {
                        continue;
                    }
                    engine::BuildParkedCar(s, {x, 0, z}, 90, glm::vec4(0.5f));
                    ++made;
                }
            }
            if (bus) {
                auto& b = Bus(s, controls, {0, 0, 20});
                if (focus) {
                    b.AddComponent<engine::TrafficFocus>(); // the loops lie 150 m and more away
                }
            }
        });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
        controls.throttle = 0.4f;
        controls.steer = 0.5f;
        Steps(parked > 0 ? 200 : 100); // settled and moving; parked cars asleep after 2 s
    }
    ~City() { rt.RemoveService(world); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(engine::FrameClock::kFixedStep); // one fixed step a frame
        }
    }
};

void Counters(benchmark::State& state, const engine::PhysicsWorld& world) {
    state.counters["statics"] = world.staticCount();
    state.counters["bodies"] = world.bodyCount();
    state.counters["triggers"] = world.triggerCount();
}

// One engine step: the bus's and the cars' step callbacks, then the world's step with its
// reports. Arguments: static colliders, traffic cars, bus (1) or not (0).
void BM_CityStep(benchmark::State& state) {
    City city(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    for (auto _ : state) {
        city.Steps(1);
    }
    Counters(state, city.world);
}
BENCHMARK(BM_CityStep)
    ->Args({2000, 40, 1})
    ->Args({0, 40, 1})
    ->Args({8000, 40, 1})
    ->Args({2000, 0, 1})
    ->Args({2000, 40, 0})
    ->Unit(benchmark::kMicrosecond);

// The same step with parked cars asleep at the kerbs, as the game's city has hundreds: they
// should cost next to nothing while nothing wakes them. Arguments: static colliders, traffic
// cars, parked cars.
void BM_CityStepWithParkedCars(benchmark::State& state) {
    City city(int(state.range(0)), int(state.range(1)), true, int(state.range(2)));
    for (auto _ : state) {
        city.Steps(1);
    }
    Counters(state, city.world);
}
BENCHMARK(BM_CityStepWithParkedCars)
    ->Args({2000, 40, 0})
    ->Args({2000, 40, 800})
    ->Unit(benchmark::kMicrosecond);

// The same city with the bus as the traffic's focus: the cars on the loops, far from it, drive
// off the physics. Arguments: static colliders, traffic cars, parked cars.
void BM_CityStepWithFocus(benchmark::State& state) {
    City city(int(state.range(0)), int(state.range(1)), true, int(state.range(2)), true);
    for (auto _ : state) {
        city.Steps(1);
    }
    Counters(state, city.world);
}
BENCHMARK(BM_CityStepWithFocus)->Args({2000, 40, 800})->Unit(benchmark::kMicrosecond);

// 10,000 steps of the bus alone on open ground, driving a weaving course.
void BM_BusAlone10000Steps(benchmark::State& state) {
    engine::Runtime rt;
    engine::PhysicsWorld world(rt);
    engine::DrivingControls controls;
    engine::GameObject* bus = nullptr;
    rt.scenes().Register(0, "field", [&](engine::Scene& s) {
        Ground(s);
        bus = &Bus(s, controls, {0, 0, 0});
    });
    rt.scenes().OpenNow(0);
    rt.AddService(world);
    for (auto _ : state) {
        state.PauseTiming();
        bus->setPosition({0, 0, 0});
        bus->setRotation(glm::quat(1, 0, 0, 0));
        bus->GetComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0));
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            controls.throttle = 0.7f;
            controls.steer = (i / 250) % 2 ? 0.4f : -0.4f;
            rt.Frame(engine::FrameClock::kFixedStep);
        }
    }
    benchmark::DoNotOptimize(bus->position());
    rt.RemoveService(world);
}
BENCHMARK(BM_BusAlone10000Steps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
