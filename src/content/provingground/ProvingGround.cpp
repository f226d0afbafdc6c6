/*
 * Lays out a drivable test site in code, with positions in world coordinates and the ground's top
 * at y = 0. Block makes the visible boxes and, unless told otherwise, gives them colliders; Marker
 * puts an object on the minimap. The bus has to exist before its cameras and the minimap's target,
 * which both take it. The minimap's roads and water are drawn from points of their own, so moving
 * the straight or the pool means changing those too.
 */
#include "content/provingground/ProvingGround.h"

#include "content/world/GarageBuses.h"
#include "platform/cameras/BusCameras.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"
#include "platform/vehicle/BusBuilder.h"

#include <vector>

namespace brindor::content {

using namespace engine;

namespace {

constexpr glm::vec4 kGrass{0.35f, 0.55f, 0.3f, 1};
constexpr glm::vec4 kAsphalt{0.25f, 0.25f, 0.27f, 1};
constexpr glm::vec4 kKerb{0.85f, 0.85f, 0.8f, 1};
constexpr glm::vec4 kWater{0.2f, 0.45f, 0.85f, 0.6f};

// A box to be seen, with a collider unless it is paint on the ground.
GameObject& Block(Scene& s, const char* name, glm::vec3 centre, glm::vec3 size, glm::vec4 colour,
                  bool solid = true, float headingDegrees = 0, float pitchDegrees = 0) {
    GameObject& o = s.CreateObject(name);
    o.setPosition(centre);
    // The pitch acts first, about the box's own x axis, and the heading then turns the tilted box.
    o.setRotation(Heading(headingDegrees) * FromEuler({pitchDegrees, 0, 0}));
    if (solid) {
        o.AddComponent<BoxCollider>().size = size;
    }
    auto& hint = o.AddComponent<ShapeHint>();
    // The collider takes the full size but the hint takes half extents, so both describe the same
    // box.
    hint.halfExtents = 0.5f * size;
    hint.colour = colour;
    return o;
}

void Marker(GameObject& o, const char* icon, glm::vec4 colour) {
    auto& m = o.AddComponent<MinimapMarker>();
    m.icon = icon;
    m.colour = colour;
}

} // namespace

void BuildProvingGround(Scene& s) {
    Block(s, "Ground", {0, -0.5f, 0}, {600, 1, 600}, kGrass);

    // The straight: 10 m of road from z = 80 to z = -260, kerbs along both edges.
    Block(s, "Straight", {0, 0.005f, -90}, {10, 0.01f, 340}, kAsphalt, false);
    for (float side : {-1.0f, 1.0f}) {
        // The inner faces lie at x = 5 and -5 (5.15 - 0.15), right on the road's edges. The kerbs
        // run from z = 50 to z = -250.
        Block(s, side < 0 ? "Kerb West" : "Kerb East", {side * 5.15f, 0.075f, -100},
              {0.3f, 0.15f, 300}, kKerb);
    }
    Block(s, "Kerb Across", {0, 0.075f, -180}, {10, 0.15f, 0.3f}, kKerb);

    // A ramp off the east side, and the water pool off the west side.
    Block(s, "Ramp", {30, 0.9f, -110}, {8, 0.4f, 20}, kAsphalt, true, 0, 6);
    GameObject& pool = Block(s, "Water", {-40, 0.5f, -120}, {24, 1, 24}, kWater);
    pool.setTag("Water");
    // A trigger reports contact without stopping the bus. The pointer relies on Block having added
    // the collider, so the pool must stay solid in that call.
    pool.GetComponent<BoxCollider>()->isTrigger = true;
    Marker(pool, "water", kWater);

    // A city block of buildings with a loop of traffic round it.
    const glm::vec3 block{80, 0, -60};
    const float heights[] = {14, 26, 9, 18, 32, 12, 22, 16};
    for (int i = 0; i < 8; ++i) {
        // Four columns 13 apart and two rows 26 apart. i / 4 is an integer division on purpose: 0
        // to 3 give z = -73, 4 to 7 give z = -47.
        const float x = block.x + (i % 4 - 1.5f) * 13, z = block.z + (i / 4 - 0.5f) * 26;
        GameObject& b = Block(s, "Building", {x, 0.5f * heights[i], z}, {10, heights[i], 16},
                              {0.7f, 0.65f - 0.04f * i, 0.55f, 1});
        b.setTag("CITY");
    }
    std::vector<glm::vec3> ring;
    // The ring is a square reaching 42 from the block's centre, with each corner cut 10 back along
    // both sides, so cars turn in two gentler bends.
    const float half = 42, cut = 10;
    for (glm::vec3 p : {glm::vec3{half - cut, 0, half},
                        {half, 0, half - cut},
                        {half, 0, -half + cut},
                        {half - cut, 0, -half},
                        {-half + cut, 0, -half},
                        {-half, 0, -half + cut},
                        {-half, 0, half - cut},
                        {-half + cut, 0, half}}) {
        ring.push_back(block + p);
    }
    LanePath& loop = BuildLane(s, "Traffic Loop", ring, true);
    const glm::vec4 paints[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1},
                                {0.9f, 0.9f, 0.9f, 1}, {0.1f, 0.6f, 0.2f, 1},
                                {0.9f, 0.6f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}};
    for (int i = 0; i < 6; ++i) {
        // Cars start a sixth of the loop apart, at speeds from 9 to 14. paints holds exactly six
        // colours, so more cars need more entries or a wrapped index.
        BuildTrafficCar(s, loop, i * loop.length() / 6, 9.0f + i, paints[i]);
    }
    for (int i = 0; i < 3; ++i) {
        BuildParkedCar(s, {9, 0, -30.0f - 12 * i}, 0, paints[(i + 2) % 6]);
    }

    // The bus at the south end of the straight, facing up it, with its cameras.
    GameObject& bus = BuildBus(s, brindor::world::BusProfileFor(0), {0, 0, 60}, 0);
    Marker(bus, "bus", {1, 1, 1, 1});
    BuildBusCameras(s, &bus);
    GameObject& finish = s.CreateObject("Finish");
    finish.setPosition({0, 0, -250});
    Marker(finish, "finish", {1, 0.2f, 0.2f, 1});

    auto& map = s.CreateObject("Minimap").AddComponent<Minimap>();
    map.setTarget(&bus);
    map.AddRoad({{0, 0, 80}, {0, 0, -260}}, 10);
    std::vector<glm::vec3> road = ring;
    // Repeats the first point so that the drawn line closes; ring itself holds each corner once.
    road.push_back(ring.front());
    map.AddRoad(road, 7);
    // The pool's outline worked out by hand: -40 and -120, plus and minus 12.
    map.AddWater({{-52, 0, -132}, {-28, 0, -132}, {-28, 0, -108}, {-52, 0, -108}});
}

} // namespace brindor::content
