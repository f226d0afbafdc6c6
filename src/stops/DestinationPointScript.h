#pragma once

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class MinimapMarker;
} // namespace engine

namespace brindor {

// A stop's destination: the trigger volume the bus stands still in to let its passengers
// out. Standing in it holds the bus and freezes its body 0.75 s later (renewed while it
// stays); the passengers aboard then step out of the exit point one by one.
class DestinationPointScript : public engine::Component {
public:
    static constexpr float kStandingStill = 0.5f;
    static constexpr float kFreezeAfter = 0.75f; // seconds after each still step

    engine::GameObject* DropPoint = nullptr;   // the bus's exit point ("DropPoint")
    engine::GameObject* FollowPoint = nullptr; // where alighting passengers walk to
    engine::GameObject* EffectOnDestination = nullptr;
    engine::MinimapMarker* thisDestinationIcon = nullptr;
    bool ArrivedAtDestination = false; // never cleared once set

    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void freez();

private:
    // The figures bound for this destination that are not aboard yet are taken aboard, so
    // the whole group steps out and none is left walking after the bus.
    void HandOnStragglers();
};

} // namespace brindor
