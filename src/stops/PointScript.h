#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace brindor {

// An older stop marker that no mission places. As a pick-up point it shows one of its
// figures, chosen at random, each time it is switched on; a bus staying in its volume at a
// speed reading above 2 marks it arrived once and takes the controls and the minimap away
// (nothing gives them back). PlayFade fades the screen out and 2 s later in again.
class PointScript : public engine::Component {
public:
    static constexpr float kMovingSpeed = 2;
    static constexpr float kFadeSeconds = 2;

    bool pickUpPoint = false;
    std::vector<engine::GameObject*> passengers;
    engine::GameObject* destinationPoint = nullptr; // kept for the scene; nothing reads it
    engine::GameObject* followPoint = nullptr;      // likewise
    engine::GameObject* playerBus = nullptr;
    bool Arrived = false;
    bool done = false;
    // Seeds the choice of figure (0: a different one each run).
    std::uint32_t seed = 0;

    void OnStart() override;
    void OnEnabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PlayFade();

private:
    bool _once = false;
    std::uint32_t draws_ = 0;
};

} // namespace brindor
