// No passenger is left walking for ever and none can leave the stop unwinnable: a figure
// that cannot reach the door boards after a bounded walk, one that touches the body boards
// wherever it touches, one still walking when the bus drives off is taken aboard quietly
// (no fade or hand-back while the player drives), and at the destination the whole group
// steps out, stragglers included, and nobody boards again.
#include "SingleStop.h"

#include <gtest/gtest.h>

using brindor::General;
using brindor::PassengerScript;
using test::kDestinationZ;
using test::kPickUpZ;
using test::Stop;

namespace {

void MoveOut(engine::GameObject* figure, float metres) {
    figure->setPosition(figure->position() + glm::vec3(metres, 0, 0));
}

} // namespace

TEST(StopFaults, AFigureThatCannotReachTheDoorBoardsAfterABoundedWalk) {
    // The whole group stands far off (as if walled away from the bus): nobody reaches it.
    Stop stop([](brindor::content::BuiltStop& b) {
        for (engine::GameObject* figure : b.figures) {
            MoveOut(figure, 40);
        }
    });
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    const float held = stop.f.time;
    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.aboard() == 5; }, 30));
    EXPECT_NEAR(stop.f.time - held, PassengerScript::kMaxWalkSeconds, 0.2f);
    EXPECT_GT(test::Flat(stop.door().position(), {40, 0, kPickUpZ}), 30)
        << "they boarded where they were";
    stop.f.Frames(1);
    EXPECT_TRUE(stop.f.fade->forward()) << "under the fade, as any first boarding";
    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.f.ControlsShown(); }, 6));
    EXPECT_TRUE(stop.built.destination->gameObject().activeSelf());
}

TEST(StopFaults, AFigureBoardsWhereItTouchesTheBody) {
    // One figure waits across the road: its way to the door runs into the bus's far side.
    Stop stop([](brindor::content::BuiltStop& b) {
        b.figures[0]->setPosition({-5, 0, kPickUpZ - 4.5f});
        for (int k = 1; k < 5; ++k) {
            MoveOut(b.figures[std::size_t(k)], 30);
        }
    });
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    glm::vec3 last{0};
    ASSERT_TRUE(stop.f.FramesUntil(
        [&] {
            if (!stop.walker(0).onBoard) {
                last = stop.built.figures[0]->position();
            }
            return stop.walker(0).onBoard;
        },
        10));
    EXPECT_LT(last.x, 0) << "it touched the body on the far side, short of the door";
    EXPECT_GT(test::Flat(last, stop.door().position()), 2);
}

TEST(StopFaults, AFigureStillWalkingWhenTheBusDrivesOffIsTakenAboardQuietly) {
    // The last figure stands far back: the others board and the bus is handed back while it
    // is still walking. It follows the bus, then is taken aboard without a fade of its own.
    Stop stop([](brindor::content::BuiltStop& b) { MoveOut(b.figures[4], 16); });
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.f.ControlsShown(); }, 20));
    ASSERT_FALSE(stop.walker(4).onBoard);
    stop.f.controls = {};
    stop.f.controls.throttle = 0.6f;
    stop.f.Seconds(2);
    const glm::vec3 walking = stop.built.figures[4]->position();
    stop.f.Seconds(1);
    EXPECT_NEAR(test::Flat(walking, stop.built.figures[4]->position()), 1.0f, 0.05f)
        << "after the bus, as the stop's rule says";

    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.walker(4).onBoard; }, 20));
    EXPECT_NEAR(stop.walker(4).walkedSeconds(), PassengerScript::kMaxWalkSeconds, 0.1f);
    stop.f.Frames(2);
    EXPECT_FALSE(stop.f.fade->forward()) << "no fade while the player drives";
    EXPECT_FALSE(stop.f.general->gamePlay);
    EXPECT_TRUE(stop.f.ControlsShown());

    ASSERT_TRUE(stop.f.DriveTo(kDestinationZ));
    ASSERT_TRUE(stop.f.FramesUntil([] { return General::_gameComplete; }, 13));
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(stop.walker(k).steppedOut()) << k;
    }
}

TEST(StopFaults, AtTheDestinationStragglersStepOutWithTheGroupAndNobodyBoardsAgain) {
    // A near destination: the bus stands there while the last figure is still on its way.
    Stop stop([](brindor::content::BuiltStop& b) { MoveOut(b.figures[4], 60); }, -90);
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.f.ControlsShown(); }, 20));
    ASSERT_TRUE(stop.f.DriveTo(-90));
    ASSERT_TRUE(stop.built.destination->ArrivedAtDestination);
    ASSERT_LT(stop.walker(4).walkedSeconds(), PassengerScript::kMaxWalkSeconds);

    bool fadedAgain = false;
    ASSERT_TRUE(stop.f.FramesUntil(
        [&] {
            fadedAgain = fadedAgain || stop.f.fade->forward();
            return General::_gameComplete;
        },
        13));
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(stop.walker(k).steppedOut()) << k;
    }
    // The stepped-out figures walk away from the bus, not back to its door.
    stop.f.Seconds(3);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(stop.walker(k).onBoard) << k;
    }
    EXPECT_FALSE(fadedAgain);
}
