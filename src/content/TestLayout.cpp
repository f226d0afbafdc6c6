#include "content/TestLayout.h"

#include "content/TestStandScript.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficBuilder.h"

#include <vector>

namespace brindor::content {

using namespace test_layout;

namespace {

constexpr glm::vec4 kAsphalt{0.25f, 0.25f, 0.27f, 1};
constexpr glm::vec4 kStandPaint{0.95f, 0.85f, 0.2f, 1};
constexpr glm::vec4 kWater{0.2f, 0.45f, 0.85f, 0.6f};
constexpr glm::vec4 kBuilding{0.7f, 0.62f, 0.55f, 1};

// The bus's frame at its start: a point `ahead` metres along the heading and `right` metres
// to its right.
struct Frame {
    glm::vec3 start;
    float heading;
    glm::vec3 At(float ahead, float right, float up = 0) const {
        const glm::quat turn = engine::Heading(heading);
        return start + turn * glm::vec3(right, up, -ahead);
    }
};

engine::GameObject& Piece(engine::GameObject& layout, const char* name, const Frame& f,
                          glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    engine::GameObject& o = layout.scene().CreateObject(name, &layout);
    o.setPosition(centre);
    o.setRotation(engine::Heading(f.heading));
    auto& hint = o.AddComponent<engine::ShapeHint>();
    hint.halfExtents = 0.5f * size;
    hint.colour = colour;
    return o;
}

engine::BoxCollider& Box(engine::GameObject& o, glm::vec3 size, bool trigger) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

void Marker(engine::GameObject& o, const char* icon, glm::vec4 colour) {
    auto& m = o.AddComponent<engine::MinimapMarker>();
    m.icon = icon;
    m.colour = colour;
}

} // namespace

void BuildTestLayout(engine::Scene& scene, engine::GameObject& layout, glm::vec3 start,
                     float headingDegrees) {
    const Frame f{start, headingDegrees};
    const float roadLength = kWaterAhead + 20;
    Piece(layout, "Road", f, f.At(0.5f * roadLength - 10, 0, 0.005f), {10, 0.01f, roadLength},
          kAsphalt);

    const glm::vec3 standSize{10, 4, 16};
    engine::GameObject& stand =
        Piece(layout, "Bus Stand", f, f.At(kStandAhead, 0, 2), standSize, kStandPaint);
    stand.GetComponent<engine::ShapeHint>()->halfExtents = {5, 0.01f, 8}; // paint on the road
    stand.GetComponent<engine::ShapeHint>()->center = {0, -1.99f, 0};
    Box(stand, standSize, true);
    stand.AddComponent<TestStandScript>();
    Marker(stand, "stand", kStandPaint);

    const glm::vec3 poolSize{16, 1, 16};
    engine::GameObject& pool =
        Piece(layout, "Water", f, f.At(kWaterAhead, 0, 0.5f), poolSize, kWater);
    pool.setTag("Water");
    Box(pool, poolSize, true);
    Marker(pool, "water", kWater);

    const glm::vec3 buildingSize{12, 16, 16};
    engine::GameObject& building = Piece(
        layout, "Building", f, f.At(kBuildingAhead, kBuildingRight, 8), buildingSize, kBuilding);
    building.setTag("CITY");
    Box(building, buildingSize, false);

    // Two cars circling the building, well clear of the road.
    std::vector<glm::vec3> ring;
    const float a0 = kBuildingAhead - 16, a1 = kBuildingAhead + 16;
    const float r0 = kBuildingRight - 14, r1 = kBuildingRight + 14;
    for (glm::vec2 p : {glm::vec2{a0, r0}, {a1, r0}, {a1, r1}, {a0, r1}}) {
        ring.push_back(f.At(p.x, p.y));
    }
    engine::LanePath& lane = engine::BuildLane(scene, "Traffic Loop", ring, true);
    lane.gameObject().SetParent(&layout);
    const glm::vec4 paints[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& car =
            engine::BuildTrafficCar(scene, lane, i * 0.5f * lane.length(), 8.0f, paints[i]);
        car.SetParent(&layout);
    }
    engine::BuildParkedCar(scene, f.At(25, 6.5f), headingDegrees).SetParent(&layout);
}

} // namespace brindor::content
