// Rigid bodies: stepping, drag, freezing, kinematic following, teleports and sweeps.
#include "PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using test::ContactLog;
using test::PhysicsScene;

namespace {

struct StepCounter : engine::Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

} // namespace

// One world step per engine step, at 30 frames a second: 50 steps of 0.02 s in one second.
TEST(Body, FallsOneWorldStepPerEngineStep) {
    GameObject* ball = nullptr;
    StepCounter* counter = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        counter = &s.CreateObject("counter").AddComponent<StepCounter>();
        ball = &test::BodyBox(s, "Ball", {0, 100, 0}, {1, 1, 1}, 1);
    });
    f.rt.RunFrames(30);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_EQ(f.world.stepCount(), 50);
    // Semi-implicit Euler: v_n = g n dt, y_n = y0 + g dt^2 n (n + 1) / 2.
    const float g = 9.81f, dt = 0.02f;
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -g * 50 * dt, 1e-3f);
    EXPECT_NEAR(ball->position().y, 100 - g * dt * dt * 50 * 51 / 2, 1e-3f);
}

TEST(Body, NothingMovesOrReportsWhileTheTimeScaleIsZero) {
    std::vector<std::string> log;
    GameObject *ball = nullptr, *box = nullptr;
    StepCounter* counter = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        counter = &s.CreateObject("counter").AddComponent<StepCounter>();
        test::StaticBox(s, "Gate", {0, 50, 0}, {4, 4, 4}, true).AddComponent<ContactLog>(log);
        ball = &test::BodyBox(s, "Ball", {0, 50, 0}, {1, 1, 1}, 1, false);
        box = &test::BodyBox(s, "Box", {10, 100, 0}, {1, 1, 1}, 1);
    });
    f.rt.RunFrames(10);
    ball->GetComponent<Rigidbody>()->setVelocity({0.1f, 0, 0});
    const auto steps = f.world.stepCount();
    const int callbacks = counter->steps;
    const glm::vec3 ballAt = ball->position(), boxAt = box->position();
    log.clear();

    f.rt.clock().setTimeScale(0);
    f.rt.RunFrames(60);
    EXPECT_EQ(f.world.stepCount(), steps);
    EXPECT_EQ(counter->steps, callbacks);
    EXPECT_EQ(ball->position(), ballAt);
    EXPECT_EQ(box->position(), boxAt);
    EXPECT_TRUE(log.empty());

    f.rt.clock().setTimeScale(1);
    f.rt.RunFrames(3);
    EXPECT_EQ(f.world.stepCount(), steps + 5);
    EXPECT_LT(box->position().y, boxAt.y);
    EXPECT_EQ(test::Count(log, "Gate:stay:Ball"), 5);
}

TEST(Body, DragFollowsTheEngineConvention) {
    struct Case {
        float drag;
        float afterOneStep; // speed, from 10 m/s
        float travelled;    // metres after 5 s
    };
    // Each step v *= 1 / (1 + drag * dt). With drag 5 that is 1 / 1.1, and the whole path is
    // v0 * dt * (1/1.1 + 1/1.1^2 + ...) = 10 * 0.02 * 10 = 2 m. Without drag: 50 m in 5 s.
    const Case cases[] = {{5, 10 / 1.1f, 2.0f}, {1, 10 / 1.02f, -1}, {0, 10, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        GameObject* puck = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            puck = &test::BodyBox(s, "Puck", {0, 0, 0}, {1, 1, 1}, 5, false);
            auto* rb = puck->GetComponent<Rigidbody>();
            rb->drag = c.drag;
            rb->setVelocity({10, 0, 0});
        });
        auto* rb = puck->GetComponent<Rigidbody>();
        f.Steps(1);
        EXPECT_NEAR(rb->speed(), c.afterOneStep, 1e-4f);
        f.Steps(249);
        if (c.travelled >= 0) {
            EXPECT_NEAR(puck->position().x, c.travelled, 0.01f);
        }
        if (c.drag >= 5) {
            EXPECT_LT(rb->speed(), 0.01f); // at rest
        }
    }
}

// A 14 t bus-sized body frozen in place takes the blow of a 20 t block at 8 m/s without
// moving; released, the next blow moves it.
TEST(Body, FreezingHoldsABodyAgainstAPushAndReleasingFreesIt) {
    GameObject *bus = nullptr, *ram = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s);
        bus = &test::BodyBox(s, "Bus", {0, 1.5f, 0}, {2.5f, 3, 12}, 14000);
        ram = &test::BodyBox(s, "Ram", {6, 1.5f, 0}, {2, 3, 2}, 20000);
    });
    f.Steps(50); // settle
    auto* rb = bus->GetComponent<Rigidbody>();
    auto* ramBody = ram->GetComponent<Rigidbody>();
    rb->setVelocity({0, 0, -3});
    rb->setConstraints(RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(rb->velocity(), glm::vec3(0)); // stops at once
    const glm::vec3 at = bus->position();
    const glm::quat facing = bus->rotation();
    for (int blow = 0; blow < 3; ++blow) {
        ram->setPosition({6, 1.5f, 0});
        ramBody->setVelocity({-8, 0, 0});
        f.Steps(40);
        EXPECT_NEAR(glm::length(bus->position() - at), 0.0f, 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(bus->rotation(), facing)), 1.0f, 1e-6f);
        EXPECT_LT(ram->position().x, 2.5f); // it did reach the bus and stopped there
    }
    rb->setConstraints(RigidbodyConstraints::None);
    ram->setPosition({6, 1.5f, 0});
    ramBody->setVelocity({-8, 0, 0});
    f.Steps(40);
    EXPECT_LT(bus->position().x, at.x - 0.5f);
}

TEST(Body, AKinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
    struct Pusher : engine::Component {
        void OnPhysicsStep() override { gameObject().Translate({0.1f, 0, 0}); } // 5 m/s
    };
    GameObject *plough = nullptr, *crate = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s);
        plough = &test::BodyBox(s, "Plough", {0, 1, 0}, {1, 2, 4}, 1);
        plough->GetComponent<Rigidbody>()->isKinematic = true;
        plough->AddComponent<Pusher>();
        crate = &test::BodyBox(s, "Crate", {3, 0.5f, 0}, {1, 1, 1}, 50);
    });
    f.Steps(60);
    EXPECT_NEAR(plough->position().x, 6.0f, 1e-4f);              // exactly where the game put it
    EXPECT_NEAR(plough->position().y, 1.0f, 1e-6f);              // no gravity, no push back
    EXPECT_GT(crate->position().x, plough->position().x + 0.9f); // shoved ahead of it
    EXPECT_NEAR(plough->GetComponent<Rigidbody>()->velocity().x, 5.0f, 0.01f);
}

TEST(Body, MovingADynamicBodysObjectTeleportsIt) {
    GameObject* box = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s);
        box = &test::BodyBox(s, "Box", {0, 0.5f, 0}, {1, 1, 1}, 10);
    });
    f.Steps(100); // resting, likely asleep
    box->setPosition({20, 5.5f, 0});
    box->setRotation(engine::Heading(90));
    f.Steps(1);
    EXPECT_NEAR(box->position().x, 20, 1e-4f);
    EXPECT_LT(box->position().y, 5.5f); // falling from there
    f.Steps(150);
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->position().x, 20, 0.01f);
    EXPECT_NEAR(box->eulerAngles().y, 90, 0.5f);
}

// A fast body meets a thin wall: its sweep stops it on the near side; with sweeping off it
// skips over the wall between two steps.
TEST(Body, FastBodiesDoNotPassThroughThinWalls) {
    struct Case {
        float speed;
        bool sweep;
        bool stopped;
    };
    const Case cases[] = {
        {40, true, true}, {80, true, true}, {200, true, true}, {80, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        SCOPED_TRACE(c.sweep);
        std::vector<std::string> log;
        GameObject* box = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            test::StaticBox(s, "Wall", {0, 0, -10}, {6, 6, 0.1f});
            // From z = 0.5 the 1.6 m steps at 80 m/s never land the box on the wall.
            box = &test::BodyBox(s, "Box", {0, 0, 0.5f}, {1, 1, 1}, 100, false);
            auto* rb = box->GetComponent<Rigidbody>();
            rb->setVelocity({0, 0, -c.speed});
            if (!c.sweep) {
                rb->sweepThreshold = 0;
            }
            box->AddComponent<ContactLog>(log);
        });
        f.Steps(50);
        EXPECT_EQ(box->position().z > -10, c.stopped);
        EXPECT_EQ(test::Count(log, "Box:hit:Wall"), c.stopped ? 1 : 0);
    }
}
