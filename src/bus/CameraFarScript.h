#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// The view-distance gates on a stretch of open road, carried by the bus: passing the gate
// tagged "ColliderOne" lengthens the camera's view to 1000 m and arms the gate tagged
// "ColliderTwo", which shortens it to 250 m and arms the first again.
class CameraFarScript : public engine::Component {
public:
    static constexpr float kFar = 1000;
    static constexpr float kNear = 250;

    engine::GameObject* Camera = nullptr;
    engine::GameObject* ColliderOne = nullptr;
    engine::GameObject* ColliderTwo = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brindor
