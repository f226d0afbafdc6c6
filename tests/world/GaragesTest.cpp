// The two garage sets: the repair workshop the game switches to during a repair, and the
// menu's showroom with its camera places and scrolling floor.
#include "content/world/Garages.h"

#include "content/world/BusVisuals.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace brindor::world;

namespace {

// Degrees between where an object looks and a point.
float OffAxis(const engine::GameObject& eye, glm::vec3 point) {
    return glm::degrees(std::acos(
        glm::clamp(glm::dot(eye.forward(), glm::normalize(point - eye.position())), -1.0f, 1.0f)));
}

// True when a camera with this field of view (and a 16:9 picture) at the eye's place sees
// the point.
bool InView(const engine::GameObject& eye, float fieldOfView, glm::vec3 point) {
    const glm::vec3 p = eye.InverseTransformPoint(point);
    const float t = std::tan(glm::radians(0.5f * fieldOfView));
    return p.z < 0 && std::abs(p.y) < -p.z * t && std::abs(p.x) < -p.z * t * 16.0f / 9.0f;
}

} // namespace

TEST(RepairGarage, StartsOffWithSixWrecksAndItsCameraTakesOverWhenSwitchedOn) {
    engine::Runtime rt;
    auto window = engine::OpenNullWindow();
    engine::Renderer renderer(rt, *window);
    RepairGarage g;
    engine::Camera* chase = nullptr;
    rt.scenes().Register(0, "garage", [&](engine::Scene& s) {
        chase = &s.CreateObject("MainCamera").AddComponent<engine::Camera>();
        g = BuildRepairGarage(s);
    });
    rt.scenes().OpenNow(0);
    ASSERT_TRUE(g.set && g.camera);
    EXPECT_EQ(g.set->name(), "BusGarage");
    EXPECT_EQ(g.camera->name(), "BusGarageCamera");
    EXPECT_FALSE(g.set->activeSelf());
    EXPECT_FALSE(g.camera->activeSelf());
    EXPECT_EQ(renderer.ActiveCamera(), chase);
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* wreck = g.damagedBus[static_cast<std::size_t>(i)];
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(wreck->name(), "DamagedBus" + std::to_string(i));
        EXPECT_FALSE(wreck->activeSelf());
        EXPECT_EQ(wreck->GetComponent<engine::MeshRenderer>()->mesh, BusBodyMesh(i, true));
    }
    // A repair: the set and its camera on, one wreck shown.
    g.set->SetActive(true);
    g.camera->SetActive(true);
    g.damagedBus[4]->SetActive(true);
    EXPECT_EQ(renderer.ActiveCamera(), g.camera->GetComponent<engine::Camera>());
    const glm::vec3 wreck = g.damagedBus[4]->position() + glm::vec3(0, 1.5f, 0);
    EXPECT_LT(OffAxis(*g.camera, wreck), 20.0f);
    EXPECT_LT(glm::length(wreck - g.camera->position()), 25.0f);
    // The wreck of the cargo bus carries no "Lid" the cargo level could take for the bus's.
    EXPECT_TRUE(rt.scene().FindAllWithTag("Lid").empty());
    rt.RunFrames(2);
}

TEST(MenuGarage, EachEndMarkerFramesItsBusAndTheFloorScrolls) {
    engine::Runtime rt;
    MenuGarage g;
    rt.scenes().Register(0, "menu", [&](engine::Scene& s) { g = BuildMenuGarage(s); });
    rt.scenes().OpenNow(0);
    ASSERT_TRUE(g.set && g.buses && g.camera && g.floor);
    EXPECT_EQ(g.set->name(), "BusGarage");
    EXPECT_EQ(g.buses->name(), "Buses");
    for (int i = 0; i < 8; ++i) {
        const engine::GameObject* m = g.endMarker[static_cast<std::size_t>(i)];
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name(), "EndMarker" + std::to_string(i));
        if (i < 6) {
            // Marker i looks at bus i, nearer it than any other bus.
            const glm::vec3 mine = g.bus[static_cast<std::size_t>(i)]->position();
            EXPECT_LT(OffAxis(*m, mine), 20.0f) << i;
            for (int j = 0; j < 6; ++j) {
                if (j != i) {
                    EXPECT_LT(glm::length(mine - m->position()),
                              glm::length(g.bus[static_cast<std::size_t>(j)]->position() -
                                          m->position()));
                }
            }
        } else {
            // The wide views see the whole row within the camera's field.
            const float fov = g.camera->GetComponent<engine::Camera>()->fieldOfView;
            for (auto* bus : g.bus) {
                for (float end : {-6.0f, 6.0f}) { // both ends of each bus
                    EXPECT_TRUE(InView(*m, fov, bus->TransformPoint({0, 1.5f, end})))
                        << "EndMarker" << i << " misses " << bus->name();
                }
            }
        }
    }
    EXPECT_EQ(g.camera->position(), g.endMarker[0]->position());
    auto* scroll = g.floor->GetComponent<Scroll_Mapping>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->ScrollSpeed, 0.5f);
    rt.RunFrames(30);
    const float expected = 30 * (1.0f / 30) * 0.5f;
    EXPECT_NEAR(scroll->Offset, expected, 1e-3f);
    const auto offset = g.floor->GetComponent<engine::MeshRenderer>()->material.textureOffset;
    EXPECT_FLOAT_EQ(offset.x, 0.01f);
    EXPECT_FLOAT_EQ(offset.y, -scroll->Offset);
}
