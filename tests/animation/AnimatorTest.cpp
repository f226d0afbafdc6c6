/*
 * Plays clips on a two-object model and checks the pose and state the animator reaches. Each test
 * hands its clips to the model, starts a state with Play, steps the runtime by fixed 0.1 s frames
 * and reads the result from the body's local transform, so expected values follow from the number
 * of frames run.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::Animator;

// A model with one part, "Body", under an animated root; frames of 1/10 s.
struct Model {
    engine::Runtime rt;
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    Animator* animator = nullptr;

    // The scene callback captures the arguments by reference and moves them into the animator, so
    // it must run before this constructor returns. OpenNow sees to that; scene 0 must not be
    // opened again later.
    explicit Model(std::vector<AnimationClip> clips,
                   std::vector<engine::AnimatorTransition> transitions = {}) {
        rt.scenes().Register(0, "model", [&](engine::Scene& s) {
            root = &s.CreateObject("Bus");
            body = &s.CreateObject("Body", root);
            // A rest height other than zero shows that slides add to the rest pose: a slide of 2
            // ends at 3.
            body->setLocalPosition({0, 1, 0});
            animator = &root->AddComponent<Animator>();
            animator->clips = std::move(clips);
            animator->transitions = std::move(transitions);
        });
        rt.scenes().OpenNow(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(0.1);
        }
    }
    float yaw() const { return glm::degrees(glm::eulerAngles(body->localRotation()).y); }
};

AnimationChannel Tween(AnimationChannel::Kind kind, float amount, float start, float end) {
    AnimationChannel c;
    c.part = "Body";
    c.kind = kind;
    c.axis = {0, 1, 0};
    c.amplitude = amount;
    c.shape = AnimationChannel::Shape::Tween;
    c.start = start;
    c.end = end;
    return c;
}

TEST(Animator, ATweenClipEasesFromRestToItsEndHoldsItThenGoesOnToItsNextState) {
    AnimationClip in{"TurnIn",
                     2.0f,
                     {Tween(AnimationChannel::Kind::Turn, 40, 0.25f, 0.75f),
                      Tween(AnimationChannel::Kind::Slide, 0.5f, 0, 1)}};
    in.loop = false;
    in.next = "Idle";
    AnimationClip idle{"Idle", 1.0f, {}};
    Model m({in, idle});
    ASSERT_TRUE(m.animator->Play("TurnIn"));
    EXPECT_NEAR(m.yaw(), 0, 1e-4);
    EXPECT_NEAR(m.body->localPosition().y, 1, 1e-5);
    m.Frames(4); // 0.4 s: still before the turn's start at 0.5 s
    EXPECT_NEAR(m.yaw(), 0, 1e-4);
    EXPECT_GT(m.body->localPosition().y, 1);
    m.Frames(6); // 1.0 s: halfway through the turn, eased both ends
    EXPECT_NEAR(m.yaw(), 20, 0.5f);
    m.Frames(5); // 1.5 s: the turn is over
    EXPECT_NEAR(m.yaw(), 40, 1e-3);
    EXPECT_FALSE(m.animator->finished());
    m.Frames(6); // past 2 s: on to Idle, which puts the body back at rest
    EXPECT_EQ(m.animator->state(), "Idle");
    EXPECT_NEAR(m.yaw(), 0, 1e-4);
    EXPECT_NEAR(m.body->localPosition().y, 1, 1e-5);
}

TEST(Animator, AClipWithoutANextStateHoldsItsLastPose) {
    AnimationClip in{"Lift", 1.0f, {Tween(AnimationChannel::Kind::Slide, 2, 0, 1)}};
    in.loop = false;
    Model m({in});
    m.animator->Play("Lift");
    // Three seconds on a 1 s clip, so the time has to stop at the end instead of wrapping.
    m.Frames(30);
    EXPECT_EQ(m.animator->state(), "Lift");
    EXPECT_TRUE(m.animator->finished());
    EXPECT_FLOAT_EQ(m.animator->normalizedTime(), 1);
    EXPECT_NEAR(m.body->localPosition().y, 3, 1e-5);
}

TEST(Animator, IntegerParametersMoveItBetweenStates) {
    AnimationClip idle{"Idle", 1, {}};
    AnimationClip walk{"Walk", 1, {}};
    AnimationClip wave{"Wave", 1, {}};
    // A transition lists the state it leaves, the parameter, the value that opens it and the state
    // it enters; an empty first name matches any state.
    Model m({idle, walk, wave},
            {{"Idle", "Speed", 1, "Walk"}, {"Walk", "Speed", 0, "Idle"}, {"", "Greet", 1, "Wave"}});
    m.animator->Play("Idle");
    EXPECT_EQ(m.animator->GetInteger("Speed"), 0);
    m.Frames(3);
    EXPECT_EQ(m.animator->state(), "Idle"); // Speed 0 opens no way out of Idle
    m.animator->SetInteger("Speed", 1);
    EXPECT_EQ(m.animator->state(), "Walk");
    EXPECT_NEAR(m.animator->time(), 0, 1e-6); // a state taken starts from its beginning
    m.Frames(2);
    EXPECT_EQ(m.animator->state(), "Walk");
    m.animator->SetInteger("Speed", 0);
    EXPECT_EQ(m.animator->state(), "Idle");
    m.animator->SetInteger("Greet", 1); // from any state
    EXPECT_EQ(m.animator->state(), "Wave");
    m.Frames(2);
    EXPECT_EQ(m.animator->state(), "Wave"); // and not taken again while already there
    // Greet is still 1, so taking Wave again on each frame would keep the time near zero; two
    // frames make it about 0.2 s.
    EXPECT_GT(m.animator->time(), 0.1f);
}

} // namespace
