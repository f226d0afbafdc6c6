#pragma once

#include "mission/CheckPointCount.h"
#include "platform/scene/Component.h"

namespace engine {
class MinimapMarker;
}

namespace brindor {

// A checkpoint ring of a checkpoint mission: driving through it counts it (the count of rings
// passed is `CheckPointCount`'s). Its minimap marker shows while the ring is on and hides while
// it is off.
class CheckPointScript : public engine::Component, public CheckPointCount {
public:
    // This ring's marker on the minimap (on the same object), fetched when it is created.
    engine::MinimapMarker* Icon = nullptr;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brindor
