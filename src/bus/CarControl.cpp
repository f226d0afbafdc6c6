/*
 * Passes the current driving controls to the car controller found on the same object, once per
 * physics step.
 */
#include "bus/CarControl.h"

#include "platform/input/DrivingControls.h"
#include "platform/scene/GameObject.h"
#include "platform/traffic/CarController.h"

namespace brindor {

void CarControl::OnCreated() {
    m_Car = gameObject().GetComponent<engine::CarController>();
}

void CarControl::OnPhysicsStep() {
    if (!m_Car) {
        return;
    }
    const engine::DrivingControls& input = engine::DrivingControls::Current();
    const float horizontal = input.steer;
    // Throttle 1 with brake 0.25 gives 0.75, and equal pedals cancel to 0.
    const float vertical = input.throttle - input.brake;
    m_Car->Move(horizontal, vertical, vertical, 0);
}

} // namespace brindor
