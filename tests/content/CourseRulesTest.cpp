// The route objects' rules played through the frame loop with the real bus and physics, in
// small courses written inline: rings shown one at a time and counted, the last one winning
// and letting the bus coast to rest; parking bays filling over five seconds of standing still
// and draining when the bus leaves; the two-marker bay; the guidance arrow moving on target
// by target and staying on the last.
#include "CourseFixture.h"
#include "bus/ArrowManager.h"
#include "bus/OnFinalColliderScript.h"
#include "bus/ParkingScript.h"
#include "mission/RouteTarget.h"
#include "platform/minimap/MinimapMarker.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using brindor::BusScript;
using brindor::CheckPointScript;
using brindor::General;
using brindor::OtherCheckPointScript;
using test::CourseFixture;

std::vector<engine::GameObject*> Targets(CourseFixture& f) {
    auto* guidance = f.layout->GetComponent<brindor::ArrowManager>();
    return guidance ? guidance->allTargets : std::vector<engine::GameObject*>{};
}

int ActiveCount(const std::vector<engine::GameObject*>& objects) {
    int n = 0;
    for (const engine::GameObject* o : objects) {
        n += o->activeSelf() ? 1 : 0;
    }
    return n;
}

// Whether the arrow's forward points at the object, seen from above.
bool ArrowPointsAt(CourseFixture& f, const engine::GameObject& target) {
    const glm::vec3 fwd = f.arrow->rotation() * glm::vec3(0, 0, -1);
    const glm::vec3 to = target.position() - f.arrow->position();
    const glm::vec2 a = glm::normalize(glm::vec2(fwd.x, fwd.z));
    const glm::vec2 b = glm::normalize(glm::vec2(to.x, to.z));
    return glm::dot(a, b) > 0.995f;
}

TEST(CourseRules, FourRingsAreShownOneAtATimeCountedAndTheLastWinsAndStopsTheBus) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "rings", "rings": [
        {"edge": "A-B", "toward": "B", "along": 40}, {"edge": "A-B", "toward": "B", "along": 80},
        {"edge": "A-B", "toward": "B", "along": 120}, {"edge": "A-B", "toward": "B", "along": 160}
    ]}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    const std::vector<engine::GameObject*> rings = Targets(f);
    ASSERT_EQ(rings.size(), 4u);
    f.Frames(1);
    EXPECT_EQ(OtherCheckPointScript::counter, 4) << "the route starts with all four to pass";
    EXPECT_EQ(ActiveCount(rings), 1);
    EXPECT_TRUE(rings[0]->activeSelf());
    EXPECT_TRUE(engine::MinimapMarker::FindOn(*rings[0])->drawn());

    f.Drive(0.6f);
    int lastCount = 0;
    bool oneAtATime = true;
    bool countsInStep = true;
    const bool won = f.FramesUntil(
        [] { return General::_gameComplete; }, 60,
        [&] {
            const int c = CheckPointScript::checkPointCounter;
            oneAtATime = oneAtATime && ActiveCount(rings) == (c < 4 ? 1 : 0);
            countsInStep = countsInStep && OtherCheckPointScript::counter == 4 - c;
            if (c != lastCount) {
                EXPECT_EQ(c, lastCount + 1) << "one ring counts once";
                EXPECT_FALSE(rings[std::size_t(c - 1)]->activeSelf()) << "a passed ring goes";
                if (c < 4) {
                    EXPECT_TRUE(rings[std::size_t(c)]->activeSelf()) << "and the next one shows";
                    EXPECT_TRUE(
                        rings[std::size_t(c)]->GetComponent<brindor::RouteTarget>()->current);
                }
                lastCount = c;
            }
        });
    ASSERT_TRUE(won) << "passed " << CheckPointScript::checkPointCounter;
    EXPECT_TRUE(oneAtATime);
    EXPECT_TRUE(countsInStep);
    EXPECT_EQ(CheckPointScript::checkPointCounter, 4);
    EXPECT_EQ(OtherCheckPointScript::counter, 0);
    EXPECT_FLOAT_EQ(f.body().drag, 5) << "the last ring lets the bus coast to a stop";
    EXPECT_GT(f.along(), 160 - 8);

    // Let go of the throttle: the drag brings the bus to rest, soon.
    f.Drive(0);
    const float wonAt = f.along();
    EXPECT_TRUE(f.FramesUntil([] { return BusScript::speed < 0.5f; }, 20));
    EXPECT_LT(f.along() - wonAt, 60) << "it stopped soon after the last ring";
}

TEST(CourseRules, AnEmptyRouteAndAnEmptyGuidanceChangeNothingWhateverTheCounterSays) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "rings", "rings": [
        {"edge": "A-B", "toward": "B", "along": 40}]}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    auto& empty = f.scene().CreateObject("Empty route").AddComponent<OtherCheckPointScript>();
    auto& guidance = f.scene().CreateObject("Empty guidance").AddComponent<brindor::ArrowManager>();
    (void)guidance;
    f.Frames(1);
    EXPECT_EQ(OtherCheckPointScript::counter, 0) << "the empty route started last";
    // Neither the empty route nor the one-ring route indexes past its end, and a counter past
    // the one-ring route's end changes no ring.
    const auto rings = Targets(f);
    for (int c : {0, 5, -2}) {
        CheckPointScript::checkPointCounter = c;
        f.Frames(2);
        EXPECT_TRUE(empty.CheckPoint.empty());
        EXPECT_TRUE(rings[0]->activeSelf()) << "counter " << c;
    }
    CheckPointScript::checkPointCounter = 1;
    f.Frames(1);
    EXPECT_FALSE(rings[0]->activeSelf()) << "a counter of 1 has passed the only ring";
}

TEST(CourseRules, AParkingBayFillsOverFiveSecondsStandingStillAndDrainsWhenTheBusLeaves) {
    // A bay the body stands in, on the lane from 32 m to 48 m up the road.
    CourseFixture f(R"({"mission": 5, "objects": [
        {"kind": "bay", "edge": "A-B", "toward": "B", "along": 40, "markers": 1, "size": [5, 16]}
    ]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    auto* bay = Targets(f).at(0)->GetComponent<brindor::ParkingScript>();
    ASSERT_NE(bay, nullptr);
    f.Frames(1);

    // Rolled into at speed, nothing counts.
    ASSERT_TRUE(f.FramesUntil([&] { return f.along() >= 28; }, 30, [&] { f.Drive(0.7f); }));
    EXPECT_FALSE(bay->parked());
    EXPECT_FLOAT_EQ(bay->parkingTimer, 0);

    // Stopped inside: parked, the countdown held, the bar filling with the timer.
    ASSERT_TRUE(f.DriveToAndStop(38));
    ASSERT_TRUE(f.FramesUntil([&] { return bay->parked(); }, 1));
    EXPECT_TRUE(f.general->gamePlay) << "parking holds the countdown";
    const float stoodAt = bay->parkingTimer; // it counts from the moment the bus read below 0.5
    f.Seconds(1);
    EXPECT_NEAR(bay->parkingTimer, stoodAt + 1, 0.05f);
    EXPECT_TRUE(f.parkingSprite->activeSelf());
    EXPECT_NEAR(f.parkingBar->fillAmount(), bay->parkingTimer / 5, 1e-5f);
    EXPECT_FALSE(General::_gameComplete);

    // Driven out at speed: the countdown runs, the bar drains and never reads below empty.
    f.Drive(1);
    ASSERT_TRUE(f.FramesUntil([&] { return !bay->parked(); }, 10));
    EXPECT_FALSE(f.general->gamePlay);
    EXPECT_GT(bay->parkingTimer, 1.5f);
    EXPECT_FALSE(General::_gameComplete);
    f.Drive(0, 1);
    bool neverBelow = true;
    f.FramesUntil([] { return false; }, 6,
                  [&] {
                      neverBelow =
                          neverBelow && bay->parkingTimer >= 0 && f.parkingBar->fillAmount() >= 0;
                  });
    EXPECT_TRUE(neverBelow);
    EXPECT_EQ(bay->parkingTimer, 0);
    EXPECT_FALSE(f.parkingSprite->activeSelf()) << "an empty bar goes";
    EXPECT_FALSE(General::_gameComplete);
}

TEST(CourseRules, StandingStillInAParkingBayForFiveSecondsWins) {
    CourseFixture f(R"({"mission": 5, "objects": [
        {"kind": "stand", "edge": "A-B", "toward": "B", "along": 40}
    ]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    auto* stand = Targets(f).at(0)->GetComponent<brindor::ParkingScript>();
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(f.DriveToAndStop(38));
    ASSERT_TRUE(f.FramesUntil([&] { return stand->parked(); }, 1));
    const double parkedAt = f.rt.clock().time();
    ASSERT_TRUE(f.FramesUntil([] { return General::_gameComplete; }, 8));
    EXPECT_NEAR(f.rt.clock().time() - parkedAt, 5, 0.1);
    EXPECT_FALSE(f.parkingSprite->activeSelf()) << "a full bar goes";
}

TEST(CourseRules, TheTwoMarkerBayNeedsBothEndsOfTheBusStandingInIt) {
    // A 14 m bay whose near end is 40 m up the road.
    CourseFixture f(R"({"mission": 5, "objects": [
        {"kind": "bay", "edge": "A-B", "toward": "B", "along": 47, "size": [4.6, 14]}
    ]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    auto* bay = Targets(f).at(0)->GetComponent<brindor::OnFinalColliderScript>();
    ASSERT_NE(bay, nullptr);
    f.general->gamePlay = false;
    // Stopped with only the front bumper in the bay (the bus is 12 m long; its middle at 37 m
    // puts the front at 43, the back at 31).
    ASSERT_TRUE(f.DriveToAndStop(35, 0.35f));
    f.Seconds(2);
    ASSERT_TRUE(bay->frontIn()) << "the bus stands at " << f.along();
    EXPECT_FALSE(bay->backIn());
    EXPECT_FALSE(bay->parked());
    EXPECT_EQ(bay->parkingTimer, 0) << "one marker alone never fills the bar";

    // Creep on until the whole bus is in.
    ASSERT_TRUE(f.DriveToAndStop(46, 0.3f));
    ASSERT_TRUE(f.FramesUntil([&] { return bay->parked(); }, 2)) << "at " << f.along();
    EXPECT_FALSE(f.general->gamePlay) << "this bay does not hold the countdown";
    ASSERT_TRUE(f.FramesUntil([] { return General::_gameComplete; }, 6));
}

TEST(CourseRules, TheArrowMovesOnTargetByTargetAndStaysOnTheLast) {
    CourseFixture f(R"({"mission": 5, "objects": [
        {"kind": "waypoint", "edge": "A-B", "toward": "B", "along": 30, "side": -3},
        {"kind": "waypoint", "edge": "A-B", "toward": "B", "along": 60},
        {"kind": "waypoint", "edge": "A-B", "toward": "B", "along": 90},
        {"kind": "stand", "edge": "A-B", "toward": "B", "along": 150}
    ]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    const auto targets = Targets(f);
    ASSERT_EQ(targets.size(), 4u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i]->name(), std::to_string(i));
        EXPECT_EQ(targets[i]->tag(), "Target");
    }
    auto* guidance = f.layout->GetComponent<brindor::ArrowManager>();
    f.Frames(1);
    ASSERT_EQ(guidance->activeTarget, targets[0]);
    EXPECT_TRUE(ArrowPointsAt(f, *targets[0])) << "ahead, a little to the left";
    EXPECT_EQ(brindor::RouteTarget::Current(f.scene()),
              targets[0]->GetComponent<brindor::RouteTarget>());

    // Only the target the arrow leads to is on: the next waits until this one is reached.
    EXPECT_FALSE(targets[1]->activeSelf());
    f.Drive(0.5f);
    ASSERT_TRUE(f.FramesUntil([&] { return guidance->activeTarget == targets[1]; }, 30));
    EXPECT_FALSE(targets[0]->activeSelf());
    EXPECT_TRUE(targets[1]->activeSelf());
    ASSERT_TRUE(f.FramesUntil([&] { return guidance->activeTarget == targets[2]; }, 30));
    EXPECT_FALSE(targets[1]->activeSelf());
    EXPECT_TRUE(targets[2]->activeSelf());
    f.Frames(1);
    EXPECT_TRUE(ArrowPointsAt(f, *targets[2]));
    ASSERT_TRUE(f.FramesUntil([&] { return guidance->activeTarget == targets[3]; }, 30));
    EXPECT_FALSE(targets[2]->GetComponent<brindor::RouteTarget>()->current);
    EXPECT_TRUE(targets[3]->GetComponent<brindor::RouteTarget>()->current);

    // Into the last one and through it: the arrow stays on it, and it stays on.
    f.FramesUntil([&] { return f.along() > 175; }, 30);
    f.Frames(1);
    EXPECT_EQ(guidance->activeTarget, targets[3]);
    EXPECT_TRUE(targets[3]->activeSelf());
    EXPECT_TRUE(ArrowPointsAt(f, *targets[3])) << "pointing back at it";
}

} // namespace
