#pragma once

#include "FixtureRoads.h"
#include "autopilot/Driver.h"
#include "autopilot/SceneReading.h"
#include "content/world/GarageBuses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <functional>
#include <memory>

namespace test {

// A garage bus on a flat plain with a fixture road network over it, driven by a Driver: each
// frame the driver sees the bus (and the obstacles and target the test sets) and its answer
// goes to the bus's controls.
struct DriveScene {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    brindor::world::WorldData data;
    std::unique_ptr<brindor::world::RoadNetwork> roads;
    std::unique_ptr<brindor::autopilot::Driver> driver;
    engine::DrivingControls controls;
    engine::GameObject* bus = nullptr;
    engine::BusVehicle* vehicle = nullptr;
    std::optional<brindor::autopilot::TargetView> target;
    std::vector<brindor::autopilot::Obstacle> obstacles;
    std::vector<brindor::autopilot::Obstacle> fixed; // what stands off the roads

    DriveScene(brindor::world::WorldData roadData, glm::vec2 start, float heading,
               std::function<void(engine::Scene&)> more = nullptr, int busIndex = 0)
        : data(std::move(roadData)) {
        roads = std::make_unique<brindor::world::RoadNetwork>(data);
        driver = std::make_unique<brindor::autopilot::Driver>(roads.get());
        rt.scenes().Register(0, "plain", [&](engine::Scene& s) {
            auto& ground = s.CreateObject("Ground");
            ground.setPosition({0, -0.5f, 0});
            ground.AddComponent<engine::BoxCollider>().size = {4000, 1, 4000};
            bus = &engine::BuildBus(s, brindor::world::BusProfileFor(busIndex),
                                    {start.x, 0, start.y}, heading);
            vehicle = bus->GetComponent<engine::BusVehicle>();
            vehicle->controls = &controls;
            if (more) {
                more(s);
            }
        });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    ~DriveScene() { rt.RemoveService(world); }

    brindor::autopilot::BusPose pose() const { return brindor::autopilot::PoseOf(*bus, *vehicle); }
    float speedReading() const { return vehicle->speedReading(); }

    // One frame: the driver looks, then the world moves on by a thirtieth of a second.
    void Frame() {
        brindor::autopilot::Observation seen;
        seen.bus = pose();
        seen.handling = brindor::autopilot::Handling::Of(vehicle->profile);
        seen.target = target;
        seen.obstacles = &obstacles;
        seen.fixed = &fixed;
        controls = driver->Step(seen);
        rt.Frame(1.0 / 30);
    }
    // Frames for `seconds`, calling `each` after every one; stops early when `until` holds.
    void Run(float seconds, const std::function<void()>& each = nullptr,
             const std::function<bool()>& until = nullptr) {
        for (int i = 0; i < int(seconds * 30); ++i) {
            Frame();
            if (each) {
                each();
            }
            if (until && until()) {
                return;
            }
        }
    }
};

// A stand (or any target) with its centre at `at`, a bus facing `facing` inside it.
inline brindor::autopilot::TargetView Target(brindor::RouteTarget::Kind kind, glm::vec2 at,
                                             glm::vec2 facing, glm::vec2 size = {4.6f, 14}) {
    brindor::autopilot::TargetView t;
    static char ids[64];
    static int next = 0;
    t.id = &ids[next++ % 64]; // a new target each call
    t.kind = kind;
    t.pose = {at, facing};
    t.size = size;
    return t;
}

} // namespace test
