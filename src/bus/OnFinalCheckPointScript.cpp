/*
 * Ends a checkpoint route when a collider tagged "Player" enters: it raises the shared completion
 * flag, slows the body that entered, then hides the ring's meshes and effect. The ring object
 * itself is not deactivated here, so these steps do not hide its minimap marker, which follows
 * enabling and disabling.
 */
#include "bus/OnFinalCheckPointScript.h"

#include "mission/General.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace brindor {

namespace {
void StopDrawing(engine::GameObject& o) {
    std::vector<engine::MeshRenderer*> renderers;
    o.GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers) {
        r->setEnabled(false);
    }
}
} // namespace

void OnFinalCheckPointScript::OnCreated() {
    Icon = gameObject().GetComponent<engine::MinimapMarker>();
}

void OnFinalCheckPointScript::OnEnabled() {
    if (Icon) {
        Icon->Show();
    }
}

void OnFinalCheckPointScript::OnDisabled() {
    if (Icon) {
        Icon->Hide();
    }
}

void OnFinalCheckPointScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") {
        return;
    }
    General::_gameComplete = true;
    // A collider with no attached body still completes the mission; just the drag change is
    // skipped.
    if (engine::Rigidbody* body = other.attachedRigidbody()) {
        body->drag = kStoppingDrag;
    }
    StopDrawing(gameObject());
    if (Effect) {
        Effect->SetActive(false);
    }
}

} // namespace brindor
