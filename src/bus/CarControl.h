#pragma once

#include "platform/scene/Component.h"

namespace engine {
class CarController;
}

namespace brindor {

// Lets the player drive a traffic-style car: every physics step the steering axis steers it
// and the pedal axis (throttle less brake) works its accelerator and foot brake.
class CarControl : public engine::Component {
public:
    engine::CarController* m_Car = nullptr;

    void OnCreated() override;
    void OnPhysicsStep() override;
};

} // namespace brindor
