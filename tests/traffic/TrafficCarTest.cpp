// Traffic cars on their lanes: cruising, looping, stopping at the end, keeping their
// distance, and being knocked loose.
#include "TrafficScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::LanePath;
using engine::TrafficCar;
using test::TrafficScene;

namespace {

struct Hits : engine::Component {
    std::vector<std::string> with;
    void OnCollisionEnter(const engine::Collision& c) override {
        if (c.other->name() != "Ground") {
            with.push_back(c.other->name());
        }
    }
};

TrafficCar& Driver(GameObject& car) {
    return *car.GetComponent<TrafficCar>();
}

} // namespace

TEST(TrafficCar, CruisesItsLaneAtItsOwnSpeed) {
    for (float speed : {8.0f, 14.0f}) {
        SCOPED_TRACE(speed);
        LanePath* lane = nullptr;
        GameObject* car = nullptr;
        TrafficScene f([&](engine::Scene& s) {
            lane = &engine::BuildLane(s, "Lane", {{0, 0, 0}, {0, 0, -400}}, false);
            car = &engine::BuildTrafficCar(s, *lane, 10, speed);
        });
        f.Seconds(10);
        EXPECT_EQ(car->tag(), "TRAFFIC");
        EXPECT_NEAR(car->GetComponent<engine::CarController>()->forwardSpeed(), speed, 0.3f);
        EXPECT_LT(test::OffLane(*lane, car->position()), 0.2f);
        // Measured at the start of the last step, one step's travel behind.
        EXPECT_NEAR(Driver(*car).distance(), -car->position().z, speed * 0.02f + 0.01f);
    }
}

TEST(TrafficCar, GoesRoundALoopAndStaysInLane) {
    LanePath* lane = nullptr;
    GameObject* car = nullptr;
    TrafficScene f([&](engine::Scene& s) {
        lane = &engine::BuildLane(s, "Ring", test::Block(40, 12), true);
        car = &engine::BuildTrafficCar(s, *lane, 0, 12);
    });
    float worst = 0, travelled = 0, last = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        f.rt.RunFrames(1);
        worst = std::max(worst, test::OffLane(*lane, car->position()));
        travelled += lane->Ahead(last, Driver(*car).distance());
        last = Driver(*car).distance();
    }
    // About 290 m a lap, slowing to about 8 m/s for each corner: more than one and a half
    // laps a minute.
    EXPECT_GT(travelled, 1.5f * lane->length());
    EXPECT_LT(worst, 1.5f);
}

TEST(TrafficCar, StopsAtTheEndOfAnOpenLane) {
    LanePath* lane = nullptr;
    GameObject* car = nullptr;
    TrafficScene f([&](engine::Scene& s) {
        lane = &engine::BuildLane(s, "Dead end", {{0, 0, 0}, {0, 0, -60}, {30, 0, -90}}, false);
        car = &engine::BuildTrafficCar(s, *lane, 0, 14);
    });
    f.Seconds(25);
    EXPECT_TRUE(Driver(*car).arrived());
    EXPECT_LT(glm::length(car->position() - glm::vec3(30, car->position().y, -90)), 1.0f);
    f.Seconds(3);
    EXPECT_LT(car->GetComponent<engine::Rigidbody>()->speed(), 0.1f);
}

// A fast car behind a slow one (or behind one that has stopped, or behind a body standing in
// the lane) closes up to a safe gap and never touches it.
TEST(TrafficCar, KeepsItsDistanceToWhatIsAhead) {
    enum class Ahead { SlowCar, StoppedCar, Obstacle };
    for (Ahead ahead : {Ahead::SlowCar, Ahead::StoppedCar, Ahead::Obstacle}) {
        SCOPED_TRACE(int(ahead));
        GameObject *follower = nullptr, *leader = nullptr;
        Hits* hits = nullptr;
        TrafficScene f([&](engine::Scene& s) {
            auto& lane = engine::BuildLane(s, "Lane", {{0, 0, 0}, {0, 0, -800}}, false);
            follower = &engine::BuildTrafficCar(s, lane, 0, 16);
            follower->setName("Follower");
            hits = &follower->AddComponent<Hits>();
            if (ahead == Ahead::Obstacle) {
                leader = &s.CreateObject("Crate");
                leader->setPosition({0, 1, -120});
                leader->AddComponent<engine::BoxCollider>().size = {2.5f, 2, 2};
                leader->AddComponent<engine::Rigidbody>().mass = 2000;
            } else {
                leader = &engine::BuildTrafficCar(s, lane, 40, ahead == Ahead::SlowCar ? 5 : 0);
                leader->setName("Leader");
            }
        });
        float closest = 1e9f;
        for (int frame = 0; frame < 30 * 40; ++frame) {
            f.rt.RunFrames(1);
            const float gap = follower->position().z - leader->position().z - 0.5f * 4.4f -
                              (ahead == Ahead::Obstacle ? 1.0f : 0.5f * 4.4f);
            closest = std::min(closest, gap);
        }
        // The gap it keeps: 4 m standing plus 1.2 s of its speed.
        const float expected = ahead == Ahead::SlowCar ? 5.0f : 0.0f;
        EXPECT_TRUE(hits->with.empty()) << hits->with.front();
        EXPECT_GT(closest, 2.5f);
        EXPECT_LT(closest, 4 + 1.2f * expected + 1.5f); // it did close up
        EXPECT_NEAR(follower->GetComponent<engine::CarController>()->forwardSpeed(), expected,
                    0.3f);
    }
}

// A heavy block rams a car from the side: the car is knocked loose and shoved away, then
// finds its lane again and drives on.
TEST(TrafficCar, AHardHitKnocksItLooseForAWhile) {
    LanePath* lane = nullptr;
    GameObject *car = nullptr, *ram = nullptr;
    TrafficScene f([&](engine::Scene& s) {
        lane = &engine::BuildLane(s, "Lane", {{0, 0, 0}, {0, 0, -1000}}, false);
        car = &engine::BuildTrafficCar(s, *lane, 50, 10);
        ram = &s.CreateObject("Ram");
        ram->setPosition({-100, 1.5f, 0});
        ram->AddComponent<engine::BoxCollider>().size = {3, 3, 6};
        ram->AddComponent<engine::Rigidbody>().mass = 14000;
    });
    while (car->position().z > -100) {
        f.rt.RunFrames(1);
    }
    ASSERT_FALSE(Driver(*car).knocked());
    // Launched from beside the lane to meet the car a few metres on.
    ram->setPosition({-8, 1.5f, car->position().z - 5});
    ram->GetComponent<engine::Rigidbody>()->setVelocity({14, 0, 0});
    bool knocked = false;
    float shoved = 0;
    for (int frame = 0; frame < 30 * 6; ++frame) {
        f.rt.RunFrames(1);
        knocked |= Driver(*car).knocked();
        shoved = std::max(shoved, car->position().x);
    }
    EXPECT_TRUE(knocked);
    EXPECT_GT(shoved, 3.0f);
    f.Seconds(25);
    EXPECT_FALSE(Driver(*car).knocked());
    EXPECT_GT(car->up().y, 0.99f);
    const float at = Driver(*car).distance();
    f.Seconds(5);
    EXPECT_GT(Driver(*car).distance(), at + 30); // driving on
    EXPECT_LT(test::OffLane(*lane, car->position()), 1.0f);
}

TEST(TrafficCar, AtFortyMetresASecondACarStillStopsAtAThinWall) {
    GameObject* car = nullptr;
    TrafficScene f([&](engine::Scene& s) {
        auto& lane = engine::BuildLane(s, "Lane", {{0, 0, 0}, {0, 0, -800}}, false);
        car = &engine::BuildTrafficCar(s, lane, 0, 40);
        car->GetComponent<engine::CarController>()->topSpeed = 45;
        auto& wall = s.CreateObject("Wall");
        wall.setPosition({0, 1, -300});
        wall.AddComponent<engine::BoxCollider>().size = {10, 2, 0.1f};
    });
    f.Seconds(20);
    EXPECT_GT(car->position().z, -300);
}

// The road is laid as ground boxes end to end: crossing from one onto the next at speed is a
// new contact with a static box, but under the car, so no knock; a wall that drops in front
// of it still knocks it loose.
TEST(TrafficCar, CrossingFromOneGroundBoxToTheNextIsNoKnockButAWallIs) {
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "a wall ahead" : "ground boxes only");
        GameObject* car = nullptr;
        GameObject* block = nullptr;
        TrafficScene f(
            [&](engine::Scene& s) {
                for (int i = 0; i < 4; ++i) { // 100 m each, from z = 10 on north
                    auto& road = s.CreateObject("Ground");
                    road.setPosition({0, -0.5f, 10 - 50 - 100.0f * float(i)});
                    road.AddComponent<engine::BoxCollider>().size = {20, 1, 100};
                }
                auto& lane = engine::BuildLane(s, "Lane", {{0, 0, 0}, {0, 0, -380}}, false);
                car = &engine::BuildTrafficCar(s, lane, 0, 22);
                block = &s.CreateObject("Wall");
                block->setPosition({0, 1, 500});
                block->AddComponent<engine::BoxCollider>().size = {10, 2, 0.5f};
            },
            false);
        bool knocked = false;
        for (int frame = 0; frame < 30 * 25 && car->position().z > -330; ++frame) {
            f.rt.RunFrames(1);
            knocked |= Driver(*car).knocked();
            if (wall && car->position().z < -150 && block->position().z > 0) {
                block->setPosition({0, 1, car->position().z - 4}); // too near to stop for
            }
        }
        EXPECT_EQ(knocked, wall);
        if (!wall) {
            EXPECT_LT(car->position().z, -330) << "it drove over all four boxes";
        }
    }
}

TEST(TrafficCar, ParkedCarsAreTaggedAndStayPut) {
    GameObject* car = nullptr;
    TrafficScene f([&](engine::Scene& s) { car = &engine::BuildParkedCar(s, {5, 0, 5}, 90); });
    f.Seconds(3);
    EXPECT_EQ(car->tag(), "Car");
    EXPECT_NEAR(glm::length(car->position() - glm::vec3(5, 0, 5)), 0, 0.02f);
    EXPECT_EQ(car->GetComponent<TrafficCar>(), nullptr);
}
