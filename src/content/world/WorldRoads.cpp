/*
 * Looks the network up afresh on each call and returns shared ownership, so a caller's copy
 * outlives the holder.
 */
#include "content/world/WorldRoads.h"

#include "platform/scene/Scene.h"

namespace brindor::world {

std::shared_ptr<const RoadNetwork> WorldRoads::Of(const engine::Scene& scene) {
    const WorldRoads* holder = scene.FindObjectOfType<WorldRoads>(true);
    return holder ? holder->roads : nullptr;
}

} // namespace brindor::world
