/*
 * Hands the `current` mark from the old active target to the new one, either of which may be null,
 * and keeps the static pointer that Instance() returns.
 */
#include "bus/ArrowManager.h"

#include "mission/RouteTarget.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {
void MarkCurrent(engine::GameObject* target, bool current) {
    if (RouteTarget* t = target ? target->GetComponent<RouteTarget>() : nullptr) {
        t->current = current;
    }
}
} // namespace

ArrowManager* ArrowManager::Instance() {
    return instance;
}

void ArrowManager::SetActiveTarget(engine::GameObject* target) {
    if (activeTarget != target) {
        MarkCurrent(activeTarget, false);
    }
    activeTarget = target;
    MarkCurrent(activeTarget, true);
}

void ArrowManager::OnEnabled() {
    instance = this;
}

void ArrowManager::OnDisabled() {
    // Another manager may have registered since; its entry must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace brindor
