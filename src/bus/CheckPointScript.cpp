/*
 * Counts a ring when a collider tagged "Player" enters it, and ties the minimap marker to the
 * ring's enabled state. OtherCheckPointScript reads the raised count in its frame step to change
 * rings.
 */
#include "bus/CheckPointScript.h"

#include "bus/OtherCheckPointScript.h"
#include "platform/log/Log.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace brindor {

void CheckPointScript::OnCreated() {
    Icon = gameObject().GetComponent<engine::MinimapMarker>();
}

void CheckPointScript::OnEnabled() {
    if (Icon) {
        Icon->Show();
    }
}

void CheckPointScript::OnDisabled() {
    if (Icon) {
        Icon->Hide();
    }
}

void CheckPointScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") {
        return;
    }
    // Going from 0 to 1 makes OtherCheckPointScript switch off index 0 and switch on index 1.
    checkPointCounter += 1;
    OtherCheckPointScript::counter -= 1;
    engine::Log::Debug("Counter: " + std::to_string(OtherCheckPointScript::counter));
}

} // namespace brindor
