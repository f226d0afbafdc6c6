#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A barrier with two states (boom down, boom up): it starts in `partOne`, and 5 s of game
// time after the bus first stands still in its volume (speed reading 0.5 or less) it changes
// to `partTwo` for good, whether or not the bus is still there.
class LOL : public engine::Component {
public:
    static constexpr float kSwapDelay = 5.0f;
    static constexpr float kStandingStill = 0.5f;

    engine::GameObject* partOne = nullptr;
    engine::GameObject* partTwo = nullptr;

    void OnCreated() override;
    void OnTriggerStay(engine::Collider& other) override;
    // Takes the barrier to its second state; doing it again changes nothing.
    void Swap();

private:
    bool scheduled_ = false;
};

} // namespace brindor
