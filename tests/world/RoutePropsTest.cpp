// The route props as the game's layouts use them: passengers walking and standing, the
// forklift working only while switched on, the barrier's two states, glowing bays and stops,
// the turning checkpoint ring.
#include "content/world/RouteProps.h"

#include "platform/animation/Animator.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace brindor::world;

namespace {

// Holds a runtime whose scene 0 contains one prop, spawned at the origin with heading 0. The tests
// read `prop` as soon as the constructor returns, so they rely on `OpenNow` having run the builder
// by then.
struct PropScene {
    engine::Runtime rt;
    engine::GameObject* prop = nullptr;
    explicit PropScene(engine::Prefab prefab) {
        // The builder writes through `this`, so the struct must stay where it was constructed. The
        // prefab is captured by value because the parameter ends with the constructor.
        rt.scenes().Register(0, "props", [this, prefab](engine::Scene& s) {
            prop = &s.Spawn(prefab, {0, 0, 0}, engine::Heading(0));
        });
        rt.scenes().OpenNow(0);
    }
    void Seconds(float s) {
        // Adding 0.5 before the cut to int rounds to the nearest frame, so float error cannot lose
        // one: 1 s gives 30.5, hence 30 frames.
        for (int i = 0; i < int(s * 30 + 0.5f); ++i) {
            rt.Frame(1.0 / 30);
        }
    }
};

// A limb's swing forwards (+) or back about the body's side axis, in degrees.
float Swing(const engine::GameObject& limb) {
    // Turns the limb's rest direction, straight down, by its local rotation. Forward is -Z, so a
    // limb pointing along (0, -0.87, -0.5) gives atan2(0.5, 0.87), about +30 degrees, and one at
    // rest gives 0.
    const glm::vec3 down = limb.localRotation() * glm::vec3(0, -1, 0);
    return glm::degrees(std::atan2(-down.z, -down.y));
}

} // namespace

TEST(Passenger, WalksSwingingLegsAgainstEachOtherAndArmsAgainstLegsThenStandsIdle) {
    PropScene scene(PassengerPrefab(2));
    auto* animator = scene.prop->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->state(), PropParts::kIdle);
    const engine::GameObject& legL = *scene.prop->FindDescendant("LegL");
    const engine::GameObject& legR = *scene.prop->FindDescendant("LegR");
    const engine::GameObject& armL = *scene.prop->FindDescendant("ArmL");
    EXPECT_NEAR(Swing(legL), 0, 0.5f) << "legs still while idle";

    ASSERT_TRUE(animator->Play(PropParts::kWalk));
    float widest = 0;
    for (int f = 0; f < 30; ++f) { // one stride
        scene.rt.Frame(1.0 / 30);
        const float l = Swing(legL), r = Swing(legR);
        EXPECT_NEAR(l, -r, 1.0f) << "the legs swing against each other";
        // Near the middle of the stride both angles pass through zero and their signs mean little,
        // so the arm is compared only once the leg is clearly out. A negative product means
        // opposite sides: 20 times -15 is -300.
        if (std::abs(l) > 5) {
            EXPECT_LT(l * Swing(armL), 0) << "each arm against its leg";
        }
        widest = std::max(widest, std::abs(l));
    }
    EXPECT_GT(widest, 20);
    EXPECT_LE(widest, 30);

    EXPECT_FALSE(animator->Play("Run"));
    EXPECT_EQ(animator->state(), PropParts::kWalk) << "an unknown state changes nothing";
    ASSERT_TRUE(animator->Play(PropParts::kIdle));
    // No frame runs between `Play` and these checks, so `Play` itself has to put the limbs back in
    // the idle pose.
    EXPECT_NEAR(Swing(legL), 0, 0.5f) << "standing again at once";
    EXPECT_NEAR(Swing(legR), 0, 0.5f);
}

TEST(Forklift, MovesOnlyWhileItsAnimationIsOn) {
    PropScene scene(ForkliftPrefab());
    const engine::GameObject& forks = *scene.prop->FindDescendant("Forks");
    const engine::GameObject& chassis = *scene.prop->FindDescendant("Chassis");
    // Adds the straight-line shifts of forks and chassis between the start and end of the
    // interval, not the path travelled. Positions are local, so each part is measured against its
    // own parent.
    auto moved = [&](float seconds) {
        const glm::vec3 f0 = forks.localPosition(), c0 = chassis.localPosition();
        scene.Seconds(seconds);
        return glm::length(forks.localPosition() - f0) + glm::length(chassis.localPosition() - c0);
    };
    EXPECT_TRUE(ForkliftWorking(*scene.prop));
    EXPECT_GT(moved(1.0f), 0.3f);
    SetForkliftWorking(*scene.prop, false);
    EXPECT_FALSE(ForkliftWorking(*scene.prop));
    // Comparing with exactly 0 is deliberate: a paused part must keep identical coordinates, and
    // even a tiny drift fails.
    EXPECT_EQ(moved(2.0f), 0) << "switched off, it holds its pose";
    SetForkliftWorking(*scene.prop, true);
    EXPECT_GT(moved(1.0f), 0.3f);
}

TEST(RouteProps, TheBarrierStartsClosedAcrossItsLane) {
    PropScene scene(BarrierPrefab(7));
    engine::GameObject* closed = scene.prop->FindChild(PropParts::kClosed);
    engine::GameObject* open = scene.prop->FindChild(PropParts::kOpen);
    ASSERT_TRUE(closed && open);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    auto* arm = closed->GetComponent<engine::BoxCollider>();
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(arm->isTrigger);
    // Centre plus half the size is the box's far end along the closed part's own x axis; a box
    // centred at 3.5 and 7 long would end at 7.
    EXPECT_GT(arm->center.x + 0.5f * arm->size.x, 6.5f) << "reaches across the lane";
    EXPECT_EQ(open->GetComponent<engine::BoxCollider>(), nullptr) << "open lets a bus through";
}

TEST(RouteProps, BaysAndStopsGlowAndTheRingTurns) {
    for (auto prefab : {ParkingBayPrefab(), StopShelterPrefab()}) {
        SCOPED_TRACE(prefab.name);
        PropScene scene(prefab);
        engine::GameObject* effect = scene.prop->FindChild(PropParts::kEffect);
        ASSERT_NE(effect, nullptr);
        auto* glow = effect->GetComponent<engine::MeshRenderer>();
        auto* pulse = effect->GetComponent<Pulse>();
        ASSERT_TRUE(glow && pulse);
        // The bounds start crossed over, so the first sampled alpha between 0 and 1 replaces both.
        float lo = 1, hi = 0;
        for (int f = 0; f < 60; ++f) {
            scene.rt.Frame(1.0 / 30);
            lo = std::min(lo, glow->material.color.a);
            hi = std::max(hi, glow->material.color.a);
        }
        EXPECT_GE(lo, pulse->minAlpha - 1e-4f);
        EXPECT_LE(hi, pulse->maxAlpha + 1e-4f);
        // Two seconds of frames must cover more than half of the pulse's range: with limits 0.2
        // and 0.6, the samples must spread by over 0.2.
        EXPECT_GT(hi - lo, 0.5f * (pulse->maxAlpha - pulse->minAlpha)) << "it breathes";
        EXPECT_LT(hi, 1.0f) << "see-through";
    }
    PropScene ring(CheckpointRingPrefab());
    const engine::GameObject& hoop = *ring.prop->FindChild("Ring");
    const glm::vec3 before = hoop.forward();
    ring.Seconds(1);
    // The distance between two unit vectors is a chord, so 0.3 corresponds to a turn of roughly 17
    // degrees.
    EXPECT_GT(glm::length(hoop.forward() - before), 0.3f);
}
