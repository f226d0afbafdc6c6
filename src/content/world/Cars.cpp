// Cars: rows parked along the kerbs, and the traffic that drives the lanes.
#include "content/world/CarLooks.h"
#include "content/world/Palette.h"
#include "content/world/WorldParts.h"
#include "platform/scene/GameObject.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"

namespace brindor::world {

namespace {

// A point exactly `radius` away does not count as near, and an empty list is near nothing.
bool NearAny(glm::vec2 p, const std::vector<glm::vec2>& spots, float radius) {
    for (glm::vec2 s : spots) {
        if (glm::length(p - s) < radius) {
            return true;
        }
    }
    return false;
}

void ParkedCars(WorldBuild& w) {
    // Keep the kerb free where props stand beside the road (bus stops) and at spawn points.
    std::vector<glm::vec2> clear;
    // Props without an edge do not stand beside a road and are left out. Every edge named here, by
    // a spawn point or by a parked row must exist in the road network, because its index is used
    // directly.
    for (const PropDesc& p : w.data.props) {
        if (!p.edge.empty()) {
            const RoadEdge& e =
                w.roads.edges()[static_cast<std::size_t>(w.roads.EdgeIndex(p.edge))];
            // `t` is a fraction of the edge, so 0.5 on an 80 m edge is the point 40 m along.
            clear.push_back(e.PointAt(p.t * e.length));
        }
    }
    for (const SpawnDesc& s : w.data.spawnPoints) {
        const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(w.roads.EdgeIndex(s.edge))];
        clear.push_back(e.PointAt(s.t * e.length));
    }
    engine::GameObject& group = w.Group("Parked Cars");
    // Parked cars and traffic draw from separate forks, so the number of draws made here does not
    // shift the paints and speeds in Traffic.
    Random random = w.random.Fork(404);
    for (const ParkedRow& row : w.data.parkedCars) {
        const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(w.roads.EdgeIndex(row.edge))];
        const float lateral = e.drivingHalf + 1.25f;
        for (float side : {1.0f, -1.0f}) {
            // Side 1 is the right and -1 the left. Any text other than "right" or "left" fills
            // both kerbs.
            if ((row.side == "right" && side < 0) || (row.side == "left" && side > 0)) {
                continue;
            }
            // Keeps rows 4 m clear of the trimmed ends. On a 100 m edge trimmed by 6 at both ends,
            // a row from 0 to 1 runs from 10 to 90; with a spacing of 7 the cars stand at 13.5,
            // 20.5 and so on up to 83.5. If the ends cross, the row is empty. The spacing must be
            // positive or the loop would not advance.
            const float a = std::max(row.from * e.length, e.trimFrom + 4);
            const float b = std::min(row.to * e.length, e.length - e.trimTo - 4);
            for (float s = a + 0.5f * row.spacing; s < b - 2.5f; s += row.spacing) {
                // Both points lie on the road's own line, not at the kerb, so a stop or spawn
                // point clears both sides for 14 m. The chance of a gap is drawn only where the
                // place is free.
                if (NearAny(e.PointAt(s), clear, 14) || random.Chance(0.2f)) {
                    continue;
                }
                const glm::vec2 at = e.Offset(s, side * lateral);
                // Cars on the left kerb face the other way, along with the traffic on their side.
                const glm::vec2 dir = e.DirectionAt(s) * side;
                const glm::vec4 paint = palette::kCars[random.Whole(0, 11)];
                engine::GameObject& car =
                    engine::BuildParkedCar(w.scene, {at.x, 0, at.y}, HeadingOf(dir), paint);
                car.SetParent(&group);
                DressCar(car, paint);
                w.out.parkedCars.push_back(&car);
            }
        }
    }
}

void Traffic(WorldBuild& w) {
    engine::GameObject& group = w.Group("Traffic");
    Random random = w.random.Fork(808);
    for (const TrafficDesc& t : w.data.traffic) {
        std::vector<int> route;
        // A block with x of 0 or more asks for the route round that block, and its grid must exist
        // in the data. Otherwise the route is the listed nodes in order.
        if (t.block.x >= 0) {
            route = w.roads.BlockRoute(*w.data.FindGrid(t.blockGrid), t.block);
        } else {
            for (const std::string& id : t.route) {
                route.push_back(w.roads.NodeIndex(id));
            }
        }
        const std::vector<glm::vec2> line = w.roads.RouteLine(route, t.loop, t.lane);
        // A line of fewer than two points has no direction to drive in, so it makes no lane. For
        // that reason `trafficLanes` need not match `data.traffic` index for index.
        if (line.size() < 2) {
            continue;
        }
        std::vector<glm::vec3> points;
        for (glm::vec2 p : line) {
            points.emplace_back(p.x, 0, p.y);
        }
        const std::string name = t.name.empty() ? "Lane" : t.name;
        engine::LanePath& lane = engine::BuildLane(w.scene, name, std::move(points), t.loop);
        lane.gameObject().SetParent(&group);
        w.out.trafficLanes.push_back(&lane);
        // The lanes are built and published even with traffic switched off; only the cars are left
        // out.
        if (!w.options.traffic) {
            continue;
        }
        for (int i = 0; i < t.cars; ++i) {
            // Dividing by the number of cars keeps the last one off the first on a loop: four cars
            // on 200 m start at 0, 50, 100 and 150.
            const float start = lane.length() * static_cast<float>(i) / static_cast<float>(t.cars);
            const glm::vec4 paint = palette::kCars[random.Whole(0, 11)];
            engine::GameObject& car = engine::BuildTrafficCar(
                w.scene, lane, start, t.speed * random.Range(0.85f, 1.1f), paint);
            car.SetParent(&group);
            DressCar(car, paint);
            w.out.trafficCars.push_back(&car);
        }
    }
}

} // namespace

void BuildCars(WorldBuild& w) {
    if (w.options.parkedCars) {
        ParkedCars(w);
    }
    Traffic(w);
}

} // namespace brindor::world
