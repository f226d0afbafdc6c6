// The test course every mission's layout holds for now, driven in the gameplay scene: stop in
// the bus stand to win; drive on past it and the water ends the mission.
#include "GameplayRun.h"
#include "content/TestLayout.h"

#include <gtest/gtest.h>

using brindor::BusScript;
using test::GameplayRun;
namespace keys = brindor::keys;
namespace layout = brindor::content::test_layout;

namespace {

// Metres the bus has come along its starting heading.
struct Odometer {
    glm::vec3 start, ahead;
    explicit Odometer(const engine::GameObject& bus)
        : start(bus.position()), ahead(bus.forward()) {}
    float operator()(const engine::GameObject& bus) const {
        return glm::dot(bus.position() - start, ahead);
    }
};

} // namespace

TEST(TestCourse, StoppingInTheStandWinsTheMission) {
    // Missions facing different ways, from different points.
    for (int mission : {1, 2, 9, 22}) {
        SCOPED_TRACE(mission);
        GameplayRun run(mission, 0);
        engine::GameObject& bus = *run.bus();
        const Odometer travelled(bus);
        run.general().ContinueButton();
        run.general().IgnitionOnButton();
        run.controls.throttle = 0.6f;
        for (int frame = 0; frame < 30 * 30 && travelled(bus) < layout::kStandAhead - 6; ++frame) {
            run.Frames(1);
        }
        run.controls = {};
        run.controls.brake = 1;
        run.Seconds(4);
        EXPECT_NEAR(travelled(bus), layout::kStandAhead, 8.0f) << "stopped in the stand";
        EXPECT_LT(BusScript::speed, 0.5f);
        EXPECT_TRUE(run.general().once) << "an end screen has started";
        EXPECT_EQ(run.store.GetInt(keys::MissionCompleteKey(mission)), 1);
        EXPECT_NE(run.general().failReasonText->text, "You fell Into Water!");
    }
}

TEST(TestCourse, DrivingOnPastTheStandEndsInTheWater) {
    GameplayRun run(6, 3);
    engine::GameObject& bus = *run.bus();
    const Odometer travelled(bus);
    run.general().ContinueButton();
    run.general().IgnitionOnButton();
    run.controls.throttle = 1;
    for (int frame = 0; frame < 30 * 30 && !run.general().once; ++frame) {
        run.Frames(1);
    }
    EXPECT_GT(travelled(bus), layout::kWaterAhead - 14);
    EXPECT_EQ(run.general().failReasonText->text, "You fell Into Water!");
    EXPECT_TRUE(run.general().once);
    EXPECT_EQ(run.store.GetInt(keys::MissionCompleteKey(6)), 0) << "passing the stand is not "
                                                                   "standing in it";
}
