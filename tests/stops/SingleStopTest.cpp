// A single stop through the frame loop and real physics: the bus stands in the pick-up, the
// five passengers walk to its door and board under the fade, the destination comes on, the
// bus stands there and freezes, and the group steps out one by one to the win.
#include "SingleStop.h"

#include <gtest/gtest.h>

using brindor::DestinationPointScript;
using brindor::General;
using brindor::PassengerScript;
using brindor::PickUpPointScript;
using test::Flat;
using test::kDestinationZ;
using test::kPickUpZ;
using test::Stop;

TEST(SingleStop, FromArrivalToTheFifthPassengerAndTheWin) {
    Stop stop;
    engine::GameObject& figure0 = *stop.built.figures[0];
    const glm::vec3 waiting = figure0.position();

    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    EXPECT_TRUE(PickUpPointScript::ArrivedAtPickup);
    EXPECT_TRUE(stop.f.general->gamePlay) << "the countdown is held";
    EXPECT_FALSE(stop.f.ControlsShown());
    EXPECT_FALSE(stop.f.MinimapShown());
    EXPECT_FALSE(stop.built.pickUp->EffectOfPickUp->activeSelf());
    EXPECT_FALSE(stop.f.Frozen()) << "the pick-up holds the bus without freezing it";

    // They walk at one unit a second with "Walk", facing the door.
    const glm::vec3 before = figure0.position();
    stop.f.Seconds(1);
    EXPECT_NE(figure0.position(), waiting);
    EXPECT_NEAR(Flat(before, figure0.position()), 1.0f, 0.05f);
    EXPECT_TRUE(figure0.GetComponent<engine::Animator>()->IsPlaying("Walk"));
    const glm::vec3 toDoor = glm::normalize(stop.door().position() - figure0.position());
    EXPECT_GT(glm::dot(figure0.forward(), glm::vec3(toDoor.x, 0, toDoor.z)), 0.99f);

    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.aboard() > 0; }, 15));
    const float boarded = stop.f.time;
    EXPECT_EQ(stop.built.figures[0]->position().y, 200) << "out of sight";
    stop.f.Frames(1);
    EXPECT_GT(stop.f.fade->factor(), 0) << "the screen fades out as the first one boards";
    EXPECT_TRUE(stop.f.fade->forward());
    EXPECT_FALSE(stop.built.destination->gameObject().activeSelf());

    stop.f.FramesUntil([&] { return stop.built.destination->gameObject().activeSelf(); }, 10);
    EXPECT_NEAR(stop.f.time - boarded, 5.0f, 0.05f);
    EXPECT_FALSE(stop.built.pickUp->gameObject().activeSelf());
    EXPECT_TRUE(stop.f.ControlsShown());
    EXPECT_TRUE(stop.f.MinimapShown());
    EXPECT_FALSE(stop.f.general->steeringControl->activeSelf()) << "button mode: no wheel";
    EXPECT_FALSE(stop.f.general->gamePlay);
    EXPECT_FALSE(stop.f.fade->forward()) << "and back in";
    EXPECT_TRUE(PickUpPointScript::ArrivedAtPickup)
        << "switched off with the bus inside, the pick-up reports no leaving";
    ASSERT_TRUE(stop.f.FramesUntil([&] { return stop.aboard() == 5; }, 10));

    ASSERT_TRUE(stop.f.DriveTo(kDestinationZ));
    DestinationPointScript& destination = *stop.built.destination;
    ASSERT_TRUE(destination.ArrivedAtDestination);
    const float arrived = stop.f.time;
    EXPECT_TRUE(stop.f.general->gamePlay);
    EXPECT_FALSE(stop.f.ControlsShown());
    // The freeze comes 0.75 s after the first still step.
    stop.f.FramesUntil([&] { return stop.f.Frozen(); }, 2);
    EXPECT_NEAR(stop.f.time - arrived, 0.75f, 0.1f);

    // Then one by one out of the exit door, 1, 2, 2.5, 2.5 and 3 s apart.
    const float outAt[5] = {1, 3, 5.5f, 8, 11};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject& figure = *stop.built.figures[std::size_t(k)];
        stop.f.FramesUntil([&] { return stop.walker(k).steppedOut(); }, 5);
        EXPECT_NEAR(stop.f.time - arrived, outAt[k], 0.1f);
        EXPECT_LT(Flat(figure.position(), stop.exit().position()), 1.0f);
        EXPECT_EQ(General::_gameComplete, k == 4);
    }
    // They walk off toward the point past the shelter, and are gone 10 s after stepping out.
    engine::GameObject& last = *stop.built.figures[4];
    const float gap = Flat(last.position(), stop.built.followPoint->position());
    stop.f.Seconds(2);
    EXPECT_NEAR(gap - Flat(last.position(), stop.built.followPoint->position()), 2.0f, 0.1f);
    EXPECT_TRUE(last.GetComponent<engine::Animator>()->IsPlaying("Walk"));
    EXPECT_TRUE(stop.built.figures[0]->destroyed());
    stop.f.Seconds(8.2f);
    EXPECT_TRUE(last.destroyed());
    EXPECT_TRUE(stop.built.followPoint->destroyed());
    EXPECT_TRUE(stop.f.Frozen()) << "the bus never moves again in this mission";
}

TEST(SingleStop, LeavingBeforeAnyoneBoardsLetsTheCountdownRunAndTheFiguresWait) {
    // The group stands far back, so nobody reaches the bus before it leaves.
    Stop stop([](brindor::content::BuiltStop& b) {
        for (engine::GameObject* figure : b.figures) {
            figure->setPosition(figure->position() + glm::vec3(12, 0, 0));
        }
    });
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    stop.f.Seconds(1);
    engine::GameObject& figure = *stop.built.figures[2];
    ASSERT_TRUE(figure.GetComponent<engine::Animator>()->IsPlaying("Walk"));

    stop.f.Roll(4); // the controls are away: the bus rolls out
    ASSERT_TRUE(stop.f.FramesUntil([] { return !PickUpPointScript::ArrivedAtPickup; }, 10));
    EXPECT_FALSE(stop.f.general->gamePlay);
    EXPECT_TRUE(stop.built.pickUp->EffectOfPickUp->activeSelf());
    const glm::vec3 stopped = figure.position();
    stop.f.Seconds(1);
    EXPECT_EQ(figure.position(), stopped) << "they stop where they are";
    EXPECT_TRUE(figure.GetComponent<engine::Animator>()->IsPlaying("Idle"));
    EXPECT_EQ(stop.aboard(), 0);
    EXPECT_FALSE(stop.built.destination->gameObject().activeSelf());

    // Back in and standing again: they walk on and board.
    stop.f.GiveControlsBack();
    stop.f.controls = {};
    stop.f.controls.reverseGear = true;
    stop.f.controls.throttle = 0.4f;
    stop.f.FramesUntil([&] { return stop.f.bus->position().z > kPickUpZ; }, 20);
    stop.f.controls = {};
    stop.f.controls.brake = 1;
    ASSERT_TRUE(stop.f.FramesUntil([] { return PickUpPointScript::ArrivedAtPickup; }, 10));
    EXPECT_TRUE(stop.f.FramesUntil([&] { return stop.aboard() == 5; }, 25));
}

TEST(SingleStop, AnyColliderLeavingThePickUpClearsTheFlag) {
    // The bus stood in the pick-up and now creeps on inside it (too fast to raise the flag
    // again); a crate drifting out of the far end of the volume is what leaves.
    engine::Rigidbody* crate = nullptr;
    Stop stop([&](brindor::content::BuiltStop& b) {
        auto& box = test::Box(b.pickUp->gameObject().scene(), "Crate", "Untagged",
                              {-1.9f, 1.0f, kPickUpZ - 5}, {0.3f, 0.3f, 0.3f});
        crate = &box.AddComponent<engine::Rigidbody>();
        crate->mass = 20;
        crate->useGravity = false; // it floats beside the bus, touching nothing
        crate->canSleep = false;
        for (engine::GameObject* figure : b.figures) { // out of the way
            figure->setPosition(figure->position() + glm::vec3(30, 0, 0));
        }
    });
    ASSERT_TRUE(stop.f.DriveTo(kPickUpZ));
    ASSERT_TRUE(PickUpPointScript::ArrivedAtPickup);
    // Held, without controls, it creeps on (pushed at walking pace, as down a slight slope).
    auto creep = [&] { stop.f.Roll(0.5f); };
    ASSERT_TRUE(stop.f.FramesUntil([&] { return creep(), brindor::BusScript::speed > 0.6f; }, 5));
    EXPECT_TRUE(PickUpPointScript::ArrivedAtPickup) << "the bus has not left";
    crate->setVelocity({0, 0, -6});
    EXPECT_TRUE(
        stop.f.FramesUntil([&] { return creep(), !PickUpPointScript::ArrivedAtPickup; }, 2));
    EXPECT_FALSE(stop.f.general->gamePlay) << "the countdown runs again";
    EXPECT_TRUE(stop.built.pickUp->EffectOfPickUp->activeSelf());
    EXPECT_GT(stop.f.bus->position().z, kPickUpZ - 3) << "the bus is still in the pick-up";
}
