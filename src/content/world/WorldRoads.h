#pragma once

#include "content/world/RoadNetwork.h"
#include "platform/scene/Component.h"

#include <memory>

namespace engine {
class Scene;
}

namespace brindor::world {

// Keeps the built world's road network on the world's root object, for whatever plans a
// drive on it while the scene is open (the autopilot).
class WorldRoads : public engine::Component {
public:
    std::shared_ptr<const RoadNetwork> roads;

    // The road network of the scene's world, or null when it has none.
    static std::shared_ptr<const RoadNetwork> Of(const engine::Scene& scene);
};

} // namespace brindor::world
