#include "content/TargetBeacon.h"

#include "mission/RouteTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brindor::content {

namespace {

constexpr glm::vec4 kColumn{0.35f, 1.0f, 0.55f, 0.4f};
constexpr glm::vec4 kLamp{0.6f, 2.2f, 0.9f, 1};

// The camera the scene is seen through: the enabled one on an active object with the highest
// depth (the later on a tie), as the renderer picks it.
const engine::Camera* ViewCamera(const engine::Scene& scene) {
    const engine::Camera* best = nullptr;
    for (const engine::Camera* c : engine::Camera::All()) {
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled() &&
            (!best || c->depth >= best->depth)) {
            best = c;
        }
    }
    return best;
}

} // namespace

void TargetBeacon::OnLateFrame() {
    const RouteTarget* target = RouteTarget::Current(gameObject().scene());
    float distance = kFullSizeDistance;
    if (target) {
        const glm::vec3 at = target->gameObject().position();
        gameObject().setPosition({at.x, at.y, at.z});
        if (const engine::Camera* camera = ViewCamera(gameObject().scene())) {
            const glm::vec3 eye = camera->gameObject().position();
            distance = glm::length(glm::vec2(eye.x - at.x, eye.z - at.z));
        }
    }
    // The lamp goes while the camera stands at the target: at the height of a chase camera it
    // would hang in front of it over the top of the screen.
    const bool lampShown = target && distance >= kLampNearDistance;
    for (auto [part, shown] : {std::pair{column, target != nullptr}, std::pair{lamp, lampShown}}) {
        if (part && part->activeSelf() != shown) {
            part->SetActive(shown);
        }
    }
    if (!target) {
        return;
    }
    const float grow = std::max(1.0f, distance / kFullSizeDistance);
    if (column) {
        column->setLocalScale({2 * kRadius * grow, kHeight, 2 * kRadius * grow});
        // Faint while the camera stands at the target, so it never fills the view.
        if (auto* r = column->GetComponent<engine::MeshRenderer>()) {
            r->material.color.a = kColumn.a * std::clamp((distance - 12) / 40, 0.15f, 1.0f);
        }
    }
    if (lamp) {
        lamp->setLocalScale(glm::vec3(1.6f * grow));
    }
}

TargetBeacon& BuildTargetBeacon(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("TargetBeacon");
    auto& beacon = root.AddComponent<TargetBeacon>();

    engine::GameObject& column = scene.CreateObject("Column", &root);
    column.setLocalPosition({0, 0.5f * TargetBeacon::kHeight, 0});
    engine::Material light;
    light.color = kColumn;
    column.AddComponent<engine::MeshRenderer>(engine::UnitCylinder(), light, false).castShadows =
        false;
    beacon.column = &column;

    engine::GameObject& lamp = scene.CreateObject("Lamp", &root);
    lamp.setLocalPosition({0, 7, 0});
    engine::Material glow;
    glow.color = kLamp;
    lamp.AddComponent<engine::MeshRenderer>(engine::UnitSphere(), glow, false).castShadows = false;
    beacon.lamp = &lamp;
    return beacon;
}

} // namespace brindor::content
