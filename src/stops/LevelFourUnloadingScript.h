#pragma once

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace brindor {

// The cargo missions' drop-off bay in the city (on the bay object, `UnLoadingPlace`, switched
// on when the loading is done). Once the bus has stood in it the unloading runs to its end,
// even if the bus rolls out: 5 s with the controls hidden, then the mission is won.
class LevelFourUnloadingScript : public engine::Component {
public:
    static constexpr float kStandingStill = 0.5f;

    float ParkingTwoTimer = 0;
    engine::GameObject* ParkingSprite = nullptr;
    engine::Sprite* ParkingBar = nullptr;
    engine::GameObject* EffectOfUnLoading = nullptr;
    engine::GameObject* UnLoadingPlace = nullptr;

    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    bool parkedUnloading() const { return _isParkedUnLoading; }

private:
    bool _isParkedUnLoading = false;
    bool done_ = false;
};

} // namespace brindor
