// On-screen hold buttons: held while a finger is down on them, let go when it lifts or
// slides off, shared between fingers, and feeding the pedals and steering.
#include "InputScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The driving rig: left and right steering buttons side by side at the bottom left, the
// brake and throttle pedals at the bottom right, and a horn button that logs its handlers.
struct Rig {
    HoldButton *left = nullptr, *right = nullptr, *brake = nullptr, *throttle = nullptr,
               *horn = nullptr;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;

    void Build(Scene& s) {
        canvas = &s.CreateObject("cfCanvas");
        left = &test::AddHold(s, "leftButton", DriveRole::SteerLeft, {40, 560}, {120, 120}, canvas);
        right =
            &test::AddHold(s, "rightButton", DriveRole::SteerRight, {160, 560}, {120, 120}, canvas);
        brake = &test::AddHold(s, "brakeButton", DriveRole::Brake, {960, 560}, {120, 120}, canvas);
        throttle =
            &test::AddHold(s, "throttle", DriveRole::Throttle, {1100, 560}, {120, 120}, canvas);
        horn = &test::AddHold(s, "horn", DriveRole::None, {600, 600}, {80, 80}, canvas);
        horn->AddListener("HornOn", [this] { log.push_back("HornOn"); });
        horn->AddReleaseListener("HornOf", [this] { log.push_back("HornOf"); });
    }
};

constexpr glm::vec2 kOnLeft{100, 620}, kOnRight{220, 620}, kOnBrake{1020, 620},
    kOnThrottle{1160, 620}, kOnHorn{640, 640}, kNowhere{640, 300};

} // namespace

TEST(HoldButton, HeldWhileAFingerIsDownAndLetGoWhenItLiftsOrSlidesOff) {
    const struct {
        const char* name;
        glm::vec2 liftAt;
        PointerPhase end;
        bool slideFirst; // move to liftAt before ending there
    } cases[] = {
        {"lifted where it pressed", kOnHorn, PointerPhase::Up, false},
        {"slid off, then lifted", kNowhere, PointerPhase::Up, true},
        {"slid off and still down", kNowhere, PointerPhase::Move, true},
        {"cancelled by the system", kOnHorn, PointerPhase::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        test::InputScene t([&](Scene& s) { rig.Build(s); });
        t.Touch(7, PointerPhase::Down, kOnHorn);
        t.Frames(1);
        EXPECT_TRUE(rig.horn->held());
        EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn"}));
        t.Touch(7, PointerPhase::Move, kOnHorn + glm::vec2(10, -5));
        t.Frames(5);
        EXPECT_TRUE(rig.horn->held()) << "moving about on the button keeps it held";
        EXPECT_EQ(rig.log.size(), 1u) << "no repeat presses while held";

        if (c.slideFirst) {
            t.Touch(7, PointerPhase::Move, c.liftAt);
        }
        if (c.end != PointerPhase::Move) {
            t.Touch(7, c.end, c.liftAt);
        }
        t.Frames(1);
        EXPECT_FALSE(rig.horn->held());
        EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn", "HornOf"}));
        t.Frames(1);
        EXPECT_EQ(rig.log.size(), 2u);
    }
}

TEST(HoldButton, PedalsAndSteeringButtonsFollowTheFingersOnThem) {
    Rig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    // Two thumbs: one on the throttle, one on the right steering button.
    t.Touch(1, PointerPhase::Down, kOnThrottle);
    t.Touch(2, PointerPhase::Down, kOnRight);
    t.Frames(15);
    EXPECT_EQ(t.controls().throttle, 1.0f);
    EXPECT_EQ(t.controls().brake, 0.0f);
    EXPECT_FLOAT_EQ(t.controls().steer, 1.0f) << "ramped to full lock like a key";

    // The steering thumb slides across onto the left button: right lets go, left takes over.
    t.Touch(2, PointerPhase::Move, kOnLeft);
    t.Frames(1);
    EXPECT_FALSE(rig.right->held());
    EXPECT_TRUE(rig.left->held());
    t.Frames(20);
    EXPECT_FLOAT_EQ(t.controls().steer, -1.0f);

    // The throttle thumb moves to the brake.
    t.Touch(1, PointerPhase::Move, kOnBrake);
    t.Frames(1);
    EXPECT_EQ(t.controls().throttle, 0.0f);
    EXPECT_EQ(t.controls().brake, 1.0f);

    t.Touch(1, PointerPhase::Up, kOnBrake);
    t.Touch(2, PointerPhase::Up, kOnLeft);
    t.Frames(10);
    EXPECT_EQ(t.controls().brake, 0.0f);
    EXPECT_EQ(t.controls().steer, 0.0f);
}

TEST(HoldButton, TwoFingersOnOneButtonHoldItUntilTheLastLifts) {
    Rig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.Touch(1, PointerPhase::Down, kOnHorn);
    t.Touch(2, PointerPhase::Down, kOnHorn + glm::vec2(20, 20));
    t.Frames(1);
    t.Touch(1, PointerPhase::Up, kOnHorn);
    t.Frames(1);
    EXPECT_TRUE(rig.horn->held());
    EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn"}));
    t.Touch(2, PointerPhase::Move, kNowhere);
    t.Frames(1);
    EXPECT_FALSE(rig.horn->held());
    EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn", "HornOf"}));
}

TEST(HoldButton, SlidingOntoAButtonHoldsIt) {
    Rig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.Touch(1, PointerPhase::Down, kNowhere);
    t.Frames(1);
    EXPECT_FALSE(rig.throttle->held());
    t.Touch(1, PointerPhase::Move, kOnThrottle);
    t.Frames(1);
    EXPECT_TRUE(rig.throttle->held());
    EXPECT_EQ(t.controls().throttle, 1.0f);
}

// Controls hidden under a finger (a stop takes the controls away) let go, and their release
// handlers run so that the horn stops.
TEST(HoldButton, HidingOrDisablingAHeldButtonLetsItGo) {
    const struct {
        const char* name;
        void (*change)(Rig&);
    } cases[] = {
        {"canvas deactivated", [](Rig& r) { r.canvas->SetActive(false); }},
        {"button deactivated", [](Rig& r) { r.horn->gameObject().SetActive(false); }},
        {"component disabled", [](Rig& r) { r.horn->setEnabled(false); }},
        {"made non-interactable", [](Rig& r) { r.horn->interactable = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        test::InputScene t([&](Scene& s) { rig.Build(s); });
        t.Touch(3, PointerPhase::Down, kOnHorn);
        t.Frames(1);
        ASSERT_TRUE(rig.horn->held());
        c.change(rig);
        t.Frames(1);
        EXPECT_FALSE(rig.horn->held());
        EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn", "HornOf"}));
        // Shown again under the same, unmoved finger: it is not pressed again by itself.
        rig.canvas->SetActive(true);
        rig.horn->gameObject().SetActive(true);
        rig.horn->setEnabled(true);
        rig.horn->interactable = true;
        t.Frames(1);
        EXPECT_FALSE(rig.horn->held());
        t.Touch(3, PointerPhase::Up, kOnHorn);
        t.Frames(1);
        EXPECT_EQ(rig.log.size(), 2u);
    }
}

TEST(HoldButton, ATapBetweenTwoFramesPressesAndReleases) {
    Rig rig;
    test::InputScene t([&](Scene& s) { rig.Build(s); });
    t.Touch(4, PointerPhase::Down, kOnHorn);
    t.Touch(4, PointerPhase::Up, kOnHorn);
    t.Frames(1);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"HornOn", "HornOf"}));
    EXPECT_FALSE(rig.horn->held());
    EXPECT_EQ(t.input.frame().presses, (std::vector<UiPress>{{"HornOn", false}, {"HornOf", true}}));
}
