/*
 * Keeps one list of the enabled markers of all scenes, filled and emptied by the enable and
 * disable callbacks, so the minimap need not search the object tree for them.
 */
#include "platform/minimap/MinimapMarker.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<MinimapMarker*>& Registry() {
    static std::vector<MinimapMarker*> live;
    return live;
}
} // namespace

MinimapMarker* MinimapMarker::FindOn(const GameObject& object) {
    return object.GetComponentInChildren<MinimapMarker>(true);
}

const std::vector<MinimapMarker*>& MinimapMarker::Live() {
    return Registry();
}

void MinimapMarker::OnEnabled() {
    Registry().push_back(this);
}

void MinimapMarker::OnDisabled() {
    std::erase(Registry(), this);
}

} // namespace engine
