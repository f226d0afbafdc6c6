#include "bus/LOL.h"

#include "bus/BusScript.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

void SetActive(engine::GameObject* part, bool on) {
    if (part) {
        part->SetActive(on);
    }
}

} // namespace

void LOL::OnCreated() {
    SetActive(partOne, true);
    SetActive(partTwo, false);
}

void LOL::OnTriggerStay(engine::Collider& other) {
    // Every still step would ask for the same swap; the first one decides when it happens.
    if (scheduled_ || !other.gameObject().CompareTag("Player") ||
        BusScript::speed > kStandingStill) {
        return;
    }
    scheduled_ = true;
    Invoke([this] { Swap(); }, kSwapDelay);
}

void LOL::Swap() {
    SetActive(partOne, false);
    SetActive(partTwo, true);
}

} // namespace brindor
