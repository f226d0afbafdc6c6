/*
 * Turns the bay's own trigger contacts with the bus into the parked state and runs the shared
 * loading steps each frame.
 */
#include "stops/LevelFourLoadingScript.h"

#include "bus/BusScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stops/StopTags.h"

namespace brindor {

void LevelFourLoadingScript::OnCreated() {
    FindLidIfMissing(true);
}

void LevelFourLoadingScript::OnEnabled() {
    ResetLoading();
}

void LevelFourLoadingScript::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && BusScript::speed < kStandingStill) {
        _isParkedLoading = true;
    }
}

void LevelFourLoadingScript::OnTriggerExit(engine::Collider& other) {
    // Rolling out slowly keeps the parking.
    if (other.gameObject().CompareTag(stop_tags::kBus) && BusScript::speed >= kStandingStill) {
        _isParkedLoading = false;
    }
}

void LevelFourLoadingScript::OnFrame() {
    // Runs before LoadingStep, which turns the lid and needs a pointer to a live object; OnCreated
    // may have found none.
    FindLidIfMissing(true);
    ParkingStep();
    FadeStep();
    LoadingStep();
    DrainStep();
}

} // namespace brindor
