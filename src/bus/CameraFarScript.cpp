/*
 * Handles trigger entries by gate tag: a matching gate sets the far clip distance first, then
 * swaps which of the two gate objects is active. A missing camera or gate object is skipped.
 */
#include "bus/CameraFarScript.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

void SetFarClip(engine::GameObject* view, float distance) {
    if (auto* camera = view ? view->GetComponent<engine::Camera>() : nullptr) {
        camera->farClip = distance;
    }
}

void Swap(engine::GameObject* on, engine::GameObject* off) {
    if (on) {
        on->SetActive(true);
    }
    if (off) {
        off->SetActive(false);
    }
}

} // namespace

void CameraFarScript::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& gate = other.gameObject();
    // The tag picks the branch, but the objects switched are those in the fields, so the two must
    // agree for the gates to alternate.
    if (gate.CompareTag("ColliderOne")) {
        SetFarClip(Camera, kFar);
        Swap(ColliderTwo, ColliderOne);
    } else if (gate.CompareTag("ColliderTwo")) {
        SetFarClip(Camera, kNear);
        Swap(ColliderOne, ColliderTwo);
    }
}

} // namespace brindor
