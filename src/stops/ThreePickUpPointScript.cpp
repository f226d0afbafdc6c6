/*
 * Latches the two axle markers as separate trigger calls report them, then lets OnFrame act once
 * both are set. Neither latch is cleared before OnStart, so the markers need not be seen in the
 * same frame.
 */
#include "stops/ThreePickUpPointScript.h"

#include "bus/BusScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stops/BusHold.h"
#include "stops/PickUpPointScript.h"
#include "stops/StopTags.h"

namespace brindor {

void ThreePickUpPointScript::OnStart() {
    col1 = false;
    col2 = false;
}

void ThreePickUpPointScript::OnTriggerStay(engine::Collider& other) {
    if (BusScript::speed > kStandingStill) {
        return;
    }
    if (other.gameObject().CompareTag(stop_tags::kFrontAxle)) {
        col1 = true;
    } else if (other.gameObject().CompareTag(stop_tags::kRearAxle)) {
        col2 = true;
    }
}

void ThreePickUpPointScript::OnFrame() {
    if (col1 && col2) {
        bus_hold::HideDrivingControls();
        PickUpPointScript::ArrivedAtPickup = true;
    }
}

} // namespace brindor
