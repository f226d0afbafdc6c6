#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A bus standing in the player's way that drives off when it is let go: it holds still (its
// TrafficCar's cruising speed 0) until `release` comes on, then drives its lane at
// `cruiseSpeed` to the end and leaves the road there.
class OtherBusScript : public engine::Component {
public:
    engine::GameObject* release = nullptr;
    float cruiseSpeed = 7.0f; // m/s

    bool leaving() const { return leaving_; }

    void OnPhysicsStep() override;

private:
    bool leaving_ = false;
};

} // namespace brindor
