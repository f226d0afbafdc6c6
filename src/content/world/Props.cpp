// Props placed by world.json: at a point, or beside an edge facing its road.
#include "content/world/PropParts.h"

namespace brindor::world {

void BuildProps(WorldBuild& w) {
    for (const PropDesc& p : w.data.props) {
        PropPlace place;
        place.size = p.size;
        place.heading = p.heading;
        place.at = p.at;
        if (!p.edge.empty()) {
            const int ei = w.roads.EdgeIndex(p.edge);
            const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(ei)];
            const float side = p.side == "left" ? -1.0f : 1.0f;
            const float along = p.t * e.length;
            const glm::vec2 d = e.DirectionAt(along);
            const glm::vec2 out{-d.y * side, d.x * side}; // from the road to the prop
            place.at = e.Offset(along, side * (e.halfWidth + 1.8f));
            // Edge props face the road.
            place.heading = HeadingOf(-out) + p.heading;
        }
        if (!BuildTownProp(w, p, place) && !BuildAirportProp(w, p, place)) {
            BuildPortProp(w, p, place);
        }
    }
}

} // namespace brindor::world
