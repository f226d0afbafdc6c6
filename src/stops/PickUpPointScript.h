#pragma once

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class MinimapMarker;
} // namespace engine

namespace brindor {

// A stop's pick-up point: the trigger volume the bus stands still in while its passengers walk
// to the door. Standing in it holds the bus (the countdown halts, the controls go); any collider
// leaving it lets the countdown run again and stops the walkers.
class PickUpPointScript : public engine::Component {
public:
    // The bus stands still in a pick-up volume. One flag for the whole scene: every passenger
    // reads it.
    static inline bool ArrivedAtPickup = false;
    // Standing still: a speed reading at or below this.
    static constexpr float kStandingStill = 0.5f;

    engine::GameObject* EffectOfPickUp = nullptr; // the stop's highlight
    engine::MinimapMarker* thisPickupIcon = nullptr;

    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace brindor
