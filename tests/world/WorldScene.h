#pragma once

// The game's world built once for a test program (building it takes a while), with helpers to
// see colliders from above.

#include "content/world/Footprint.h"
#include "content/world/World.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <memory>

namespace test {

struct WorldScene {
    engine::Runtime rt;
    brindor::world::BuiltWorld world;

    explicit WorldScene(brindor::world::WorldOptions options = {}) {
        rt.scenes().Register(0, "world", [this, options](engine::Scene& s) {
            world = brindor::world::BuildWorld(s, brindor::world::GameWorldData(), options);
        });
        rt.scenes().OpenNow(0);
    }
    engine::Scene& scene() { return rt.scene(); }
    const brindor::world::RoadNetwork& roads() const { return *world.roads; }

    // One world for all the tests of a program that only look at it.
    static WorldScene& Shared() {
        static WorldScene* shared = new WorldScene();
        return *shared;
    }
};

// What a box collider covers seen from above.
inline brindor::world::Footprint FootprintOf(const engine::BoxCollider& box) {
    const engine::GameObject& o = box.gameObject();
    const glm::vec3 scale = o.localScale();
    const glm::vec3 c = o.TransformPoint(box.center);
    const glm::vec3 x = o.rotation() * glm::vec3(1, 0, 0);
    brindor::world::Footprint f;
    f.centre = {c.x, c.z};
    f.axis = glm::normalize(glm::vec2(x.x, x.z));
    f.half = 0.5f * glm::vec2(box.size.x * scale.x, box.size.z * scale.z);
    return f;
}

// True when a world point lies inside a box collider.
inline bool Contains(const engine::BoxCollider& box, glm::vec3 world) {
    const engine::GameObject& o = box.gameObject();
    const glm::vec3 local = o.InverseTransformPoint(world) - box.center;
    const glm::vec3 half = 0.5f * box.size;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
}

} // namespace test
