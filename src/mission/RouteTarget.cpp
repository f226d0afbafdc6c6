#include "mission/RouteTarget.h"

#include "platform/scene/Scene.h"

namespace brindor {

RouteTarget* RouteTarget::Current(const engine::Scene& scene) {
    RouteTarget* first = nullptr;
    for (RouteTarget* t : scene.FindObjectsOfType<RouteTarget>()) {
        if (!t->isActiveAndEnabled()) {
            continue;
        }
        if (t->current) {
            return t;
        }
        if (!first) {
            first = t;
        }
    }
    return first;
}

} // namespace brindor
