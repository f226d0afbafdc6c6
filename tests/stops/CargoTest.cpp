// The cargo run with the cargo bus in real physics: park 5 s in the loading bay, a 5 s fade
// with the controls hidden, 5 s of loading with the lid open and the forklift working from
// the 1 s mark, the alert in slow motion and the drop-off bay, then 5 s in the drop-off bay to
// the win; the parking bar draining at a third when the bus leaves early.
#include "StopFixture.h"
#include "content/CargoBuilder.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/Runtime.h"
#include "stops/LevelFourLoadingScript.h"
#include "stops/LevelFourUnloadingScript.h"

#include <algorithm>
#include <gtest/gtest.h>

using brindor::General;
using test::StopFixture;

namespace {

constexpr float kLoadingZ = -40;
constexpr float kDropOffZ = -160;
constexpr int kCargoBus = 5;

struct Cargo {
    brindor::content::BuiltCargo built;
    StopFixture f;

    Cargo()
        : f(
              [this](engine::Scene& s) {
                  brindor::content::CargoPlacement at;
                  at.loading = {0, 0, kLoadingZ};
                  at.dropOff = {0, 0, kDropOffZ};
                  built = brindor::content::BuildCargoRun(s.CreateObject("Layout"), at, f.hudRoot);
              },
              1, kCargoBus) {}

    float LidDegrees() { return f.bus->FindChild("Lid")->localEulerAngles().z; }
    bool Forklift() {
        auto* a = built.forklift->GetComponent<engine::Animator>();
        return a->isActiveAndEnabled();
    }
    float TimeScale() { return f.rt.clock().timeScale(); }
};

} // namespace

TEST(Cargo, TheLoadingTimelineFromParkingToTheDropOff) {
    Cargo c;
    brindor::content::CargoHud& hud = c.built.hud;
    ASSERT_TRUE(c.f.DriveTo(kLoadingZ));
    ASSERT_TRUE(c.built.loading->parkedLoading());
    const float parked = c.f.time - c.built.loading->ParkingOneTimer; // it came to rest

    // Moments after the bus came to rest in the bay, and what holds then.
    struct Moment {
        float at;
        float parkingBar; // < 0: the parking display is off
        bool controls, fading, frozen, lidOpen, forklift;
        float loadingBar; // < 0: the loading display is off
    };
    const Moment moments[] = {
        {2.5f, 0.5f, true, false, false, false, false, -1},
        {4.8f, 0.96f, true, false, false, false, false, -1},
        {5.2f, -1, false, true, true, false, false, -1},
        {9.8f, -1, false, true, true, false, false, -1},
        {10.4f, -1, false, false, true, true, false, 0.06f},
        {11.3f, -1, false, false, true, true, true, 0.24f},
        {14.8f, -1, false, false, true, true, true, 0.94f},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        c.f.Seconds(m.at - (c.f.time - parked));
        EXPECT_EQ(hud.parkingSprite->activeSelf(), m.parkingBar >= 0);
        if (m.parkingBar >= 0) {
            EXPECT_NEAR(hud.parkingBar->fillAmount(), m.parkingBar, 0.03f);
        }
        EXPECT_EQ(c.f.ControlsShown(), m.controls);
        EXPECT_EQ(c.f.MinimapShown(), m.controls);
        EXPECT_EQ(hud.fadeSprite->activeSelf(), m.fading);
        EXPECT_EQ(c.f.Frozen(), m.frozen);
        EXPECT_NEAR(c.LidDegrees(), m.lidOpen ? 175 : 0, 0.5f);
        EXPECT_EQ(c.Forklift(), m.forklift);
        EXPECT_EQ(hud.loadingSprite->activeSelf(), m.loadingBar >= 0);
        if (m.loadingBar >= 0) {
            EXPECT_NEAR(hud.loadingBar->fillAmount(), m.loadingBar, 0.03f);
        }
        EXPECT_TRUE(c.built.loadingBay->activeSelf());
        EXPECT_FALSE(c.built.dropOffBay->activeSelf());
    }

    // Loaded: the drop-off comes on, the lid closes, the controls come back and the alert
    // plays in slow motion for 2 s of real time.
    ASSERT_TRUE(c.f.FramesUntil([&] { return !c.built.loadingBay->activeSelf(); }, 1));
    EXPECT_NEAR(c.f.time - parked, 15.0f, 0.1f);
    EXPECT_TRUE(c.built.dropOffBay->activeSelf());
    EXPECT_NEAR(c.LidDegrees(), 0, 0.5f);
    EXPECT_FALSE(c.Forklift());
    EXPECT_TRUE(c.f.ControlsShown());
    EXPECT_TRUE(c.f.MinimapShown());
    EXPECT_FALSE(c.f.Frozen());
    EXPECT_FALSE(engine::MinimapMarker::FindOn(*c.built.loadingBay)->visible());
    EXPECT_TRUE(engine::MinimapMarker::FindOn(*c.built.dropOffBay)->visible());
    c.f.Frames(2);
    EXPECT_EQ(c.TimeScale(), 0.5f);
    EXPECT_EQ(c.f.general->AlertOrCautionLabel->text, "Move to Drop Point and Deliver Cargo!");
    EXPECT_TRUE(c.f.general->AlertOrCautionPanel->forward());
    c.f.Seconds(1.9f);
    EXPECT_EQ(c.TimeScale(), 0.5f);
    c.f.Seconds(0.2f);
    EXPECT_EQ(c.TimeScale(), 1.0f);
    EXPECT_EQ(c.f.general->AlertOrCautionLabel->text, "");
    EXPECT_FALSE(c.f.general->AlertOrCautionPanel->forward());

    // To the drop-off: 5 s standing there with the controls hidden wins.
    ASSERT_TRUE(c.f.DriveTo(kDropOffZ));
    ASSERT_TRUE(c.built.unloading->parkedUnloading());
    const float standing = c.f.time - c.built.unloading->ParkingTwoTimer;
    c.f.Seconds(2.5f);
    EXPECT_FALSE(c.f.ControlsShown());
    EXPECT_NEAR(hud.parkingBar->fillAmount(), 0.5f, 0.03f);
    EXPECT_FALSE(General::_gameComplete);
    ASSERT_TRUE(c.f.FramesUntil([] { return General::_gameComplete; }, 3));
    EXPECT_NEAR(c.f.time - standing, 5.0f, 0.1f);
    EXPECT_FALSE(c.built.dropOffBay->activeSelf());
}

TEST(Cargo, LeavingTheBayEarlyDrainsTheParkingAtAThird) {
    Cargo c;
    brindor::content::CargoHud& hud = c.built.hud;
    ASSERT_TRUE(c.f.DriveTo(kLoadingZ));
    c.f.Seconds(1);
    EXPECT_NEAR(hud.parkingBar->fillAmount(), 0.25f, 0.03f);
    c.f.controls = {};
    c.f.controls.throttle = 1;
    const bool left = c.f.FramesUntil([&] { return !c.built.loading->parkedLoading(); }, 10);
    ASSERT_TRUE(left);
    const float timer = c.built.loading->ParkingOneTimer;
    EXPECT_NEAR(hud.parkingBar->fillAmount(), std::min(timer / 3, 1.0f), 0.02f)
        << "shown at a third";
    EXPECT_GT(hud.parkingBar->fillAmount(), timer / 5) << "so it jumps up as it starts to drain";
    c.f.Seconds(1);
    EXPECT_NEAR(c.built.loading->ParkingOneTimer, timer - 1, 0.05f);
    c.f.Seconds(4);
    EXPECT_EQ(c.built.loading->ParkingOneTimer, 0) << "never below nothing";
    EXPECT_EQ(hud.parkingBar->fillAmount(), 0);
    EXPECT_FALSE(hud.parkingSprite->activeSelf());
    EXPECT_FALSE(c.built.loading->faded());
}

TEST(Cargo, RollingThroughTheBayNeverStartsTheParking) {
    Cargo c;
    c.f.controls.throttle = 0.6f;
    ASSERT_TRUE(c.f.FramesUntil([&] { return c.f.bus->position().z < kLoadingZ - 20; }, 30));
    EXPECT_FALSE(c.built.loading->parkedLoading());
    EXPECT_EQ(c.built.loading->ParkingOneTimer, 0);
}

TEST(Cargo, TheBusCannotBeDrivenOutOfTheBayUnderTheFadeOrTheForklift) {
    Cargo c;
    ASSERT_TRUE(c.f.DriveTo(kLoadingZ));
    ASSERT_TRUE(c.f.FramesUntil([&] { return c.built.loading->faded(); }, 6));
    const glm::vec3 parked = c.f.bus->position();
    c.f.controls = {};
    c.f.controls.throttle = 1; // the keyboard still drives while the controls are hidden
    c.f.Seconds(8);
    EXPECT_LT(test::Flat(c.f.bus->position(), parked), 0.05f);
    EXPECT_TRUE(c.built.loading->parkedLoading());
    ASSERT_TRUE(c.f.FramesUntil([&] { return !c.built.loadingBay->activeSelf(); }, 3));
    c.f.Seconds(2);
    EXPECT_GT(test::Flat(c.f.bus->position(), parked), 1) << "loaded, it drives off";
}
