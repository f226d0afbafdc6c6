// The bus spawn points: markers on a lane, facing the way it drives.
#include "content/world/WorldParts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace brindor::world {

// Places a marker object for each spawn description and records the markers and their positions in
// the same order. A bus heading for the edge's end node uses the lane offset and direction as they
// are. A bus going the other way has both negated: an offset of 1.75 becomes -1.75, which is still
// on its own right.
void BuildSpawnPoints(WorldBuild& w) {
    engine::GameObject& group = w.Group("BusSpawnPoints");
    for (const SpawnDesc& s : w.data.spawnPoints) {
        const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(w.roads.EdgeIndex(s.edge))];
        const bool forward = s.toward == e.desc.to;
        const float along = s.t * e.length;
        const float lateral = forward ? e.LaneOffset(s.lane) : -e.LaneOffset(s.lane);
        const glm::vec2 at = e.Offset(along, lateral);
        const glm::vec2 dir = forward ? e.DirectionAt(along) : -e.DirectionAt(along);
        engine::GameObject& marker =
            w.scene.CreateObject("BusSpawnPoint[" + std::to_string(s.index) + "]", &group);
        marker.setPosition({at.x, 0, at.y});
        marker.setRotation(engine::Heading(HeadingOf(dir)));
        // The two lists grow together, so an entry in one belongs to the same place in the other.
        w.out.spawnMarkers.push_back(&marker);
        w.out.spawnPoints.push_back(marker.position());
    }
}

} // namespace brindor::world
