/*
 * Turns the bus's stay in a trigger volume into the scene-wide flag that passengers poll, and
 * switches the stop's highlight and map marker. Entering hides the highlight, standing still
 * raises the flag and holds the bus, and leaving reverses the flag and the highlight.
 */
#include "stops/PickUpPointScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stops/BusHold.h"
#include "stops/StopTags.h"

namespace brindor {

void PickUpPointScript::OnCreated() {
    thisPickupIcon = engine::MinimapMarker::FindOn(gameObject());
}

void PickUpPointScript::OnStart() {
    // The flag is static and outlives a scene, so a value left by an earlier one is cleared here.
    ArrivedAtPickup = false;
}

void PickUpPointScript::OnEnabled() {
    if (thisPickupIcon) {
        thisPickupIcon->Show();
    }
}

void PickUpPointScript::OnDisabled() {
    if (thisPickupIcon) {
        thisPickupIcon->Hide();
    }
}

void PickUpPointScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && EffectOfPickUp) {
        EffectOfPickUp->SetActive(false);
    }
}

void PickUpPointScript::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && BusScript::speed <= kStandingStill) {
        ArrivedAtPickup = true;
        bus_hold::HoldBus();
    }
}

void PickUpPointScript::OnTriggerExit(engine::Collider& /*other*/) {
    // Whatever leaves, not only the bus.
    ArrivedAtPickup = false;
    if (General* g = General::Instance()) {
        g->gamePlay = false;
    }
    if (EffectOfPickUp) {
        EffectOfPickUp->SetActive(true);
    }
}

} // namespace brindor
