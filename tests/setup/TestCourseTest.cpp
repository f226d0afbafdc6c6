// The test course the layouts of missions without a course of their own hold, on the world's
// roads: a stand down the road from the start (stop in it to win); the port's open water ends a
// mission.
#include "GameplayRun.h"
#include "content/CourseInfo.h"
#include "content/TestLayout.h"
#include "content/world/World.h"

#include <cmath>
#include <gtest/gtest.h>

using brindor::BusScript;
using test::GameplayRun;
namespace keys = brindor::keys;

namespace {

glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.z};
}

engine::GameObject* StandOf(GameplayRun& run, int mission) {
    engine::GameObject* layout = run.setUp().L[std::size_t(mission - 1)];
    for (engine::GameObject* child :
         layout ? layout->children() : std::vector<engine::GameObject*>{}) {
        if (child->name() == "Bus Stand") {
            return child;
        }
    }
    return nullptr;
}

} // namespace

TEST(TestCourse, EveryMissionsStandLiesOnItsLaneDownTheRoadItFaces) {
    GameplayRun run(1);
    const brindor::world::RoadNetwork roads(brindor::world::GameWorldData());
    int standIns = 0;
    for (const brindor::MissionRow& row : brindor::MissionRows()) {
        SCOPED_TRACE("mission " + std::to_string(row.mission));
        const auto* info = run.setUp()
                               .L[std::size_t(row.mission - 1)]
                               ->GetComponent<brindor::content::CourseInfo>();
        ASSERT_NE(info, nullptr);
        if (info->source != brindor::content::CourseInfo::Source::StandIn) {
            continue; // the mission has its own course
        }
        standIns += 1;
        const engine::GameObject* stand = StandOf(run, row.mission);
        ASSERT_NE(stand, nullptr);
        const glm::vec3 start = run.setUp().BusSpawnPoint[std::size_t(row.spawnPoint)]->position();
        const glm::vec2 facing = Flat(engine::Heading(row.heading) * glm::vec3(0, 0, -1));
        const glm::vec2 toStand = Flat(stand->position()) - Flat(start);
        EXPECT_GT(glm::dot(toStand, facing), 15.0f) << "more than a bus length ahead";
        const auto lane = roads.LaneAt(Flat(stand->position()));
        ASSERT_TRUE(lane.has_value()) << "off the lanes";
        const auto startLane = roads.LaneAt(Flat(start));
        ASSERT_TRUE(startLane.has_value());
        EXPECT_EQ(lane->edge, startLane->edge) << "on the road the bus starts on";
        EXPECT_LT(lane->offLane, 0.5f) << "across the bus's own lane";
        const glm::vec2 along = Flat(stand->forward());
        EXPECT_GT(std::abs(glm::dot(along, lane->direction)), std::cos(glm::radians(5.0f)))
            << "lying along the lane";
    }
    EXPECT_GT(standIns, 0);
}

// Missions from different start points, facing different ways; one test each, so that they
// run side by side.
class StandStop : public testing::TestWithParam<int> {};

TEST_P(StandStop, StoppingInTheStandWinsTheMission) {
    const int mission = GetParam();
    GameplayRun run(mission, 0);
    engine::GameObject& bus = *run.bus();
    const glm::vec3 stand = StandOf(run, mission)->position();
    const auto distance = [&] { return glm::distance(Flat(bus.position()), Flat(stand)); };
    run.Frames(1); // the briefing is up: the player presses what it shows
    run.general().ContinueButton();
    run.general().IgnitionOnButton();
    run.controls.throttle = 0.6f;
    for (int frame = 0; frame < 30 * 30 && distance() > 8; ++frame) {
        run.Frames(1);
    }
    run.controls = {};
    run.controls.brake = 1;
    run.Seconds(4);
    EXPECT_LT(distance(), 8.0f) << "stopped in the stand";
    EXPECT_LT(BusScript::speed, 0.5f);
    EXPECT_TRUE(run.general().once) << "an end screen has started";
    EXPECT_EQ(run.store.GetInt(keys::MissionCompleteKey(mission)), 1);
    EXPECT_EQ(BusScript::health, 1.0f) << "touching nothing on the way";
}

// Missions that keep the test stand until the caution lines are built.
INSTANTIATE_TEST_SUITE_P(TestCourse, StandStop, testing::Values(7, 10, 14));

TEST(TestCourse, DrivingOffTheQuayEndsTheMissionInTheWater) {
    // Mission 4 starts in the port facing south down the yard lane; the sea lies to the west,
    // past the apron.
    GameplayRun run(4, 0);
    engine::GameObject& bus = *run.bus();
    run.Frames(1); // the briefing is up: the player presses what it shows
    run.general().ContinueButton();
    run.general().IgnitionOnButton();
    run.controls.throttle = 0.5f;
    run.Seconds(3);
    run.controls.steer = 1;
    for (int frame = 0; frame < 30 * 30 && !run.general().once; ++frame) {
        if (bus.forward().x < -0.95f) {
            run.controls.steer = 0; // straight at the sea
        }
        run.Frames(1);
    }
    EXPECT_LT(bus.position().x, -1300.0f) << "over the quay edge";
    EXPECT_EQ(run.general().failReasonText->text, "You fell Into Water!");
    EXPECT_TRUE(run.general().once);
    EXPECT_EQ(run.store.GetInt(keys::MissionCompleteKey(4)), 0);
}
