// The built world, looked at from above: nothing solid on the lanes, the spawn points on lanes
// facing the way the missions turn the bus, every district within reach, water behind every
// quay edge, traffic on the right side of the road, the highway sections and their switches.
#include "WorldScene.h"
#include "content/world/World.h"
#include "mission/MissionTable.h"
#include "platform/minimap/Minimap.h"
#include "platform/traffic/LanePath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using brindor::world::BuiltWorld;
using brindor::world::Footprint;
using brindor::world::RoadNetwork;
using test::WorldScene;
namespace tags = brindor::world::WorldTags;

namespace {

// The angle has no sign and lies between 0 and 180. Rounding can push the dot product of two
// parallel directions just past 1, where acos gives no number, hence the clamp. Neither vector may
// have zero length.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    return glm::degrees(
        std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The ground direction a mission heading turns the bus to.
glm::vec2 Facing(float heading) {
    const glm::vec3 f = engine::Heading(heading) * glm::vec3(0, 0, -1);
    return {f.x, f.z};
}

// Inside a convex outline, or within 10 cm of it.
bool InsideConvex(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    if (poly.size() < 3) {
        // Without this an empty outline would find no point on either side of it and hold
        // everything.
        return false;
    }
    int pos = 0, neg = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // Dividing by the edge's length turns the cross product into a distance in metres from the
        // edge's line. For an edge from (0, 0) to (10, 0) and a point at (5, 0.05) it is 0.5 / 10
        // = 0.05, too close to count for either side. The lower limit on the length covers
        // repeated corners.
        const float c = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
                        std::max(glm::length(b - a), 1e-4f);
        pos += c > 0.1f;
        neg += c < -0.1f;
    }
    // Accepts either winding: what matters is that no two edges put the point on opposite sides.
    return pos == 0 || neg == 0;
}

} // namespace

TEST(World, HoldsWhatTheGameLooksFor) {
    WorldScene& w = WorldScene::Shared();
    engine::Scene& s = w.scene();
    EXPECT_GT(s.FindAllWithTag(tags::kBuilding).size(), 1000u);
    EXPECT_GT(s.FindAllWithTag(tags::kParkedCar).size(), 100u);
    EXPECT_GT(s.FindAllWithTag(tags::kTraffic).size(), 40u);
    // The minimap's water list and the water triggers have to match one for one.
    EXPECT_EQ(s.FindAllWithTag(tags::kWater).size(), w.world.mapWater.size());
    EXPECT_EQ(s.FindAllWithTag(tags::kPortSection).size(), 1u);
    EXPECT_EQ(s.FindAllWithTag(tags::kAirportSection).size(), 1u);
    EXPECT_GE(s.FindAllWithTag(tags::kToPortSection).size(), 2u);
    EXPECT_GE(s.FindAllWithTag(tags::kToAirportSection).size(), 2u);
    // The loop below indexes the markers by number, so a wrong count must end the test here.
    ASSERT_EQ(w.world.spawnMarkers.size(), 49u);
    for (int i = 0; i < 49; ++i) {
        EXPECT_EQ(w.world.spawnMarkers[static_cast<std::size_t>(i)]->name(),
                  "BusSpawnPoint[" + std::to_string(i) + "]");
        // Compared exactly, so the point list and the markers must be filled from the same values.
        EXPECT_EQ(w.world.spawnPoints[static_cast<std::size_t>(i)],
                  w.world.spawnMarkers[static_cast<std::size_t>(i)]->position());
    }
    // The landmarks the missions drive between are in the scene.
    for (const char* name : {"Depot hall", "Hotel tower", "Terminal", "Bus station"}) {
        EXPECT_NE(s.Find(name), nullptr) << name;
    }
}

// Each box collider is tested only against lane pieces filed in the cells it touches, which avoids
// comparing every box with every lane.
TEST(World, NothingSolidStandsOnALane) {
    WorldScene& w = WorldScene::Shared();
    // The lanes as rectangles, filed in 50 m cells.
    constexpr float kCell = 50;
    std::map<std::pair<int, int>, std::vector<std::pair<Footprint, const std::string*>>> cells;
    for (const auto& strip : w.world.drivable) {
        for (const Footprint& f :
             brindor::world::BandFootprints(strip.line, strip.lateralMin, strip.lateralMax)) {
            // The half diagonal bounds the rectangle however it is turned: half sizes of 3 and 4
            // give 5. With its centre at x = 48 the piece then covers 43 to 53 and is filed in
            // columns 0 and 1.
            const float r = glm::length(f.half);
            for (int cx = int(std::floor((f.centre.x - r) / kCell));
                 cx <= int(std::floor((f.centre.x + r) / kCell)); ++cx) {
                for (int cz = int(std::floor((f.centre.y - r) / kCell));
                     cz <= int(std::floor((f.centre.y + r) / kCell)); ++cz) {
                    // Only the name's address is kept, so the drivable strips must stay unchanged
                    // while the cells are in use.
                    cells[{cx, cz}].emplace_back(f, &strip.name);
                }
            }
        }
    }
    int checked = 0, bad = 0;
    for (auto* box : w.scene().FindObjectsOfType<engine::BoxCollider>(true)) {
        const engine::GameObject& o = box->gameObject();
        // Triggers do not block a bus, and the ground and traffic belong on the lanes.
        if (box->isTrigger || o.CompareTag(tags::kGround) || o.CompareTag(tags::kTraffic)) {
            continue;
        }
        const Footprint f = test::FootprintOf(*box);
        ++checked;
        std::set<std::pair<int, int>> seen;
        const float r = glm::length(f.half);
        // A lane piece can be filed in several cells, so the first hit ends both outer loops as
        // well and each box is counted once at most.
        bool hit = false;
        for (int cx = int(std::floor((f.centre.x - r) / kCell));
             cx <= int(std::floor((f.centre.x + r) / kCell)) && !hit; ++cx) {
            for (int cz = int(std::floor((f.centre.y - r) / kCell));
                 cz <= int(std::floor((f.centre.y + r) / kCell)) && !hit; ++cz) {
                auto it = cells.find({cx, cz});
                if (it == cells.end()) {
                    continue;
                }
                for (const auto& [lane, name] : it->second) {
                    if (brindor::world::Overlaps(f, lane, 0.05f)) {
                        hit = true;
                        if (++bad <= 12) {
                            ADD_FAILURE()
                                << o.name() << " (" << o.tag() << ") at " << f.centre.x << ", "
                                << f.centre.y << " stands on the lanes of " << *name;
                        }
                        break;
                    }
                }
            }
        }
    }
    EXPECT_EQ(bad, 0);
    // Shows that the boxes were really found; with none, the count of bad ones would be zero too.
    EXPECT_GT(checked, 3000);
}

TEST(World, EverySpawnPointIsOnALaneFacingTheWayItsMissionsTurnTheBus) {
    WorldScene& w = WorldScene::Shared();
    const RoadNetwork& roads = w.roads();
    // The headings the mission table gives each spawn point.
    std::map<int, std::vector<float>> headings;
    for (const brindor::MissionRow& row : brindor::MissionRows()) {
        headings[row.spawnPoint].push_back(row.heading);
    }
    // The map is ordered by key, so its last entry holds the highest spawn point number the
    // missions use.
    ASSERT_LE(headings.rbegin()->first, 48);
    for (int i = 0; i < 49; ++i) {
        SCOPED_TRACE("BusSpawnPoint[" + std::to_string(i) + "]");
        const glm::vec3 p = w.world.spawnPoints[static_cast<std::size_t>(i)];
        const auto spot = roads.LaneAt({p.x, p.z});
        // An assert rather than an expect, as the lines below read the spot.
        ASSERT_TRUE(spot.has_value()) << "not on a lane: " << p.x << ", " << p.z;
        EXPECT_LT(spot->offLane, 0.5f);
        const engine::GameObject& marker = *w.world.spawnMarkers[static_cast<std::size_t>(i)];
        const glm::vec3 f = marker.forward();
        EXPECT_LT(AngleBetween({f.x, f.z}, spot->direction), 1.0f) << "the marker faces its lane";
        // A whole bus fits on the lane: it is clear of the junctions at both ends.
        const auto& edge = roads.edges()[static_cast<std::size_t>(spot->edge)];
        // The distance along the road runs from its first node, so the part trimmed for each
        // junction is taken off. On a road 100 long with trims of 10 and 12, the spawn point must
        // lie between 17 and 81.
        EXPECT_GT(spot->along - edge.trimFrom, 7.0f);
        EXPECT_GT(edge.length - edge.trimTo - spot->along, 7.0f);
        const bool shared = edge.desc.shared;
        // A spawn point with no mission gets an empty list here and is checked for its place and
        // marker alone.
        for (float h : headings[i]) {
            const float angle = AngleBetween(Facing(h), spot->direction);
            // On a shared road the bus may face either way along it, so 175 degrees off counts as
            // 5.
            const float best = shared ? std::min(angle, 180 - angle) : angle;
            EXPECT_LT(best, 10.0f) << "heading " << h << " is " << angle << " degrees off the lane";
        }
    }
    // The cargo missions start in the port.
    const auto* port = brindor::world::GameWorldData().FindDistrict("Port");
    ASSERT_NE(port, nullptr);
    const glm::vec3 p3 = w.world.spawnPoints[3];
    EXPECT_TRUE(p3.x > port->min.x && p3.x < port->max.x && p3.z > port->min.y &&
                p3.z < port->max.y);
}

TEST(World, EveryDistrictIsReachedByRoadFromEverySpawnPoint) {
    WorldScene& w = WorldScene::Shared();
    const RoadNetwork& roads = w.roads();
    const auto& data = brindor::world::GameWorldData();
    for (const auto& s : data.spawnPoints) {
        // The search starts from the single node the spawn point is headed for, not from both ends
        // of its road, so a district that could only be reached by turning round on the spot would
        // fail. The result is indexed by node.
        const auto reach = roads.ReachableFrom(roads.NodeIndex(s.toward));
        for (const auto& d : data.districts) {
            EXPECT_TRUE(reach[static_cast<std::size_t>(roads.NodeIndex(d.hub))])
                << d.name << " from spawn point " << s.index;
        }
    }
}

TEST(World, WaterTriggersLieBehindEveryQuayEdgeAndNotOnTheQuay) {
    WorldScene& w = WorldScene::Shared();
    std::vector<const engine::BoxCollider*> water;
    for (auto* o : w.scene().FindAllWithTag(tags::kWater)) {
        auto* box = o->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        water.push_back(box);
    }
    auto wet = [&](glm::vec3 p) {
        for (auto* box : water) {
            if (test::Contains(*box, p)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_FALSE(w.world.quayEdges.empty());
    std::set<std::string> faced;
    float length = 0;
    for (const auto& q : w.world.quayEdges) {
        const glm::vec2 d = glm::normalize(q.b - q.a);
        // Every quay edge must run from a to b with its land on this side. For an edge running
        // towards +x, d is (1, 0) and the land lies towards -z; swapping a and b would swap the
        // wet and dry samples.
        const glm::vec2 landSide{d.y, -d.x};
        const float len = glm::length(q.b - q.a);
        length += len;
        faced.insert(q.water);
        // Samples lie 2 m apart from half a metre in, so an edge of half a metre or less gets
        // none.
        for (float s = 0.5f; s < len; s += 2) {
            const glm::vec2 p = q.a + d * s;
            const glm::vec2 sea = p - landSide * 1.0f, land = p + landSide * 1.5f;
            // A bus that goes over the edge meets the trigger as it drops below the quay.
            EXPECT_TRUE(wet({sea.x, -1.0f, sea.y})) << q.water << " at " << sea.x << ", " << sea.y;
            EXPECT_FALSE(wet({land.x, 0.5f, land.y})) << "quay at " << land.x << ", " << land.y;
        }
    }
    EXPECT_EQ(faced.size(), 3u); // the sea and both basins
    EXPECT_GT(length, 3000.0f);
}

TEST(World, TrafficDrivesOnTheRoadsOnTheRightHandSide) {
    WorldScene& w = WorldScene::Shared();
    const RoadNetwork& roads = w.roads();
    std::vector<std::vector<glm::vec2>> junctions;
    for (std::size_t n = 0; n < roads.nodes().size(); ++n) {
        // Filled in node order, so that junctions[n] belongs to nodes()[n] below, and worked out
        // once because each sample off the lanes may search them all.
        junctions.push_back(roads.JunctionOutline(static_cast<int>(n)));
    }
    ASSERT_GE(w.world.trafficLanes.size(), 15u);
    for (const engine::LanePath* lane : w.world.trafficLanes) {
        SCOPED_TRACE(lane->gameObject().name());
        int off = 0, wrongWay = 0;
        for (float s = 0; s < lane->length(); s += 4) {
            const glm::vec3 p3 = lane->PointAt(s), d3 = lane->DirectionAt(s);
            const glm::vec2 p{p3.x, p3.z}, d{d3.x, d3.z};
            if (auto spot = roads.LaneAt(p)) {
                // Between unit vectors a dot product under 0.5 means more than 60 degrees apart,
                // so driving across a lane counts as well as driving against it.
                wrongWay += glm::dot(spot->direction, d) < 0.5f;
                continue;
            }
            bool inJunction = false;
            for (std::size_t n = 0; n < junctions.size() && !inJunction; ++n) {
                // The distance check spares most outline tests. It also means that a point further
                // than 60 m from a node is never taken as part of that node's junction.
                inJunction =
                    glm::length(roads.nodes()[n].at - p) < 60 && InsideConvex(junctions[n], p);
            }
            // Points inside a junction do not raise the count. The rest all do, though only the
            // first three are printed for each lane.
            if (!inJunction && ++off <= 3) {
                ADD_FAILURE() << "off the road at " << p.x << ", " << p.y;
            }
        }
        EXPECT_EQ(off, 0) << "points of the lane off the road";
        EXPECT_EQ(wrongWay, 0) << "points of the lane against the traffic";
    }
}

TEST(World, TheHighwaySectionsLieOnTheirSidesAndTheirSwitchesSpanTheRoad) {
    WorldScene& w = WorldScene::Shared();
    struct Side {
        engine::GameObject* section;
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*onSide)(glm::vec3);
    };
    const Side sides[] = {
        {w.world.highwayOne, "port side (west)", [](glm::vec3 p) { return p.x < -800; }},
        {w.world.highwayTwo, "airport side (south)", [](glm::vec3 p) { return p.z > 800; }},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        std::vector<engine::BoxCollider*> solids;
        side.section->GetComponentsInChildren(solids, true);
        EXPECT_GT(solids.size(), 100u) << "the section holds the road's rails and barriers";
        for (auto* box : solids) {
            // Judged by the position of the object that holds the box, not by how far the box
            // reaches.
            EXPECT_TRUE(side.onSide(box->gameObject().position()))
                << box->gameObject().name() << " at " << box->gameObject().position().x << ", "
                << box->gameObject().position().z;
        }
    }
    // Each switch reaches across its road from kerb to kerb.
    const RoadNetwork& roads = w.roads();
    const auto& data = brindor::world::GameWorldData();
    ASSERT_FALSE(data.sectionSwitches.empty());
    for (const auto& sw : data.sectionSwitches) {
        SCOPED_TRACE(sw.tag + " on " + sw.edge);
        const auto& edge = roads.edges()[static_cast<std::size_t>(roads.EdgeIndex(sw.edge))];
        // The switch gives its place as a fraction of the road, while PointAt takes a distance:
        // 0.25 on a road of 400 is 100.
        const glm::vec2 c = edge.PointAt(sw.t * edge.length);
        const engine::BoxCollider* box = nullptr;
        for (auto* o : w.scene().FindAllWithTag(sw.tag)) {
            const glm::vec3 p = o->position();
            // Several switches can carry one tag, so the one meant is picked by lying within half
            // a metre of the place the data gives.
            if (glm::length(glm::vec2(p.x, p.z) - c) < 0.5f) {
                box = o->GetComponent<engine::BoxCollider>();
            }
        }
        ASSERT_TRUE(box && box->isTrigger);
        // Tests half a metre inside each side of the driving width: a half width of 7 gives -6.5
        // and 6.5. A switch that fell short on one side would let a bus slip past it.
        for (float lateral : {-edge.drivingHalf + 0.5f, edge.drivingHalf - 0.5f}) {
            const glm::vec2 p = edge.Offset(sw.t * edge.length, lateral);
            EXPECT_TRUE(test::Contains(*box, {p.x, 1.5f, p.y})) << "misses a lane";
        }
    }
}

TEST(World, TheMinimapShowsRoadsInTownAndWaterAtThePort) {
    WorldScene& w = WorldScene::Shared();
    // This object and the target below stay in the shared scene for the tests that run after this
    // one, so they should carry nothing those tests count or collide with.
    auto& holder = w.scene().CreateObject("Map holder");
    auto& map = holder.AddComponent<engine::Minimap>();
    brindor::world::AddWorldToMinimap(map, w.world);
    auto& target = w.scene().CreateObject("Map target");
    map.setTarget(&target);
    target.setPosition(w.world.spawnPoints[6]); // in town
    auto view = map.View();
    EXPECT_GT(view.roads.size(), 10u);
    EXPECT_TRUE(view.water.empty());
    target.setPosition(w.world.spawnPoints[3]); // in the port
    // The view is asked for again after the move, since the one held still shows the town.
    view = map.View();
    EXPECT_FALSE(view.water.empty());
    EXPECT_FALSE(view.roads.empty());
}
