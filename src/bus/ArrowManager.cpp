#include "bus/ArrowManager.h"

#include "mission/RouteTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace brindor {

namespace {
void MarkCurrent(engine::GameObject* target, bool current) {
    if (RouteTarget* t = target ? target->GetComponent<RouteTarget>() : nullptr) {
        t->current = current;
    }
}
} // namespace

ArrowManager* ArrowManager::Instance() {
    if (instance &&
        (instance->gameObject().destroyed() || !instance->gameObject().activeInHierarchy())) {
        instance = nullptr;
    }
    if (!instance && engine::Runtime::HasCurrent() && engine::Scenes().hasActive()) {
        instance = engine::ActiveScene().FindObjectOfType<ArrowManager>();
    }
    return instance;
}

void ArrowManager::SetActiveTarget(engine::GameObject* target) {
    if (activeTarget != target) {
        MarkCurrent(activeTarget, false);
    }
    activeTarget = target;
    MarkCurrent(activeTarget, true);
}

void ArrowManager::OnDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace brindor
