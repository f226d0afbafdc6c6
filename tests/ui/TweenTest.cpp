// Show tweens: exact ends, the finished event, real time, loop styles, delay and turning round.
#include "UiScene.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ShowTweens.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs frames until the tween stops playing, at most `limit`; returns the frames run.
int RunUntilStopped(test::UiScene& ui, const Tween& tween, double frameSeconds, int limit = 1000) {
    // The count stays 0 when the tween is already idle, since the condition is tested before the
    // first frame is run.
    int frames = 0;
    // Without the limit a tween that never stops, such as a ping-pong, would hang the test. With
    // it the loop gives up, and the caller's checks on the final value report the failure.
    while (tween.isPlaying() && frames < limit) {
        ui.Run(1, frameSeconds);
        ++frames;
    }
    return frames;
}

// One run of the exact-ends test: an easing curve paired with a frame length.
struct ExactEndCase {
    // Becomes the last part of the GoogleTest test name, so it has to be unique and made of
    // letters, digits and underscores.
    const char* name;
    Ease ease;
    // Real seconds per frame. The lengths differ so that the last frame overshoots the 0.4 s run
    // by different amounts: frames of 0.07 s end it at 0.42 s, frames of 0.3 s at 0.6 s.
    double frameSeconds;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct. It must stay in the same namespace as the type to be found.
std::ostream& operator<<(std::ostream& os, const ExactEndCase& c) {
    return os << c.name;
}

// Holds no state of its own; it only ties the parameter type to the TEST_P body and the
// instantiation below, which must both use this name.
class TweenExactEnds : public ::testing::TestWithParam<ExactEndCase> {};

} // namespace

// Plays one tween to its end and back, comparing with EXPECT_EQ because the ends must be the very
// floats that were set, not values close to them.
TEST_P(TweenExactEnds, ForwardEndsOnEndValueBackwardOnStartValueEachFinishingOnce) {
    const ExactEndCase& c = GetParam();
    GroupAlpha* group = nullptr;
    AlphaTween* tween = nullptr;
    // The scene is built inside the constructor, so both pointers are filled in by the time the
    // next statement runs. They point into the scene held by `ui` and must not be used after it is
    // gone.
    test::UiScene ui([&](Scene& s) {
        auto& panel = s.CreateObject("Panel");
        group = &panel.AddComponent<GroupAlpha>(0.7f);
        tween = &panel.AddComponent<AlphaTween>();
        // Ends whose naive interpolation misses them: 0.7 + (0.1 - 0.7) * 1 != 0.1 in floats.
        tween->from = 0.7f;
        tween->to = 0.1f;
        tween->duration = 0.4f;
        tween->ease = c.ease;
    });
    int finished = 0;
    // Counts across both runs, so the expected total is 1 after the way forward and 2 after the
    // way back.
    tween->AddOnFinished([&] { ++finished; });

    ui.Run(5);
    EXPECT_FALSE(tween->isPlaying()) << "a tween is idle until played";
    EXPECT_EQ(group->alpha(), 0.7f);

    tween->PlayForward();
    EXPECT_TRUE(tween->isPlaying());
    // The frame count is kept to check below that the run took the right time, not only that it
    // ended on the right value.
    const int forwardFrames = RunUntilStopped(ui, *tween, c.frameSeconds);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(group->alpha(), 0.1f);
    EXPECT_EQ(tween->factor(), 1.0f);
    EXPECT_EQ(finished, 1);
    // A 0.4 s run takes 0.4 s: within one frame either way.
    EXPECT_NEAR(forwardFrames * c.frameSeconds, 0.4, c.frameSeconds + 1e-6);

    // Further frames after the end: a tween that kept ticking would raise the event again or move
    // the alpha here.
    ui.Run(10, c.frameSeconds);
    EXPECT_EQ(finished, 1) << "the finished event is raised once per run";
    EXPECT_EQ(group->alpha(), 0.1f);

    // Starts from factor 1, where the forward run left off, and so travels the whole way back to
    // `from`.
    tween->PlayBackward();
    RunUntilStopped(ui, *tween, c.frameSeconds);
    EXPECT_EQ(group->alpha(), 0.7f);
    EXPECT_EQ(tween->factor(), 0.0f);
    EXPECT_EQ(finished, 2);
}

// A 0.4 s run needs about 12, 6, 308 and 2 frames in these cases, all well under the 1000 frame
// limit of RunUntilStopped. The lambda at the end turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(EasesAndFrameTimes, TweenExactEnds,
                         ::testing::Values(ExactEndCase{"Linear30fps", Ease::Linear, 1.0 / 30},
                                           ExactEndCase{"EaseInOddFrames", Ease::EaseIn, 0.07},
                                           ExactEndCase{"EaseOutTinyFrames", Ease::EaseOut, 0.0013},
                                           ExactEndCase{"EaseInOutLongFrames", Ease::EaseInOut,
                                                        0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each kind of show tween drives its own property and lands exactly on its values.
TEST(Tween, EveryPropertyLandsExactlyOnItsValues) {
    // Every component differs between the two ends, so any one left untouched shows up. The y and
    // w pairs go from 0.7 to 0.1, the floats that plain interpolation misses, and w stays within 0
    // to 1 because it doubles as the alpha.
    const glm::vec4 kFrom{-3.3f, 0.7f, 1.0f, 0.7f};
    const glm::vec4 kTo{7.1f, 0.1f, 0.15f, 0.1f};
    // Pairs a way of setting up one tween with a way of reading what it drives, so that a single
    // loop can check every kind.
    struct Case {
        const char* name;
        // Adds the widgets and the tween (from kFrom to kTo) to the object.
        std::function<Tween&(GameObject&)> build;
        // The animated property, widened to four components.
        std::function<glm::vec4(const GameObject&)> read;
    };
    // Position and scale have three components, so they take x, y and z and drop w.
    const auto xyz = [](glm::vec4 v) { return glm::vec3(v); };
    // The rows must stay in the same order as those of `expected` below, which are matched to them
    // by index alone.
    const std::vector<Case> cases = {
        {"scale",
         [&](GameObject& o) -> Tween& {
             // The lambda spells out its return type because a deduced one would drop the
             // reference and hand back a copy instead of the component in the scene.
             auto& t = o.AddComponent<ScaleTween>();
             t.from = xyz(kFrom);
             t.to = xyz(kTo);
             return t;
         },
         [](const GameObject& o) { return glm::vec4(o.localScale(), 0); }},
        {"alpha of a group",
         [&](GameObject& o) -> Tween& {
             // A value that neither end of the tween uses. With both a sprite and a group on the
             // object the tween must drive the group, so this 0.5 has to read the same throughout.
             o.AddComponent<Sprite>().setAlpha(0.5f);
             o.AddComponent<GroupAlpha>();
             auto& t = o.AddComponent<AlphaTween>();
             t.from = kFrom.w;
             t.to = kTo.w;
             return t;
         },
         [](const GameObject& o) {
             // The sprite's own alpha stays; the group carries the tween.
             return glm::vec4(0, 0, o.GetComponent<Sprite>()->alpha(),
                              o.GetComponent<GroupAlpha>()->alpha());
         }},
        {"alpha of a lone label",
         [&](GameObject& o) -> Tween& {
             // No group here, so the alpha tween has to fall back on the label's own alpha.
             o.AddComponent<Label>("Hi");
             auto& t = o.AddComponent<AlphaTween>();
             t.from = kFrom.w;
             t.to = kTo.w;
             return t;
         },
         [](const GameObject& o) {
             // The constant 0.5 only fills the slot that the group case uses for the sprite, which
             // lets both cases expect the same row.
             return glm::vec4(0, 0, 0.5f, o.GetComponent<Label>()->alpha());
         }},
        {"position of a UI element",
         [&](GameObject& o) -> Tween& {
             // The layout is what makes the position tween write the canvas offset rather than the
             // object's local position. The reader adds local x and z as a check: had the object
             // moved to the start value, that sum would be -3.3 + 1.0 = -2.3 and not 0.
             o.AddComponent<RectLayout>();
             auto& t = o.AddComponent<PositionTween>();
             t.from = xyz(kFrom);
             t.to = xyz(kTo);
             return t;
         },
         [](const GameObject& o) {
             // The object itself stays put; z has no place on the canvas.
             return glm::vec4(o.GetComponent<RectLayout>()->offset,
                              o.localPosition().x + o.localPosition().z, 0);
         }},
        {"position of a scene object",
         [&](GameObject& o) -> Tween& {
             // Without a layout the same tween moves the object itself, and z counts as well.
             auto& t = o.AddComponent<PositionTween>();
             t.from = xyz(kFrom);
             t.to = xyz(kTo);
             return t;
         },
         [](const GameObject& o) { return glm::vec4(o.localPosition(), 0); }},
        {"colour of a sprite",
         [&](GameObject& o) -> Tween& {
             // The colour tween covers all four components, alpha included, so the reader returns
             // the colour unchanged.
             o.AddComponent<Sprite>();
             auto& t = o.AddComponent<ColourTween>();
             t.from = kFrom;
             t.to = kTo;
             return t;
         },
         [](const GameObject& o) { return o.GetComponent<Sprite>()->colour; }},
        {"colour of a label",
         [&](GameObject& o) -> Tween& {
             // The same tween type as for the sprite; it has to find the label when that is the
             // widget on the object.
             o.AddComponent<Label>();
             auto& t = o.AddComponent<ColourTween>();
             t.from = kFrom;
             t.to = kTo;
             return t;
         },
         [](const GameObject& o) { return o.GetComponent<Label>()->colour; }},
    };
    // What each reader shows at the start and at the end of the run.
    const std::vector<std::pair<glm::vec4, glm::vec4>> expected = {
        {glm::vec4(xyz(kFrom), 0), glm::vec4(xyz(kTo), 0)},
        {{0, 0, 0.5f, kFrom.w}, {0, 0, 0.5f, kTo.w}},
        {{0, 0, 0.5f, kFrom.w}, {0, 0, 0.5f, kTo.w}},
        {{kFrom.x, kFrom.y, 0, 0}, {kTo.x, kTo.y, 0, 0}},
        {glm::vec4(xyz(kFrom), 0), glm::vec4(xyz(kTo), 0)},
        {kFrom, kTo},
        {kFrom, kTo},
    };
    // Stops the test here if a row was added to only one table, since the loop would otherwise
    // index past the end of the shorter `expected`.
    ASSERT_EQ(cases.size(), expected.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Adds the name of the case to any failure in this pass of the loop, which would otherwise
        // show only the vectors.
        SCOPED_TRACE(cases[i].name);
        GameObject* object = nullptr;
        Tween* tween = nullptr;
        // A fresh runtime for each case, so no widget or tween carries over from the one before.
        test::UiScene ui([&](Scene& s) {
            object = &s.CreateObject("Widget");
            tween = &cases[i].build(*object);
            tween->duration = 0.3f;
            tween->ease = Ease::EaseInOut;
        });
        // Writes the start value at once: the reading below is taken before any frame has run.
        tween->ResetToBeginning();
        EXPECT_EQ(cases[i].read(*object), expected[i].first);
        tween->PlayForward();
        // Three frames of 0.07 s make 0.21 s, or 70% of the 0.3 s run. That is clear of both ends,
        // so a tween that jumps straight to its end is caught.
        ui.Run(3, 0.07);
        const glm::vec4 midway = cases[i].read(*object);
        EXPECT_NE(midway, expected[i].first);
        EXPECT_NE(midway, expected[i].second);
        // Two more frames bring the time to 0.35 s, past the end of the run; the overshoot must
        // not show in the value.
        RunUntilStopped(ui, *tween, 0.07);
        EXPECT_EQ(cases[i].read(*object), expected[i].second);
        tween->PlayBackward();
        RunUntilStopped(ui, *tween, 0.07);
        EXPECT_EQ(cases[i].read(*object), expected[i].first);
    }
}

// Panels animate while the game is paused: tweens follow real time, not game time.
TEST(Tween, RunsOnRealTimeWhileGameTimeStands) {
    GroupAlpha* group = nullptr;
    AlphaTween* tween = nullptr;
    // `from`, `to` and `ease` keep their defaults. The numbers below rely on those giving a
    // straight run from 0 to 1.
    test::UiScene ui([&](Scene& s) {
        auto& panel = s.CreateObject("PausePanel");
        group = &panel.AddComponent<GroupAlpha>(0);
        tween = &panel.AddComponent<AlphaTween>();
        tween->duration = 0.5f;
    });
    // Stops game time only. Run still hands the runtime real seconds, and those are what the tween
    // must count.
    ui.rt.clock().setTimeScale(0);
    tween->PlayForward();
    ui.Run(6); // 0.2 s
    EXPECT_EQ(ui.rt.clock().deltaTime(), 0.0f) << "game time must stand for this test to mean much";
    // 0.2 s of a 0.5 s run is 0.2 / 0.5 = 0.4 of the way.
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-4);
    // Brings the total to 21 frames, or 0.7 s, which is past the end of the run.
    ui.Run(15);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(tween->isPlaying());
}

// The blinking bars: a ping-pong alpha tween switched on and off by enabling it.
TEST(Tween, PingPongBlinkStopsWhereItIsWhenDisabledAndCarriesOnWhenEnabled) {
    Sprite* bar = nullptr;
    AlphaTween* blink = nullptr;
    test::UiScene ui([&](Scene& s) {
        auto& o = s.CreateObject("fuelBar");
        bar = &o.AddComponent<Sprite>("bar");
        blink = &o.AddComponent<AlphaTween>();
        blink->from = 1;
        blink->to = 0;
        blink->duration = 0.5f;
        blink->style = LoopStyle::PingPong;
    });
    int finished = 0;
    blink->AddOnFinished([&] { ++finished; });

    // No Play call is made: enabling the tween is enough to start it.
    blink->setEnabled(true);
    // Two and a half blinks, sampled every frame of 0.05 s.
    std::vector<float> alphas;
    // Sample i is taken after (i + 1) * 0.05 s, so index 9 is 0.5 s and index 34 is 1.75 s,
    // halfway through the second way back in.
    for (int i = 0; i < 50; ++i) {
        ui.Run(1, 0.05);
        alphas.push_back(bar->alpha());
    }
    EXPECT_NEAR(alphas[9], 0.0f, 1e-4) << "faded out after 0.5 s";
    EXPECT_NEAR(alphas[19], 1.0f, 1e-4) << "back in after 1 s";
    EXPECT_NEAR(alphas[29], 0.0f, 1e-4);
    EXPECT_NEAR(alphas[34], 0.5f, 1e-4) << "heading back in at 1.75 s";
    EXPECT_EQ(finished, 0) << "a ping-pong never finishes";
    EXPECT_TRUE(blink->isPlaying());

    blink->setEnabled(false);
    // 50 frames are 2.5 s, the end of the third fade out, so the bar stops close to 0 and right at
    // a turn.
    const float stoppedAt = bar->alpha();
    ui.Run(10, 0.05);
    EXPECT_FALSE(blink->isPlaying());
    EXPECT_EQ(bar->alpha(), stoppedAt);
    // The HUD sets the bar back to full while it does not blink.
    bar->setAlpha(1);
    // A disabled tween must leave the property alone, or it would overwrite the value just set
    // from outside.
    ui.Run(3, 0.05);
    EXPECT_EQ(bar->alpha(), 1.0f);

    blink->setEnabled(true);
    ui.Run(1, 0.05);
    // One frame is 0.05 / 0.5 = 0.1 of the way, now heading back in. The tween goes on from its
    // own stored position and not from the 1.0 it finds on the bar.
    EXPECT_NEAR(bar->alpha(), stoppedAt + 0.1f, 1e-4) << "carries on from where it stopped";
}

// Loop and ping-pong positions after a given real time, and turning round mid-run.
TEST(Tween, LoopStylesAndTurningRound) {
    struct Case {
        const char* name;
        LoopStyle style;
        bool forward;
        int frames; // of 0.1 s, on a run of 0.5 s
        // Where the run should stand after those frames: 0 is the `from` end and 1 the `to` end,
        // whichever way it is heading.
        float factor;
        // A ping-pong flips its direction at each end, so this can differ from the direction it
        // was started in.
        bool headingForward;
    };
    // Each frame moves the factor by 0.1 / 0.5 = 0.2. Six frames of a loop reach 1.2 and carry on
    // at 0.2. Seven of a ping-pong reach 1.4, folded back to 0.6 and heading backward; twelve
    // reach 2.4, folded twice to 0.4 and heading forward.
    const Case cases[] = {
        {"loop starts over", LoopStyle::Loop, true, 6, 0.2f, true},
        {"loop backward wraps to the end", LoopStyle::Loop, false, 2, 0.6f, false},
        {"ping-pong turns at the end", LoopStyle::PingPong, true, 7, 0.6f, false},
        {"ping-pong turns at the start too", LoopStyle::PingPong, true, 12, 0.4f, true},
        {"ping-pong from the start backward", LoopStyle::PingPong, false, 1, 0.2f, true},
        {"once forward stops on the end", LoopStyle::Once, true, 9, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlphaTween* tween = nullptr;
        test::UiScene ui([&](Scene& s) {
            auto& o = s.CreateObject("o");
            // Gives the alpha tween something to drive; the checks read only the factor and the
            // direction.
            o.AddComponent<GroupAlpha>();
            tween = &o.AddComponent<AlphaTween>();
            tween->duration = 0.5f;
            tween->style = c.style;
        });
        if (c.forward) {
            tween->PlayForward();
        } else {
            // Sets the starting point for a backward run. The ping-pong starts at 0, so its first
            // step would go to -0.2 and has to bounce to 0.2, heading forward.
            tween->SetFactor(c.style == LoopStyle::Loop ? 1.0f : 0.0f);
            tween->PlayBackward();
        }
        ui.Run(c.frames, 0.1);
        EXPECT_NEAR(tween->factor(), c.factor, 1e-4);
        EXPECT_EQ(tween->forward(), c.headingForward);
    }
}

TEST(Tween, DelayWaitsOnEveryPlayAndPlayBackwardTurnsRoundFromWhereItIs) {
    GroupAlpha* group = nullptr;
    AlphaTween* tween = nullptr;
    test::UiScene ui([&](Scene& s) {
        auto& o = s.CreateObject("Panel");
        group = &o.AddComponent<GroupAlpha>(0);
        tween = &o.AddComponent<AlphaTween>();
        tween->duration = 1.0f;
        tween->delay = 0.3f;
    });
    tween->PlayForward();
    // 0.2 s is short of the 0.3 s delay, so nothing may have moved yet.
    ui.Run(2, 0.1);
    EXPECT_EQ(group->alpha(), 0.0f) << "still waiting out the delay";
    ui.Run(4, 0.1); // 0.3 s of delay, then 0.3 s of run
    EXPECT_NEAR(group->alpha(), 0.3f, 1e-4);

    // Takes the delay out of the rest of the test, so that the very next frame has to move the
    // value.
    tween->delay = 0;
    tween->PlayBackward();
    // One step of 0.1 down from 0.3. A backward play that began at the `to` end would read about
    // 0.9 instead.
    ui.Run(1, 0.1);
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-4) << "no jump to either end";
    EXPECT_FALSE(tween->forward());

    // The tween is heading backward at this point, so the reset has to restore the direction as
    // well as the value.
    tween->ResetToBeginning();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(tween->forward());
    EXPECT_TRUE(tween->isPlaying()) << "a reset neither starts nor stops";
    // No Play call comes after the reset. The run still in progress goes on from 0, and two frames
    // bring it to 0.2.
    ui.Run(2, 0.1);
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-4);
}

// A panel that hides itself once shown: the finished listener starts the way back.
TEST(Tween, FinishedListenerCanPlayTheWayBack) {
    GroupAlpha* group = nullptr;
    AlphaTween* tween = nullptr;
    test::UiScene ui([&](Scene& s) {
        auto& o = s.CreateObject("Toast");
        group = &o.AddComponent<GroupAlpha>(0);
        tween = &o.AddComponent<AlphaTween>();
        tween->duration = 0.2f;
    });
    std::vector<float> atFinish;
    // The listener records the alpha as it stands inside the callback, which shows that the final
    // value is written before the event is raised.
    const ListenerId back = tween->AddOnFinished([&] {
        atFinish.push_back(group->alpha());
        // Keeps the listener from playing backward again when the way back finishes; only the
        // forward finish starts another run.
        if (tween->forward()) {
            tween->PlayBackward();
        }
    });
    tween->PlayForward();
    // 20 frames are about 0.67 s, enough for both runs of 0.2 s with time to spare for an unwanted
    // third.
    ui.Run(20);
    EXPECT_EQ(atFinish, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FALSE(tween->isPlaying());

    // The id from AddOnFinished is what identifies the listener. True means that it was found and
    // removed.
    EXPECT_TRUE(tween->RemoveOnFinished(back));
    tween->PlayForward();
    ui.Run(20);
    // Still the two entries from before: with the listener gone, nothing records this finish or
    // turns the tween round, so the alpha stays at 1.
    EXPECT_EQ(atFinish.size(), 2u);
    EXPECT_EQ(group->alpha(), 1.0f);
}

// An inactive panel does not animate; its tween waits until the panel is active again.
TEST(Tween, WaitsWhileItsObjectIsInactive) {
    GameObject* panel = nullptr;
    GroupAlpha* group = nullptr;
    AlphaTween* tween = nullptr;
    test::UiScene ui([&](Scene& s) {
        panel = &s.CreateObject("Panel");
        group = &panel->AddComponent<GroupAlpha>(0);
        tween = &panel->AddComponent<AlphaTween>();
        tween->duration = 0.5f;
    });
    panel->SetActive(false);
    // Playing on an inactive object is remembered rather than lost, though isPlaying stays false
    // until the object is active.
    tween->PlayForward();
    EXPECT_FALSE(tween->isPlaying());
    // One second, twice the duration: a tween that ignored the inactive state would have finished
    // by now.
    ui.Run(30);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Activating the object is all it takes; the earlier PlayForward is not repeated.
    panel->SetActive(true);
    ui.Run(30);
    EXPECT_EQ(group->alpha(), 1.0f);
}
