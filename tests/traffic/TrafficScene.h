#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/Runtime.h"
#include "platform/traffic/CarController.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"
#include "platform/traffic/TrafficCar.h"

#include <functional>

namespace test {

// Flat ground 1 km square (unless the builder lays its own) with whatever the builder adds,
// physics added once open.
struct TrafficScene {
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};

    explicit TrafficScene(std::function<void(engine::Scene&)> build, bool ground = true) {
        rt.scenes().Register(0, "traffic", [build, ground](engine::Scene& s) {
            if (ground) {
                auto& plain = s.CreateObject("Ground");
                plain.setPosition({0, -0.5f, 0});
                plain.AddComponent<engine::BoxCollider>().size = {1000, 1, 1000};
            }
            build(s);
        });
        rt.scenes().OpenNow(0);
        rt.AddService(world);
    }
    ~TrafficScene() { rt.RemoveService(world); }
    void Seconds(float s) { rt.RunFrames(int(s * 30 + 0.5f)); }
};

// How far a point lies from the lane, seen from above.
inline float OffLane(const engine::LanePath& lane, glm::vec3 p) {
    glm::vec3 on = lane.PointAt(lane.Project(p));
    return glm::length(glm::vec2(p.x - on.x, p.z - on.z));
}

// A rectangle with cut corners, driven anticlockwise seen from above.
inline std::vector<glm::vec3> Block(float half, float cut) {
    return {{half - cut, 0, half},  {half, 0, half - cut},   {half, 0, -half + cut},
            {half - cut, 0, -half}, {-half + cut, 0, -half}, {-half, 0, -half + cut},
            {-half, 0, half - cut}, {-half + cut, 0, half}};
}

} // namespace test
