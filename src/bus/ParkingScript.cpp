/*
 * Keeps a single parked flag that the trigger callbacks set and clear, and from which the frame
 * step chooses filling or draining. General's `gamePlay` is switched together with the flag.
 */
#include "bus/ParkingScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {
bool IsBus(const engine::Collider& c) {
    return c.gameObject().tag() == "Player";
}
void HoldCountdown(bool hold) {
    if (General* general = General::Instance()) {
        general->gamePlay = hold;
    }
}
} // namespace

void ParkingScript::OnTriggerEnter(engine::Collider& other) {
    if (IsBus(other) && effectOnParking) {
        effectOnParking->SetActive(false);
    }
}

void ParkingScript::OnTriggerStay(engine::Collider& other) {
    // Speed is tested on stay rather than on entry, so a bus that rolls in and stops later still
    // counts.
    if (IsBus(other) && BusScript::speed < kStandingStill) {
        _parked = true;
        HoldCountdown(true);
    }
}

void ParkingScript::OnTriggerExit(engine::Collider& other) {
    // Moving about inside the volume does not clear the flag; that takes an exit at
    // `kLeavingSpeed` or above.
    if (IsBus(other) && BusScript::speed >= kLeavingSpeed) {
        _parked = false;
        HoldCountdown(false);
    }
}

void ParkingScript::OnFrame() {
    if (_parked) {
        FillFrame();
    } else {
        DrainFrame();
    }
}

} // namespace brindor
