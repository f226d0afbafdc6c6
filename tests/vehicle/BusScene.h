#pragma once

#include "content/world/GarageBuses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <functional>

namespace test {

// A bus of the garage on a long flat road (it runs along -Z from the origin), driven by the
// scene's own controls, with the physics world added once the scene is open.
struct BusScene {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::DrivingControls controls;
    engine::GameObject* bus = nullptr;
    engine::BusVehicle* vehicle = nullptr;

    explicit BusScene(int busIndex = 0, std::function<void(engine::Scene&)> more = nullptr) {
        rt.scenes().Register(0, "road", [this, busIndex, more](engine::Scene& s) {
            auto& road = s.CreateObject("Road");
            road.setPosition({0, -0.5f, -2900});
            road.AddComponent<engine::BoxCollider>().size = {200, 1, 6000};
            bus = &engine::BuildBus(s, brindor::world::BusProfileFor(busIndex), {0, 0, 0}, 0);
            vehicle = bus->GetComponent<engine::BusVehicle>();
            vehicle->controls = &controls;
            if (more) {
                more(s);
            }
        });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    ~BusScene() { rt.RemoveService(world); }

    engine::Scene& scene() { return rt.scene(); }
    engine::Rigidbody& body() { return *bus->GetComponent<engine::Rigidbody>(); }
    // Game frames at 30 a second (one or two physics steps each).
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(engine::FrameClock::kFixedStep);
        }
    }
};

} // namespace test
