/*
 * Tracks the targets that are on and picks the one the course leads to in a given scene.
 */
#include "mission/RouteTarget.h"

#include "platform/scene/Scene.h"

namespace brindor {

RouteTarget* RouteTarget::Current(const engine::Scene& scene) {
    RouteTarget* first = nullptr;
    for (RouteTarget* t : live_) {
        if (&t->gameObject().scene() != &scene) {
            continue;
        }
        // A marked target wins even when an unmarked one came on earlier.
        if (t->current) {
            return t;
        }
        if (!first) {
            first = t;
        }
    }
    return first;
}

void RouteTarget::OnEnabled() {
    live_.push_back(this);
}

void RouteTarget::OnDisabled() {
    std::erase(live_, this);
}

} // namespace brindor
