/*
 * Trigger callbacks record in flags_ which markers the bus has stood still in, and OnFrame turns
 * those flags into the parked states that drive the inherited loading steps and then
 * UnloadingStep. Flags 0 and 1 belong to the loading bay, 2 and 3 to the drop-off bay.
 */
#include "stops/BusFourScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"

namespace brindor {

int BusFourScript::MarkerOf(const engine::Collider& other) const {
    for (int i = 0; i < 4; ++i) {
        if (other.gameObject().CompareTag(kMarkers[i])) {
            return i;
        }
    }
    return -1;
}

void BusFourScript::OnEnabled() {
    ResetLoading();
}

void BusFourScript::OnTriggerStay(engine::Collider& other) {
    if (const int i = MarkerOf(other); i >= 0 && BusScript::speed < kStandingStill) {
        flags_[i] = true;
    }
}

// Leaving a marker below 0.5 keeps its flag; at 0.5 or more it is cleared, and one cleared flag is
// enough to end the parking in the loading bay.
void BusFourScript::OnTriggerExit(engine::Collider& other) {
    if (const int i = MarkerOf(other); i >= 0 && BusScript::speed >= kStandingStill) {
        flags_[i] = false;
    }
}

void BusFourScript::OnFrame() {
    // Parking in the loading bay holds the countdown; the flow ends there once loaded.
    if (!loadingDone()) {
        _isParkedLoading = flags_[0] && flags_[1];
        if (_isParkedLoading) {
            if (General* g = General::Instance()) {
                g->gamePlay = true;
            }
        }
    }
    ParkingStep();
    FadeStep();
    LoadingStep();
    if (flags_[2] && flags_[3]) {
        _isParkedUnLoading = true; // never cleared
    }
    if (_isParkedUnLoading) {
        UnloadingStep(ParkingTwoTimer, ParkingSprite, ParkingBar, EffectOfUnLoading, UnLoadingPlace,
                      unloaded_);
    }
    DrainStep();
}

// DrainStep stops once loading is done, so the leftover parking time and bar are cleared here;
// UnloadingStep then fills the same bar from empty.
void BusFourScript::OnLoadingComplete() {
    ParkingOneTimer = 0;
    if (ParkingSprite) {
        ParkingSprite->SetActive(false);
    }
    if (ParkingBar) {
        ParkingBar->setFillAmount(0);
    }
    if (General* g = General::Instance()) {
        g->gamePlay = false;
    }
    // The loading bay's markers went off with it and reported no leaving.
    flags_[0] = flags_[1] = false;
}

} // namespace brindor
