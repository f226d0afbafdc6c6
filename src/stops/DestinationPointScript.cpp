/*
 * Holds the bus while it stands still in the trigger volume and marks the arrival. OnTriggerStay
 * does the work on each still physics step: the first one takes the stragglers aboard, and every
 * one holds the bus and queues a freeze. Leaving restarts the countdown and brings the effect
 * back.
 */
#include "stops/DestinationPointScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stops/BusHold.h"
#include "stops/PassengerScript.h"
#include "stops/StopTags.h"

namespace brindor {

namespace {

bool Missing(const engine::GameObject* o) {
    return !o || o->destroyed();
}

} // namespace

void DestinationPointScript::OnCreated() {
    thisDestinationIcon = engine::MinimapMarker::FindOn(gameObject());
    DropPoint = gameObject().scene().FindWithTag(stop_tags::kExitPoint);
}

void DestinationPointScript::OnStart() {
    ArrivedAtDestination = false;
}

void DestinationPointScript::OnEnabled() {
    if (thisDestinationIcon) {
        thisDestinationIcon->Show();
    }
}

void DestinationPointScript::OnDisabled() {
    if (thisDestinationIcon) {
        thisDestinationIcon->Hide();
    }
}

void DestinationPointScript::OnFrame() {
    // The exit point belongs to the bus, so it can be absent when OnCreated looks for it or be
    // destroyed later; the search repeats until one is found.
    if (Missing(DropPoint)) {
        DropPoint = gameObject().scene().FindWithTag(stop_tags::kExitPoint);
    }
}

void DestinationPointScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && EffectOnDestination) {
        EffectOnDestination->SetActive(false);
    }
}

void DestinationPointScript::OnTriggerStay(engine::Collider& other) {
    // A speed of exactly 0.5 counts as standing here.
    if (!other.gameObject().CompareTag(stop_tags::kBus) || BusScript::speed > kStandingStill) {
        return;
    }
    // Must be tested before the flag is set below, or the stragglers would never be taken aboard.
    if (!ArrivedAtDestination) {
        HandOnStragglers();
    }
    ArrivedAtDestination = true;
    bus_hold::HoldBus();
    // Each still step queues its own freeze: one at 10.00 s pins the body at 10.75 s.
    Invoke([this] { freez(); }, kFreezeAfter);
}

void DestinationPointScript::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(stop_tags::kBus)) {
        return;
    }
    if (General* g = General::Instance()) {
        g->gamePlay = false;
    }
    if (EffectOnDestination) {
        EffectOnDestination->SetActive(true);
    }
}

void DestinationPointScript::freez() {
    bus_hold::FreezeBus();
}

void DestinationPointScript::HandOnStragglers() {
    for (PassengerScript* p : gameObject().scene().FindObjectsOfType<PassengerScript>(true)) {
        if (p->destinationPointScript == this && !p->onBoard && !p->steppedOut()) {
            p->TakeAboard();
        }
    }
}

} // namespace brindor
