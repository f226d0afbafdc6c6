#include "content/GuidanceArrow.h"

#include "content/world/MeshKit.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

namespace {

const engine::MeshPtr& ArrowMesh() {
    static const engine::MeshPtr mesh = [] {
        const glm::vec4 green = world::Rgb(60, 220, 90);
        world::MeshKit kit;
        kit.Box({0, 0, 0.5f}, {0.45f, 0.22f, 1.3f}, green); // the shaft
        // The head: a square turned half a right angle, its front corner the point and its
        // side corners the barbs.
        kit.Box({0, 0, -0.35f}, {0.95f, 0.22f, 0.95f}, green, 45);
        return engine::MakeMesh(std::move(kit.data), "Guidance Arrow");
    }();
    return mesh;
}

} // namespace

engine::GameObject& AddGuidanceArrow(engine::GameObject& bus, float roofHeight, float halfLength) {
    engine::GameObject& arrow = bus.scene().CreateObject("Arrow", &bus);
    arrow.setTag("Arrow");
    arrow.setLocalPosition({0, roofHeight + 1.6f, -0.5f * halfLength});
    world::Look look;
    look.castShadows = false;
    world::AttachMesh(arrow, ArrowMesh(), look);
    return arrow;
}

} // namespace brindor::content
