/*
 * Holds or drives a traffic car by writing its cruise speed in each physics step.
 */
#include "bus/OtherBusScript.h"

#include "platform/scene/GameObject.h"
#include "platform/traffic/TrafficCar.h"

namespace brindor {

void OtherBusScript::OnPhysicsStep() {
    auto* driver = gameObject().GetComponent<engine::TrafficCar>();
    if (!driver) {
        return;
    }
    // A one-way latch: switching `release` off again later does not stop the bus.
    if (!leaving_ && release && release->activeInHierarchy()) {
        leaving_ = true;
    }
    driver->cruiseSpeed = leaving_ ? cruiseSpeed : 0.0f;
    if (leaving_ && driver->arrived()) {
        gameObject().SetActive(false); // gone: out of sight round the corner
    }
}

} // namespace brindor
