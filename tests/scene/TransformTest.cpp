// Transforms: hierarchy placement, the world matrix kept between changes, headings, look-at,
// move-towards and Euler round trips.
#include "SceneFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {
// The tolerance is absolute and applies to each component separately. A NaN component fails too,
// since no comparison with NaN holds.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The world matrix worked out from the local transforms up the hierarchy, with nothing kept.
glm::mat4 Composed(const engine::GameObject& o) {
    // Matrices apply from right to left: scale first, then rotation, then translation.
    const glm::mat4 m = glm::translate(glm::mat4(1), o.localPosition()) *
                        glm::mat4_cast(o.localRotation()) *
                        glm::scale(glm::mat4(1), o.localScale());
    // The parent's matrix goes on the left, so a point passes through the object's own transform
    // before those above it; a root ends the recursion with its own matrix.
    return o.parent() ? Composed(*o.parent()) * m : m;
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
    // Detaching rewrites the local transform to hold the old world placement: the door keeps both
    // its place and the 90 degree heading it had from the bus.
    door.Detach();
    ExpectNear(door.position(), {10, 0, 4});
    EXPECT_NEAR(door.eulerAngles().y, 90, 1e-3);
    // Reparenting without a second argument keeps the world placement too, so the local position
    // is worked out afresh and comes back to (1, 0, 0).
    door.SetParent(&bus);
    ExpectNear(door.localPosition(), {1, 0, 0});
    bus.Translate({0, 2, 0});
    ExpectNear(door.position(), {10, 2, 4});
    // The door is (0, 0, -1) from the bus in world space; undoing the bus's 90 degree heading
    // turns that back to +X.
    ExpectNear(bus.InverseTransformPoint(door.position()), {1, 0, 0});
}

// localToWorld keeps its last answer while nothing moves: every change to the object or to
// anything above it must show at once, down to the grandchildren.
TEST(Transform, WorldMatrixFollowsEveryChangeUpTheHierarchy) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene&) {});
    auto& s = f.Open(0);
    // The chain is town, block, shop, sign, with a second root beside it for the shop to move to.
    auto& town = s.CreateObject("town");
    auto& block = s.CreateObject("block", &town);
    auto& other = s.CreateObject("other");
    auto& shop = s.CreateObject("shop", &block);
    auto& sign = s.CreateObject("sign", &shop);
    town.setPosition({100, 0, 0});
    block.setLocalPosition({0, 0, 40});
    shop.setLocalRotation(engine::Heading(30));
    sign.setLocalPosition({0, 3, 0});
    other.setPosition({-50, 0, 0});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each is applied on top of those before it, so their order matters, above
    // all for the last three, which move the shop between parents. Each must leave the sign under
    // the shop, as the loop below reads the sign's parent without a null check.
    const Change changes[] = {
        {"own position",
         [&] {
             sign.setLocalPosition({1, 3, 0});
         }},
        {"own rotation", [&] { sign.setLocalRotation(engine::Heading(10)); }},
        {"own scale",
         [&] {
             sign.setLocalScale({2, 1, 1});
         }},
        {"own world position",
         [&] {
             sign.setPosition({0, 0, 0});
         }},
        {"parent turned",
         [&] {
             shop.Rotate({0, 45, 0});
         }},
        {"grandparent moved",
         [&] {
             block.Translate({5, 0, 0});
         }},
        {"root scaled",
         [&] {
             town.setLocalScale({1, 2, 1});
         }},
        {"root turned",
         [&] {
             town.setEulerAngles({0, 90, 0});
         }},
        {"parent moved to another root", [&] { shop.SetParent(&other, false); }},
        {"parent detached", [&] { shop.Detach(); }},
        {"parent back under the block", [&] { shop.SetParent(&block); }},
    };
    for (const Change& c : changes) {
        // Without this read a matrix might first be worked out after the change, and a missed
        // update would go unseen.
        for (const engine::GameObject* o : {&town, &block, &shop, &sign}) {
            (void)o->localToWorld(); // remembered before the change
        }
        c.apply();
        for (const engine::GameObject* o : {&town, &block, &shop, &sign}) {
            // Compared exactly, with no tolerance, so localToWorld has to multiply in the same
            // order as Composed; another grouping could round differently.
            EXPECT_EQ(o->localToWorld(), Composed(*o)) << c.what << ": " << o->name();
        }
        // The fourth component of 1 makes the parent's translation count. This checks position()
        // on its own path, through the parent's matrix rather than the sign's.
        const glm::vec4 local(sign.localPosition(), 1);
        EXPECT_EQ(sign.position(), glm::vec3(Composed(*sign.parent()) * local)) << c.what;
    }

    // A destroyed object stays readable, standing where its own transform puts it once it is
    // taken out of its parent.
    (void)shop.localToWorld();
    (void)sign.localToWorld();
    s.Destroy(shop);
    // The destroy takes effect during a frame, not in the call, so one has to pass before the shop
    // reads as destroyed and parentless.
    f.Frames(1);
    ASSERT_TRUE(shop.destroyed());
    EXPECT_EQ(shop.parent(), nullptr);
    EXPECT_EQ(shop.localToWorld(), Composed(shop));
    EXPECT_EQ(sign.localToWorld(), Composed(sign));
}

TEST(Transform, LookAtAndMoveTowards) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene&) {});
    auto& s = f.Open(0);
    auto& cam = s.CreateObject("cam");
    cam.setPosition({0, 5, 0});
    // The target is at the camera's own height, so the expected direction is purely +X.
    cam.LookAt({10, 5, 0});
    ExpectNear(cam.forward(), {1, 0, 0});
    cam.LookAt({0, 0, 0}); // straight down must not produce NaNs
    ExpectNear(cam.forward(), {0, -1, 0});

    struct Case {
        glm::vec3 from, to;
        float step;
        glm::vec3 expected;
    };
    // The third case has no distance to cover, where dividing by the length would give NaN. In the
    // last the distance is 5 (3-4-5 triangle), so a step of 2.5 goes halfway, to (0, 1.5, 2).
    for (const Case& c : {Case{{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
                          Case{{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}}, // never overshoots
                          Case{{1, 1, 1}, {1, 1, 1}, 5, {1, 1, 1}},
                          Case{{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}}}) {
        ExpectNear(engine::MoveTowards(c.from, c.to, c.step), c.expected);
    }
    EXPECT_FLOAT_EQ(engine::MoveTowards(1000.0f, 2000.0f, 25), 1025);
    // The scalar form works downwards as well: only 10 remain, so a step of 25 stops at 990
    // instead of reaching 975.
    EXPECT_FLOAT_EQ(engine::MoveTowards(1000.0f, 990.0f, 25), 990);
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},       {0, 90, 0},  {0, 180, 0},  {0, 270, 0},
                               {0, 172.51f, 0}, {10, 45, 0}, {350, 20, 5}, {30, 300, 15}};
    for (glm::vec3 e : cases) {
        glm::vec3 back = engine::ToEuler(engine::FromEuler(e));
        glm::quat a = engine::FromEuler(e), b = engine::FromEuler(back);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // only its size is checked.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
        // The heading must also come back as the same number, not just as an equal rotation. The
        // difference does not wrap, so 0 read back as 359.99 would fail.
        EXPECT_NEAR(back.y, e.y, 1e-2) << "heading " << e.y;
    }
    // -90 reads back as 270: angles are reported in 0..360.
    EXPECT_NEAR(engine::ToEuler(engine::Heading(-90)).y, 270, 1e-3);
}
