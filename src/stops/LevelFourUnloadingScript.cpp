/*
 * Latches that the bus has stood still in the drop-off bay and then runs UnloadingStep each frame
 * until the mission is won.
 */
#include "stops/LevelFourUnloadingScript.h"

#include "bus/BusScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stops/CargoLoading.h"
#include "stops/StopTags.h"

namespace brindor {

void LevelFourUnloadingScript::OnEnabled() {
    // The timer and done_ are kept, so re-enabling a finished bay does not unload again.
    _isParkedUnLoading = false;
}

void LevelFourUnloadingScript::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && BusScript::speed < kStandingStill) {
        _isParkedUnLoading = true; // never cleared: the unloading runs to its end
    }
}

void LevelFourUnloadingScript::OnFrame() {
    if (_isParkedUnLoading) {
        UnloadingStep(ParkingTwoTimer, ParkingSprite, ParkingBar, EffectOfUnLoading, UnLoadingPlace,
                      done_);
    }
}

} // namespace brindor
