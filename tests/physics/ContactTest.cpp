// Solid contacts: one enter per new touch with the other object and the speed of impact, a
// touch that lets go for a moment or a little way being the same touch, and pairs of
// colliders told to ignore each other.
#include "PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::GameObject;
using test::ContactLog;
using test::PhysicsScene;

namespace {

struct LastHit : engine::Component {
    engine::Collision hit;
    int hits = 0;
    void OnCollisionEnter(const engine::Collision& c) override {
        hit = c;
        ++hits;
    }
};

} // namespace

TEST(Contact, ARestingContactEntersOnceAndANewTouchEntersAgain) {
    std::vector<std::string> log;
    GameObject* box = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s).AddComponent<ContactLog>(log);
        box = &test::BodyBox(s, "Box", {0, 2.5f, 0}, {1, 1, 1}, 10);
        box->AddComponent<ContactLog>(log);
    });
    f.Steps(200); // falls 2 m, lands, rests for several seconds
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground:hit:Box", "Box:hit:Ground"}));

    box->setPosition({0, 1.5f, 0}); // lift it clear: a new touch when it lands again
    f.Steps(100);
    EXPECT_EQ(test::Count(log, "Box:hit:Ground"), 2);
    EXPECT_EQ(test::Count(log, "Ground:hit:Box"), 2);
}

// A box resting on the ground is moved off it and let fall back. The pair ends, and landing
// again is a new touch, only when the box was both apart for a while (0.2 s) and away from
// the spot where it touched (half a metre); leaving the world always ends it.
TEST(Contact, ATouchEndsOnlyWhenApartLongEnoughAndFarEnough) {
    struct Case {
        const char* name;
        void (*act)(PhysicsScene& f, GameObject& box);
        int touches;
    };
    const Case cases[] = {
        {"lifted 5 cm",
         [](PhysicsScene&, GameObject& b) {
             b.setPosition({0, 0.55f, 0});
         },
         1},
        {"lifted 40 cm: apart 0.29 s but not far enough",
         [](PhysicsScene&, GameObject& b) {
             b.setPosition({0, 0.9f, 0});
         },
         1},
        {"lifted 1 m",
         [](PhysicsScene&, GameObject& b) {
             b.setPosition({0, 1.5f, 0});
         },
         2},
        {"moved 3 m across, 2 cm up: far but apart 0.06 s",
         [](PhysicsScene&, GameObject& b) {
             b.setPosition({3, 0.52f, 0});
         },
         1},
        {"moved 3 m across, 50 cm up",
         [](PhysicsScene&, GameObject& b) {
             b.setPosition({3, 1.0f, 0});
         },
         2},
        {"switched off for a step where it rests",
         [](PhysicsScene& f, GameObject& b) {
             b.SetActive(false);
             f.Steps(1);
             b.SetActive(true);
         },
         2},
        {"destroyed while it falls back",
         [](PhysicsScene& f, GameObject& b) {
             b.setPosition({0, 0.9f, 0});
             f.Steps(5);
             f.scene().Destroy(b);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        GameObject* box = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            test::Ground(s).AddComponent<ContactLog>(log);
            box = &test::BodyBox(s, "Box", {0, 0.6f, 0}, {1, 1, 1}, 10);
        });
        f.Steps(50);
        ASSERT_NEAR(box->position().y, 0.5f, 0.02f);
        ASSERT_EQ(test::Count(log, "Ground:hit:Box"), 1);
        c.act(f, *box);
        f.Steps(100);
        if (!box->destroyed()) {
            EXPECT_NEAR(box->position().y, 0.5f, 0.02f) << "back on the ground";
        }
        EXPECT_EQ(test::Count(log, "Ground:hit:Box"), c.touches);
    }
}

TEST(Contact, ReportsTheSpeedAtWhichTheBodiesMetToBothSides) {
    struct Case {
        glm::vec3 left, right; // velocities of the two boxes, which start 4 m apart
        float speed;
    };
    const Case cases[] = {
        {{5, 0, 0}, {0, 0, 0}, 5},
        {{5, 0, 0}, {-5, 0, 0}, 10},
        {{0, 0, 0}, {-8, 0, 0}, 8},
        {{6, 0, 3}, {0, 0, 3}, 6}, // the shared sideways drift does not count
    };
    for (const auto& c : cases) {
        LastHit *a = nullptr, *b = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            auto& left = test::BodyBox(s, "Left", {-2, 0, 0}, {1, 1, 1}, 100, false);
            auto& right = test::BodyBox(s, "Right", {2, 0, 0}, {1, 1, 1}, 100, false);
            left.GetComponent<engine::Rigidbody>()->setVelocity(c.left);
            right.GetComponent<engine::Rigidbody>()->setVelocity(c.right);
            a = &left.AddComponent<LastHit>();
            b = &right.AddComponent<LastHit>();
        });
        f.Steps(100);
        SCOPED_TRACE(c.speed);
        ASSERT_EQ(a->hits, 1);
        ASSERT_EQ(b->hits, 1);
        EXPECT_EQ(a->hit.other->name(), "Right");
        EXPECT_EQ(b->hit.other->name(), "Left");
        EXPECT_EQ(a->hit.collider, b->gameObject().GetComponent<engine::Collider>());
        EXPECT_NEAR(a->hit.relativeSpeed, c.speed, 0.05f * c.speed);
        EXPECT_FLOAT_EQ(a->hit.relativeSpeed, b->hit.relativeSpeed);
    }
}

TEST(Contact, LandingSpeedFollowsTheDropHeight) {
    for (float height : {0.5f, 2.0f, 5.0f}) {
        LastHit* hit = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            test::Ground(s);
            hit = &test::BodyBox(s, "Box", {0, 0.5f + height, 0}, {1, 1, 1}, 10)
                       .AddComponent<LastHit>();
        });
        f.Steps(150);
        SCOPED_TRACE(height);
        ASSERT_EQ(hit->hits, 1);
        EXPECT_NEAR(hit->hit.relativeSpeed, std::sqrt(2 * 9.81f * height), 0.1f);
    }
}

TEST(Contact, IgnoredPairsPassThroughEachOther) {
    enum class When { Never, FromTheStart, OnceResting, IgnoredThenRestored };
    for (When when :
         {When::Never, When::FromTheStart, When::OnceResting, When::IgnoredThenRestored}) {
        SCOPED_TRACE(int(when));
        std::vector<std::string> log;
        GameObject *slab = nullptr, *box = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            slab = &test::StaticBox(s, "Slab", {0, -0.5f, 0}, {10, 1, 10});
            box = &test::BodyBox(s, "Box", {0, 1, 0}, {1, 1, 1}, 10);
            box->AddComponent<ContactLog>(log);
        });
        auto& a = *slab->GetComponent<engine::Collider>();
        auto& b = *box->GetComponent<engine::Collider>();
        if (when == When::FromTheStart || when == When::IgnoredThenRestored) {
            engine::Collider::IgnoreCollision(a, b);
        }
        if (when == When::IgnoredThenRestored) {
            engine::Collider::IgnoreCollision(a, b, false);
        }
        f.Steps(60);
        if (when == When::OnceResting) {
            EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
            engine::Collider::IgnoreCollision(a, b);
            engine::Collider::IgnoreCollision(a, b); // asking again changes nothing
            f.Steps(60);
        }
        const bool through = when == When::FromTheStart || when == When::OnceResting;
        EXPECT_EQ(a.IsIgnoring(b), through);
        EXPECT_EQ(b.IsIgnoring(a), through);
        if (through) {
            EXPECT_LT(box->position().y, -1.0f);
        } else {
            EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
        }
        EXPECT_EQ(test::Count(log, "Box:hit:Slab"), when == When::FromTheStart ? 0 : 1);
    }
}
