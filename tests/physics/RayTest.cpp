// Rays find things wherever they have gone: bodies carried far by the steps, statics the game
// moves, colliders that join, leave or are rebuilt, things that span the whole world, and
// rays long enough to cross it.
#include "PhysicsScene.h"

#include <gtest/gtest.h>
#include <string>

using engine::GameObject;
using engine::Rigidbody;
using test::PhysicsScene;

namespace {

// The name of what a ray straight down at (x, z) meets first, or "" for nothing.
std::string Below(PhysicsScene& f, float x, float z) {
    engine::RaycastHit hit;
    if (!f.world.Raycast({x, 30, z}, {0, -1, 0}, 60, hit)) {
        return "";
    }
    return hit.collider->gameObject().name();
}

} // namespace

TEST(Rays, MeetThingsWhereverTheyHaveGone) {
    GameObject *cart = nullptr, *crate = nullptr, *sign = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s, 2000);
        // Launched east without gravity: 40 m/s, far past the squares it started in.
        cart = &test::BodyBox(s, "Cart", {0, 2, 0}, {2, 2, 2}, 10, false);
        crate = &test::BodyBox(s, "Crate", {-60, 0.5f, 0}, {1, 1, 1}, 5);
        sign = &test::StaticBox(s, "Sign", {0, 3, 60}, {2, 2, 2});
    });
    cart->GetComponent<Rigidbody>()->setVelocity({40, 0, 0});
    f.Steps(1);
    EXPECT_EQ(Below(f, -60, 0), "Crate");
    EXPECT_EQ(Below(f, 0, 60), "Sign");
    f.Steps(49); // a second
    const float x = cart->position().x;
    ASSERT_GT(x, 35);
    EXPECT_EQ(Below(f, x, 0), "Cart");
    EXPECT_EQ(Below(f, 0, 0), "Ground") << "the cart has left";
    EXPECT_EQ(Below(f, 900, 900), "Ground") << "the ground reaches everywhere";

    // Asleep after two more seconds, the crate is moved by the game: rays meet it there after
    // the next step.
    f.Steps(100);
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    crate->setPosition({-60, 0.5f, 80});
    f.Steps(1);
    EXPECT_EQ(Below(f, -60, 80), "Crate");
    EXPECT_EQ(Below(f, -60, 0), "Ground");

    // A static the game moves, one that joins and one that leaves.
    sign->setPosition({-100, 3, -100});
    f.Steps(1);
    EXPECT_EQ(Below(f, -100, -100), "Sign");
    EXPECT_EQ(Below(f, 0, 60), "Ground");
    test::StaticBox(f.scene(), "Kiosk", {200, 1, 200}, {4, 2, 4});
    EXPECT_EQ(Below(f, 200, 200), "Kiosk") << "a ray takes in what joined since the step";
    sign->GetComponent<engine::BoxCollider>()->setEnabled(false);
    EXPECT_EQ(Below(f, -100, -100), "Ground");

    // Ignoring a pair makes new broadphase entries for both: rays still meet them.
    auto& kiosk = *f.scene().Find("Kiosk")->GetComponent<engine::BoxCollider>();
    engine::Collider::IgnoreCollision(kiosk, *crate->GetComponent<engine::BoxCollider>());
    f.Steps(1);
    EXPECT_EQ(Below(f, 200, 200), "Kiosk");
    EXPECT_EQ(Below(f, -60, 80), "Crate");

    // A body rebuilt with a second collider: rays meet the new part.
    auto& deck = f.scene().CreateObject("Deck", crate);
    deck.setLocalPosition({0, 0, 3});
    deck.AddComponent<engine::BoxCollider>().size = {1, 0.2f, 4};
    f.Steps(1);
    EXPECT_EQ(Below(f, -60, crate->position().z + 3), "Deck");
}

TEST(Rays, ALongRayMeetsWhatLiesFarAlongIt) {
    PhysicsScene f([](engine::Scene& s) {
        test::Ground(s, 2000);
        test::StaticBox(s, "Wall", {700, 5, 0}, {1, 10, 10});
        test::StaticBox(s, "Post", {0, 5, 700}, {1, 10, 1});
    });
    f.Steps(1);
    struct Case {
        glm::vec3 from, direction;
        const char* hits;
        float distance;
        float length = 900;
    };
    const Case cases[] = {
        {{0, 5, 0}, {1, 0, 0}, "Wall", 699.5f},
        {{0, 5, 0}, {0, 0, 1}, "Post", 699.5f},
        {{0, 5, 0}, {-1, 0, 0}, nullptr, 0},
        {{600, 5, 600}, {1, 0, -6}, "Wall", 0}, // slanting across the squares
        // From a thousand kilometres off, slanting: more squares than an int can count.
        {{700 - 1e6f, 5, -1e6f}, {1, 0, 1}, "Wall", 0, 2e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits ? c.hits : "nothing");
        engine::RaycastHit hit;
        const bool found = f.world.Raycast(c.from, c.direction, c.length, hit);
        ASSERT_EQ(found, c.hits != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject().name(), c.hits);
            if (c.distance > 0) {
                EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            }
        }
    }
}
