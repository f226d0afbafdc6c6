// Traffic far from the focus: off the physics solve, driving by the same rules, and back on
// the physics without a jolt when it comes near.
#include "platform/traffic/TrafficFocus.h"

#include "TrafficScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using engine::GameObject;
using engine::LanePath;
using engine::TrafficCar;
using test::TrafficScene;

namespace {

bool Kinematic(const GameObject& car) {
    return car.GetComponent<engine::CarController>()->kinematic();
}

void Focus(engine::Scene& s, glm::vec3 at) {
    auto& o = s.CreateObject("Focus");
    o.setPosition(at);
    o.AddComponent<engine::TrafficFocus>();
}

void Step(TrafficScene& f) {
    f.rt.Frame(engine::FrameClock::kFixedStep); // one physics step a frame
}

} // namespace

// The same lanes driven with the focus 500 m away and with no focus: far cars go the same
// way at the same speeds, stay in lane and keep their gap, and none is off the physics
// without a focus.
TEST(TrafficFocus, FarCarsDriveByTheSameRulesAsOnTheRoad) {
    enum class Lane { Straight, LoopWithCorners, BehindASlowCar };
    for (Lane kind : {Lane::Straight, Lane::LoopWithCorners, Lane::BehindASlowCar}) {
        struct Run {
            float travelled = 0, speed = 0, worstOffLane = 0, closestGap = 1e9f;
            int kinematicSteps = 0;
        };
        auto drive = [kind](bool focus) {
            LanePath* lane = nullptr;
            GameObject *car = nullptr, *leader = nullptr;
            TrafficScene f([&](engine::Scene& s) {
                if (kind == Lane::LoopWithCorners) {
                    lane = &engine::BuildLane(s, "Ring", test::Block(60, 15), true);
                } else {
                    lane = &engine::BuildLane(s, "Lane", {{0, 0, 100}, {0, 0, -450}}, false);
                }
                car = &engine::BuildTrafficCar(s, *lane, 0, 14);
                if (kind == Lane::BehindASlowCar) {
                    leader = &engine::BuildTrafficCar(s, *lane, 40, 5);
                }
                if (focus) {
                    Focus(s, {450, 0, 450});
                }
            });
            Run r;
            float last = 0;
            for (int step = 0; step < 50 * 40; ++step) {
                Step(f);
                const float at = car->GetComponent<TrafficCar>()->distance();
                r.travelled += lane->loop() ? lane->Ahead(last, at) : at - last;
                last = at;
                r.worstOffLane = std::max(r.worstOffLane, test::OffLane(*lane, car->position()));
                r.kinematicSteps += Kinematic(*car);
                if (leader) {
                    r.closestGap = std::min(
                        r.closestGap, glm::length(leader->position() - car->position()) - 4.4f);
                }
            }
            r.speed = car->GetComponent<engine::CarController>()->forwardSpeed();
            return r;
        };
        SCOPED_TRACE(int(kind));
        const Run road = drive(false), far = drive(true);
        EXPECT_EQ(road.kinematicSteps, 0);
        EXPECT_GT(far.kinematicSteps, 50 * 39); // off the physics from its first steps
        EXPECT_NEAR(far.travelled, road.travelled, 0.01f * road.travelled);
        EXPECT_NEAR(far.speed, road.speed, 0.3f);
        EXPECT_LT(far.worstOffLane, std::max(0.2f, 1.2f * road.worstOffLane));
        if (kind == Lane::BehindASlowCar) {
            EXPECT_NEAR(far.speed, 5.0f, 0.3f);
            EXPECT_GT(far.closestGap, 2.5f);
            EXPECT_NEAR(far.closestGap, road.closestGap, 0.5f);
        }
    }
}

// A car driving towards the focus turns back into a physics car as it comes within the near
// radius; one driving away leaves the physics beyond the far radius. Either way its path has
// no jump (no step of more than 5 mm off the smooth one, sideways or down), its heading stays
// the lane's and its speed carries on.
TEST(TrafficFocus, ACarCrossingTheRadiusSwitchesWithoutAJolt) {
    struct Case {
        float start;           // along the lane, 550 m or 90 m from the focus
        bool kinematicAtStart; // far at first
    };
    for (Case c : {Case{0, true}, Case{460, false}}) {
        SCOPED_TRACE(c.start);
        LanePath* lane = nullptr;
        GameObject* car = nullptr;
        TrafficScene f([&](engine::Scene& s) {
            lane = &engine::BuildLane(s, "Lane", {{0, 0, 450}, {0, 0, -450}}, false);
            car = &engine::BuildTrafficCar(s, *lane, c.start, 15);
            Focus(s, {20, 0, -100});
        });
        std::vector<glm::vec3> path;
        int switches = 0;
        bool kinematic = false;
        for (int step = 0; step < 50 * 30; ++step) {
            Step(f);
            path.push_back(car->position());
            const bool now = Kinematic(*car);
            if (step == 40) {
                EXPECT_EQ(now, c.kinematicAtStart);
            } else if (step > 40 && now != kinematic) {
                ++switches;
                const float v = car->GetComponent<engine::CarController>()->forwardSpeed();
                EXPECT_NEAR(v, 15.0f, 0.2f);
                EXPECT_GT(glm::dot(car->forward(), glm::vec3(0, 0, -1)), std::cos(0.01f));
            }
            kinematic = now;
        }
        EXPECT_EQ(switches, 1);
        EXPECT_FALSE(car->GetComponent<TrafficCar>()->knocked());
        float worst = 0;
        for (std::size_t i = 50; i + 1 < path.size(); ++i) {
            worst = std::max(worst, glm::length(path[i + 1] - 2.0f * path[i] + path[i - 1]));
        }
        EXPECT_LT(worst, 0.005f);
        EXPECT_LT(test::OffLane(*lane, car->position()), 0.05f);
        EXPECT_GT(car->up().y, 0.9999f);
        EXPECT_LT(std::abs(car->position().y - path[50].y), 0.01f);
    }
}
