// The driving-control buttons: indicators, the camera ring, the steering-mode layouts,
// ignition off, pause and resume, the horn, and the keys that press them.
#include "MissionScene.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

using brindor::General;
using test::MissionScene;

// Every case replays its presses in a new scene and then compares the lamps on the bus and the lit
// faces on the HUD, which must agree.
TEST(GeneralControls, IndicatorsToggleAndTurnTheOtherOneOff) {
    struct Case {
        std::vector<const char*> presses;
        bool left, right;
    };
    const Case cases[] = {
        {{"LeftIndicatorOnOfButton"}, true, false},
        {{"RightIndicatorOnOfButton"}, false, true},
        {{"LeftIndicatorOnOfButton", "LeftIndicatorOnOfButton"}, false, false},
        {{"LeftIndicatorOnOfButton", "RightIndicatorOnOfButton"}, false, true},
        {{"RightIndicatorOnOfButton", "LeftIndicatorOnOfButton"}, true, false},
        {{"RightIndicatorOnOfButton", "LeftIndicatorOnOfButton", "LeftIndicatorOnOfButton"},
         false,
         false},
    };
    for (const Case& c : cases) {
        MissionScene t;
        t.StartDriving();
        t.Seconds(0.3); // the lamps are off 0.1 s in
        for (const char* press : c.presses) {
            SCOPED_TRACE(press);
            ASSERT_TRUE(t.Press(press));
            // The press only changes flags; the frame after it brings the lamps into line, and the
            // next press starts from that state.
            t.Frames(1);
        }
        EXPECT_EQ(t.g().LeftIndicator->activeSelf(), c.left);
        EXPECT_EQ(t.g().LeftIndicatorOn->activeSelf(), c.left);
        EXPECT_EQ(t.g().RightIndicator->activeSelf(), c.right);
        EXPECT_EQ(t.g().RightIndicatorOn->activeSelf(), c.right);
        EXPECT_TRUE(t.g().LeftIndicatorOf->activeSelf()) << "the unlit faces stay";
    }
    // Both flags raised by hand: the right one wins and the left is cleared.
    MissionScene t;
    t.StartDriving();
    t.g()._LeftIndicator = t.g()._RightIndicator = true;
    t.Frames(1);
    EXPECT_TRUE(t.g().RightIndicator->activeSelf());
    EXPECT_FALSE(t.g().LeftIndicator->activeSelf());
    EXPECT_FALSE(t.g()._LeftIndicator);
}

TEST(GeneralControls, TheCameraButtonWalksTheSixViewsAndNeverTheReverseView) {
    MissionScene t;
    t.StartDriving();
    t.Seconds(0.3);
    // The ring: main, C2, C3, then C5, C6, C7 (C4 is the reverse camera).
    const int ring[] = {0, 1, 2, 4, 5, 6};
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(t.Press("CameraSwitchButton"));
        // The sixth press wraps round: 6 % 6 is 0, which is the main view again.
        const int on = ring[press % 6];
        for (int i = 0; i < 7; ++i) {
            // All seven cameras are compared, so this proves both that the right one is on and
            // that no other is, the reverse view at index 3 included.
            EXPECT_EQ(t.cameras[i]->activeSelf(), i == on) << "camera " << i;
        }
        EXPECT_EQ(t.g().activePlayerCamera, t.cameras[on]);
    }
    // No view on: the button does nothing.
    t.cameras[0]->SetActive(false);
    t.g().CameraSwitchButton();
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(t.cameras[i]->activeSelf());
    }
    // A scene with fewer views passes over the missing ones.
    t.cameras[0]->SetActive(true);
    // With indices 1 and 2 gone and 3 never part of the ring, the step from the main view lands on
    // index 4.
    t.g().SecondryCamera = t.g().TertiaryCamera = nullptr;
    t.g().CameraSwitchButton();
    EXPECT_TRUE(t.cameras[4]->activeSelf());
    EXPECT_FALSE(t.cameras[0]->activeSelf());
}

TEST(GeneralControls, EachSteeringModeShowsItsOwnControls) {
    struct Case {
        const char* button; // the mode button pressed on the pause screen
        int mode;
        bool plate, wheel, steeringButtons;
        bool brakeOnTheLeft;
        engine::ControlMode input;
    };
    const Case cases[] = {
        {"ButtonsControl", 1, true, false, true, false, engine::ControlMode::Buttons},
        {"TiltControl", 2, false, false, false, true, engine::ControlMode::Tilt},
        {"SteerControl", 3, false, true, true, false, engine::ControlMode::Wheel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        test::Setup s;
        // Tilt starts from the wheel and the other two start from tilt, so the mode has to change
        // for the checks to pass.
        s.control = c.mode == 2 ? 3 : 2; // start from another mode
        MissionScene t(s);
        t.StartDriving();
        t.Frames(1);
        ASSERT_TRUE(t.Press("PauseButton"));
        // The mode buttons are on the pause screen and cannot be pressed until it has come up. Its
        // panels run on real time, so the wait works although game time stands still.
        t.Seconds(0.4);
        ASSERT_TRUE(t.Press(c.button));
        EXPECT_EQ(t.store.GetInt(test::keys::Control), c.mode);
        ASSERT_TRUE(t.Press("ResumeButton"));
        // The layout follows the stored mode on a frame, not at the moment the button is pressed.
        t.Frames(1);
        General& g = t.g();
        EXPECT_EQ(g.ButtonControl->activeSelf(), c.plate);
        EXPECT_EQ(g.steeringControl->activeSelf(), c.wheel);
        EXPECT_EQ(g.touchGuiCamera->activeSelf(), c.mode == 3) << "the wheel's view follows";
        EXPECT_EQ(g.leftButton->activeSelf(), c.steeringButtons);
        EXPECT_EQ(g.rightButton->activeSelf(), c.steeringButtons);
        const auto brake = g.brakeButton->GetComponent<engine::RectLayout>()->screenRect();
        const auto left = g.leftButtonPosition->GetComponent<engine::RectLayout>()->screenRect();
        const auto usual = g.brakeButtonPosition->GetComponent<engine::RectLayout>()->screenRect();
        // Tilt steering hides the left and right buttons, so the brake takes the place of the left
        // one. In the other modes it sits at its usual mark. Only the minimum corners are
        // compared.
        EXPECT_EQ(brake.min, c.brakeOnTheLeft ? left.min : usual.min);
        EXPECT_EQ(g.PressedSpriteButtonControl->activeSelf(), c.mode == 1);
        EXPECT_EQ(g.PressedSpriteTiltControl->activeSelf(), c.mode == 2);
        EXPECT_EQ(g.PressedSpriteSteeringControl->activeSelf(), c.mode == 3);
        EXPECT_EQ(t.input.controlMode(), c.input);
    }
    // Any other stored mode leaves the layout as it was.
    MissionScene t;
    t.StartDriving();
    t.Frames(1);
    // Seven matches none of the three modes, so the buttons layout already showing has to stay.
    t.store.SetInt(test::keys::Control, 7);
    t.Frames(1);
    EXPECT_TRUE(t.g().ButtonControl->activeSelf());
    EXPECT_TRUE(t.g().PressedSpriteButtonControl->activeSelf());
}

TEST(GeneralControls, SwitchingTheEngineOffLeavesTheCountdownRunning) {
    test::Setup s;
    // Wheel mode is the one in which the touch camera is on, so finding it off below means that
    // the ignition button did it.
    s.control = 3;
    MissionScene t(s);
    t.StartDriving();
    t.Frames(1);
    ASSERT_TRUE(t.Press("IgnitionOfButton"));
    EXPECT_FALSE(t.g().cfCanvas->activeSelf());
    EXPECT_FALSE(t.g().touchGuiCamera->activeSelf());
    EXPECT_FALSE(t.g().Smoke->activeSelf());
    EXPECT_FALSE(t.g().miniMapCanvas->enabled());
    EXPECT_TRUE(t.g().ignitionOn->activeSelf());
    const float before = t.g().gamePlayTimer;
    t.Seconds(1);
    EXPECT_NEAR(t.g().gamePlayTimer, before - 1, 1e-3);
    // The flag stays set after the engine is switched off, so it tells that the engine was started
    // once, not that it is running now. The ignition buttons show the current state.
    EXPECT_TRUE(t.g()._ignitionOn);
}

TEST(GeneralControls, PauseStopsGameTimeAndTheFuelBurnUntilResumed) {
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        test::Setup s;
        s.sound = sound;
        MissionScene t(s);
        t.StartDriving();
        t.Frames(1);
        // Reverse is kept in two places, the input and the store, so both are set here and pausing
        // has to clear both.
        t.input.setReverseGear(true);
        t.store.SetInt(test::keys::Reverse, 1);
        ASSERT_TRUE(t.Press("PauseButton"));
        EXPECT_FALSE(t.input.reverseGear()) << "out of reverse with the HUD away";
        EXPECT_EQ(t.store.GetInt(test::keys::Reverse), 0);
        EXPECT_EQ(t.rt.clock().timeScale(), 0.0f);
        // True while paused and false again after resuming, the opposite of what the name
        // suggests.
        EXPECT_TRUE(t.g()._fuelRunning);
        EXPECT_TRUE(engine::AudioListener::pause);
        EXPECT_FALSE(t.g().cfCanvas->activeSelf());
        const float timer = t.g().gamePlayTimer;
        // Three seconds of real time at a time scale of 0: the panel animates while the countdown
        // stands still.
        t.Seconds(3);
        EXPECT_FLOAT_EQ(t.g().gamePlayTimer, timer);
        EXPECT_EQ(MissionScene::Alpha(t.g().pausePanel), 1.0f) << "panels animate on real time";
        // Pausing silences the listener at once, but later frames set it from the sound setting
        // again. With 0 it is heard during the pause, and with 1 it stays silent.
        EXPECT_EQ(engine::AudioListener::pause, sound == 1) << "the sound setting wins a frame on";

        ASSERT_TRUE(t.Press("ResumeButton"));
        EXPECT_EQ(t.rt.clock().timeScale(), 1.0f);
        EXPECT_FALSE(t.g()._fuelRunning);
        EXPECT_TRUE(t.g().cfCanvas->activeSelf());
        t.Seconds(1);
        EXPECT_LT(t.g().gamePlayTimer, timer);
        EXPECT_EQ(MissionScene::Alpha(t.g().pausePanel), 0.0f);
        EXPECT_EQ(MissionScene::Alpha(t.g().mainContainer), 1.0f);
    }
}

TEST(GeneralControls, TheHornSoundsWhileItsButtonIsHeld) {
    MissionScene t;
    t.StartDriving();
    t.Frames(1);
    // The component is switched on and off, not just played and stopped, so both its enabled state
    // and its playing state are checked.
    auto* horn = t.g().hornSound->GetComponent<engine::AudioSource>();
    EXPECT_FALSE(horn->enabled());
    ASSERT_TRUE(t.Press("HornOn"));
    t.Frames(1);
    EXPECT_TRUE(horn->enabled());
    EXPECT_TRUE(horn->isPlaying());
    ASSERT_TRUE(t.Release("HornOf"));
    t.Frames(1);
    EXPECT_FALSE(horn->enabled());
}

TEST(GeneralControls, DriverKeysPressTheButtonsThatAreOnScreen) {
    using engine::Key;
    MissionScene t;
    t.Frames(1);
    // Each half of the tap gets a frame of its own, so the game sees the key go down and come up
    // again. Both events before one frame could cancel out.
    auto tap = [&](Key k) {
        t.input.HandleEvent(engine::KeyEvent{k, true});
        t.Frames(1);
        t.input.HandleEvent(engine::KeyEvent{k, false});
        t.Frames(1);
    };
    // Keys act through the buttons, so a key whose button is hidden must do nothing. Ignition and
    // pause are both tried while the briefing is up.
    tap(Key::I);
    EXPECT_FALSE(t.g()._ignitionOn) << "the ignition is behind the briefing";
    tap(Key::Escape);
    EXPECT_EQ(t.rt.clock().timeScale(), 1.0f) << "no pause during the briefing";

    ASSERT_TRUE(t.Press("ContinueButton"));
    t.Seconds(0.4);
    tap(Key::I);
    EXPECT_TRUE(t.g()._ignitionOn);
    tap(Key::L);
    EXPECT_TRUE(t.g().Headlights->activeSelf());
    // The same key serves both headlight buttons: it presses whichever of the two is on screen.
    tap(Key::L);
    EXPECT_FALSE(t.g().Headlights->activeSelf());
    tap(Key::Q);
    EXPECT_TRUE(t.g()._LeftIndicator);
    tap(Key::E);
    EXPECT_TRUE(t.g()._RightIndicator);
    EXPECT_FALSE(t.g()._LeftIndicator);
    tap(Key::C);
    EXPECT_TRUE(t.cameras[1]->activeSelf());

    // Not done with tap, which would let go of the key: the horn has to be seen sounding while H
    // is down and stopping after it comes up.
    t.input.HandleEvent(engine::KeyEvent{Key::H, true});
    t.Frames(2);
    EXPECT_TRUE(t.g()._horn);
    t.input.HandleEvent(engine::KeyEvent{Key::H, false});
    t.Frames(1);
    EXPECT_FALSE(t.g()._horn);

    tap(Key::Escape);
    EXPECT_EQ(t.rt.clock().timeScale(), 0.0f);
    // Escape can resume only once the resume button is on screen, so the pause panel is given time
    // to appear. The wait after resuming does the same for the HUD and its ignition button.
    t.Seconds(0.4);
    tap(Key::Escape);
    EXPECT_EQ(t.rt.clock().timeScale(), 1.0f) << "the same key resumes";
    t.Seconds(0.4);
    tap(Key::I);
    EXPECT_TRUE(t.g().ignitionOn->activeSelf()) << "and switches the engine off";
}
