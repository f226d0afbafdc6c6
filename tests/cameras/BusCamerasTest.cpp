// The bus's camera rig: seven views with their names, which one starts on, and where each
// looks from relative to the bus.
#include "platform/cameras/BusCameras.h"

#include "platform/cameras/ChaseCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

using engine::GameObject;

TEST(BusCameras, SevenViewsOnlyTheMainOneOnAllFollowingTheBus) {
    engine::Runtime rt;
    GameObject* bus = nullptr;
    engine::BusCameraRig rig;
    rt.scenes().Register(0, "rig", [&](engine::Scene& s) {
        bus = &s.CreateObject("Bus");
        // Off the origin and turned 30 degrees, so a camera placed in world axes instead of the
        // bus's own would miss the ranges below.
        bus->setPosition({100, 0, 50});
        bus->setRotation(engine::Heading(30));
        rig = engine::BuildBusCameras(s);
    });
    rt.scenes().OpenNow(0);
    // The rig is built without a target; this one call has to reach all seven cameras, as the loop
    // below checks on each.
    rig.SetTarget(bus);
    for (GameObject* view :
         {rig.secondary, rig.tertiary, rig.quaternary, rig.quinary, rig.senary, rig.reverse}) {
        view->SetActive(true); // the game switches them; here all are looked at together
    }
    // A chase camera starts in place when switched on, so there is no easing to wait out before
    // measuring.
    rt.RunFrames(2);

    struct Case {
        GameObject* view;
        const char* name;
        // Forward is -Z, so positive z is behind the bus's origin and negative z ahead of it. The
        // lambdas capture nothing, which is what lets them convert to these plain function
        // pointers.
        bool (*where)(glm::vec3 local); // the camera's place in the bus's space
        // 1 means looking the way the bus faces, 0 square to it, -1 straight back. So c > 0.99
        // allows about 8 degrees off forward, and c < -0.95 about 18 degrees off straight back.
        bool (*facing)(float alongBus); // cos of the angle to the bus's forward
    };
    auto behind = [](glm::vec3 p) { return p.z > 6 && p.y > 1; };
    const Case cases[] = {
        {rig.main, "MainCamera", behind, [](float c) { return c > 0.8f; }},
        {rig.secondary, "SecondryCamera", [](glm::vec3 p) { return p.z > 6 && p.z < 14; },
         [](float c) { return c > 0.8f; }},
        {rig.tertiary, "TertiaryCamera",
         [](glm::vec3 p) { return p.z < -4 && p.z > -6 && p.y > 1.5f && p.x < 0; },
         [](float c) { return c > 0.99f; }},
        {rig.quaternary, "QuaternaryCamera", [](glm::vec3 p) { return p.x < -4; },
         [](float c) { return c < 0.6f; }},
        {rig.quinary, "QuinaryCamera", [](glm::vec3 p) { return p.y > 20; },
         [](float) { return true; }},
        {rig.senary, "SenaryCamera", [](glm::vec3 p) { return p.z > 25; },
         [](float c) { return c > 0.9f; }},
        {rig.reverse, "ReverseCamera", [](glm::vec3 p) { return p.z > 5 && p.z < 7; },
         [](float c) { return c < -0.95f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.view, nullptr);
        // Names are compared letter for letter, so the spelling in the table must match the rig's
        // exactly.
        EXPECT_EQ(c.view->name(), c.name);
        ASSERT_NE(c.view->GetComponent<engine::Camera>(), nullptr);
        ASSERT_NE(c.view->GetComponent<engine::ChaseCamera>(), nullptr);
        EXPECT_EQ(c.view->GetComponent<engine::ChaseCamera>()->target(), bus);
        // Undoes the bus's position and heading: a camera 10 m straight behind gives z = 10
        // whichever way the bus points.
        const glm::vec3 local = bus->InverseTransformPoint(c.view->position());
        EXPECT_TRUE(c.where(local)) << local.x << " " << local.y << " " << local.z;
        // Both forwards are unit vectors, so their dot product is the cosine itself.
        const float along = glm::dot(c.view->forward(), bus->forward());
        EXPECT_TRUE(c.facing(along)) << along;
    }
    // The reverse view wins over the ring while both are on.
    EXPECT_GT(rig.reverse->GetComponent<engine::Camera>()->depth,
              rig.main->GetComponent<engine::Camera>()->depth);
    EXPECT_EQ(rig.views()[0], rig.main);
    EXPECT_EQ(rig.views()[5], rig.senary);
}

// Kept apart from the test above, which switches the views on by hand. No target is set and no
// frame runs, so this is the state the build alone leaves.
TEST(BusCameras, OnlyTheMainViewStartsOn) {
    engine::Runtime rt;
    engine::BusCameraRig rig;
    rt.scenes().Register(0, "rig", [&](engine::Scene& s) { rig = engine::BuildBusCameras(s); });
    rt.scenes().OpenNow(0);
    EXPECT_TRUE(rig.main->activeSelf());
    for (GameObject* view :
         {rig.secondary, rig.tertiary, rig.quaternary, rig.quinary, rig.senary, rig.reverse}) {
        EXPECT_FALSE(view->activeSelf()) << view->name();
    }
}
