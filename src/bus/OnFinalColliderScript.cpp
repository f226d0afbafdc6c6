/*
 * Keeps one flag per bumper marker, set and cleared by the trigger callbacks, and turns the pair
 * into bar progress in the frame step through ParkingBay.
 */
#include "bus/OnFinalColliderScript.h"

#include "bus/BusScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace brindor {

void OnFinalColliderScript::OnTriggerStay(engine::Collider& other) {
    if (BusScript::speed >= kStandingStill) {
        return;
    }
    const std::string& tag = other.gameObject().tag();
    // The flags are set independently, so the two markers need not come to rest in the same step.
    if (tag == "Col1") {
        col01 = true;
    } else if (tag == "Col2") {
        col02 = true;
    }
}

void OnFinalColliderScript::OnTriggerExit(engine::Collider& other) {
    // A marker leaving at a reading of 0.3 keeps its flag; at 0.5 it loses it.
    if (BusScript::speed < kStandingStill) {
        return;
    }
    const std::string& tag = other.gameObject().tag();
    if (tag == "Col1") {
        col01 = false;
    } else if (tag == "Col2") {
        col02 = false;
    }
}

void OnFinalColliderScript::OnFrame() {
    if (col01 && col02) {
        _parked = true;
    }
    if (_parked && col01 && col02) {
        FillFrame();
        return;
    }
    _parked = false;
    DrainFrame();
    if (effectOnParking) {
        effectOnParking->SetActive(true);
    }
}

} // namespace brindor
