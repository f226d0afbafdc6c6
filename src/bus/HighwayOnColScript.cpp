/*
 * Swaps two highway sections according to the tag of the marker that enters the volume.
 */
#include "bus/HighwayOnColScript.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

void Bring(engine::GameObject* in, engine::GameObject* out) {
    // A missing `in` returns before `out` is hidden, so a section is not taken away with nothing
    // to replace it.
    if (!in || in->activeSelf()) {
        return;
    }
    in->SetActive(true);
    if (out) {
        out->SetActive(false);
    }
}

} // namespace

void HighwayOnColScript::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& marker = other.gameObject();
    if (marker.CompareTag("COL1")) {
        Bring(highwayOne, highwayTwo);
    } else if (marker.CompareTag("COL2")) {
        Bring(highwayTwo, highwayOne);
    }
}

} // namespace brindor
