// Transforms: hierarchy placement, headings, look-at, move-towards and Euler round trips.
#include "SceneFixture.h"

#include <gtest/gtest.h>

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Transform, ChildrenFollowTheirParentAndKeepWorldPlacementWhenReparented) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene&) {});
    auto& s = f.Open(0);
    auto& bus = s.CreateObject("bus");
    bus.setPosition({10, 0, 5});
    bus.setRotation(engine::Heading(90));
    auto& door = s.CreateObject("door", &bus);
    door.setLocalPosition({1, 0, 0}); // one metre to the bus's right
    // Heading 90 turns +X (right) to -Z.
    ExpectNear(door.position(), {10, 0, 4});
    ExpectNear(bus.forward(), {-1, 0, 0});
    door.Detach();
    ExpectNear(door.position(), {10, 0, 4});
    EXPECT_NEAR(door.eulerAngles().y, 90, 1e-3);
    door.SetParent(&bus);
    ExpectNear(door.localPosition(), {1, 0, 0});
    bus.Translate({0, 2, 0});
    ExpectNear(door.position(), {10, 2, 4});
    ExpectNear(bus.InverseTransformPoint(door.position()), {1, 0, 0});
}

TEST(Transform, LookAtAndMoveTowards) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene&) {});
    auto& s = f.Open(0);
    auto& cam = s.CreateObject("cam");
    cam.setPosition({0, 5, 0});
    cam.LookAt({10, 5, 0});
    ExpectNear(cam.forward(), {1, 0, 0});
    cam.LookAt({0, 0, 0}); // straight down must not produce NaNs
    ExpectNear(cam.forward(), {0, -1, 0});

    struct Case {
        glm::vec3 from, to;
        float step;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
                          Case{{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}}, // never overshoots
                          Case{{1, 1, 1}, {1, 1, 1}, 5, {1, 1, 1}},
                          Case{{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}}}) {
        ExpectNear(engine::MoveTowards(c.from, c.to, c.step), c.expected);
    }
    EXPECT_FLOAT_EQ(engine::MoveTowards(1000.0f, 2000.0f, 25), 1025);
    EXPECT_FLOAT_EQ(engine::MoveTowards(1000.0f, 990.0f, 25), 990);
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},       {0, 90, 0},  {0, 180, 0},  {0, 270, 0},
                               {0, 172.51f, 0}, {10, 45, 0}, {350, 20, 5}, {30, 300, 15}};
    for (glm::vec3 e : cases) {
        glm::vec3 back = engine::ToEuler(engine::FromEuler(e));
        glm::quat a = engine::FromEuler(e), b = engine::FromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(back.y, e.y, 1e-2) << "heading " << e.y;
    }
    // -90 reads back as 270: angles are reported in 0..360.
    EXPECT_NEAR(engine::ToEuler(engine::Heading(-90)).y, 270, 1e-3);
}
