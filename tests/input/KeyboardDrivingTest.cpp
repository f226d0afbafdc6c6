// Driving with keys and a gamepad: steering that ramps and centres, pedals, hand brake,
// the reverse toggle and the driver's one-frame actions.
#include "InputScene.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Steering values of `frames` frames, read after each.
std::vector<float> SteerOver(test::InputScene& t, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        // One frame per reading, so out[i] is the steering after i + 1 frames; the indices checked
        // below depend on this.
        t.Frames(1);
        out.push_back(t.controls().steer);
    }
    return out;
}

} // namespace

TEST(KeyboardSteering, RampsToFullLockAndBackToTheCentre) {
    const struct {
        Key key;
        // Also the sign of the turn: multiplying by it makes a left turn read as positive, so one
        // set of checks serves both sides.
        float lock;
    } cases[] = {{Key::D, 1}, {Key::Right, 1}, {Key::A, -1}, {Key::Left, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        test::InputScene t;
        t.KeyDown(c.key);
        const auto out = SteerOver(t, 15);
        // Not a jump: the first frame turns a little, and each frame turns further.
        EXPECT_GT(out[0] * c.lock, 0.0f);
        EXPECT_LT(out[0] * c.lock, 0.2f);
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_GE(out[i] * c.lock, out[i - 1] * c.lock) << "frame " << i;
        }
        // Full lock after about a third of a second (0.35 s at 30 frames a second).
        EXPECT_LT(out[9] * c.lock, 1.0f);
        // 0.35 s is 10.5 frames, so after 10 frames (out[9]) the wheel is just short of the lock
        // and after 11 (out[10]) it is there.
        EXPECT_FLOAT_EQ(out[10], c.lock);
        EXPECT_FLOAT_EQ(out[14], c.lock);

        t.KeyUp(c.key);
        const auto back = SteerOver(t, 8);
        EXPECT_GT(back[0] * c.lock, 0.0f) << "let go, it eases back rather than snapping";
        for (std::size_t i = 1; i < back.size(); ++i) {
            EXPECT_LE(back[i] * c.lock, back[i - 1] * c.lock);
        }
        // back[6] is read after seven frames, 7 / 30 = 0.233 s. The comparison is exact, so the
        // steering has to land on zero and not merely near it.
        EXPECT_EQ(back[6], 0.0f) << "centred in about 0.2 s";
        EXPECT_EQ(back[7], 0.0f) << "and stays there, without overshooting";
    }
}

TEST(KeyboardSteering, ReversingSwingsThroughTheCentreToTheOtherLock) {
    test::InputScene t;
    t.KeyDown(Key::D);
    t.Frames(12);
    ASSERT_FLOAT_EQ(t.controls().steer, 1.0f);
    t.KeyUp(Key::D);
    // No frame runs between the two events, so the next one sees A down and D up, with no frame in
    // which both rest.
    t.KeyDown(Key::A);
    // Up to 7 frames to centre and 11 to the lock, as in the test above, make 18, so 20 are
    // enough.
    const auto out = SteerOver(t, 20);
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_LE(out[i], out[i - 1]) << "frame " << i;
    }
    EXPECT_GT(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out.back(), -1.0f);
    // Both held: they cancel and the wheel centres.
    t.KeyDown(Key::D);
    // A is still down from before, and ten frames outlast the seven that centring takes.
    t.Frames(10);
    EXPECT_EQ(t.controls().steer, 0.0f);
}

TEST(DrivingPedals, KeysTriggersAndTheStrongestWins) {
    const struct {
        const char* name;
        std::vector<Key> keys;
        // A half pull is 0.525 because the values fit a dead zone of 0.05 with the rest stretched
        // over 0 to 1: (0.525 - 0.05) / 0.95 = 0.5. The resting values 0.04 and 0.03 fall inside
        // it and give 0.
        float rightTrigger, leftTrigger;
        float throttle, brake;
    } cases[] = {
        {"nothing", {}, 0, 0, 0, 0},
        {"W", {Key::W}, 0, 0, 1, 0},
        {"up arrow", {Key::Up}, 0, 0, 1, 0},
        {"S", {Key::S}, 0, 0, 0, 1},
        {"down arrow", {Key::Down}, 0, 0, 0, 1},
        {"both pedals at once", {Key::W, Key::S}, 0, 0, 1, 1},
        {"half right trigger", {}, 0.525f, 0, 0.5f, 0},
        {"full left trigger", {}, 0, 1, 0, 1},
        {"a trigger resting near zero", {}, 0.04f, 0.03f, 0, 0},
        {"key beats a light trigger", {Key::W}, 0.3f, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::InputScene t;
        for (Key k : c.keys) {
            t.KeyDown(k);
        }
        t.Axis(GamepadAxis::RightTrigger, c.rightTrigger);
        t.Axis(GamepadAxis::LeftTrigger, c.leftTrigger);
        // One frame is enough for full pedal, since pedals do not ramp as keyboard steering does.
        t.Frames(1);
        EXPECT_NEAR(t.controls().throttle, c.throttle, 1e-5f);
        EXPECT_NEAR(t.controls().brake, c.brake, 1e-5f);
        for (Key k : c.keys) {
            t.KeyUp(k);
        }
        t.Axis(GamepadAxis::RightTrigger, 0);
        t.Axis(GamepadAxis::LeftTrigger, 0);
        t.Frames(1);
        EXPECT_EQ(t.controls().throttle, 0.0f) << "pedals come up with the keys";
        EXPECT_EQ(t.controls().brake, 0.0f);
    }
}

TEST(DrivingPedals, GamepadStickSteersOutsideItsDeadZone) {
    const struct {
        // 0.575 gives 0.5 if the dead zone is 0.15 and the rest is rescaled: (0.575 - 0.15) / 0.85
        // = 0.5. The two 0.1 cases lie within it.
        float stick, steer;
    } cases[] = {{0.1f, 0}, {-0.1f, 0}, {1, 1}, {-1, -1}, {0.575f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stick);
        test::InputScene t;
        t.Axis(GamepadAxis::LeftX, c.stick);
        t.Frames(1);
        EXPECT_NEAR(t.controls().steer, c.steer, 1e-5f);
    }
}

TEST(DrivingPedals, HandbrakeHeldAndReverseToggledOnEachPress) {
    test::InputScene t;
    t.KeyDown(Key::Space);
    t.Frames(1);
    EXPECT_TRUE(t.controls().handbrake);
    t.KeyUp(Key::Space);
    t.Pad(GamepadButton::A, true);
    t.Frames(1);
    EXPECT_TRUE(t.controls().handbrake) << "the pad's A holds it too";
    t.Pad(GamepadButton::A, false);
    t.Frames(1);
    EXPECT_FALSE(t.controls().handbrake);

    EXPECT_FALSE(t.controls().reverseGear);
    t.KeyDown(Key::R);
    t.Frames(1);
    EXPECT_TRUE(t.controls().reverseGear);
    // Holding R, with the system's repeats, does not flip it back and forth.
    t.Send(KeyEvent{Key::R, true, true});
    // The two true values in the event above mean down and repeated; counted as a fresh press, it
    // would flip the gear back out of reverse.
    t.Frames(3);
    EXPECT_TRUE(t.controls().reverseGear);
    t.KeyUp(Key::R);
    t.Frames(1);
    EXPECT_TRUE(t.controls().reverseGear) << "a toggle, not a held key";
    t.Pad(GamepadButton::B, true);
    t.Frames(1);
    EXPECT_FALSE(t.controls().reverseGear) << "the pad's B toggles it back";
    t.Pad(GamepadButton::B, false);
    t.input.setReverseGear(true); // the game can put it in reverse itself
    t.Frames(1);
    EXPECT_TRUE(t.controls().reverseGear);
}

TEST(DriverActions, KeysAndPadButtonsGiveOneFramePressesAndHolds) {
    const struct {
        Action action;
        bool isKey;
        Key key;
        GamepadButton button;
    } cases[] = {
        {Action::Horn, true, Key::H, {}},
        {Action::Horn, false, {}, GamepadButton::Y},
        {Action::LeftIndicator, true, Key::Q, {}},
        {Action::LeftIndicator, false, {}, GamepadButton::LeftShoulder},
        {Action::RightIndicator, true, Key::E, {}},
        {Action::RightIndicator, false, {}, GamepadButton::RightShoulder},
        {Action::Headlights, true, Key::L, {}},
        {Action::Camera, true, Key::C, {}},
        {Action::Camera, false, {}, GamepadButton::X},
        {Action::Ignition, true, Key::I, {}},
        {Action::Ignition, false, {}, GamepadButton::Start},
        {Action::Pause, true, Key::Escape, {}},
        {Action::Pause, false, {}, GamepadButton::Back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "action " << static_cast<int>(c.action) << (c.isKey ? " key" : " pad"));
        test::InputScene t;
        auto press = [&](bool down) {
            if (c.isKey) {
                t.Send(KeyEvent{c.key, down});
            } else {
                t.Pad(c.button, down);
            }
        };
        press(true);
        t.Frames(1);
        // A copy, because actions() returns a reference to the current state, which the next frame
        // changes.
        const InputActions first = t.actions();
        EXPECT_TRUE(first.wasPressed(c.action));
        EXPECT_TRUE(first.isHeld(c.action));
        // pressed is a set of bits, one for each action, so equality with a single bit rules out
        // every other press.
        EXPECT_EQ(first.pressed, InputActions::Bit(c.action)) << "no other action";
        t.Frames(1);
        EXPECT_FALSE(t.actions().wasPressed(c.action)) << "a press lasts one frame";
        EXPECT_TRUE(t.actions().isHeld(c.action));
        press(false);
        t.Frames(1);
        EXPECT_TRUE(t.actions().wasReleased(c.action));
        EXPECT_FALSE(t.actions().isHeld(c.action));
        t.Frames(1);
        // Comparing with a default state shows that the release, too, lasted one frame and left
        // nothing behind.
        EXPECT_EQ(t.actions(), InputActions{});
        // A tap between two frames still shows as a press (and a release).
        press(true);
        press(false);
        t.Frames(1);
        EXPECT_TRUE(t.actions().wasPressed(c.action));
        EXPECT_TRUE(t.actions().wasReleased(c.action));
        // isHeld tells the state after the frame's events, while the other two tell what happened
        // among them.
        EXPECT_FALSE(t.actions().isHeld(c.action));
    }
}

TEST(DriverActions, LosingTheWindowLetsGoOfEverything) {
    test::InputScene t;
    t.KeyDown(Key::W);
    t.KeyDown(Key::H);
    // The horn is held twice, by H and by Y, and the brake by a trigger, so losing focus has to
    // clear keys, buttons and axes alike.
    t.Pad(GamepadButton::Y, true);
    t.Axis(GamepadAxis::LeftTrigger, 1);
    t.Frames(1);
    ASSERT_EQ(t.controls().throttle, 1.0f);
    ASSERT_TRUE(t.actions().isHeld(Action::Horn));
    t.Send(FocusLostEvent{});
    t.Frames(1);
    EXPECT_EQ(t.controls().throttle, 0.0f);
    EXPECT_EQ(t.controls().brake, 0.0f);
    EXPECT_FALSE(t.actions().isHeld(Action::Horn));
    // Reported like an ordinary release, so code waiting for one to stop the horn still gets it.
    EXPECT_TRUE(t.actions().wasReleased(Action::Horn));
    // The key's own release arriving later changes nothing.
    t.KeyUp(Key::H);
    t.Frames(1);
    // The horn was already up, so the late key-up must not count as a second release.
    EXPECT_FALSE(t.actions().wasReleased(Action::Horn));
}
