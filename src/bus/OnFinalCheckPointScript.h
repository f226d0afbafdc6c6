#pragma once

#include "platform/scene/Component.h"

namespace engine {
class MinimapMarker;
}

namespace brindor {

// The last ring of a checkpoint route: driving through it wins the mission and lets the bus
// coast to a stop (its body's drag becomes 5); the ring stops being drawn and its effect goes
// out. Its minimap marker shows while the ring is on.
class OnFinalCheckPointScript : public engine::Component {
public:
    static constexpr float kStoppingDrag = 5;

    engine::MinimapMarker* Icon = nullptr;
    engine::GameObject* Effect = nullptr;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brindor
