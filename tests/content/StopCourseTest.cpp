// Stops and cargo runs written as courses: the guidance leads to the pick-up, on through the
// tour's places once the passengers are aboard, then to the destination; and to the loading
// bay, then to the drop-off once the cargo is loaded. The arrow, the minimap's target and the
// autopilot all read RouteTarget::Current.
#include "CourseFixture.h"
#include "bus/ArrowManager.h"
#include "mission/RouteTarget.h"
#include "stops/DestinationPointScript.h"
#include "stops/PassengerScript.h"
#include "stops/PickUpPointScript.h"

#include <gtest/gtest.h>

using brindor::General;
using brindor::RouteTarget;
using test::CourseFixture;

namespace {

// The kind of the target the course leads to now, or -1 when there is none.
int CurrentKind(CourseFixture& f) {
    const RouteTarget* t = RouteTarget::Current(f.scene());
    return t ? int(t->kind) : -1;
}

int Aboard(CourseFixture& f) {
    int n = 0;
    for (auto* p : f.scene().FindObjectsOfType<brindor::PassengerScript>(true)) {
        n += p->onBoard ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(StopCourse, TheGuidanceLeadsToThePickUpThroughTheTourToTheDestination) {
    brindor::PickUpPointScript::ArrivedAtPickup = false;
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "stop",
        "pickUp": {"spawn": 0, "along": 60},
        "via": [{"spawn": 0, "along": 200}],
        "destination": {"spawn": 0, "along": 330}}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    f.Frames(1);
    auto* guidance = brindor::ArrowManager::Instance();
    ASSERT_NE(guidance, nullptr);
    ASSERT_EQ(guidance->allTargets.size(), 3u);
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::Stop));
    EXPECT_EQ(guidance->activeTarget, guidance->allTargets[0]);

    ASSERT_TRUE(f.DriveToAndStop(60 - 6));
    ASSERT_TRUE(brindor::PickUpPointScript::ArrivedAtPickup);
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::Stop)) << "while they board";
    ASSERT_TRUE(f.FramesUntil([&] { return Aboard(f) > 0; }, 15));
    f.Seconds(5.1f);
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::Waypoint)) << "on to the tour";
    EXPECT_EQ(guidance->activeTarget, guidance->allTargets[1]);
    EXPECT_FALSE(f.general->gamePlay) << "handed back";

    ASSERT_TRUE(f.FramesUntil([&] { return guidance->activeTarget == guidance->allTargets[2]; }, 40,
                              [&] { f.Drive(0.5f); }));
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::Destination));
    // Brake to a stand past the tour place, then on to the destination at a crawl.
    f.Drive(0, 1);
    ASSERT_TRUE(f.FramesUntil([] { return brindor::BusScript::speed < 0.05f; }, 20));
    ASSERT_LT(f.along(), 330 - 16);
    ASSERT_TRUE(f.DriveToAndStop(330 - 6, 0.3f));
    ASSERT_TRUE(f.FramesUntil([] { return General::_gameComplete; }, 13));
}

TEST(StopCourse, TheGuidanceLeadsToTheLoadingBayThenToTheDropOff) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "cargo",
        "loading": {"spawn": 0, "along": 60}, "dropOff": {"spawn": 0, "along": 260}}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    f.Frames(1);
    auto* guidance = brindor::ArrowManager::Instance();
    ASSERT_NE(guidance, nullptr);
    ASSERT_EQ(guidance->allTargets.size(), 2u);
    EXPECT_EQ(guidance->activeTarget, guidance->allTargets[0]);
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::CargoBay));

    ASSERT_TRUE(f.DriveToAndStop(60 - 6));
    EXPECT_TRUE(
        f.FramesUntil([&] { return guidance->activeTarget == guidance->allTargets[1]; }, 17));
    EXPECT_EQ(CurrentKind(f), int(RouteTarget::Kind::CargoBay));
    ASSERT_TRUE(f.DriveToAndStop(220));
    ASSERT_TRUE(f.DriveToAndStop(260 - 6, 0.3f));
    EXPECT_TRUE(f.FramesUntil([] { return General::_gameComplete; }, 7));
}
