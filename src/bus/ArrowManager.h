#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace brindor {

// The guidance targets of a course in driving order, and the one the arrow on the bus points
// at. Targets are tagged "Target" and named by their place in the list ("0", "1", ...). Each
// layout of the gameplay scene has its own; Instance() is the one whose layout is switched on.
class ArrowManager : public engine::Component {
public:
    std::vector<engine::GameObject*> allTargets;
    engine::GameObject* activeTarget = nullptr;

    // The registry of the active layout: the one that came on last and is still on (each
    // registers itself as it comes on, so the guidance that asks every frame never searches
    // the scene); null when there is none.
    static ArrowManager* Instance();

    // Makes `target` the one the arrow points at, and marks its RouteTarget as the one the
    // course leads to (unmarking the one before).
    void SetActiveTarget(engine::GameObject* target);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static inline ArrowManager* instance = nullptr;
};

} // namespace brindor
