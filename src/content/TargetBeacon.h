#pragma once

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
} // namespace engine

namespace brindor::content {

// A column of light standing over the course's current target (RouteTarget::Current), so the
// player sees where to go from afar: it reaches 60 m up with a bright lamp near its foot, grows
// wider with the distance from the camera so that it still reads from 200 m and more, and
// fades as the camera comes close (the lamp goes). It hides while there is no target.
class TargetBeacon : public engine::Component {
public:
    static constexpr float kHeight = 60;
    static constexpr float kRadius = 0.7f;
    // Beyond this distance the column widens in step with it.
    static constexpr float kFullSizeDistance = 70;
    // Nearer than this (the camera over the target) the lamp is hidden.
    static constexpr float kLampNearDistance = 20;

    engine::GameObject* column = nullptr;
    engine::GameObject* lamp = nullptr;

    void OnLateFrame() override;
};

// Builds the beacon (switched on) into the scene.
TargetBeacon& BuildTargetBeacon(engine::Scene& scene);

} // namespace brindor::content
