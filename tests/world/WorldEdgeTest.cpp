// The edge of the world: a bus flung at it and driven on flat out, on land or along the sea
// floor, stays inside the playable square.
#include "content/world/GarageBuses.h"
#include "content/world/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <gtest/gtest.h>

namespace {

struct EdgeCase {
    const char* name;
    glm::vec3 at;
    float heading; // degrees, 0 = north (-Z)
    glm::vec3 outward;
};

// Spots by the four edges, one of them out at sea, facing out.
const EdgeCase kEdges[] = {
    {"east", {1440, 1, 150}, -90, {1, 0, 0}},
    {"north", {200, 1, -1440}, 0, {0, 0, -1}},
    {"south", {-900, 1, 1440}, 180, {0, 0, 1}},
    {"west, on the sea floor", {-1440, -9, 100}, 90, {-1, 0, 0}},
};

// Named in a failing test's output.
void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

class WorldEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(WorldEdge, ABusDrivenFlatOutAtItStaysInside) {
    const EdgeCase& c = GetParam();
    engine::Runtime rt;
    engine::PhysicsWorld physics{rt};
    engine::GameObject* bus = nullptr;
    engine::DrivingControls controls;
    rt.scenes().Register(0, "edge", [&](engine::Scene& s) {
        brindor::world::BuildWorld(s, brindor::world::GameWorldData(),
                                   {/*traffic*/ false, /*parkedCars*/ false});
        bus = &engine::BuildBus(s, brindor::world::BusProfileFor(0), c.at, c.heading);
        bus->GetComponent<engine::BusVehicle>()->controls = &controls;
    });
    rt.scenes().OpenNow(0);
    rt.AddService(physics);
    const float half = 0.5f * brindor::world::GameWorldData().size;
    rt.RunFrames(15);
    // Flung at the edge at 30 m/s, then driven on at full throttle.
    bus->GetComponent<engine::Rigidbody>()->setVelocity(30.0f * c.outward);
    controls.throttle = 1;
    float furthest = 0;
    for (int f = 0; f < 300; ++f) {
        rt.RunFrames(1);
        furthest = std::max(furthest, glm::dot(bus->position(), c.outward));
    }
    rt.RemoveService(physics);
    EXPECT_LT(furthest, half) << "reached " << furthest;
    EXPECT_GT(furthest, half - 12) << "it did get to the edge";
}

INSTANTIATE_TEST_SUITE_P(Sides, WorldEdge, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<EdgeCase>& i) {
                             std::string n = i.param.name;
                             n = n.substr(0, n.find(','));
                             return n;
                         });
